// Anchored controls following their dialog's size.

#include "ui/UiFixture.h"

#include "core/CResizer.h"
#include "core/MkResizer.h"

#include <functional>

namespace {

using Follow = CResizer::Follow;
using Edge = CResizer::Edge;

// The four numbers of a control are left, top, width and height, while base::Rect holds left, top,
// right and bottom: list box 10 with 10 10 280 140 is the rectangle {10, 10, 290, 150}. The two
// labels share the id -1 on purpose, for the test on controls with the same id.
const char* kResizable = R"(dialog 951
caption "Resize"
size 300 200
style popup caption sysmenu resizable
font "Tahoma" 13
listbox 10 "" 10 10 280 140
pushbutton 1 "OK" 10 160 80 24
pushbutton 2 "Cancel" 210 160 80 24
edit 3 "" 100 100 50 20
ltext -1 "first" 10 186 40 12
ltext -1 "second" 60 186 40 12
)";

// The gaps are what the tied sides must keep: group 21 starts 10 to the right of group 20, list 22
// lies 10 inside group 21 at the left, right and bottom, and button 23 has the same left edge as
// list 22.
const char* kGroups = R"(dialog 952
caption "Groups"
size 300 200
style popup caption sysmenu resizable
font "Tahoma" 13
groupbox 20 "Stock" 10 10 140 140
groupbox 21 "Buy" 160 10 130 140
listbox 22 "" 170 30 110 110
pushbutton 23 "+" 170 160 60 24
)";

// A dialog that places its controls after every size change.
class ResizingDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    std::function<void()> resized;

protected:
    // The callback is empty until a test sets it, and calling an empty std::function throws. The
    // check lets size events pass that arrive before then.
    void onSize(const ui::SizeEvent&) override {
        if (resized)
            resized();
    }
};

class ResizerTest : public UiTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and both templates must be registered before open()
        // can create a dialog from their numbers.
        UiTest::SetUp();
        addTemplate(kResizable);
        addTemplate(kGroups);
    }
    void open(int templateId) {
        dialog = std::make_unique<ResizingDialog>(templateId);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(dialog->createModeless());
    }
    // Gives the place of the first control with this id. The control must exist, as the result of
    // item() is used unchecked.
    base::Rect at(int id) const { return dialog->item(id)->windowRect(); }
    // Grows the client area as a person does, dragging the bottom-right corner.
    void drag(int dx, int dy) {
        base::Rect r = dialog->screenRect();
        // Two pixels inside the outer edge, so the press lands on the frame's corner and starts a
        // resize.
        base::Point corner{r.right - 2, r.bottom - 2};
        input.push(ui::synth::drag(corner, corner + base::Point{dx, dy}));
        // The drag is only queued by the push. The dialog has its new size once the queue has run.
        runQueued();
    }
    void grow(int dx, int dy) {
        base::Rect r = dialog->windowRect();
        dialog->setWindowRect({r.left, r.top, r.right + dx, r.bottom + dy});
    }

    std::unique_ptr<ResizingDialog> dialog;
};

TEST_F(ResizerTest, CommonAnchorsFollowADragOfTheFrame) {
    open(951);
    CResizer resizer;
    // The client area grows from 300 x 200 to 400 x 250. Near keeps a place, Far shifts it by the
    // growth (160 + 50 = 210), and Both moves only the far side (290 + 100 = 390). Scale
    // multiplies: left 100 * 400 / 300 is 133 after rounding, and top 100 * 250 / 200 is 125.
    ASSERT_TRUE(resizer.setUp(dialog.get(), {CResizer::anchor(10, Follow::Both, Follow::Both),
                                             CResizer::anchor(1, Follow::Near, Follow::Far),
                                             CResizer::anchor(2, Follow::Far, Follow::Far),
                                             CResizer::anchor(3, Follow::Scale, Follow::Scale)}));
    dialog->resized = [&] { resizer.move(); };
    drag(100, 50);
    // Every rectangle below follows from this size, so the test stops here if the drag gave
    // another one.
    ASSERT_EQ(dialog->clientRect().size(), (base::Size{400, 250}));
    EXPECT_EQ(at(10), (base::Rect{10, 10, 390, 200}));
    EXPECT_EQ(at(1), (base::Rect{10, 210, 90, 234}));
    EXPECT_EQ(at(2), (base::Rect{310, 210, 390, 234}));
    EXPECT_EQ(at(3), (base::Rect{133, 125, 200, 150}));
    EXPECT_EQ(at(-1), (base::Rect{10, 186, 50, 198})) << "controls not in the table stay";
    // Shrinking back must give the exact rectangles from set-up, so the rounding to 133 may leave
    // no trace.
    drag(-100, -50);
    EXPECT_EQ(at(10), (base::Rect{10, 10, 290, 150})) << "back to the layout at set-up";
    EXPECT_EQ(at(3), (base::Rect{100, 100, 150, 120}));
}

