#pragma once
// The host's dialog base classes. They add the editor-command bracket
// (the dialog steps aside while the user works in the drawing) and the
// host's keep-focus query.

#include "platform/ui/Dialog.h"

class CAdUiBaseDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;

    // The host asks a dialog with this message whether it keeps the keyboard focus.
    static constexpr int kKeepFocusMessage = 0x7101;

    // Hides the dialog and gives the drawing back to the user; a modal
    // dialog's owner is enabled meanwhile.
    void BeginEditorCommand();
    // Shows the dialog again after the drawing interaction.
    void CompleteEditorCommand(bool restoreDialogs = true);
    void CancelEditorCommand() { CompleteEditorCommand(true); }
    bool inEditorCommand() const { return m_inEditorCommand; }

protected:
    // The answer to the keep-focus query: true keeps the focus in the dialog.
    virtual bool keepsFocus() const { return false; }
    std::intptr_t onMessage(const ui::MessageEvent& m) override;

private:
    bool m_inEditorCommand = false;
    ui::WindowHandle m_disabledOwner;
};

class CAcUiDialog : public CAdUiBaseDialog {
public:
    using CAdUiBaseDialog::CAdUiBaseDialog;
};

class CAcUiTabMainDialog : public CAcUiDialog {
public:
    using CAcUiDialog::CAcUiDialog;
};
