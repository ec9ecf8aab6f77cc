#pragma once
// Runs an automation script against the real dialogs. The runner is the
// input source of the window system: whenever a loop needs input, the next
// steps of the script turn into the events a person would produce, so a
// launcher's modal dialog consumes the script's clicks and keys while the
// launcher runs. Exit codes: 0 all held, 1 an expectation failed, 2 the
// script cannot run.

#include "automation/LauncherRegistry.h"
#include "automation/Script.h"
#include "platform/ui/ScriptedInput.h"

#include <filesystem>
#include <string>

namespace ui {
class ComboBox;
class Window;
}

namespace automation {

struct RunOptions {
    std::string scriptName = "script";   // FILE in messages
    std::filesystem::path libraryDir;     // relative paths of `expect file`
    std::filesystem::path snapshotsDir;   // relative paths of `snapshot`
};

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
    struct Failure {
        int code;
        std::string message;
    };

    RunResult run(std::vector<Step> steps);
    void execute(const Step& step);
    [[noreturn]] void fail(int code, const Step& step, const std::string& what) const;
    [[noreturn]] void expected(const Step& step, const std::string& expectation, const std::string& actual) const;

    ui::Window* target(const Step& step, bool required = true) const;
    ui::Window& control(const Step& step, int id) const;
    std::string describeTarget() const;

    void stepLaunch(const Step& s);
    void stepReturn(const Step& s);
    void stepType(const Step& s);
    void stepMouse(const Step& s);
    void stepKey(const Step& s);
    void stepSelect(const Step& s);
    void selectInSimpleCombo(ui::ComboBox& combo, int index);
    void stepCell(const Step& s, bool click);
    void stepAnswer(const Step& s);
    void stepFile(const Step& s);
    void stepMenu(const Step& s);
    void stepPick(const Step& s);
    void stepActivate(const Step& s);
    void stepExpect(const Step& s);
    void expectProperty(const Step& s, ui::Window& w, const std::string& prop, const nlohmann::json& value);
    void stepSnapshot(const Step& s);
    void closeEverything();
    Result inputAfterScript(std::optional<std::int64_t> deadline);
    Result cancelOpenWindow();

    const LauncherRegistry& m_launchers;
    RunOptions m_options;
    std::vector<Step> m_steps;
    std::size_t m_pc = 0;
    int m_lastLine = 0;
    ui::ScriptedInput m_queue;
    nlohmann::json m_lastReturn;
    bool m_returned = true;
    bool m_cancelAtEnd = false;
    ui::InputSource* m_inputAtEnd = nullptr;
    int m_cancelAttempts = 0;
    std::string m_openAtEnd;
    std::size_t m_printOffset = 0;
    friend struct RunnerAccess;
};

} // namespace automation