TEST_F(ResizerTest, SidesTiedToOtherControlsFollowTheirNewPlace) {
    open(952);
    CResizer resizer;
    using R = CResizer;
    // An entry lists the id and then the left, top, right and bottom sides. Each entry refers only
    // to ones above it: 21 to 20, 22 to 21, 23 to 22.
    ASSERT_TRUE(resizer.setUp(dialog.get(), {
        {20, R::distance(Edge::Left), R::distance(Edge::Top), R::proportional(), R::distance(Edge::Bottom)},
        {21, R::distance(Edge::Right, 20), R::distance(Edge::Top), R::distance(Edge::Right), R::distance(Edge::Bottom)},
        {22, R::distance(Edge::Left, 21), R::distance(Edge::Top, 21), R::distance(Edge::Right, 21), R::distance(Edge::Bottom, 21)},
        {23, R::distance(Edge::Left, 22), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)},
    }));
    dialog->resized = [&] { resizer.move(); };
    grow(150, 40);
    // The client area is now 450 x 240. The proportional right side is 150 * 450 / 300 = 225, and
    // the others follow in turn: 21 starts at 225 + 10 = 235, 22 at 235 + 10 = 245, and 23 at 245
    // with its width of 60 kept.
    EXPECT_EQ(at(20), (base::Rect{10, 10, 225, 190}));
    EXPECT_EQ(at(21), (base::Rect{235, 10, 440, 190}));
    EXPECT_EQ(at(22), (base::Rect{245, 30, 430, 180}));
    EXPECT_EQ(at(23), (base::Rect{245, 200, 305, 224}));
}

TEST_F(ResizerTest, ControlsSharingAnIdMoveAlike) {
    open(951);
    CResizer resizer;
    ASSERT_TRUE(resizer.setUp(dialog.get(), {CResizer::anchor(-1, Follow::Far, Follow::Far)}));
    grow(30, 10);
    // No callback is set in this test, so the controls are moved by an explicit call.
    resizer.move();
    std::vector<base::Rect> labels;
    // Looking up the id -1 gives one control only, so the children are searched to see both
    // labels. Each moves by 30 and 10 from its own place.
    for (ui::Window* child : dialog->children())
        if (child->id() == -1)
            labels.push_back(child->windowRect());
    EXPECT_EQ(labels, (std::vector<base::Rect>{{40, 196, 80, 208}, {90, 196, 130, 208}}));
}

