#include "spreadsheet/Qvx_DlgPromptString.h"

namespace {
constexpr int kLabel = 8600;
constexpr int kValue = 8003;
} // namespace

bool Qvx_DlgPromptString::onInitDialog() {
    setText(caption.str());
    setItemText(kLabel, label.str());
    setItemText(kValue, value.str());
    // A button without a caption of the caller's keeps the template's.
    if (!okCaption.isEmpty())
        setItemText(ui::id::Ok, okCaption.str());
    if (!cancelCaption.isEmpty())
        setItemText(ui::id::Cancel, cancelCaption.str());
    if (!showEdit) {
        showItem(kValue, false);
        return true;
    }
    gotoControl(item(kValue)); // the whole text selected
    return false;
}

void Qvx_DlgPromptString::onOK() {
    std::wstring typed = itemText(kValue);
    // A shown, empty field keeps the dialog open.
    if (showEdit && typed.empty())
        return;
    value = typed;
    accepted = true;
    endDialog(ui::id::Ok);
}
