#pragma once
// Runs an automation script against the real dialogs. The runner is the
// input source of the window system: whenever a loop needs input, the next
// steps of the script turn into the events a person would produce, so a
// launcher's modal dialog consumes the script's clicks and keys while the
// launcher runs. Exit codes: 0 all held, 1 an expectation failed, 2 the
// script cannot run. What each step does is in the step table.

#include "automation/LauncherRegistry.h"
#include "automation/Script.h"
#include "automation/StepContext.h"
#include "platform/ui/InputSource.h"

#include <filesystem>
#include <string>

namespace automation {

struct RunResult {
    int exitCode = 0;
    std::string message; // empty on success
};

class Runner : public ui::InputSource {
public:
    Runner(const LauncherRegistry& launchers, RunOptions options);

    RunResult runText(const std::string& text);
    // When the script ends while a dialog is open, close it (as its close
    // box does) instead of failing; used to take pictures of dialogs.
    void setCancelAtEnd(bool on) { m_cancelAtEnd = on; }
    // When the script ends while a window is open, further input comes
    // from this source (random input after a script that opened a dialog).
    void setInputAtEnd(ui::InputSource* source) { m_inputAtEnd = source; }
    RunResult runFile(const std::filesystem::path& path);

    Result next(std::optional<std::int64_t> deadlineMs) override;

private:
    RunResult run(std::vector<Step> steps);
    void execute(const Step& step);
    void closeEverything();
    Result inputAfterScript(std::optional<std::int64_t> deadline);
    Result cancelOpenWindow();

    StepContext m_context;
    std::vector<Step> m_steps;
    std::size_t m_pc = 0;
    int m_lastLine = 0;
    bool m_cancelAtEnd = false;
    ui::InputSource* m_inputAtEnd = nullptr;
    int m_cancelAttempts = 0;
    std::string m_openAtEnd;
};

} // namespace automation
