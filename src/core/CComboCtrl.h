#pragma once
// A combo box of a dialog, driven by a helper object of the core module
// (the check-list and picture combo boxes build on it): the object holds a
// handle and reaches the window system's combo box through it, so it may
// outlive the window and then does nothing.

#include "platform/ui/WindowHandle.h"

namespace ui {
class ComboBox;
class Dialog;
} // namespace ui

class CComboCtrl {
public:
    bool isAttached() const { return combo() != nullptr; }
    ui::ComboBox* combo() const;

    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Selects without notifying; false for an index that does not exist.
    bool SetCurSel(int index);

protected:
    // The dialog's combo box `id`, remembered; null when it is missing.
    ui::ComboBox* attach(int id, ui::Dialog* dialog);

private:
    ui::WindowHandle m_combo;
};
