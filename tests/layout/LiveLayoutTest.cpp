// Every page of the demo tour runs through its launchers, on a copy of the
// demo library, with the dialogs library loaded as the host program loads
// it; at every picture the page takes, the window pictured is checked as it
// is on screen (tests/support/LayoutChecks.h). The pages are the tour's own
// scripts, so a dialog added to the tour is checked here too.

#include "HostedDialogs.h"
#include "LibraryCopy.h"
#include "automation/Runner.h"
#include "support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = QVX_SOURCE_DIR;

std::vector<fs::path> tourPages() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(kSource / "demo" / "tour"))
        if (entry.path().extension() == ".qvx")
            pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// "38-formula" as "formula", a name the test list can show.
std::string pageName(const fs::path& page) {
    std::string name;
    for (char c : page.stem().string().substr(page.stem().string().find('-') + 1))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class LiveLayoutTest : public ::testing::TestWithParam<fs::path> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(dialogs.start(QVX_DIALOGS_LIBRARY, error)) << error;
    }
    static void TearDownTestSuite() { dialogs.stop(); }

    static inline HostedDialogs dialogs;
};

TEST(LiveLayout, TheTourHasPages) { EXPECT_FALSE(tourPages().empty()); }

TEST_P(LiveLayoutTest, EveryWindowThePagePicturesIsLaidOutTidily) {
    const fs::path page = GetParam();
    LibraryCopy copy(kSource / "demo" / "library");
    std::vector<std::string> problems;
    int pictures = 0;
    automation::RunOptions options{page.filename().string(), copy.root(), {}};
    options.onSnapshot = [&](ui::Window& window, const fs::path& picture) {
        ++pictures;
        const auto found = liveLayoutProblems(window, page.stem().string() + ", " + picture.filename().string());
        problems.insert(problems.end(), found.begin(), found.end());
    };
    automation::Runner runner(dialogs.launchers(), options);
    const automation::RunResult result = runner.runFile(page);
    EXPECT_EQ(result.exitCode, 0) << result.message;
    EXPECT_GT(pictures, 0) << "the page pictures no window";
    EXPECT_TRUE(problems.empty()) << joinedLines(problems);
    EXPECT_TRUE(dialogs.faults().empty()) << joinedLines(dialogs.faults());
}

INSTANTIATE_TEST_SUITE_P(Tour, LiveLayoutTest, ::testing::ValuesIn(tourPages()),
                         [](const ::testing::TestParamInfo<fs::path>& info) { return pageName(info.param); });

} // namespace
