/*
 * Fills combo and list boxes and adjusts single controls by id, treating a null pointer or a
 * missing control as nothing to do. The Fill versions that take an id look the control up, pass it
 * to the pointer version even when it is null, and report whether it was found.
 */
#include "core/DialogHelpers.h"

#include "core/CButtonST.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

void FillCombo(ui::ComboBox* combo, const Qvx_StringArray& items) {
    if (!combo)
        return;
    combo->resetContent();
    combo->setText(L"");
    for (const auto& item : items)
        combo->addString(item.str());
}

bool FillCombo(ui::Dialog* dialog, int id, const Qvx_StringArray& items) {
    auto* combo = dialog ? dialog->itemAs<ui::ComboBox>(id) : nullptr;
    FillCombo(combo, items);
    return combo != nullptr;
}

void FillList(ui::ListBox* list, const Qvx_StringArray& items) {
    if (!list)
        return;
    list->resetContent();
    for (const auto& item : items)
        list->addString(item.str());
}

bool FillList(ui::Dialog* dialog, int id, const Qvx_StringArray& items) {
    auto* list = dialog ? dialog->itemAs<ui::ListBox>(id) : nullptr;
    FillList(list, items);
    return list != nullptr;
}

bool ShowOrHideCtrl(ui::Dialog* dialog, int id, bool show) { return dialog && dialog->showItem(id, show); }

bool EnDisCtrl(ui::Dialog* dialog, int id, bool enable) { return dialog && dialog->enableItem(id, enable); }

bool resizeCtrl(ui::Window* window, int id, int left, int top, int right, int bottom) {
    ui::Window* control = window ? window->child(id) : nullptr;
    if (!control)
        return false;
    base::Rect r = control->windowRect();
    control->setWindowRect({r.left + left, r.top + top, r.right + right, r.bottom + bottom});
    return true;
}

bool CreateImageCheck(ui::Dialog* dialog, int id, int icon, const Qvx_String& tooltip) {
    auto* box = dialog ? dialog->itemAs<ui::Button>(id) : nullptr;
    // Other kinds of button are refused here, before a style is changed.
    if (!box || box->kind() != ui::Button::Kind::Check)
        return false;
    // Removes no style bits and adds two.
    box->modifyStyle(0, ui::bs::PushLike | ui::bs::Icon);
    CButtonST button;
    button.SubclassDlgItem(id, dialog);
    button.SetIcon(icon);
    if (!tooltip.isEmpty())
        button.SetTooltipText(tooltip, true);
    button.Invalidate();
    return true;
}
