/*
 * Holds the handle of a dialog's combo box and looks the window up again on each call. Without one
 * the methods fall back to neutral results: a count of 0, a selection of -1, or false.
 */
#include "core/CComboCtrl.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

ui::ComboBox* CComboCtrl::combo() const { return dynamic_cast<ui::ComboBox*>(m_combo.get()); }

ui::ComboBox* CComboCtrl::attach(int id, ui::Dialog* dialog) {
    auto* c = dialog ? dialog->itemAs<ui::ComboBox>(id) : nullptr;
    // A missing combo box leaves the previous handle untouched; the null returned is what tells
    // the caller.
    if (c)
        m_combo = c->handle();
    return c;
}

void CComboCtrl::ResetContent() {
    if (ui::ComboBox* c = combo())
        c->resetContent();
}

int CComboCtrl::GetCount() const {
    ui::ComboBox* c = combo();
    return c ? c->count() : 0;
}

int CComboCtrl::GetCurSel() const {
    ui::ComboBox* c = combo();
    return c ? c->curSel() : -1;
}

bool CComboCtrl::SetCurSel(int index) {
    ui::ComboBox* c = combo();
    return c && c->setCurSel(index);
}
