#include "DemoTour.h"

#include "automation/Runner.h"
#include "core/DlgSizeStore.h"
#include "core/drawing/Drawing.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Snapshot.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

int runDemoTour(const automation::LauncherRegistry& launchers, const fs::path& tourFolder, const fs::path& library,
                const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out, ec);
    std::vector<fs::path> scripts;
    for (fs::directory_iterator it(tourFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".qvx")
            scripts.push_back(it->path());
    std::sort(scripts.begin(), scripts.end());
    if (scripts.empty()) {
        std::printf("demo: no tour scripts in %s\n", tourFolder.string().c_str());
        return 1;
    }
    // The tour shows every dialog at its designed size: sizes the user
    // stored in a session of their own do not apply, and the sizes the
    // tour stores stay beside its pictures.
    fs::remove(out / "dialogs.txt", ec);
    core::DlgSizeStore::instance().setFile(out / "dialogs.txt");
    int failures = 0;
    // The drawing in the main window, at the start and beside every page
    // whose dialogs worked on it (the macro dialogs).
    auto pictureDrawing = [&](const std::string& name) {
        if (ui::Window* main = ui::app().mainWindow())
            ui::writeSnapshot(*main, (out / (name + ".png")).string());
    };
    pictureDrawing("00-drawing");
    for (const auto& script : scripts) {
        const int used = core::drawing().useCount();
        automation::Runner runner(launchers, {script.filename().string(), library, out});
        automation::RunResult r = runner.runFile(script);
        std::printf("\ndemo: %-28s %s\n", script.stem().string().c_str(), r.exitCode == 0 ? "shown" : r.message.c_str());
        failures += r.exitCode != 0;
        if (core::drawing().useCount() != used)
            pictureDrawing(script.stem().string() + "-drawing");
    }
    std::ofstream(out / "transcript.txt") << base::toUtf8(host::HostCommandLine::instance().transcript());
    std::vector<std::string> pictures;
    for (fs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".png")
            pictures.push_back(it->path().filename().string());
    std::sort(pictures.begin(), pictures.end());
    std::printf("\ndemo: %zu dialogs shown, %d failed; %zu pictures and the command-line transcript are in %s\n",
                scripts.size(), failures, pictures.size(), fs::absolute(out).string().c_str());
    for (const auto& p : pictures)
        std::printf("  %s\n", p.c_str());
    return failures ? 1 : 0;
}
