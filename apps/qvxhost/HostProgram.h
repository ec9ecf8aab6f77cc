#pragma once
// The host program's session: the host services, the core module's command
// line routed to the host's, the drawing in view in the main window, and the
// dialogs library loaded from beside the program. Scripts may call the
// library's launchers and the core module's drawing operations.

#include "automation/LauncherRegistry.h"
#include "platform/host/HostSession.h"

#include <filesystem>
#include <string>

namespace core {
class DrawingView;
}

class HostProgram {
public:
    // Starts the host and loads the dialogs library; false with a message
    // on standard error when that fails.
    bool start(const std::filesystem::path& libraryFolder, bool showMainWindow);
    // Unloads the library (its unload message first) and ends the session.
    int stop();

    const automation::LauncherRegistry& launchers() const { return m_launchers; }
    // The plan view of the drawing in the main window.
    core::DrawingView* drawingView() const { return m_drawingView; }
    static std::filesystem::path programFolder();
    static std::filesystem::path defaultLibraryFolder();

private:
    host::LoadedApplication m_dialogs;
    automation::LauncherRegistry m_launchers;
    core::DrawingView* m_drawingView = nullptr;
};