TEST_F(ResizerTest, InvalidTablesAreRefusedWhole) {
    open(952);
    using R = CResizer;
    R::Anchor fixed = R::anchor(20, Follow::Near, Follow::Near);
    struct Case {
        const char* what;
        std::vector<R::Anchor> table;
    };
    // Several tables pair the valid entry with a faulty one, to show that nothing of a refused
    // table is kept. With both sides keeping the size, neither would say where the control goes.
    const Case cases[] = {
        {"an id no control has", {fixed, R::anchor(77, Follow::Near, Follow::Near)}},
        {"an id listed twice", {fixed, fixed}},
        {"a reference to a later entry", {{21, R::distance(Edge::Right, 20), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)}, fixed}},
        {"a reference to itself", {{20, R::distance(Edge::Right, 20), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)}}},
        {"a reference to no listed control", {{21, R::distance(Edge::Right, 22), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)}}},
        {"a horizontal side tied to a vertical edge", {{20, R::distance(Edge::Top), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)}}},
        {"both sides keeping the size", {{20, R::keepSize(), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)}}},
    };
    for (const Case& c : cases) {
        CResizer resizer;
        EXPECT_FALSE(resizer.setUp(dialog.get(), c.table)) << c.what;
        EXPECT_FALSE(resizer.isSetUp()) << c.what;
        EXPECT_EQ(resizer.count(), 0) << c.what;
    }
    CResizer resizer;
    EXPECT_FALSE(resizer.setUp(nullptr, {fixed}));
    // The same resizer was refused a null window just before, and that must not stop a proper
    // set-up.
    ASSERT_TRUE(resizer.setUp(dialog.get(), {fixed, R::anchor(21, Follow::Near, Follow::Near)}));
    // Control 20 comes before 21 in the table, so this would be a reference to a later entry. The
    // old anchor must remain in force, which the last check shows: 20 has not moved.
    EXPECT_FALSE(resizer.setAnchor({20, R::distance(Edge::Left, 21), R::keepSize(), R::keepSize(), R::distance(Edge::Bottom)}))
        << "an earlier entry cannot follow a later one";
    EXPECT_FALSE(resizer.setAnchor(R::anchor(22, Follow::Far, Follow::Far))) << "not in the table";
    EXPECT_TRUE(resizer.setAnchor(R::anchor(21, Follow::Far, Follow::Near)));
    grow(10, 0);
    resizer.move();
    // Only the accepted change took effect: 21 now follows the right side, from 160 to 170 and
    // from 290 to 300.
    EXPECT_EQ(at(21), (base::Rect{170, 10, 300, 150}));
    EXPECT_EQ(at(20), (base::Rect{10, 10, 150, 150}));
}

TEST_F(ResizerTest, StretchingOpensTheBandOfTheGroupThatStaysWithTheTop) {
    open(951);
    MkResizer resizer;
    // Sets what holds for every control without a setting of its own: stay at the left, follow the
    // bottom. The two calls of setControl() below take controls 3 and 10 out of that and put them
    // in a named group.
    ASSERT_TRUE(resizer.setUp(dialog.get(), Follow::Near, Follow::Far));
    ASSERT_TRUE(resizer.setControl(3, Follow::Near, Follow::Near, L"Morphed"));
    ASSERT_TRUE(resizer.setControl(10, Follow::Both, Follow::Near, L"Morphed"));
    EXPECT_FALSE(resizer.setControl(99, Follow::Near, Follow::Near, L"Morphed"));
    base::Rect before = dialog->windowRect();
    // No size callback is set and move() is not called, so stretchWindow() has to place the
    // controls itself. The lower buttons go from 160 to 225 and the labels from 186 to 251, while
    // the group keeps its place.
    ASSERT_TRUE(resizer.stretchWindow(0, 65));
    EXPECT_EQ(dialog->windowRect(), (base::Rect{before.left, before.top, before.right, before.bottom + 65}));
    EXPECT_EQ(at(3), (base::Rect{100, 100, 150, 120}));
    EXPECT_EQ(at(10), (base::Rect{10, 10, 290, 150}));
    EXPECT_EQ(at(1), (base::Rect{10, 225, 90, 249}));
    EXPECT_EQ(at(-1), (base::Rect{10, 251, 50, 263}));

    // The result is the number of controls in the named group, here 3 and 10.
    EXPECT_EQ(resizer.hideCtrlsWithName(L"Morphed"), 2);
    EXPECT_FALSE(dialog->item(3)->isVisible());
    EXPECT_FALSE(dialog->item(10)->isVisible());
    EXPECT_TRUE(dialog->item(1)->isVisible());
    EXPECT_EQ(resizer.hideCtrlsWithName(L"morphed"), 0) << "names are compared exactly";
    EXPECT_EQ(resizer.showCtrlsWithName(L"Morphed", true), 2);
    EXPECT_TRUE(dialog->item(3)->isVisible());
}

TEST_F(ResizerTest, AResizerWithoutWindowDoesNothing) {
    MkResizer resizer;
    EXPECT_FALSE(resizer.setUp(nullptr, Follow::Near, Follow::Near));
    EXPECT_FALSE(resizer.stretchWindow(0, 65));
    EXPECT_EQ(resizer.hideCtrlsWithName(L"Morphed"), 0);
    // There is nothing to compare: the call just has to return without a window.
    resizer.move();
}

} // namespace
