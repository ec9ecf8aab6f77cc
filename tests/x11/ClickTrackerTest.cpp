// Double clicks from press times and places.

#include "platform/x11/ClickTracker.h"

#include <gtest/gtest.h>

using ui::MouseButton;
using x11::ClickTracker;

namespace {

// One mouse press, with its time in milliseconds and whether it must complete a double click.
struct Press {
    MouseButton button;
    base::Point at;
    unsigned long time;
    bool expectDouble;
};

struct ClickCase {
    const char* name;
    std::vector<Press> presses;
};

// The cases pin the limits from both sides. A second press 2 pixels off on both axes still
// doubles, 3 pixels off does not, and a gap of exactly kDoubleClickMs counts while one more
// millisecond does not. A completed double click also uses up its presses: the one at 300 comes
// only 100 after the one at 200, yet starts a new pair.
const ClickCase kCases[] = {
    {"two quick presses",
     {{MouseButton::Left, {10, 10}, 1000, false}, {MouseButton::Left, {10, 10}, 1200, true}}},
    {"within the slop",
     {{MouseButton::Left, {10, 10}, 1000, false}, {MouseButton::Left, {12, 8}, 1100, true}}},
    {"moved too far",
     {{MouseButton::Left, {10, 10}, 1000, false}, {MouseButton::Left, {13, 10}, 1100, false}}},
    {"too slow",
     {{MouseButton::Left, {10, 10}, 1000, false},
      {MouseButton::Left, {10, 10}, 1000 + ClickTracker::kDoubleClickMs + 1, false}}},
    {"just in time",
     {{MouseButton::Left, {10, 10}, 1000, false},
      {MouseButton::Left, {10, 10}, 1000 + ClickTracker::kDoubleClickMs, true}}},
    {"other button",
     {{MouseButton::Left, {10, 10}, 1000, false}, {MouseButton::Right, {10, 10}, 1100, false}}},
    {"third press starts afresh, fourth doubles again",
     {{MouseButton::Left, {5, 5}, 100, false},
      {MouseButton::Left, {5, 5}, 200, true},
      {MouseButton::Left, {5, 5}, 300, false},
      {MouseButton::Left, {5, 5}, 400, true}}},
    {"right double click",
     {{MouseButton::Right, {1, 1}, 10, false}, {MouseButton::Right, {1, 1}, 20, true}}},
};

TEST(ClickTrackerTest, PressesCompleteDoubleClicksAsOnTheDesktop) {
    for (const ClickCase& c : kCases) {
        // A tracker remembers the previous press, so each case needs a fresh one to keep the last
        // press of the case before out of its result.
        ClickTracker tracker;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& p = c.presses[i];
            EXPECT_EQ(tracker.press(p.button, p.at, p.time), p.expectDouble)
                << c.name << ", press " << i;
        }
    }
}

} // namespace
