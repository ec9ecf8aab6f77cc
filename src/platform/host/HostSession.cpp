/*
 * Brings the host up and down, and runs applications as shared libraries driven through their
 * entry point. startSession fills the registry and creates the main window; endSession undoes
 * both. A LoadedApplication passes through open, attach and initialise, and leaves through the
 * unload message, detach and close. Its handle doubles as the loaded flag.
 */
#include "platform/host/HostSession.h"

#include "platform/host/SystemRegistry.h"
#include "platform/ui/Application.h"

#include <dlfcn.h>

namespace host {

namespace {

class MainWindow : public ui::Window {
protected:
    // The exception is thrown when the task runs, not from inside the window's close handler.
    void onClose() override { ui::app().postTask([] { throw ui::QuitRequested(); }); }
};

MainWindow& mainWindow() {
    static MainWindow* w = new MainWindow(); // lives for the process
    return *w;
}

// Starts at 1 because the dynamic linker rejects a null id.
int g_nextAppId = 1;

} // namespace

// Each step first looks for what it would create, so a second call adds nothing and at most shows
// the window again.
void startSession(bool showMainWindow) {
    AcRxDictionary* reg = acrxSysRegistry();
    if (!reg->at(kDynamicLinkerServiceName))
        reg->atPut(kDynamicLinkerServiceName, std::make_unique<AcRxDynamicLinker>());
    if (!reg->at(kRegisteredCommandsName))
        reg->atPut(kRegisteredCommandsName, std::make_unique<AcEdCommandStack>());
    // addCommand does not look for duplicates; without the group check, each call would list the
    // command once more.
    if (auto* stack = dynamic_cast<AcEdCommandStack*>(reg->at(kRegisteredCommandsName)); stack && !stack->hasGroup(kCoreCommandGroup))
        stack->addCommand(kCoreCommandGroup, "QVXSPREADSHEET");
    MainWindow& w = mainWindow();
    if (!w.isCreated()) {
        ui::CreateParams p;
        p.className = L"QuorvexCadMain";
        p.text = L"Quorvex CAD";
        p.style = ui::ws::Popup | ui::ws::Caption | ui::ws::SysMenu | ui::ws::ThickFrame;
        p.rect = base::Rect::fromSize(0, 0, 1280, 900);
        w.create(p);
        ui::app().setMainWindow(&w);
    }
    if (showMainWindow)
        w.show(true);
}

void endSession() {
    if (mainWindow().isCreated())
        mainWindow().destroy();
    acrxSysRegistry()->remove(kDynamicLinkerServiceName);
    acrxSysRegistry()->remove(kRegisteredCommandsName);
}

// Sends the unload message too, so application code can run during this destructor.
LoadedApplication::~LoadedApplication() {
    if (isLoaded())
        unload();
}

bool LoadedApplication::load(const std::string& path, std::string* error) {
    if (isLoaded()) {
        if (error)
            *error = "already loaded";
        return false;
    }
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call, and RTLD_LOCAL
    // keeps the library's symbols from resolving references in libraries loaded afterwards.
    void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        if (error)
            *error = ::dlerror();
        return false;
    }
    auto entry = reinterpret_cast<AcRxEntryPointFn>(::dlsym(h, "acrxEntryPoint"));
    // Checked before the attach call, so a library without an entry point is closed without having
    // run its DllMain.
    if (!entry) {
        if (error)
            *error = path + " has no acrxEntryPoint";
        ::dlclose(h);
        return false;
    }
    // The library's attach: it registers its resources and may refuse to load.
    using DllMainFn = bool (*)(void*, int);
    auto dllMain = reinterpret_cast<DllMainFn>(::dlsym(h, "DllMain"));
    if (dllMain && !dllMain(h, 1)) {
        if (error)
            *error = path + " refused to attach";
        ::dlclose(h);
        return false;
    }
    // The members are set before the initialise message because detach() works from them if the
    // application refuses.
    m_dllMain = reinterpret_cast<void*>(dllMain);
    m_handle = h;
    m_entry = entry;
    m_path = path;
    m_appId = reinterpret_cast<AcRxAppId>(static_cast<std::intptr_t>(g_nextAppId++));
    if (m_entry(AcRx::kInitAppMsg, m_appId) != AcRx::kRetOK) {
        if (error)
            *error = path + " refused to initialise";
        // A refused initialisation gets the detach call but no unload message.
        detach();
        return false;
    }
    return true;
}

AcRx::AppRetCode LoadedApplication::unload() {
    if (!isLoaded())
        return AcRx::kRetError;
    // The library is detached whatever the application answers; its code is merely passed back to
    // the caller.
    AcRx::AppRetCode rc = m_entry(AcRx::kUnloadAppMsg, m_appId);
    detach();
    return rc;
}

void LoadedApplication::detach() {
    ui::app().processPending(); // windows the application closed are freed before its code goes
    using DllMainFn = bool (*)(void*, int);
    // 0 announces the detach, as 1 announced the attach; it must come before dlclose, while the
    // library's code is still mapped.
    if (m_dllMain)
        reinterpret_cast<DllMainFn>(m_dllMain)(m_handle, 0);
    ::dlclose(m_handle);
    m_handle = nullptr;
    m_entry = nullptr;
    m_dllMain = nullptr;
}

// The address stays usable only while the library is loaded.
void* LoadedApplication::symbol(const char* name) const { return m_handle ? ::dlsym(m_handle, name) : nullptr; }

// 0 means that nothing is loaded or that the library does not export a version function.
int LoadedApplication::apiVersion() const {
    using Fn = int (*)();
    auto fn = reinterpret_cast<Fn>(symbol("acrxGetApiVersion"));
    return fn ? fn() : 0;
}

} // namespace host

ui::Window* adsw_acadMainWnd() {
    ui::Window* w = ui::app().mainWindow();
    return w;
}
