// The window tree: ownership, stale handles, z-order and coordinates.

#include "UiFixture.h"

#include "platform/ui/ControlFactory.h"
#include "platform/ui/WindowPosBatch.h"
#include "platform/ui/WindowTable.h"

using namespace ui;

namespace {

class WindowTreeTest : public UiTest {
protected:
    // The tests never delete the returned window: it goes when it or its parent is destroyed, and
    // the pointer must not be used after that.
    Window* child(Window& parent, int id, Rect r, const wchar_t* cls = L"Static") {
        return createChildWindow({cls, L"", ws::Child | ws::Visible, 0, r, id, &parent});
    }
};

TEST_F(WindowTreeTest, DestroyingAParentDestroysItsChildrenAndStaleHandlesResolveToNull) {
    Window top;
    ASSERT_TRUE(top.create({L"Top", L"", ws::Popup, 0, Rect::fromSize(0, 0, 200, 200)}));
    Window* a = child(top, 1, Rect::fromSize(0, 0, 50, 50));
    Window* b = child(*a, 2, Rect::fromSize(5, 5, 10, 10));
    // Handles are taken while the windows exist, since afterwards a and b can no longer be
    // followed. The count is also read with all three windows alive, hence the drop by exactly 3.
    WindowHandle ha = a->handle(), hb = b->handle(), htop = top.handle();
    std::size_t before = WindowTable::instance().liveCount();
    top.destroy();
    EXPECT_EQ(ha.get(), nullptr);
    EXPECT_EQ(hb.get(), nullptr);
    EXPECT_EQ(htop.get(), nullptr);
    EXPECT_FALSE(top.isCreated());
    EXPECT_EQ(WindowTable::instance().liveCount(), before - 3);
    // A new window may reuse the slot but never the handle.
    Window again;
    again.create({L"Top", L"", ws::Popup, 0, Rect::fromSize(0, 0, 10, 10)});
    // The stale handle is compared with that of a window created after it, so a handle that named
    // only the slot would be caught here.
    EXPECT_NE(again.handle(), htop);
    EXPECT_EQ(htop.get(), nullptr);
    app().processPending();
}

TEST_F(WindowTreeTest, ChildrenStayInTemplateOrderFrontToBackAndCanBeRestacked) {
    Window top;
    top.create({L"Top", L"", ws::Popup, 0, Rect::fromSize(0, 0, 200, 200)});
    Window* a = child(top, 1, Rect::fromSize(0, 0, 50, 50));
    Window* b = child(top, 2, Rect::fromSize(0, 0, 50, 50));
    // The list runs from front to back, so the first child created is in front and later ones go
    // behind it.
    EXPECT_EQ(top.children(), (std::vector<Window*>{a, b}));
    b->bringToFront();
    EXPECT_EQ(top.children(), (std::vector<Window*>{b, a}));
    // The window was created without Visible, so it is shown before points are looked up on the
    // screen.
    top.show();
    // The front window is hit first.
    EXPECT_EQ(app().windowFromPoint(top.clientToScreen(Point{10, 10})), &top)
        << "statics let the mouse through to the dialog";
    // Point 10,10 lies inside all three overlapping children, so the answer depends on stacking
    // and on which of them accept the mouse. The button is added last, hence at the back, and has
    // to be brought forward.
    Window* button = child(top, 3, Rect::fromSize(0, 0, 50, 50), L"Button");
    button->bringToFront();
    EXPECT_EQ(app().windowFromPoint(top.clientToScreen(Point{10, 10})), button);
    button->enable(false);
    EXPECT_EQ(app().windowFromPoint(top.clientToScreen(Point{10, 10})), &top) << "a disabled button passes the click on";
    top.destroy();
}

TEST_F(WindowTreeTest, ScreenAndClientCoordinatesRoundTripThroughTheFrame) {
    Window top;
    top.create({L"Top", L"", ws::Popup | ws::Caption | ws::DlgFrame, 0, Rect::fromSize(100, 50, 300, 200)});
    Window* c = child(top, 1, Rect::fromSize(10, 20, 50, 30), L"Button");
    Point p = c->clientToScreen(Point{3, 4});
    EXPECT_EQ(c->screenToClient(p), (Point{3, 4}));
    Rect in = top.nonClientInsets();
    // Each level adds its own offset: the window's place, its frame, the child's place, then the
    // point. That makes 113 plus the left inset across and 74 plus the top inset down.
    EXPECT_EQ(p, (Point{100 + in.left + 10 + 3, 50 + in.top + 20 + 4}));
    EXPECT_EQ(top.clientRect().width(), 300 - in.left - in.right);
    top.destroy();
}

TEST_F(WindowTreeTest, BatchMovesApplyTogetherAndSkipGoneWindows) {
    Window top;
    top.create({L"Top", L"", ws::Popup, 0, Rect::fromSize(0, 0, 200, 200)});
    Window* a = child(top, 1, Rect::fromSize(0, 0, 10, 10));
    Window* b = child(top, 2, Rect::fromSize(0, 0, 10, 10));
    WindowPosBatch batch;
    batch.add(*a, Rect::fromSize(5, 6, 7, 8));
    batch.add(*b, Rect::fromSize(1, 2, 3, 4));
    EXPECT_EQ(a->windowRect(), Rect::fromSize(0, 0, 10, 10)) << "nothing moves before apply";
    // The batch still has an entry for b. Applying it must pass over the gone window and still
    // move a.
    b->destroy();
    batch.apply();
    EXPECT_EQ(a->windowRect(), Rect::fromSize(5, 6, 7, 8));
    top.destroy();
    app().processPending();
}

} // namespace
