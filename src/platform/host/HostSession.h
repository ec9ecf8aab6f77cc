#pragma once
// The CAD host as the dialogs library meets it: the system registry with
// its dynamic linker and command stack, the main window, and the loading
// and unloading of applications through their entry point.

#include "platform/host/Arx.h"
#include "platform/ui/Window.h"

#include <string>

namespace host {

inline constexpr const char* kCoreCommandGroup = "QUORVEX_SS";

// Fills the registry (dynamic linker, command stack with the core module's
// command group) and creates the main window. Safe to call again.
void startSession(bool showMainWindow = true);
// Destroys the main window and empties the registry.
void endSession();

// An application library loaded at run time.
class LoadedApplication {
public:
    LoadedApplication() = default;
    ~LoadedApplication();
    LoadedApplication(const LoadedApplication&) = delete;
    LoadedApplication& operator=(const LoadedApplication&) = delete;

    // Loads the library, lets it attach (its DllMain, when it has one, may
    // refuse), finds its entry point and sends the initialise message;
    // false with a reason when any step fails.
    bool load(const std::string& path, std::string* error = nullptr);
    // Sends the unload message and unloads the library.
    AcRx::AppRetCode unload();
    bool isLoaded() const { return m_handle != nullptr; }
    AcRxAppId appId() const { return m_appId; }
    // An exported symbol of the library, or null.
    void* symbol(const char* name) const;
    int apiVersion() const;

private:
    void detach();
    void* m_handle = nullptr;
    void* m_dllMain = nullptr;
    AcRxEntryPointFn m_entry = nullptr;
    AcRxAppId m_appId = nullptr;
    std::string m_path;
};

} // namespace host

// The host's main window, owner of the applications' dialogs.
ui::Window* adsw_acadMainWnd();
