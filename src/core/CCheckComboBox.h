#pragma once
// A drop-down list with a check box before every item. It attaches to a
// combo box of a dialog. In the dropped list a click on an item's box, or
// Space, toggles the check and the list stays open; Space also toggles the
// selected item while the list is closed; the dialog then hears
// ui::notify::CheckChange from the combo box. The closed part shows the
// checked items' texts joined by ", " (the combo box's window text is that
// summary), or, for lists the user chooses from, the selected item with its
// check box.

#include "core/CComboCtrl.h"
#include "core/Qvx_StringArray.h"

class CCheckComboBox : public CComboCtrl {
public:
    enum class Display { CheckedItems, Selection };

    // Takes over the dialog's combo box `id` (a drop-down list); false when
    // the dialog or such a combo box is missing.
    bool SubclassDlgItem(int id, ui::Dialog* dialog, Display display = Display::CheckedItems);

    // Appends an item; its index, or -1 when not attached.
    int AddString(const Qvx_String& text, bool checked = false);
    // 1 checked, 0 not, -1 for an index that does not exist.
    int GetCheck(int index) const;
    // False for an index that does not exist. No notification.
    bool SetCheck(int index, bool checked);
    void CheckAll(bool checked);
    // The texts of the checked items, in list order.
    Qvx_StringArray GetCheckedItems() const;
};
