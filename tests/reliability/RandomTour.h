#pragma once
// One page of the demo tour under random input. The page's steps up to its
// first picture open the dialog (a launcher on a demo record, sometimes a
// few keys to reach a window inside it); random input then takes over until
// the budget of actions is spent, and the dialog is opened again whenever
// the input closes it. Each page runs on its own copy of the demo library,
// and after every opening the page checks that the launcher returned with
// no window left open, no window object left alive and the resource
// context as it was.

#include "automation/LauncherRegistry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TourResult {
    std::string name;
    std::string dialog; // the window the page opens, as "dialog 242"
    int actions = 0;    // on that window; those on the windows it opens come on top
    int openings = 0;
    std::map<std::string, int> actionsByTarget;
    std::vector<std::string> faults;
};

class RandomTour {
public:
    // The page's opening steps; nullopt for a page that launches nothing.
    static std::optional<RandomTour> fromFile(const std::filesystem::path& page);

    const std::string& name() const { return m_name; }
    const std::string& openingSteps() const { return m_opening; }
    TourResult run(const automation::LauncherRegistry& launchers, const std::filesystem::path& library,
                   std::uint64_t seed, int actions) const;

private:
    RandomTour(std::string name, std::string opening) : m_name(std::move(name)), m_opening(std::move(opening)) {}

    std::string m_name;
    std::string m_opening;
};
