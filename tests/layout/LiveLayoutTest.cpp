// Every page of the demo tour runs through its launchers, on a copy of the
// demo library, with the dialogs library loaded as the host program loads
// it; at every picture the page takes, the window pictured is checked as it
// is on screen (tests/support/LayoutChecks.h), at the screen scales 1 and
// 2: the layout is the same at both, and the picture is as many times as
// large as the scale says. The pages are the tour's own scripts, so a
// dialog added to the tour is checked here too.

#include "HostedDialogs.h"
#include "LibraryCopy.h"
#include "automation/Runner.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/Snapshot.h"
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

struct PageAtScale {
    fs::path page;
    double scale;
};

void PrintTo(const PageAtScale& c, std::ostream* os) { *os << c.page.filename() << " at scale " << c.scale; }

std::vector<PageAtScale> pagesAtScales() {
    std::vector<PageAtScale> out;
    for (const double scale : {1.0, 2.0})
        for (const fs::path& page : tourPages())
            out.push_back({page, scale});
    return out;
}

// "38-formula" at 2 as "formula_at_2", a name the test list can show.
std::string caseName(const PageAtScale& c) {
    std::string name;
    for (char ch : c.page.stem().string().substr(c.page.stem().string().find('-') + 1))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name + "_at_" + std::to_string(int(c.scale));
}

// A picture of the window at the screen's scale has the size of the window
// at that scale.
void checkPicture(ui::Window& window, double scale, const std::string& name, std::vector<std::string>& problems) {
    const paint::Canvas picture = ui::renderWindow(window);
    const base::Rect r = window.windowRect();
    const int w = base::scaledEdge(r.width(), scale), h = base::scaledEdge(r.height(), scale);
    if (picture.deviceWidth() != w || picture.deviceHeight() != h)
        problems.push_back(name + ": the picture is " + std::to_string(picture.deviceWidth()) + " x " +
                           std::to_string(picture.deviceHeight()) + " pixels, the window at scale " +
                           std::to_string(scale) + " is " + std::to_string(w) + " x " + std::to_string(h));
}

class LiveLayoutTest : public ::testing::TestWithParam<PageAtScale> {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(dialogs.start(QVX_DIALOGS_LIBRARY, error)) << error;
    }
    static void TearDownTestSuite() { dialogs.stop(); }
    void TearDown() override { ui::app().setScreenScale(1.0); }

    static inline HostedDialogs dialogs;
};

TEST(LiveLayout, TheTourHasPages) { EXPECT_FALSE(tourPages().empty()); }

TEST_P(LiveLayoutTest, EveryWindowThePagePicturesIsLaidOutTidily) {
    const fs::path page = GetParam().page;
    const double scale = GetParam().scale;
    ui::app().setScreenScale(scale);
    LibraryCopy copy(kSource / "demo" / "library");
    std::vector<std::string> problems;
    int pictures = 0;
    automation::RunOptions options{page.filename().string(), copy.root(), {}};
    options.onSnapshot = [&](ui::Window& window, const fs::path& picture) {
        ++pictures;
        const std::string name = page.stem().string() + ", " + picture.filename().string();
        const auto found = liveLayoutProblems(window, name);
        problems.insert(problems.end(), found.begin(), found.end());
        checkPicture(window, scale, name, problems);
    };
    automation::Runner runner(dialogs.launchers(), options);
    const automation::RunResult result = runner.runFile(page);
    EXPECT_EQ(result.exitCode, 0) << result.message;
    EXPECT_GT(pictures, 0) << "the page pictures no window";
    EXPECT_TRUE(problems.empty()) << joinedLines(problems);
    EXPECT_TRUE(dialogs.faults().empty()) << joinedLines(dialogs.faults());
}

INSTANTIATE_TEST_SUITE_P(Tour, LiveLayoutTest, ::testing::ValuesIn(pagesAtScales()),
                         [](const ::testing::TestParamInfo<PageAtScale>& info) { return caseName(info.param); });

} // namespace
