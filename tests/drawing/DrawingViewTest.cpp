// The drawing view: a picture of the drawing that follows every change,
// and clicks in it that answer the pick the drawing waits for.

#include "DrawingFixture.h"

#include "core/drawing/DrawingCommands.h"
#include "core/drawing/DrawingView.h"
#include "core/drawing/Pick.h"
#include "core/drawing/PlanPainter.h"
#include "platform/paint/Canvas.h"
#include "platform/ui/Snapshot.h"

#include <gtest/gtest.h>

namespace {

class DrawingViewTest : public DrawingTest {
protected:
    // The base opens the demo drawing first, since the view made here shows it.
    void SetUp() override {
        DrawingTest::SetUp();
        frame.create({L"Frame", L"Drawing", ui::ws::Popup | ui::ws::Visible, 0, base::Rect::fromSize(0, 0, 640, 480)});
        view = core::DrawingView::createIn(frame, frame.clientRect());
        ASSERT_NE(view, nullptr);
    }
    // The window goes before the base takes down the drawing link and the command line.
    void TearDown() override {
        frame.destroy();
        DrawingTest::TearDown();
    }
    // Encoded bytes make two pictures comparable with one ==, and equal bytes mean that every
    // pixel is the same.
    std::vector<unsigned char> picture() { return ui::renderWindow(frame).encodePng(); }
    // Goes from drawing units to the view's client pixels and on to screen pixels, which the
    // synthetic clicks use. The painter is given the same client rectangle as the view, so both
    // scale alike.
    base::Point screenPointOf(core::Vec2 p) {
        return view->clientToScreen(core::PlanPainter(drawing(), view->clientRect()).toScreen(p));
    }

    ui::Window frame;
    core::DrawingView* view = nullptr;
};

TEST_F(DrawingViewTest, ThePictureChangesWithTheDrawingAndTheViewIsToldToRepaint) {
    const auto before = picture();
    // Clears the mark first, so that the one checked below can only come from the highlighting.
    view->clearNeedsPaint();
    HighlightObject(AcDbObjectId(12));
    EXPECT_TRUE(view->needsPaint());
    const auto highlighted = picture();
    EXPECT_NE(highlighted, before);
    UnHighlightObject(AcDbObjectId(12));
    EXPECT_EQ(picture(), before);
}

TEST_F(DrawingViewTest, AClickOnAnObjectAnswersThePick) {
    // Queued before the pick starts. The click then waits in the input until UserSelectPlane asks
    // for it.
    input.push(ui::synth::click(screenPointOf({3000, 3700})));  // inside the rafter, away from its label and the UCS
    AcDbObjectId id;
    Qvx_String ref;
    ASSERT_TRUE(UserSelectPlane(id, ref));
    EXPECT_EQ(id.asOldId(), 12);
}

TEST_F(DrawingViewTest, AClickOnNothingAsksAgainAndEscapeCancels) {
    // A miss prints a note and leaves the pick open, so the Escape queued next is what ends it and
    // makes selectCoordSys return false.
    input.push(ui::synth::click(screenPointOf({3000, 3000})));
    input.push(ui::synth::key(ui::vk::Escape));
    AcDbObjectId id;
    EXPECT_FALSE(selectCoordSys(id));
    EXPECT_NE(printed().find(L"*Nothing found*"), std::wstring::npos);
    EXPECT_NE(printed().find(L"*Cancel*"), std::wstring::npos);
}

TEST_F(DrawingViewTest, AClickGivesThePointInDrawingUnitsForAPointPick) {
    input.push(ui::synth::click(screenPointOf({1500, 1000})));
    auto answer = core::pickInDrawing({L"Pick a point", core::PickKind::Point, {}});
    ASSERT_TRUE(answer && answer->point);
    // A click lands on a whole pixel, so the point can be off by up to the drawing units one pixel
    // covers.
    const double tolerance = core::PlanPainter(drawing(), view->clientRect()).unitsPerPixel();
    EXPECT_NEAR(answer->point->x, 1500, tolerance);
    EXPECT_NEAR(answer->point->y, 1000, tolerance);
}

} // namespace
