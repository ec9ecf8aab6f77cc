/*
 * Lets a dialog step aside while the user works in the drawing, then brings it back. The flag
 * makes a repeated begin or an unmatched complete do nothing.
 */
#include "platform/host/HostDialogs.h"

#include "platform/ui/Application.h"

void CAdUiBaseDialog::BeginEditorCommand() {
    if (m_inEditorCommand || !isCreated())
        return;
    m_inEditorCommand = true;
    if (ui::Window* o = owner(); o && isModal() && !o->isEnabled()) {
        o->enable(true);
        // Remembered only when this call enabled the owner, so completion disables just that
        // window again.
        m_disabledOwner = o->handle();
    }
    hide();
}

void CAdUiBaseDialog::CompleteEditorCommand(bool restoreDialogs) {
    if (!m_inEditorCommand || !isCreated())
        return;
    m_inEditorCommand = false;
    if (ui::Window* o = m_disabledOwner.get())
        o->enable(false);
    m_disabledOwner = {};
    if (restoreDialogs) {
        show(true);
        ui::app().activate(this);
    }
}

std::intptr_t CAdUiBaseDialog::onMessage(const ui::MessageEvent& m) {
    if (m.msg == kKeepFocusMessage)
        return keepsFocus() ? 1 : 0;
    return ui::Dialog::onMessage(m);
}
