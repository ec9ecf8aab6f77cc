/*
 * Adds check boxes to a drop-down list of a dialog and reads and sets the checks by index. The
 * checks are stored in the combo box itself, so nothing here has to be kept in step with it, and
 * without an attached list the calls return -1, false or an empty array.
 */
#include "core/CCheckComboBox.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

bool CCheckComboBox::SubclassDlgItem(int id, ui::Dialog* dialog, Display display) {
    auto* list = dialog ? dialog->itemAs<ui::ComboBox>(id) : nullptr;
    // The kind is tested before attach(), so a combo box of another kind is refused without
    // replacing the handle held so far.
    if (!list || list->kind() != ui::ComboBox::Kind::DropDownList || !attach(id, dialog))
        return false;
    list->setCheckBoxes(true);
    list->showCheckedItems(display == Display::CheckedItems);
    return true;
}

int CCheckComboBox::AddString(const Qvx_String& text, bool checked) {
    ui::ComboBox* c = combo();
    if (!c)
        return -1;
    int index = c->addString(text.str());
    // Uses the index that addString returned, so the check goes to the new item wherever the list
    // placed it.
    c->setItemChecked(index, checked);
    return index;
}

int CCheckComboBox::GetCheck(int index) const {
    ui::ComboBox* c = combo();
    // The range is tested here so that -1 can tell a missing item from an unchecked one, which
    // gives 0.
    if (!c || index < 0 || index >= c->count())
        return -1;
    return c->isItemChecked(index) ? 1 : 0;
}

bool CCheckComboBox::SetCheck(int index, bool checked) {
    ui::ComboBox* c = combo();
    return c && c->setItemChecked(index, checked);
}

void CCheckComboBox::CheckAll(bool checked) {
    if (ui::ComboBox* c = combo())
        for (int i = 0; i < c->count(); ++i)
            c->setItemChecked(i, checked);
}

Qvx_StringArray CCheckComboBox::GetCheckedItems() const {
    Qvx_StringArray items;
    if (ui::ComboBox* c = combo())
        for (int i = 0; i < c->count(); ++i)
            if (c->isItemChecked(i))
                items.append(c->itemText(i));
    return items;
}
