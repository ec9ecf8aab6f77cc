#pragma once
// The demo tour: every dialog of the library opened on the bundled sample
// library, shown, pictured and closed, by the scripts under demo/tour.

#include "automation/LauncherRegistry.h"

#include <filesystem>

// Runs every tour script in name order; pictures and the command-line
// transcript go to `out`. Returns 0 when every script ran through.
int runDemoTour(const automation::LauncherRegistry& launchers, const std::filesystem::path& tourFolder,
                const std::filesystem::path& libraryFolder, const std::filesystem::path& out);
