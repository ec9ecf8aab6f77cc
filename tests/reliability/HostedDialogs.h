#pragma once
// The dialogs library loaded into a host session the way the host program
// loads it, with the core module's drawing installed and its launchers and
// the drawing's operations in a registry whose entries check that every
// call gives the window system's resource context back as it found it and
// returns with no window of its own left open (but for the launchers of
// modeless windows, whose windows stay).

#include "automation/LauncherRegistry.h"
#include "platform/host/HostSession.h"

#include <string>
#include <vector>

class HostedDialogs {
public:
    // Starts the session (virtual time, no main window on screen) and loads
    // the library; false with a reason when that fails.
    bool start(const std::string& libraryPath, std::string& error);
    // Unloads the library (its unload message first) and ends the session.
    void stop();

    const automation::LauncherRegistry& launchers() const { return m_checked; }
    // What the checks found, one line per faulty call.
    const std::vector<std::string>& faults() const { return m_faults; }

private:
    host::LoadedApplication m_library;
    automation::LauncherRegistry m_launchers;
    automation::LauncherRegistry m_checked;
    std::vector<std::string> m_faults;
};
