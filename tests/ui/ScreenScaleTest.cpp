// The screen's scale: from QVX_SCALE, from a display's resolution, and the
// edges between window and screen pixels.

#include "platform/ui/ScreenScale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct EnvironmentCase {
    const char* value; // null: unset
    std::optional<double> scale;
    bool problem;
};

TEST(ScreenScale, QvxScaleGivesAScaleFromOneToFour) {
    const EnvironmentCase cases[] = {
        {nullptr, std::nullopt, false}, {"", std::nullopt, false}, {"2", 2.0, false},
        {"1.5", 1.5, false},            {"4", 4.0, false},         {"0.5", std::nullopt, true},
        {"5", std::nullopt, true},      {"2x", std::nullopt, true}, {"big", std::nullopt, true},
        {"nan", std::nullopt, true},
    };
    for (const auto& c : cases) {
        if (c.value)
            setenv("QVX_SCALE", c.value, 1);
        else
            unsetenv("QVX_SCALE");
        std::string problem;
        EXPECT_EQ(ui::screenScaleFromEnvironment(problem), c.scale) << (c.value ? c.value : "unset");
        EXPECT_EQ(!problem.empty(), c.problem) << (c.value ? c.value : "unset");
        if (c.problem)
            EXPECT_NE(problem.find(c.value), std::string::npos) << "the message quotes the value";
    }
    unsetenv("QVX_SCALE");
}

TEST(ScreenScale, aDisplaysResolutionGivesQuarterSteps) {
    const std::pair<double, double> cases[] = {{96, 1},   {100, 1},    {120, 1.25}, {144, 1.5},
                                               {192, 2},  {288, 3},    {600, 4},    {72, 1},
                                               {0, 1},    {-5, 1}};
    for (const auto& [dpi, scale] : cases)
        EXPECT_EQ(ui::screenScaleForDpi(dpi), scale) << dpi;
}

// A window edge falls on the nearest screen edge; a screen pixel belongs
// to the window pixel it lies in, so a click anywhere on a scaled pixel
// reaches that pixel.
TEST(ScreenScale, pixelsMapBothWays) {
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (int units = -10; units < 40; ++units) {
            const int left = base::scaledEdge(units, scale), right = base::scaledEdge(units + 1, scale);
            EXPECT_LT(left, right) << "no window pixel vanishes at " << scale;
            for (int screen = left; screen < right; ++screen)
                EXPECT_EQ(base::unscaledPixel(screen, scale), units) << scale << " " << screen;
        }
    }
}

} // namespace
