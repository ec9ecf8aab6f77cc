/*
 * Plays the steps of a script into the window system, which asks this object for input while the
 * script runs. Both run and next take queued events first and execute a further step only when the
 * queue is empty, and they share the position m_pc. A step that opens a modal dialog does not
 * return to run at once: the dialog's loop calls next, which carries on with the following steps.
 * Failures travel as exceptions up to run, which turns them into a result, closes the windows left
 * open and puts the previous input source back.
 */
#include "automation/Runner.h"

#include "automation/StepTable.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"

#include <fstream>
#include <sstream>

namespace automation {

Runner::Runner(const LauncherRegistry& launchers, RunOptions options) : m_context(launchers, std::move(options)) {}

RunResult Runner::runFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {2, path.string() + ": cannot read the script"};
    std::stringstream ss;
    ss << in.rdbuf();
    if (m_context.options().scriptName == "script")
        m_context.options().scriptName = path.string();
    return runText(ss.str());
}

RunResult Runner::runText(const std::string& text) {
    ScriptError error;
    auto steps = parseScript(text, error);
    const std::string& name = m_context.options().scriptName;
    if (!steps)
        return {2, name + ":" + std::to_string(error.line) + ": " + error.reason};
    // Launcher names are checked before the first step, so a misspelt one late in the script
    // cannot stop a run halfway.
    for (const Step& s : *steps)
        if (s.verb == "launch" && !m_context.launchers().find(s.words[0].raw))
            return {2, name + ":" + std::to_string(s.line) + ": unknown launcher '" + s.words[0].raw + "'"};
    return run(std::move(*steps));
}

RunResult Runner::run(std::vector<Step> steps) {
    m_steps = std::move(steps);
    m_pc = 0;
    // Text printed before this run lies below this offset, so `expect print` does not read it.
    m_context.printOffset = host::HostCommandLine::instance().transcript().size();
    auto& app = ui::app();
    ui::InputSource* previous = app.inputSource();
    app.setInputSource(this);
    RunResult result;
    const std::string at = m_context.options().scriptName + ":";
    try {
        for (;;) {
            auto r = m_context.input().next(std::nullopt);
            if (r.status == Status::Event) {
                app.dispatchInput(r.event);
                app.processPending();
                continue;
            }
            if (m_pc >= m_steps.size())
                break;
            // The position moves on before the step runs, because a launch may enter a modal loop
            // whose calls to next continue from m_pc; otherwise they would launch again.
            const Step& s = m_steps[m_pc++];
            m_lastLine = s.line;
            execute(s);
            app.processPending();
        }
    } catch (const StepFailure& f) {
        result = {f.code, f.message};
    } catch (const ui::InputExhausted&) {
        result = {2, at + std::to_string(m_lastLine) + ": the script ends while " + m_openAtEnd};
    } catch (const std::exception& e) {
        // A launcher that fails in a way of its own still ends the run with a reason.
        result = {2, at + std::to_string(m_lastLine) + ": " + e.what()};
    }
    // Events a failed step left in the queue must not reach windows while they are being closed.
    m_context.input().clear();
    closeEverything();
    app.setInputSource(previous);
    return result;
}

ui::InputSource::Result Runner::next(std::optional<std::int64_t> deadline) {
    for (;;) {
        auto r = m_context.input().next(deadline);
        if (r.status == Status::Event)
            return r;
        if (m_pc >= m_steps.size())
            return inputAfterScript(deadline);
        const Step& s = m_steps[m_pc++];
        m_lastLine = s.line;
        execute(s);
    }
}

void Runner::execute(const Step& step) {
    std::string reason;
    const StepDefinition* definition = definitionOf(step, reason);
    if (!definition)
        m_context.fail(2, step, reason); // parsing has checked every step
    definition->run(m_context, step);
}

ui::InputSource::Result Runner::inputAfterScript(std::optional<std::int64_t> deadline) {
    // A source set for the end takes precedence, even when m_cancelAtEnd is on.
    if (!m_inputAtEnd)
        return cancelOpenWindow();
    Result r = m_inputAtEnd->next(deadline);
    if (r.status == Status::Exhausted)
        m_openAtEnd = m_context.describeWaiting();
    return r;
}

ui::InputSource::Result Runner::cancelOpenWindow() {
    ui::Window* w = m_context.openTarget();
    if (m_cancelAtEnd && ui::app().hasAppInputHandler())
        return {Status::Event, ui::AppInput{"pick", "cancel"}};
    if (!m_cancelAtEnd || !w) {
        m_openAtEnd = m_context.describeWaiting();
        return {Status::Exhausted, {}};
    }
    // The count runs on across windows: requests 1 to 20 dispatch a CloseEvent, from the 21st on
    // the window is destroyed.
    if (++m_cancelAttempts > 20)
        w->destroy(); // a window that refuses to close goes anyway
    else {
        ui::Event e = ui::CloseEvent{};
        w->dispatch(e);
    }
    // Exhausted would end the run as a failure, so the loop gets an event and can ask again if
    // something is still open.
    return {Status::Event, ui::TimeInput{0}};
}

void Runner::closeEverything() {
    // Open dialogs are cancelled (as the close box does) and then destroyed.
    auto& app = ui::app();
    // Round 0 sends dialogs a CloseEvent and destroys other windows; rounds 1 and 2 destroy what
    // remains or was opened meanwhile.
    for (int round = 0; round < 3; ++round) {
        bool any = false;
        for (ui::Window* w : app.topLevelWindows()) {
            if (w == app.mainWindow() || !w->isCreated())
                continue;
            any = true;
            if (round == 0 && dynamic_cast<ui::Dialog*>(w)) {
                ui::Event e = ui::CloseEvent{};
                w->dispatch(e);
            } else {
                w->destroy();
            }
        }
        app.processPending();
        if (!any)
            break;
    }
}

} // namespace automation
