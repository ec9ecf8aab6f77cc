/*
 * Attaches the library through its entry point and points the application at a test's resources,
 * clock and input.
 */
#include "support/DialogsSession.h"

#include "module/ModuleEntry.h"
#include "module/ModuleState.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceSet.h"

bool startDialogsSession(ui::InputSource& input) {
    // The static runs the attach once per process; later calls reuse its result, even a failure.
    static const bool attached = DllMain(nullptr, kProcessAttach);
    if (!attached)
        return false;
    ui::ResourceRegistry::instance().setCurrent(&module::resources());
    ui::app().clock().setMode(ui::Clock::Mode::Virtual);
    ui::app().setInputSource(&input);
    return true;
}

void endDialogsSession() {
    for (ui::Window* w : ui::app().topLevelWindows())
        w->destroy();
    ui::app().processPending();
    ui::app().setInputSource(nullptr);
}
