// Controls follow the dialog's size by their anchors.

#include "module/AnchorLayout.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlFactory.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class AnchorLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.create({L"#32770", L"", ws::Popup | ws::Caption | ws::ThickFrame, 0, Rect::fromSize(0, 0, 200, 100)});
        child = add(10, L"Button", Rect{20, 10, 60, 30});
    }
    void TearDown() override {
        dialog.destroy();
        app().processPending();
    }
    Window* add(int id, const wchar_t* cls, Rect r) {
        return createChildWindow({cls, L"", ws::Child | ws::Visible, 0, r, id, &dialog});
    }
    Window dialog;
    Window* child = nullptr;
};

struct AnchorCase {
    int horizontal, vertical;
    int growX, growY;
    Rect expected;
};

class AnchorCases : public AnchorLayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorCases, ChildTakesItsPlaceFromTheFlags) {
    const AnchorCase& c = GetParam();
    AnchorLayout layout;
    layout.setUp(&dialog);
    ASSERT_TRUE(layout.anchor(10, c.horizontal, c.vertical));
    Rect r = dialog.windowRect();
    dialog.setWindowRect({r.left, r.top, r.right + c.growX, r.bottom + c.growY});
    layout.move();
    EXPECT_EQ(child->windowRect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AnchorCases,
    ::testing::Values(
        // 3/3: fixed place and size.
        AnchorCase{3, 3, 50, 40, Rect{20, 10, 60, 30}},
        // 5/3: follows the right edge.
        AnchorCase{5, 3, 50, 40, Rect{70, 10, 110, 30}},
        // 6/3: stretches horizontally.
        AnchorCase{6, 3, 50, 40, Rect{20, 10, 110, 30}},
        // 6/6: stretches both ways.
        AnchorCase{6, 6, 50, 40, Rect{20, 10, 110, 70}},
        // 0/0 in a window made twice as wide and twice as high: both edges scale.
        AnchorCase{0, 0, 200, 100, Rect{40, 20, 120, 60}},
        // 0/0 with a ratio that needs truncation: 20 * 1.25 = 25, 60 * 1.25 = 75.
        AnchorCase{0, 0, 50, 0, Rect{25, 10, 75, 30}},
        // Single bits: 1 keeps the width from a scaled left edge, 2 keeps the
        // left edge and scales the right, 4 scales the left edge and keeps
        // the right distance; 7 behaves as 6.
        AnchorCase{1, 3, 50, 40, Rect{25, 10, 65, 30}},
        AnchorCase{2, 3, 50, 40, Rect{20, 10, 75, 30}},
        AnchorCase{4, 3, 50, 40, Rect{25, 10, 110, 30}},
        AnchorCase{7, 3, 50, 40, Rect{20, 10, 110, 30}},
        // The same bits vertically: 10 * 1.5 = 15, 30 * 1.5 = 45.
        AnchorCase{3, 1, 50, 50, Rect{20, 15, 60, 35}},
        AnchorCase{3, 4, 50, 50, Rect{20, 15, 60, 80}},
        // Shrinking: 20 * 0.75 = 15, 60 * 0.75 = 45.
        AnchorCase{0, 3, -50, 0, Rect{15, 10, 45, 30}}));

TEST_F(AnchorLayoutTest, ToolbarsAreNeverMovedAndUnknownIdsAreRefused) {
    Window* toolbar = add(20, L"Static", Rect{0, 0, 200, 24});
    // The class name decides, whatever its case.
    auto* tb = createChildWindow({L"toolbarWINDOW32", L"", ws::Child | ws::Visible, 0, Rect{0, 0, 10, 10}, 21, &dialog});
    EXPECT_EQ(tb, nullptr) << "no such class is registered yet";
    registerWindowClass(L"ToolbarWindow32", [] { return new Window(); });
    tb = createChildWindow({L"toolbarWINDOW32", L"", ws::Child | ws::Visible, 0, Rect{0, 0, 10, 10}, 21, &dialog});
    ASSERT_NE(tb, nullptr);
    AnchorLayout layout;
    layout.setUp(&dialog);
    EXPECT_EQ(layout.entries().size(), 2u) << "the toolbar has no entry";
    EXPECT_FALSE(layout.anchor(21, 6, 6));
    EXPECT_FALSE(layout.anchor(999, 3, 3));
    EXPECT_TRUE(layout.anchor(20, 6, 3));
    dialog.resize(400, 200);
    layout.move();
    EXPECT_EQ(tb->windowRect(), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(toolbar->windowRect(), (Rect{0, 0, 400, 24}));
    unregisterWindowClass(L"ToolbarWindow32");
}

TEST_F(AnchorLayoutTest, MoveAfterTheWindowIsGoneDoesNothing) {
    AnchorLayout layout;
    layout.setUp(&dialog);
    dialog.destroy();
    layout.move();
    layout.setUp(nullptr);
    EXPECT_TRUE(layout.entries().empty());
}

} // namespace
