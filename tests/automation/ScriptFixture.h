#pragma once
// A fixture for runner tests: a resource set with the test's own dialogs,
// launchers that open them, a library folder with one file, and `run` that
// runs a script text and returns its outcome.

#include "automation/LauncherRegistry.h"
#include "automation/Runner.h"
#include "platform/ui/ResourceSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    automation::RunResult run(const std::string& script);
    // What the command line printed since the fixture started.
    std::string printed() const;

    automation::LauncherRegistry launchers;
    std::filesystem::path library;

private:
    void addLaunchers();
    std::unique_ptr<ui::ResourceSet> m_resources;
    std::size_t m_printStart = 0;
};

// Prints a case's script when it fails, so a table's row is easy to find.
std::string describe(const std::string& script, const automation::RunResult& r);

// A script with the exit status it ends with and a text its message holds.
struct OutcomeCase {
    const char* name;
    const char* script;
    int exitCode;
    const char* message;
};

void PrintTo(const OutcomeCase& c, std::ostream* os);

// Runs each case; no dialog may outlive the run, whatever its outcome.
class OutcomeTest : public ScriptTest, public ::testing::WithParamInterface<OutcomeCase> {};
