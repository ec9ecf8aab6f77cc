#include "RandomTour.h"

#include "LibraryCopy.h"
#include "support/HostileFiles.h"
#include "automation/RandomInput.h"
#include "automation/Runner.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/WindowTable.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& line, const char* word) { return line.rfind(word, 0) == 0; }

void checkOpening(const automation::RunResult& result, std::size_t windowsBefore, ui::ResourceSet* contextBefore,
                  const automation::RandomInput& input, std::size_t stuckBefore, TourResult& out) {
    if (result.exitCode != 0)
        out.faults.push_back(result.message);
    if (ui::WindowTable::instance().liveCount() != windowsBefore)
        out.faults.push_back(std::to_string(ui::WindowTable::instance().liveCount() - windowsBefore) +
                             " window objects outlived the dialog");
    if (ui::ResourceRegistry::instance().current() != contextBefore)
        out.faults.push_back("the resource context stayed switched");
    for (std::size_t i = stuckBefore; i < input.stuckWindows().size(); ++i)
        out.faults.push_back(input.stuckWindows()[i] + " did not close when asked");
}

// The runner answers for the failures of scripts; anything else thrown out
// of a launcher is a fault of the dialogs, and the windows it left go.
automation::RunResult runOpening(automation::Runner& runner, const std::string& steps) {
    try {
        return runner.runText(steps);
    } catch (const std::exception& e) {
        auto& app = ui::app();
        app.setInputSource(nullptr);
        for (ui::Window* w : app.topLevelWindows())
            if (w != app.mainWindow())
                w->destroy();
        app.processPending();
        return {3, std::string("an exception left the launcher: ") + e.what()};
    }
}

} // namespace

std::optional<RandomTour> RandomTour::fromFile(const fs::path& page) {
    std::ifstream in(page);
    std::string line, opening;
    bool launched = false;
    while (std::getline(in, line)) {
        if (startsWith(line, "snapshot") && launched)
            break;
        launched = launched || startsWith(line, "launch ");
        // Expectations hold for the demo library as shipped, not for a copy
        // that random input has already saved into.
        if (launched && !startsWith(line, "expect ") && !startsWith(line, "#"))
            opening += line + "\n";
    }
    if (!launched)
        return std::nullopt;
    return RandomTour(page.stem().string(), opening);
}

TourResult RandomTour::run(const automation::LauncherRegistry& launchers, const fs::path& library,
                           std::uint64_t seed, int actions) const {
    TourResult out;
    out.name = m_name;
    LibraryCopy copy(library);
    // Beside the demo files, the kinds that found faults by hand: a sheet
    // whose texts double, one that declares the largest size, read-only
    // targets.
    addHostileFiles(copy.root());
    automation::RandomInput input(seed);
    int remaining = actions;
    int idleOpenings = 0;
    while (remaining > 0 && out.faults.empty()) {
        std::size_t windowsBefore = ui::WindowTable::instance().liveCount();
        ui::ResourceSet* contextBefore = ui::ResourceRegistry::instance().current();
        std::size_t stuckBefore = input.stuckWindows().size();
        automation::Runner runner(launchers, {m_name + ".qvx", copy.root(), {}});
        runner.setInputAtEnd(&input);
        input.setBudget(remaining);
        automation::RunResult result = runOpening(runner, m_opening);
        ++out.openings;
        checkOpening(result, windowsBefore, contextBefore, input, stuckBefore, out);
        // A page whose dialog takes no input, or closes on the first key
        // again and again, ends.
        idleOpenings = input.remaining() == remaining ? idleOpenings + 1 : 0;
        if (idleOpenings == 3)
            break;
        remaining = input.remaining();
    }
    out.actions = actions - remaining;
    out.dialog = input.dialog();
    out.actionsByTarget = input.actionsByTarget();
    return out;
}
