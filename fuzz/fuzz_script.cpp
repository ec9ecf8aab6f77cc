// Automation scripts of any content through the parser and the runner,
// against the real launchers of the dialogs library on a copy of the demo
// library: a script runs, or stops with an exit status and a message, never
// with a crash; whatever it opened is closed when it ends, no window object
// outlives it and the resource context is as it was.
//
// Scripts that could reach files outside the copy are parsed but not run:
// pictures written and files read by path, and texts that begin with a
// separator or hold "..". Waits beyond ten seconds are not run either: a
// periodic timer fires once per period, so a longer wait only takes longer.
// The library copy also holds the hostile files of tests/support
// (HostileFiles.h): sheets that double their texts or declare the largest
// size, and read-only targets.

#include "FuzzFolder.h"
#include "automation/LauncherRegistry.h"
#include "automation/Runner.h"
#include "automation/Script.h"
#include "core/CommandLine.h"
#include "core/Qvx_Settings.h"
#include "module/LauncherTable.h"
#include "module/ModuleEntry.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/host/HostSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/WindowTable.h"
#include "support/HostileFiles.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr long long kLongestWait = 10000;

// The core module prints on the host's command line, as in the host program.
class HostLine : public core::CommandLine {
public:
    void write(std::wstring_view text) override { host::HostCommandLine::instance().write(text); }
};

// The session of the whole run: the library attached and initialised, its
// launchers, and a work folder (in memory where the system offers it) that
// holds the copy of the demo library and is the working folder while a
// script runs, so that relative names typed into dialogs land there.
struct Session {
    FuzzFolder folder{"fuzz-script"};
    fs::path work = folder.path();
    fs::path library = work / "library";
    HostLine line;
    automation::LauncherRegistry launchers;
    std::size_t windows = 0;

    Session() {
        core::setCommandLine(&line);
        ui::app().clock().setMode(ui::Clock::Mode::Virtual);
        host::startSession(false);
        if (!DllMain(nullptr, kProcessAttach))
            std::abort();
        acrxEntryPoint(AcRx::kInitAppMsg, this);
        qvxRegisterLaunchers(launchers);
        windows = ui::WindowTable::instance().liveCount();
    }
    // A fresh copy for every script, so that a script's saves do not change
    // what the next one reads.
    void renewLibrary() const {
        std::error_code error;
        fs::remove_all(library, error);
        fs::copy(fs::path(QVX_SOURCE_DIR) / "demo" / "library", library, fs::copy_options::recursive);
        addHostileFiles(library);
        gSettings.setLibDir(Qvx_String(base::fromUtf8(library.string() + "/")));
    }
};

bool safeText(const std::string& text) {
    return text.find("..") == std::string::npos && (text.empty() || (text[0] != '/' && text[0] != '\\'));
}

bool safeValue(const nlohmann::json& value) {
    if (value.is_string())
        return safeText(value.get<std::string>());
    if (!value.is_structured())
        return true;
    for (const auto& item : value)
        if (!safeValue(item))
            return false;
    return true;
}

bool runnable(const std::vector<automation::Step>& steps) {
    for (const automation::Step& step : steps) {
        const nlohmann::json* first = step.words.empty() ? nullptr : &step.words[0].value;
        if (step.verb == "snapshot" || (step.verb == "expect" && step.words[0].raw == "file"))
            return false;
        if (step.verb == "wait" && (!first || !first->is_number() || first->get<double>() > kLongestWait))
            return false;
        for (const automation::Word& word : step.words)
            if (!safeText(word.raw) || !safeValue(word.value))
                return false;
    }
    return true;
}

bool nothingLeftOpen(std::size_t windows) {
    auto& app = ui::app();
    for (ui::Window* w : app.topLevelWindows())
        if (w != app.mainWindow())
            return false;
    return ui::WindowTable::instance().liveCount() == windows && !ui::ResourceRegistry::instance().current();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Session session;
    std::string text(reinterpret_cast<const char*>(data), size);
    automation::ScriptError error;
    auto steps = automation::parseScript(text, error);
    if (!steps || !runnable(*steps))
        return 0;
    session.renewLibrary();
    const fs::path previous = fs::current_path();
    fs::current_path(session.work);
    automation::Runner runner(session.launchers, {"fuzz", session.library, {}});
    automation::RunResult result = runner.runText(text);
    fs::current_path(previous);
    if (result.exitCode < 0 || result.exitCode > 2 || (result.exitCode != 0) == result.message.empty())
        std::abort(); // every outcome is one of the three, with a message exactly when it failed
    if (!nothingLeftOpen(session.windows))
        std::abort();
    host::HostCommandLine::instance().clear();
    return 0;
}
