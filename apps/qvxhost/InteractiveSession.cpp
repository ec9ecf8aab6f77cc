/*
 * Runs the host on a real display, with a panel in the main window for starting launchers by hand.
 * The tour scripts supply the panel's entries: each script that parses gives its first launch
 * step, with the arguments written there. Picking an entry posts a task that looks the launcher up
 * in the host's registry, calls it and prints the JSON it returns. Without X11 support, or when no
 * front end opens, a hint about the headless commands is printed and the result is still 0.
 */
#include "InteractiveSession.h"

#include "HostProgram.h"

#include "automation/Script.h"
#include "core/drawing/DrawingView.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/ListBox.h"

#ifdef QVX_HAVE_X11
#include "platform/x11/FrontEnd.h"
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// One entry of the launcher list: a launcher with the demo record of a tour script.
struct DemoCall {
    std::string title;
    std::string launcher;
    // Stays an empty array when the launch step names no arguments, so the launcher is then called
    // with [].
    nlohmann::json args = nlohmann::json::array();
};

std::vector<DemoCall> demoCalls(const fs::path& tour) {
    std::vector<fs::path> scripts;
    std::error_code ec;
    for (fs::directory_iterator it(tour, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".qvx")
            scripts.push_back(it->path());
    // Directory iteration has no defined order; sorting the paths makes the list follow the
    // scripts' names.
    std::sort(scripts.begin(), scripts.end());
    std::vector<DemoCall> calls;
    for (const auto& s : scripts) {
        std::ifstream in(s);
        std::stringstream text;
        text << in.rdbuf();
        automation::ScriptError error;
        auto steps = automation::parseScript(text.str(), error);
        // A script that does not parse is left out and the others are still listed.
        if (!steps)
            continue;
        for (const auto& step : *steps) {
            if (step.verb != "launch")
                continue;
            DemoCall c{s.stem().string(), step.words[0].raw};
            if (step.words.size() > 1)
                c.args = step.words[1].value;
            calls.push_back(c);
            break;
        }
    }
    return calls;
}

// The main window's panel: the demo calls in a list; a double click or the
// Open button calls the launcher and prints what it handed back.
class LauncherPanel : public ui::WindowHook {
public:
    // Builds the list, its caption and the button as children of the main window, fills the list
    // in m_calls order, and hooks the window last, once m_list is set. The ids kList and kOpen are
    // what hookEvent() later matches commands against.
    LauncherPanel(ui::Window& main, const automation::LauncherRegistry& launchers, std::vector<DemoCall> calls)
        : m_main(main), m_launchers(launchers), m_calls(std::move(calls)) {
        base::Rect c = main.clientRect();
        m_list = dynamic_cast<ui::ListBox*>(ui::createChildWindow(
            {L"ListBox", L"", ui::ws::Child | ui::ws::Visible | ui::ws::VScroll | ui::ws::TabStop | ui::lbs::Notify,
             ui::wsx::ClientEdge, base::Rect{10, 30, 360, c.bottom - 10}, kList, &main}));
        ui::createChildWindow({L"Static", L"Dialogs of the library, on the demo records:", ui::ws::Child | ui::ws::Visible,
                               0, base::Rect{10, 10, 360, 26}, -1, &main});
        ui::createChildWindow({L"Button", L"&Open", ui::ws::Child | ui::ws::Visible | ui::ws::TabStop | ui::bs::DefPushButton,
                               0, base::Rect::fromSize(370, 30, 90, 24), kOpen, &main});
        for (const auto& call : m_calls)
            m_list->addString(base::fromUtf8(call.title + "  (" + call.launcher + ")"));
        m_list->setCurSel(0);
        m_list->setFocus();
        main.setHook(this);
    }
    // Unhooks the panel so that the main window, which outlives it, keeps no pointer to a
    // destroyed hook.
    ~LauncherPanel() override { m_main.setHook(nullptr); }

    bool hookEvent(ui::Window&, ui::Event& event) override {
        auto* cmd = std::get_if<ui::CommandEvent>(&event);
        if (!cmd)
            return false;
        bool open = (cmd->id == kOpen && cmd->code == ui::notify::Clicked) ||
                    (cmd->id == kList && cmd->code == ui::notify::ListDoubleClick);
        // The launcher runs from a posted task rather than inside the event. The selection is read
        // when that task runs, and the task captures this, so the panel has to be alive then.
        if (open)
            ui::app().postTask([this] { start(m_list->curSel()); });
        return open;
    }

private:
    static constexpr int kList = 100;
    static constexpr int kOpen = 101;

    void start(int index) {
        // The list row doubles as the index into m_calls, which holds only while the list keeps
        // insertion order; a sorting list style would pair titles with the wrong calls. No
        // selection or an empty list ends here.
        if (index < 0 || index >= static_cast<int>(m_calls.size()))
            return;
        const DemoCall& call = m_calls[index];
        const automation::Launcher* fn = m_launchers.find(call.launcher);
        if (!fn)
            return;
        // Only BadArguments turns into a printed line; other exceptions pass on to whatever runs
        // the task.
        try {
            nlohmann::json result = (*fn)(call.args);
            acutPrintf(L"\n%s returned %s\n", base::fromUtf8(call.launcher).c_str(), base::fromUtf8(result.dump()).c_str());
        } catch (const automation::BadArguments& e) {
            acutPrintf(L"\n%s: %s\n", base::fromUtf8(call.launcher).c_str(), base::fromUtf8(e.what()).c_str());
        }
        acedPostCommandPrompt();
    }

    ui::Window& m_main;
    // Refers to the registry inside HostProgram, so the panel must be gone before
    // HostProgram::stop() empties it.
    const automation::LauncherRegistry& m_launchers;
    std::vector<DemoCall> m_calls;
    ui::ListBox* m_list = nullptr;
};

} // namespace

int runInteractiveSession(HostProgram& host) {
#ifdef QVX_HAVE_X11
    auto frontEnd = x11::FrontEnd::open();
    if (!frontEnd) {
        std::printf("qvxhost: 'qvxhost demo' shows every dialog headless and 'qvxhost run SCRIPT' drives them.\n");
        return 0;
    }
    frontEnd->install();
    ui::Window* main = ui::app().mainWindow();
    if (!main)
        return 1;
    main->setWindowRect(base::Rect::fromSize(40, 40, 1200, 720));
    if (ui::Window* view = host.drawingView()) {
        base::Rect c = main->clientRect();
        // The Open button ends at 370 + 90 = 460, so a left edge of 480 keeps the drawing clear of
        // the panel.
        view->setWindowRect({480, 10, c.right - 10, c.bottom - 10});
    }
    LauncherPanel panel(*main, host.launchers(), demoCalls(HostProgram::defaultLibraryFolder().parent_path() / "tour"));
    try {
        // The predicate never asks the loop to end; QuitRequested is the expected way out and is
        // caught as a normal finish.
        ui::app().runModalLoop([] { return false; });
    } catch (const ui::QuitRequested&) {
    }
    return 0;
#else
    (void)host;
    std::printf("no display: running headless (this build has no X11 front end); "
                "'qvxhost demo' shows every dialog and 'qvxhost run SCRIPT' drives them.\n");
    return 0;
#endif
}
