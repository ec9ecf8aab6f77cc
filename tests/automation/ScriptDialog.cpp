/*
 * Writes each command as one line of the host's command line, then passes clicks to the test's
 * hook and the command to the base dialog.
 */
#include "ScriptDialog.h"

#include "platform/grid/GridWindow.h"
#include "platform/host/HostCommandLine.h"

#include <string>

bool ScriptDialog::onInitDialog() {
    if (m_init)
        m_init(*this);
    return true;
}

void ScriptDialog::onCommand(const ui::CommandEvent& e) {
    std::wstring line = L"cmd " + std::to_wstring(e.id) + L" " + std::to_wstring(e.code);
    // An id that is not a grid leaves the line at "cmd ID CODE".
    if (auto* g = itemAs<grid::GridWindow>(e.id))
        line += L" cell " + std::to_wstring(g->notifyCell().col) + L" " + std::to_wstring(g->notifyCell().row);
    host::HostCommandLine::instance().write(line + L"\n");
    if (m_hook && e.code == ui::notify::Clicked)
        m_hook(*this, e.id);
    ui::Dialog::onCommand(e);
}
