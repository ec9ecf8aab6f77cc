// Every dialog of the demo tour, opened by its launcher on the tour's record
// over a copy of the demo library, with the dialogs library loaded as the
// host program loads it. Two figures per dialog beside one frame at 60 Hz:
// from the launcher's call until the dialog is open and its first picture
// painted, and a repaint of the open dialog. After each opening the dialog
// is closed through input (Escape or Cancel, No to a question whether to
// save), and nothing may be left open. The process's first opening is a
// figure of its own: it pays for setting up the fonts.

#include "BenchSupport.h"
#include "HostedDialogs.h"
#include "LibraryCopy.h"
#include "PaintProbe.h"
#include "TourOpening.h"
#include "automation/Runner.h"
#include "platform/ui/Application.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const fs::path kSourceDir = QVX_SOURCE_DIR;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The hosted launchers, each noting when it is called.
class TimedLaunchers {
public:
    explicit TimedLaunchers(const HostedDialogs& dialogs) : m_dialogs(dialogs) {
        const automation::LauncherRegistry& inner = dialogs.launchers();
        for (const std::string& name : inner.names()) {
            const automation::Launcher* launcher = inner.find(name);
            m_timed.add(name, [this, launcher](const nlohmann::json& args) {
                m_calledAt = Clock::now();
                return (*launcher)(args);
            });
        }
    }
    TimedLaunchers(const TimedLaunchers&) = delete;
    TimedLaunchers& operator=(const TimedLaunchers&) = delete;

    const automation::LauncherRegistry& registry() const { return m_timed; }
    double secondsSinceCall() const { return secondsSince(m_calledAt); }
    // The faults the hosted launchers' own checks found so far.
    std::size_t faultCount() const { return m_dialogs.faults().size(); }
    const std::string& lastFault() const { return m_dialogs.faults().back(); }

private:
    const HostedDialogs& m_dialogs;
    automation::LauncherRegistry m_timed;
    Clock::time_point m_calledAt;
};

// Runs the page's opening with the probe as the input after it; false, with
// the benchmark skipped and the reason given, when the dialog did not open
// as the page says, did not close, or left a window open or alive.
bool runOpening(benchmark::State& state, const TourOpening& page, const TimedLaunchers& launchers,
                const LibraryCopy& copy, PaintProbe& probe) {
    std::size_t windowsBefore = ui::WindowTable::instance().liveCount();
    std::size_t faultsBefore = launchers.faultCount();
    automation::Runner runner(launchers.registry(), {page.name() + ".qvx", copy.root(), {}});
    runner.setInputAtEnd(&probe);
    automation::RunResult result = runner.runText(page.steps());
    std::string fault = !probe.fault().empty()                          ? probe.fault()
                        : result.exitCode != 0                          ? result.message
                        : !probe.measured()                             ? "the launcher returned without waiting for input"
                        : launchers.faultCount() != faultsBefore        ? launchers.lastFault()
                        : ui::WindowTable::instance().liveCount() != windowsBefore ? "window objects outlived the dialog"
                                                                                   : "";
    if (!fault.empty())
        state.SkipWithError(fault.c_str());
    return fault.empty();
}

void openAndPaint(benchmark::State& state, const TourOpening& page, const TimedLaunchers& launchers,
                  const std::string& what) {
    LibraryCopy copy(kSourceDir / "demo" / "library");
    bench::Timings timings;
    bool ok = true;
    for (auto _ : state) {
        double secs = 0;
        PaintProbe probe(page.dialog(), [&](ui::Window& dialog) {
            paint::Canvas picture = ui::renderWindow(dialog);
            secs = launchers.secondsSinceCall();
            benchmark::DoNotOptimize(picture);
        });
        ok = runOpening(state, page, launchers, copy, probe);
        if (!ok)
            break;
        state.SetIterationTime(secs);
        if (timings.empty())
            state.counters["first_ms"] = secs * 1e3; // pays for what later openings find cached
        timings.add(secs);
    }
    if (ok && !timings.empty())
        bench::reportFrameShare(state, what, timings);
}

void repaint(benchmark::State& state, const TourOpening& page, const TimedLaunchers& launchers) {
    LibraryCopy copy(kSourceDir / "demo" / "library");
    bench::Timings timings;
    PaintProbe probe(page.dialog(), [&](ui::Window& dialog) {
        ui::renderWindow(dialog); // the first picture is the other benchmark's
        for (auto _ : state) {
            // Timed as the first picture is, with the memory the process holds.
            Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(ui::renderWindow(dialog));
            double secs = secondsSince(start);
            state.SetIterationTime(secs);
            timings.add(secs);
        }
    });
    if (runOpening(state, page, launchers, copy, probe) && !timings.empty())
        bench::reportFrameShare(state, page.name() + " repaint", timings);
}

std::vector<TourOpening> tourOpenings() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(kSourceDir / "demo" / "tour"))
        if (entry.path().extension() == ".qvx")
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    std::vector<TourOpening> openings;
    for (const fs::path& page : pages)
        if (std::optional<TourOpening> opening = TourOpening::fromFile(page))
            openings.push_back(*opening);
    return openings;
}

std::string benchmarkName(const char* what, const TourOpening& page) {
    std::string name = page.name();
    std::replace(name.begin(), name.end(), ' ', '_');
    return std::string(what) + "/" + name;
}

} // namespace

int main(int argc, char** argv) {
    HostedDialogs dialogs;
    std::string error;
    if (!dialogs.start(QVX_DIALOGS_LIBRARY, error)) {
        std::fprintf(stderr, "bench_dialogs: %s\n", error.c_str());
        return 2;
    }
    int status = 0;
    {
        TimedLaunchers launchers(dialogs);
        const std::vector<TourOpening> openings = tourOpenings();
        // The launchers are shared, not copied: each notes its own call.
        if (!openings.empty()) {
            // The process's first opening also sets up the font configuration
            // and loads the first faces, which every later opening finds ready.
            const TourOpening& first = openings.front();
            benchmark::RegisterBenchmark(benchmarkName("open_and_paint_first_in_process", first).c_str(),
                                         [&](benchmark::State& state) {
                                             openAndPaint(state, first, launchers,
                                                          first.name() + " open and paint, first in the process");
                                         })
                ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
        }
        for (const TourOpening& page : openings) {
            benchmark::RegisterBenchmark(benchmarkName("open_and_paint", page).c_str(),
                                         [&](benchmark::State& state) {
                                             openAndPaint(state, page, launchers, page.name() + " open and paint");
                                         })
                ->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(benchmarkName("repaint", page).c_str(),
                                         [&](benchmark::State& state) { repaint(state, page, launchers); })
                ->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        bench::printFrameShares();
        benchmark::Shutdown();
        if (openings.empty()) {
            std::fprintf(stderr, "bench_dialogs: the demo tour opens no dialog\n");
            status = 1;
        }
    }
    dialogs.stop();
    return status;
}
