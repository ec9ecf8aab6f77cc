#pragma once
// What a step acts on while a script runs: the input queue the window
// system reads from, the launchers, the options of the run, the target
// window, and the state that steps hand on (the last call's result, how
// far `expect print` has read). Failing steps throw StepFailure, which the
// runner turns into the run's outcome.

#include "automation/LauncherRegistry.h"
#include "automation/Script.h"
#include "platform/ui/ScriptedInput.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace ui {
class Window;
}

namespace automation {

struct RunOptions {
    std::string scriptName = "script";   // FILE in messages
    std::filesystem::path libraryDir;     // relative paths of `expect file`
    std::filesystem::path snapshotsDir;   // relative paths of `snapshot`
    // When set, each `snapshot` step hands its window and picture path here
    // instead of writing the picture (checks of the windows a page shows).
    std::function<void(ui::Window& window, const std::filesystem::path& picture)> onSnapshot;
};

struct StepFailure {
    int code;
    std::string message;
};

class StepContext {
public:
    StepContext(const LauncherRegistry& launchers, RunOptions options)
        : m_launchers(launchers), m_options(std::move(options)) {}

    const LauncherRegistry& launchers() const { return m_launchers; }
    const RunOptions& options() const { return m_options; }
    RunOptions& options() { return m_options; }
    ui::ScriptedInput& input() { return m_input; }

    // The active top-level window (or the menu on top); a step that needs
    // one fails without it.
    ui::Window* target(const Step& step) const;
    // The same, or null when no window is open.
    ui::Window* openTarget() const;
    // Control ID of the target (0: the target itself); fails when missing.
    ui::Window& control(const Step& step, int id) const;
    // "dialog 208", "a message box", "no window", ...
    std::string describeTarget() const;
    // What keeps a loop waiting for input: "the drawing waits for a pick
    // (...)" while the host waits for one, else "dialog 208 is still open".
    std::string describeWaiting() const;

    [[noreturn]] void fail(int code, const Step& step, const std::string& what) const;
    [[noreturn]] void expected(const Step& step, const std::string& expectation, const std::string& actual) const;

    // The last launched call: whether it has returned, and its result.
    bool returned = true;
    nlohmann::json lastReturn;
    // How far into the command line's transcript `expect print` has read.
    std::size_t printOffset = 0;

private:
    const LauncherRegistry& m_launchers;
    RunOptions m_options;
    ui::ScriptedInput m_input;
};

} // namespace automation
