/*
 * Shows one tab of the macro record in designed controls, a sheet and, where needed, bolt
 * controls, and reads them back. Setup creates the sheet, builds the content and only then marks
 * the page ready; until that point onCommand notes the focus and does nothing more. After that,
 * refresh carries values from the record to the controls and collect carries them back. A command
 * is offered to the sheet first, then to the designed controls, and last to the page's own bolt
 * controls. The tab is looked up anew through tab(), which can be null, so the methods test it
 * before use.
 */
#include "macrodlg/CMacroTabGeneral.h"

#include "core/DialogHelpers.h"
#include "core/MacroData.h"
#include "core/drawing/BoltAssemblies.h"
#include "core/drawing/ModelUpdate.h"
#include "macroedit/MacroPageBinding.h"
#include "macrodlg/MacroPageHost.h"
#include "macrodlg/MacroSubDialogs.h"
#include "platform/ui/ComboBox.h"

namespace {

enum : int {
    kAssemblyLabel = 1109, kAssemblies = 1091, kDiameterLabel = 1110, kDiameters = 1092, kBoltAdvanced = 1114,
};
constexpr int kBoltTab = 1;
constexpr int kBoltControlsRoom = 47;

Qvx_StringArray diameterTexts(const AcArray<double>& diameters) {
    Qvx_StringArray texts;
    for (int i = 0; i < diameters.length(); ++i)
        texts.append(Qvx_String(diameters[i]));
    return texts;
}

// Selects the item of that text, appending it first when the list lacks
// it; an empty text selects nothing.
void selectValue(ui::ComboBox* combo, const Qvx_String& value) {
    if (!combo || value.isEmpty())
        return;
    int at = combo->findStringExact(-1, value.str());
    // A stored value that the list lacks is kept this way. With 16 and 20 in the list and 18 in
    // the record, 18 is added and selected; otherwise nothing would match it, and the next collect
    // could lose it.
    if (at < 0)
        at = combo->addString(value.str());
    combo->setCurSel(at);
}

} // namespace

bool CMacroTabGeneral::onInitDialog() {
    sheet().createOver(this, kSheetId, /*exactRect=*/true);
    MacroTabData* t = tab();
    if (!t)
        return false;
    setFixedControls({kAssemblies, kDiameters, kBoltAdvanced});
    // Only a bolt tab sets up the resizer, which is why placeOwnControls asks isSetUp before
    // moving anything.
    if (t->kind == kBoltTab)
        m_resizer.setUp(this, {CResizer::anchor(kAssemblyLabel, CResizer::Follow::Near, CResizer::Follow::Far),
                               CResizer::anchor(kAssemblies, CResizer::Follow::Near, CResizer::Follow::Far),
                               CResizer::anchor(kDiameterLabel, CResizer::Follow::Near, CResizer::Follow::Far),
                               CResizer::anchor(kDiameters, CResizer::Follow::Near, CResizer::Follow::Far),
                               CResizer::anchor(kBoltAdvanced, CResizer::Follow::Near, CResizer::Follow::Far)});
    // buildContent is handed m_providesBolt, which showsBoltControls reads, so the bolt controls
    // are decided on only after it.
    buildContent(m_providesBolt);
    showBoltControls();
    showFlexStates(*t, layout());
    // Ready comes last, so that notifications sent while the controls are being filled are not
    // taken for edits by the user.
    setReady(true);
    return false; // the dialog places the focus
}

bool CMacroTabGeneral::showsBoltControls() const {
    const MacroTabData* t = tab();
    return t && t->kind == kBoltTab && !m_providesBolt;
}

// Room is reserved only while the bolt controls show: 47 on a bolt tab that needs them, 0 on other
// tabs.
int CMacroTabGeneral::ownControlsHeight() const { return showsBoltControls() ? kBoltControlsRoom : 0; }

void CMacroTabGeneral::placeOwnControls() {
    if (m_resizer.isSetUp())
        m_resizer.move();
}

