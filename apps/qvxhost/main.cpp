// qvxhost: the CAD host program for the dialogs library.
//
//   qvxhost                          interactive session (needs a display)
//   qvxhost demo [--out DIR]         the demo tour, pictures into DIR
//   qvxhost run SCRIPT               run an automation script
//   qvxhost snapshot NAME [ARGS] -o FILE
//                                    open a launcher's dialog, picture it, cancel it
// Common options: --library DIR (the library folder), --snapshots DIR.
// QVX_SCALE=1.5 (1 to 4) shows the windows and their pictures that much
// larger; the interactive session otherwise follows the display's resolution.

#include "DemoTour.h"
#include "HostProgram.h"
#include "InteractiveSession.h"

#include "automation/Runner.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string command;
    std::vector<std::string> positional;
    fs::path library;
    fs::path snapshots;
    fs::path out;
};

int usage() {
    std::fprintf(stderr,
                 "usage: qvxhost [demo [--out DIR] | run SCRIPT | snapshot NAME [ARGS] -o FILE]\n"
                 "               [--library DIR] [--snapshots DIR]\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](fs::path& target) {
            if (i + 1 >= argc)
                return false;
            target = argv[++i];
            return true;
        };
        if (a == "--library") {
            if (!value(o.library))
                return false;
        } else if (a == "--snapshots") {
            if (!value(o.snapshots))
                return false;
        } else if (a == "--out" || a == "-o") {
            if (!value(o.out))
                return false;
        } else if (o.command.empty()) {
            o.command = a;
        } else {
            o.positional.push_back(a);
        }
    }
    return true;
}

int runScript(HostProgram& host, const Options& o) {
    if (o.positional.size() != 1)
        return usage();
    fs::path library = o.library.empty() ? HostProgram::defaultLibraryFolder() : o.library;
    automation::Runner runner(host.launchers(), {o.positional[0], library, o.snapshots});
    automation::RunResult r = runner.runFile(o.positional[0]);
    if (r.exitCode)
        std::fprintf(stderr, "%s\n", r.message.c_str());
    return r.exitCode;
}

int snapshot(HostProgram& host, const Options& o) {
    if (o.positional.empty() || o.positional.size() > 2 || o.out.empty())
        return usage();
    std::string script = "launch " + o.positional[0] + (o.positional.size() == 2 ? " " + o.positional[1] : "") +
                         "\nsnapshot " + nlohmann::json(fs::absolute(o.out).string()).dump() + "\n";
    automation::Runner runner(host.launchers(), {"snapshot", o.library, {}});
    // The picture is taken; whatever the launcher opened is then cancelled.
    runner.setCancelAtEnd(true);
    automation::RunResult r = runner.runText(script);
    if (r.exitCode)
        std::fprintf(stderr, "%s\n", r.message.c_str());
    else
        std::printf("snapshot: %s\n", fs::absolute(o.out).string().c_str());
    return r.exitCode;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o))
        return usage();
    bool interactive = o.command.empty();
    if (!interactive && o.command != "demo" && o.command != "run" && o.command != "snapshot")
        return usage();
    HostProgram host;
    if (!host.start(o.library, true))
        return 2;
    int rc = 0;
    if (o.command == "demo") {
        fs::path out = o.out.empty() ? fs::path("out/demo") : o.out;
        fs::path library = o.library.empty() ? HostProgram::defaultLibraryFolder() : o.library;
        rc = runDemoTour(host.launchers(), library.parent_path() / "tour", library, out);
    } else if (o.command == "run") {
        rc = runScript(host, o);
    } else if (o.command == "snapshot") {
        rc = snapshot(host, o);
    } else {
        rc = runInteractiveSession(host);
    }
    host.stop();
    return rc;
}
