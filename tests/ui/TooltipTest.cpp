// Hover tooltips of buttons, in virtual time.

#include "UiFixture.h"

#include "platform/paint/SysColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/TooltipTracker.h"

using namespace ui;

namespace {

// Button 12 gets no tip at all, while 13 gets a text that is left inactive, so the two ways of
// having nothing to show are tested apart.
const char* kButtons = R"(dialog 950
caption "Tips"
size 300 100
pushbutton 10 "With tip" 10 10 80 22
pushbutton 11 "Other tip" 100 10 80 22
pushbutton 12 "No tip" 190 10 80 22
pushbutton 13 "Inactive" 10 50 80 22
)";

class TooltipTest : public UiTest {
protected:
    // The order matters: the base class makes the resource set that addTemplate fills, the dialog
    // needs its template before it is created, and tip() needs the created buttons.
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kButtons);
        ASSERT_TRUE(dialog.createModeless());
        tip(10, L"Opens the file", true);
        tip(11, L"Second", true);
        tip(13, L"Never shown", false);
    }
    void tip(int id, const std::wstring& text, bool active) {
        Button* b = dialog.itemAs<Button>(id);
        ASSERT_NE(b, nullptr);
        b->setTooltip(text);
        b->setTooltipActive(active);
    }
    Point over(int id, int dx = 0) { return synth::centreOf(*dialog.item(id)) + Point{dx, 0}; }
    void moveTo(Point p) { input.push(MouseInput{MouseInput::Kind::Move, MouseButton::None, p}); }
    // Only queues the step. Virtual time moves on when runQueued plays the queue, in order with
    // the mouse moves around it.
    void wait(int ms) { input.push(TimeInput{ms}); }
    // The mouse rests over a control for the tooltip delay.
    void restOver(int id) {
        moveTo(over(id));
        wait(TooltipTracker::kInitialDelayMs);
        runQueued();
    }
    TooltipWindow* shown() { return app().tooltips().shown(); }
    std::wstring shownText() { return shown() ? shown()->text() : L""; }

    RecordingDialog dialog{950};
};

struct HoverCase {
    int id;
    int restMs;
    const wchar_t* expected; // empty: no tip
};

class TooltipHoverTest : public TooltipTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(TooltipHoverTest, TipShowsOnlyAfterTheMouseRestedOverAButtonWithAnActiveTip) {
    const HoverCase c = GetParam();
    moveTo(over(c.id));
    wait(c.restMs);
    runQueued();
    EXPECT_EQ(shownText(), c.expected);
}

// The first two cases pin the limit: a rest of exactly the delay shows the tip, one millisecond
// less does not.
INSTANTIATE_TEST_SUITE_P(Cases, TooltipHoverTest,
                         ::testing::Values(HoverCase{10, TooltipTracker::kInitialDelayMs,
                                                     L"Opens the file"},
                                           HoverCase{10, TooltipTracker::kInitialDelayMs - 1, L""},
                                           HoverCase{12, 2000, L""}, HoverCase{13, 2000, L""}));

// The 300 ms before the 5 pixel move must still count, which makes 500 with the second wait. A
// restarted delay would have seen only 200.
TEST_F(TooltipTest, MovesInsideTheButtonDoNotRestartTheDelay) {
    moveTo(over(10));
    wait(300);
    moveTo(over(10, 5));
    wait(200);
    runQueued();
    EXPECT_EQ(shownText(), L"Opens the file");
}

TEST_F(TooltipTest, TipSitsBelowTheCursorAndPaintsInTheInfoColours) {
    restOver(10);
    ASSERT_NE(shown(), nullptr);
    const Point cursor = over(10);
    Rect r = shown()->screenRect();
    EXPECT_EQ(r.left, cursor.x);
    EXPECT_GT(r.top, cursor.y);
    EXPECT_TRUE(shown()->exStyle() & wsx::NoActivate);
    EXPECT_EQ(app().activeWindow(), &dialog);
    paint::Canvas picture = renderWindow(*shown());
    EXPECT_EQ(picture.pixel(0, 0), paint::sysColor(paint::SysColor::WindowFrame));
    // Column 1 at half height lies just inside the one pixel frame, whose two opposite corners are
    // checked around it.
    EXPECT_EQ(picture.pixel(1, r.height() / 2), paint::sysColor(paint::SysColor::InfoBk));
    EXPECT_EQ(picture.pixel(r.width() - 1, r.height() - 1),
              paint::sysColor(paint::SysColor::WindowFrame));
}

TEST_F(TooltipTest, LeavingTheButtonHidesTheTipAndAnotherButtonStartsAfresh) {
    moveTo(over(10));
    wait(TooltipTracker::kInitialDelayMs);
    // Queued behind the full delay, so one run both brings up the first tip and takes it away. The
    // second button then needs a whole delay of its own.
    moveTo(over(11));
    runQueued();
    EXPECT_EQ(shown(), nullptr);
    wait(TooltipTracker::kInitialDelayMs);
    runQueued();
    EXPECT_EQ(shownText(), L"Second");
}

TEST_F(TooltipTest, ClickHidesTheTipUntilTheMouseLeavesAndReturns) {
    moveTo(over(10));
    wait(TooltipTracker::kInitialDelayMs);
    input.push(synth::click(over(10)));
    wait(2000);
    runQueued();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(dialog.commands.back().first, 10);
    // Button 12 has no tip, so passing over it only counts as leaving button 10. This move is
    // played by the runQueued inside restOver.
    moveTo(over(12));
    restOver(10);
    EXPECT_EQ(shownText(), L"Opens the file");
}

TEST_F(TooltipTest, TipLetsTheMouseThroughToTheWindowUnderIt) {
    restOver(10);
    ASSERT_NE(shown(), nullptr);
    // The centre of the tip has to lie over the dialog for this lookup to find one of the dialog's
    // windows.
    Window* under = app().windowFromPoint(shown()->screenRect().center());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->topLevel(), &dialog);
}

TEST_F(TooltipTest, TipGoesWithItsDialog) {
    restOver(10);
    ASSERT_NE(shown(), nullptr);
    // No input runs between this and the check, so destroying the dialog must itself take the tip
    // down.
    dialog.destroy();
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(TooltipTest, DialogClosedBeforeTheDelayShowsNoTip) {
    moveTo(over(10));
    // Plays the move first, so that the delay is already running when its button goes away.
    runQueued();
    dialog.destroy();
    wait(TooltipTracker::kInitialDelayMs);
    runQueued();
    EXPECT_EQ(shown(), nullptr);
}

} // namespace
