// The macro dialog's own controls: the tabs, the group and second
// selectors, picking other macros, the view buttons, the clash check,
// applying again, and loading and saving property files.

#include "macrodlg/CDlgMacro.h"

#include "core/MacroItemCode.h"
#include "core/Texts.h"
#include "core/drawing/ClashCheck.h"
#include "core/drawing/ModelUpdate.h"
#include "macrodlg/CDlgOpenSave.h"
#include "macrodlg/MacroPage.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabControl.h"

namespace {

enum : int {
    kTabs = 1175, kGroups = 1177, kSeconds = 1178, kSelectOther = 1176, kViewBack = 1181, kViewFront = 1182,
    kViewTop = 1183, kViewSide = 1184, kClashCheck = 1292, kReApply = 1293, kLoad = 1299, kSave = 1302,
};

// The -1 for other ids matters: onCommand uses the result both as the test for a view button and
// as the view itself, so a view constant must not be negative.
int viewOf(int id) {
    switch (id) {
    case kViewFront:
        return Qvx_ViewFront;
    case kViewTop:
        return Qvx_ViewTop;
    case kViewSide:
        return Qvx_ViewSide;
    case kViewBack:
        return Qvx_ViewBack;
    default:
        return -1;
    }
}

// The fixed code of a changed tab means nothing to the drawing after a load.
void removeTabChanged(AcArray<AcArray<int>>& codes) {
    // Each inner list is walked from its end because removeAt moves the later codes down. With the
    // code at places 1 and 2, removing 2 first leaves place 1 where it was. A list emptied this
    // way stays in codes, so the number and order of the lists do not change.
    for (int i = 0; i < codes.length(); ++i)
        for (int j = codes[i].length() - 1; j >= 0; --j)
            if (codes[i][j] == kMacroCodeTabChanged)
                codes[i].removeAt(j);
}

} // namespace

void CDlgMacro::onCommand(const ui::CommandEvent& e) {
    const bool clicked = e.code == ui::notify::Clicked;
    if (e.id == kTabs && e.code == ui::notify::TabSelChange) {
        showSelectedPage(itemAs<ui::TabControl>(kTabs)->curSel());
    } else if ((e.id == kGroups || e.id == kSeconds) && e.code == ui::notify::SelChange) {
        selectorChanged(e.id == kGroups);
    } else if (e.id == kSelectOther && clicked) {
        selectOtherMacros();
    } else if (viewOf(e.id) >= 0 && clicked) {
        m_data.changeView(shownTabName(), viewOf(e.id));
    } else if (e.id == kClashCheck && clicked) {
        clashSetStatus(isChecked(kClashCheck) == 1);
    } else if (e.id == kReApply && clicked) {
        if (m_data.reApply())
            closeDialog();
    } else if (e.id == kLoad && clicked) {
        loadProperties();
    } else if (e.id == kSave && clicked) {
        saveProperties();
    } else {
        CAdUiBaseDialog::onCommand(e);
    }
}

// Both selectors are stored whichever one changed, and the flag tells the update which it was. The
// update comes before buildPages so that the pages are built from the record it leaves, and
// fitWindow comes last because the window's size depends on those pages.
void CDlgMacro::selectorChanged(bool group) {
    m_data.curGroup = itemAs<ui::ComboBox>(kGroups)->curSel();
    m_data.curSecond = itemAs<ui::ComboBox>(kSeconds)->curSel();
    UpdateAllFilterModified(m_data, group);
    buildPages();
    fillTitleAndSelectors();
    fitWindow();
}

// The dialog steps aside while the user picks macros in the drawing.
void CDlgMacro::selectOtherMacros() {
    hide();
    const bool picked = SelectOtherMacros(m_data);
    // The dialog is shown again before the result is looked at, so a cancelled pick brings it back
    // too, with its pages untouched.
    show();
    if (!picked)
        return;
    buildPages();
    fillTitleAndSelectors();
    clashResetInfo(m_slot, m_data.macroIds);
    fitWindow();
}

// False means either that the record gave no file lists or that the user cancelled; name is left
// alone in both cases. The lists must be filled before doModal, since the dialog fills its list
// box from them while it opens.
bool CDlgMacro::choosePropertyFile(bool save, Qvx_String& name) {
    CDlgOpenSave files;
    if (!m_data.getPropFiles(files.folder, files.extension, files.firstNames, files.secondNames))
        return false;
    files.mode = save ? CDlgOpenSave::Save : CDlgOpenSave::Open;
    if (files.doModal(this) != ui::id::Ok)
        return false;
    name = files.name;
    return true;
}

void CDlgMacro::loadProperties() {
    // The focus is noted here, before the file dialog takes it, which is why the refresh at the
    // end is told not to save it again.
    if (MacroPage* shown = shownPage())
        shown->saveFocus();
    Qvx_String name;
    if (!m_data.propListAllowed() || !choosePropertyFile(/*save=*/false, name))
        return;
    // This copy must be taken before the file is read: differences compares it with the changed
    // record to find what has to go to the drawing.
    const MacroData before = m_data;
    int missing = 0;
    if (!m_data.readFromFile(name, missing))
        return;
    Qvx_StringArray names;
    AcArray<AcArray<int>> codes1, codes2;
    MacroData::differences(before, m_data, names, codes1, codes2);
    if (missing != 0)
        tellMissingProperties(missing);
    removeTabChanged(codes1);
    // The drawing is updated before the pages are refreshed, so that they show the record as the
    // model has corrected it.
    setAllToMacro(m_data, codes1, codes2);
    refreshAllPages(/*saveFocus=*/false);
    clashcheck(m_slot, m_data.macroIds);
}

// The pages show the values from before the file until they are refreshed:
// the focus the message takes from them must not collect those back.
void CDlgMacro::tellMissingProperties(int missing) {
    // Each page's own state is remembered, so that a page that was not ready before the message is
    // not made ready after it.
    std::vector<std::pair<MacroPage*, bool>> ready;
    for (const auto& p : m_pages)
        if (p) {
            ready.emplace_back(p.get(), p->isReady());
            p->setReady(false);
        }
    const Qvx_String text = dialString(1507) + L".\n" + dialString(1508) + L" " + Qvx_String(missing) + L" " +
                            dialString(1509) + L".\n\n" + dialString(1510);
    ui::messageBox(this, text.str(), m_title.str(), ui::mb::Ok | ui::mb::IconInformation);
    for (auto [p, wasReady] : ready)
        p->setReady(wasReady);
}

void CDlgMacro::saveProperties() {
    // Collecting comes before the file is chosen, so the edits reach the record and the drawing
    // even when the user then cancels.
    collectAllPages();
    Qvx_String name;
    if (m_data.propListAllowed() && choosePropertyFile(/*save=*/true, name))
        m_data.writeToFile(name);
}
