/*
 * Edits a list of levels one at a time: a combo box chooses the level, and the fields below show
 * its data. m_shown is the index of the level the fields belong to, and keepShownLevel() writes
 * them back to it. That has to happen before showLevel() puts another level into the fields, so
 * changing the selection, adding a level and pressing OK all begin with it. Only a level just
 * added, marked by m_newLevel, can have its reference changed.
 */
#include "smalldlg/CDlgLevels.h"

#include "core/DialogHelpers.h"
#include "core/Texts.h"
#include "module/DialogSupport.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "spreadsheet/Qvx_DlgPromptString.h"

namespace {
enum : int {
    kLevels = 1381, kReference = 1382, kAdd = 1088, kDelete = 1089,
    kName = 1000, kValue1 = 1001, kValue2 = 1002,
};
constexpr int kAddIcon = 212;
constexpr int kDeleteIcon = 206;
// The world coordinate system: a reference every level may use, never a level's name.
const Qvx_String kWorld = L"wcs";

// Three decimals with zeros kept, so 2.5 is shown as "2.500".
std::wstring numberText(double value) { return Qvx_String(value, 3, /*trimZeros=*/false).str(); }
} // namespace

bool CDlgLevels::onInitDialog() {
    setupIconButton(this, &m_add, kAdd, kAddIcon, dialString(131));
    setupIconButton(this, &m_delete, kDelete, kDeleteIcon, dialString(134));
    fillLevelList(0);
    showLevel(0);
    return true;
}

void CDlgLevels::onOK() {
    keepShownLevel();
    endDialog(ui::id::Ok);
}

void CDlgLevels::onCommand(const ui::CommandEvent& e) {
    if (e.id == kLevels && e.code == ui::notify::SelChange) {
        // The combo box already has the new selection, but m_shown and the fields still belong to
        // the old level. In the other order the old level's edits would be lost.
        keepShownLevel();
        showLevel(itemAs<ui::ComboBox>(kLevels)->curSel());
    } else if (e.id == kAdd && e.code == ui::notify::Clicked) {
        onAdd();
    } else if (e.id == kDelete && e.code == ui::notify::Clicked) {
        onDelete();
    } else {
        ui::Dialog::onCommand(e);
    }
}

void CDlgLevels::showLevel(int index) {
    Qvx_String name, reference;
    double value1 = 0, value2 = 0;
    if (m_data.getLevelData(index, name, reference, value1, value2)) {
        fillReferenceList(name, reference);
        setItemText(kName, name.str());
        setItemText(kValue1, numberText(value1));
        setItemText(kValue2, numberText(value2));
    } else {
        clearShownLevel();
    }
    m_shown = index;
    // Each newly shown level starts with its reference locked; onAdd() unlocks it afterwards.
    m_newLevel = false;
    enableItem(kReference, false);
    enableItem(kName, false);
    enableItem(kValue2, false);
}

// No level is shown: the fields of the level shown before are emptied, so
// that nothing on screen belongs to a level that is gone.
void CDlgLevels::clearShownLevel() {
    FillCombo(this, kReference, {});
    setItemText(kName, L"");
    setItemText(kValue1, L"");
    setItemText(kValue2, L"");
}

void CDlgLevels::keepShownLevel() {
    // The argument's type selects the overload: a number sets the value, a string the reference.
    // Name and second value are not written back, as their fields are disabled.
    m_data.updateLevel(m_shown, Qvx_String(itemText(kValue1)).toDouble());
    if (m_newLevel)
        m_data.updateLevel(m_shown, Qvx_String(itemText(kReference)));
}

void CDlgLevels::fillLevelList(int select) {
    Qvx_StringArray names;
    m_data.getNames(names);
    FillCombo(this, kLevels, names);
    itemAs<ui::ComboBox>(kLevels)->setCurSel(select);
}

void CDlgLevels::fillReferenceList(const Qvx_String& own, const Qvx_String& reference) {
    Qvx_StringArray names;
    m_data.getNames(names);
    // A level must not refer to itself, so its own name is taken out of the choices.
    int ownAt = -1;
    if (names.find(own, ownAt))
        names.removeAt(ownAt);
    FillCombo(this, kReference, names);
    auto* list = itemAs<ui::ComboBox>(kReference);
    for (int i = 0; i < names.length(); ++i) {
        if (names[i] == reference) {
            list->setCurSel(i);
            break;
        }
    }
}

void CDlgLevels::onAdd() {
    // Done before the prompt, so the edits to the shown level are kept even if the user cancels.
    keepShownLevel();
    Qvx_String name;
    int index = -1;
    if (!askNewName(name) || !m_data.addLevel(name, index))
        return;
    fillLevelList(index);
    showLevel(index);
    // Has to follow showLevel(), which resets the flag and disables the reference list.
    m_newLevel = true;
    enableItem(kReference, true);
}

// Asks until the name is free; after kNameAttempts refusals the last name
// typed is taken as it is. False when the user cancels.
bool CDlgLevels::askNewName(Qvx_String& name) {
    // Collected once, since the levels do not change while the prompts are open.
    Qvx_StringArray forbidden;
    m_data.getNames(forbidden);
    forbidden.append(kWorld);
    Qvx_String typed = dialString(171);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        Qvx_DlgPromptString prompt;
        prompt.caption = dialString(87);
        prompt.label = dialString(1475);
        prompt.value = typed;
        prompt.okCaption = dialString(1);
        prompt.cancelCaption = dialString(2);
        prompt.showEdit = true;
        if (prompt.doModal(this) != ui::id::Ok)
            return false;
        // Carried into the next prompt, so the user can correct the refused name instead of typing
        // it again.
        typed = prompt.value;
        if (!forbidden.contains(typed))
            break;
        warnNameInUse();
    }
    name = typed;
    return true;
}

void CDlgLevels::warnNameInUse() {
    Qvx_String text = dialString(857) + L".\n" + dialString(858) + L".";
    ui::messageBox(this, text.str(), dialString(856).str(), ui::mb::Ok | ui::mb::IconWarning);
}

void CDlgLevels::onDelete() {
    // If the data refuses the deletion, list and fields stay as they are.
    if (!m_data.deleteLevel(m_shown))
        return;
    // The level before the deleted one is shown next: deleting level 3 selects level 2. The fields
    // are not written back first, because their level is gone.
    int before = m_shown - 1;
    fillLevelList(before);
    showLevel(before);
}
