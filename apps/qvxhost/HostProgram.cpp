/*
 * Starts and stops the session the rest of the host program works in. start() sets up the command
 * line, the library folder, the session and the drawing first, then loads the dialogs library,
 * whose launchers join those of the drawing scripts in one registry. stop() takes this down with
 * the launchers first and the links into the core module last.
 */
#include "HostProgram.h"

#include "core/CommandLine.h"
#include "core/DrawingLink.h"
#include "core/Qvx_Settings.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingScripts.h"
#include "core/drawing/DrawingView.h"
#include "platform/base/PathText.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenScale.h"

#include <cstdio>
#include <unistd.h>

namespace {

// The core module prints on the host's command line, as it does in the CAD program.
class HostLine : public core::CommandLine {
public:
    void write(std::wstring_view text) override { host::HostCommandLine::instance().write(text); }
};

HostLine g_line;

} // namespace

std::filesystem::path HostProgram::programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path HostProgram::defaultLibraryFolder() {
    // Climbs from the program's folder: for /a/build/bin it tries /a/build/bin, /a/build, /a and
    // /, and the first one holding demo/library wins.
    for (auto dir = programFolder(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "demo" / "library"))
            return dir / "demo" / "library";
        // The root is its own parent, so without this break the climb would never end.
        if (dir == dir.parent_path())
            break;
    }
    return std::filesystem::path(QVX_SOURCE_DIR) / "demo" / "library";
}

bool HostProgram::start(const std::filesystem::path& libraryFolder, bool showMainWindow) {
    std::string problem;
    // An empty problem stays silent, and startup goes on either way.
    if (!ui::useScreenScaleFromEnvironment(problem) && !problem.empty())
        std::fprintf(stderr, "qvxhost: %s; pictures and the screen stay unscaled\n", problem.c_str());
    core::setCommandLine(&g_line);
    host::HostCommandLine::instance().setEcho(true);
    std::filesystem::path lib = libraryFolder.empty() ? defaultLibraryFolder() : libraryFolder;
    gSettings.setLibDir(Qvx_String(base::textFromPath(std::filesystem::absolute(lib))));
    host::startSession(showMainWindow);
    core::installDrawing();
    if (ui::Window* main = ui::app().mainWindow())
        m_drawingView = core::DrawingView::createIn(*main, main->clientRect());
    for (auto& [name, fn] : core::drawingScriptFunctions())
        m_launchers.add(name, fn);
    std::string error;
    auto path = programFolder() / "libqvxdialogs.so";
    if (!m_dialogs.load(path.string(), &error)) {
        std::fprintf(stderr, "qvxhost: cannot load the dialogs library: %s\n", error.c_str());
        return false;
    }
    // A null symbol skips registration; start() still returns true, with only the drawing
    // launchers registered.
    if (auto reg = reinterpret_cast<automation::RegisterLaunchersFn>(m_dialogs.symbol(automation::kRegisterLaunchersSymbol)))
        reg(m_launchers);
    return true;
}

int HostProgram::stop() {
    m_launchers = {}; // their code goes with the library
    m_drawingView = nullptr; // goes with the main window
    // Unloading comes before endSession() and before the command line is detached, so the library
    // can still print while it goes. A library that is not loaded yields 0.
    int rc = m_dialogs.isLoaded() ? m_dialogs.unload() : 0;
    host::endSession();
    ui::app().processPending();
    core::setCommandLine(nullptr);
    core::setDrawingLink(nullptr);
    return rc;
}
