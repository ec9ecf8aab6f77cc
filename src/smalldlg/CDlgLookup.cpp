/*
 * Shows a lookup record in the dialog's controls and writes the controls back when a confirming
 * button ends it. Setup fills the controls from m_data, and from then on the controls hold the
 * edits. Both confirming buttons meet in readBack, the one place here that changes the record, so
 * a dialog ended another way leaves it as it was.
 */
#include "smalldlg/CDlgLookup.h"

#include "core/DialogHelpers.h"
#include "core/StringHelpers.h"
#include "core/Texts.h"
#include "platform/ui/ComboBox.h"

namespace {
enum : int {
    kValue1 = 1384, kValue2 = 1386, kValue3 = 1387, kValue4 = 1389, kValue5 = 1391,
    kListA = 1398, kListB = 1393,
    kRadioFirst = 1396, kRadioSecond = 1397, kCheck = 1394,
    kSecondConfirm = 3,
};
// exitCode after the second confirming button; OK gives 0.
constexpr int kSecondConfirmExit = 2;
} // namespace

bool CDlgLookup::onInitDialog() {
    showField(kValue1, m_data.items1, m_data.value1);
    showField(kValue2, m_data.items2, m_data.value2);
    showField(kValue3, m_data.items3, m_data.value3);
    showField(kValue4, m_data.items4, m_data.value4);
    showField(kValue5, m_data.items5, m_data.value5);
    showFixedList(kListA, stringArr(dialString(88), dialString(89), dialString(1511), L"", L""), m_data.listIndexA);
    showFixedList(kListB, stringArr(dialString(1504), dialString(1505), dialString(1506), L"", L""),
                  m_data.listIndexB);
    // A radioChoice other than 0 selects the second button, so 5 is shown as the second and read
    // back as 1.
    checkRadioButton(kRadioFirst, kRadioSecond, m_data.radioChoice == 0 ? kRadioFirst : kRadioSecond);
    setChecked(kCheck, m_data.checkValue ? 1 : 0);
    // Must follow the radio buttons' setup, since it reads their state.
    enableCheckBox();
    return true;
}

void CDlgLookup::onOK() { readBack(0); }

void CDlgLookup::onCommand(const ui::CommandEvent& e) {
    if (e.code == ui::notify::Clicked && (e.id == kRadioFirst || e.id == kRadioSecond))
        enableCheckBox();
    else if (e.code == ui::notify::Clicked && e.id == kSecondConfirm)
        readBack(kSecondConfirmExit);
    else
        ui::Dialog::onCommand(e);
}

void CDlgLookup::showField(int id, const Qvx_StringArray& items, const Qvx_String& value) {
    FillCombo(this, id, items);
    // Set apart from the list, so a value missing from items is still shown.
    setItemText(id, value.str());
}

void CDlgLookup::showFixedList(int id, const Qvx_StringArray& items, int index) {
    FillCombo(this, id, items);
    // A position outside the list leaves it without a selection.
    itemAs<ui::ComboBox>(id)->setCurSel(index >= 0 && index < items.length() ? index : -1);
}

int CDlgLookup::selectedPosition(int id) const { return itemAs<ui::ComboBox>(id)->curSel(); }

void CDlgLookup::enableCheckBox() { enableItem(kCheck, isChecked(kRadioFirst) == 1); }

void CDlgLookup::readBack(int exitCode) {
    m_data.value1 = itemText(kValue1);
    m_data.value2 = itemText(kValue2);
    m_data.value3 = itemText(kValue3);
    m_data.value4 = itemText(kValue4);
    m_data.value5 = itemText(kValue5);
    m_data.listIndexB = selectedPosition(kListB);
    m_data.listIndexA = selectedPosition(kListA);
    m_data.radioChoice = isChecked(kRadioFirst) == 1 ? 0 : 1;
    // Read whatever the radio choice, so checkValue can be true while radioChoice is 1.
    m_data.checkValue = isChecked(kCheck) == 1;
    m_data.exitCode = exitCode;
    // Both buttons end with Ok; only exitCode, 0 or 2, tells them apart.
    endDialog(ui::id::Ok);
}
