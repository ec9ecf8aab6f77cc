#include "HostedDialogs.h"

#include "core/DrawingLink.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingScripts.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/ScreenScale.h"

namespace {

// Compares the current resource set on every way out of a call.
class ContextCheck {
public:
    ContextCheck(std::string name, std::vector<std::string>& faults)
        : m_name(std::move(name)), m_faults(faults), m_before(ui::ResourceRegistry::instance().current()) {}
    ~ContextCheck() {
        if (ui::ResourceRegistry::instance().current() != m_before)
            m_faults.push_back(m_name + " left the resource context switched");
    }
    // A modal launcher that returns has ended every window it opened.
    void checkWindowsClosed() {
        auto& app = ui::app();
        for (ui::Window* w : app.topLevelWindows())
            if (w != app.mainWindow() && w->isCreated() && w->isVisible())
                m_faults.push_back(m_name + " returned with a window open: \"" + base::toUtf8(w->text()) + "\"");
    }

private:
    std::string m_name;
    std::vector<std::string>& m_faults;
    ui::ResourceSet* m_before;
};

// Launchers that open a modeless window and return while it stays open.
bool opensModeless(const std::string& name) { return name == "StartDlgMacroModeless"; }

} // namespace

bool HostedDialogs::start(const std::string& libraryPath, std::string& error) {
    ui::app().clock().setMode(ui::Clock::Mode::Virtual);
    // As the host program does: QVX_SCALE=2 measures and pictures at scale 2.
    if (!ui::useScreenScaleFromEnvironment(error) && !error.empty())
        return false;
    host::startSession(false);
    if (!m_library.load(libraryPath, &error))
        return false;
    auto reg = reinterpret_cast<automation::RegisterLaunchersFn>(m_library.symbol(automation::kRegisterLaunchersSymbol));
    if (!reg) {
        error = "the library registers no launchers";
        return false;
    }
    reg(m_launchers);
    // The core module's drawing answers the dialogs, as in the host program.
    core::installDrawing();
    for (auto& [name, fn] : core::drawingScriptFunctions())
        m_launchers.add(name, fn);
    for (const std::string& name : m_launchers.names()) {
        const automation::Launcher* inner = m_launchers.find(name);
        m_checked.add(name, [this, name, inner](const nlohmann::json& args) {
            ContextCheck check(name, m_faults);
            nlohmann::json result = (*inner)(args);
            if (!opensModeless(name))
                check.checkWindowsClosed();
            return result;
        });
    }
    return true;
}

void HostedDialogs::stop() {
    m_checked = {};
    m_launchers = {}; // their code goes with the library
    if (m_library.isLoaded())
        m_library.unload();
    host::endSession();
    ui::app().processPending();
    core::setDrawingLink(nullptr);
}
