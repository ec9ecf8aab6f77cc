#pragma once
// Files of the kinds a hostile user or a damaged disk leaves in a library
// folder, for the random-input and fuzzing runs and the tests that need
// them: a sheet whose formulas double a text on every row (calculated on
// loading), a sheet of a few bytes that declares the grid's largest size,
// and a sheet and a layout that may not be written.
//
//   drives/c/a/bomb.sss, drives/c/a/huge.sss, drives/c/a/readonly.sss,
//   Dialog Templates/Dialog Design/readonly.txt (with its picture)

#include <filesystem>
#include <string>

// The text of a sheet of 48 rows whose row n joins row n - 1 with itself;
// with automatic recalculation it is calculated when it is loaded.
std::string doublingSheet(bool autoRecalc);

// Adds the files to a copy of the demo library.
void addHostileFiles(const std::filesystem::path& library);