void CMacroTabGeneral::refresh() {
    MacroTabData* t = tab();
    if (!t)
        return;
    showFlexStates(*t, layout());
    showCells(*t, layout(), sheet());
    showCuts(*t, layout());
    showPatterns(*t, layout(), sheet());
    showBoltControls();
    showArrays(*t, layout(), sheet());
}

void CMacroTabGeneral::collect() {
    MacroTabData* t = tab();
    if (!t)
        return;
    collectCells(*t, layout(), sheet());
    collectCuts(*t, layout());
    collectPatterns(*t, layout(), sheet());
    collectArrays(*t, layout(), sheet());
    // Hidden bolt controls are not read, since their texts would overwrite the record's bolt with
    // values the user never saw.
    if (showsBoltControls()) {
        t->bolt.assembly = itemText(kAssemblies);
        t->bolt.diameter = itemText(kDiameters);
    }
}

void CMacroTabGeneral::collectForSaving() {
    sheet().setActiveCell(kMacroSheetValueColumn, 1);
    collect();
}

void CMacroTabGeneral::showBoltControls() {
    const bool shown = showsBoltControls();
    for (int id : {kAssemblyLabel, kAssemblies, kDiameterLabel, kDiameters, kBoltAdvanced})
        ShowOrHideCtrl(this, id, shown);
    if (!shown)
        return;
    // tab() cannot be null here, because showsBoltControls has just tested it.
    const MacroTabData& t = *tab();
    Qvx_StringArray assemblies;
    GetAssemblies(assemblies);
    FillCombo(this, kAssemblies, assemblies);
    selectValue(itemAs<ui::ComboBox>(kAssemblies), t.bolt.assembly);
    AcArray<double> diameters;
    // These diameters are looked up by the whole record and the tab's name, while assemblyChosen
    // takes those of the one assembly picked. The stored value is selected after the list is
    // filled, as filling replaces the items.
    GetMergedDiameters(host().macroData(), t.name, diameters);
    FillCombo(this, kDiameters, diameterTexts(diameters));
    selectValue(itemAs<ui::ComboBox>(kDiameters), t.bolt.diameter);
}

void CMacroTabGeneral::onCommand(const ui::CommandEvent& e) {
    noteFocus(e);
    if (!tab() || !isReady())
        return;
    if (handleSheetNotification(e))
        return;
    // This must run before assemblyChosen, which counts on the new assembly having been applied
    // already.
    handleDesignedCommand(e);
    if (e.id == kAssemblies && e.code == ui::notify::SelChange)
        assemblyChosen();
    else if (e.id == kBoltAdvanced && e.code == ui::notify::Clicked)
        openBoltDialog();
}

// The page has applied the new assembly; its diameters replace the list,
// and the diameter shown stays.
void CMacroTabGeneral::assemblyChosen() {
    const Qvx_String assembly = itemText(kAssemblies);
    if (assembly.isEmpty())
        return;
    // The diameter is read before FillCombo replaces the items. If 20 was shown and the new
    // assembly offers 12 and 16, selectValue adds 20 to them and selects it.
    const Qvx_String diameter = itemText(kDiameters);
    AcArray<double> diameters;
    GetDiameters(assembly, diameters);
    FillCombo(this, kDiameters, diameterTexts(diameters));
    selectValue(itemAs<ui::ComboBox>(kDiameters), diameter);
}

void CMacroTabGeneral::openBoltDialog() {
    const auto& dialog = macroSubDialogs().boltDialog;
    // The bolt dialog is a replaceable function; when none is set, the button does nothing.
    if (!dialog)
        return;
    // Collecting first brings the assembly and diameter on screen into the tab's bolt, which the
    // dialog is then given.
    collect();
    AcArray<double> diameters;
    GetMergedDiameters(host().macroData(), tab()->name, diameters);
    dialog(*this, tab()->bolt, diameterTexts(diameters));
}
