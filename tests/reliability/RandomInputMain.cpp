// qvxrandom: every dialog of the demo tour under random input.
//
//   qvxrandom [--actions N] [--seed S] [--only PAGE] [--tour DIR] [--library DIR]
//
// Each tour page's dialog gets N random actions (default 2000), the windows
// it opens (questions, prompts, file dialogs, lists) theirs on top, from a
// generator seeded with S and the page's name, so that one page replays
// alone with --only. Prints one line per page and a summary; exit status 1
// when any page found a fault.

#include "HostedDialogs.h"
#include "RandomTour.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Options {
    int actions = 2000;
    std::uint64_t seed = 1;
    std::string only;
    fs::path tour = fs::path(QVX_SOURCE_DIR) / "demo" / "tour";
    fs::path library = fs::path(QVX_SOURCE_DIR) / "demo" / "library";
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--actions")
            o.actions = std::stoi(value);
        else if (flag == "--seed")
            o.seed = std::stoull(value);
        else if (flag == "--only")
            o.only = value;
        else if (flag == "--tour")
            o.tour = value;
        else if (flag == "--library")
            o.library = value;
        else
            return false;
    }
    return argc % 2 == 1;
}

// The seed of one page: the run's seed mixed with the page's name.
std::uint64_t pageSeed(std::uint64_t seed, const std::string& page) {
    std::uint64_t z = seed ^ std::hash<std::string>{}(page);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::vector<fs::path> pages(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".qvx")
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::string describe(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [target, n] : counts)
        text += (text.empty() ? "" : ", ") + target + " " + std::to_string(n);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: qvxrandom [--actions N] [--seed S] [--only PAGE] [--tour DIR] [--library DIR]\n");
        return 2;
    }
    std::printf("random input: seed %llu, %d actions per dialog (replay one page: qvxrandom --seed %llu --actions %d "
                "--only PAGE)\n",
                static_cast<unsigned long long>(o.seed), o.actions, static_cast<unsigned long long>(o.seed), o.actions);
    HostedDialogs dialogs;
    std::string error;
    if (!dialogs.start(QVX_DIALOGS_LIBRARY, error)) {
        std::fprintf(stderr, "qvxrandom: %s\n", error.c_str());
        return 2;
    }
    int actions = 0, faults = 0, pagesRun = 0;
    std::map<std::string, int> total;
    for (const fs::path& file : pages(o.tour)) {
        std::optional<RandomTour> page = RandomTour::fromFile(file);
        if (!page || (!o.only.empty() && page->name() != o.only))
            continue;
        TourResult r = page->run(dialogs.launchers(), o.library, pageSeed(o.seed, page->name()), o.actions);
        std::printf("random %s: %s %d actions in %d openings (all: %s)%s\n", r.name.c_str(), r.dialog.c_str(), r.actions,
                    r.openings, describe(r.actionsByTarget).c_str(), r.faults.empty() ? ", clean" : "");
        for (const std::string& fault : r.faults)
            std::printf("  FAULT %s: %s\n", r.name.c_str(), fault.c_str());
        std::fflush(stdout);
        ++pagesRun;
        actions += r.actions;
        faults += static_cast<int>(r.faults.size());
        for (const auto& [target, n] : r.actionsByTarget)
            total[target] += n;
    }
    for (const std::string& fault : dialogs.faults()) {
        std::printf("  FAULT %s\n", fault.c_str());
        ++faults;
    }
    dialogs.stop();
    std::printf("random input summary: %d pages, %d actions, %d faults; by target: %s\n", pagesRun, actions, faults,
                describe(total).c_str());
    return faults == 0 && pagesRun > 0 ? 0 : 1;
}
