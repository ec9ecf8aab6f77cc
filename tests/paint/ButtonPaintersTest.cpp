/*
 * Paints buttons, check boxes, radio buttons, group boxes and static controls onto small in-memory
 * canvases, then judges the result by its pixels. A test fills a state struct, hands it to a paint
 * function with a rectangle, and reads the canvas back either at single points or through count,
 * boxOf and inked. boxOf gives the bounding box of the pixels in one colour, inked that of the
 * pixels unlike a background. Both take an optional search area, which keeps edges or neighbouring
 * parts out of the measurement. Expected positions come from arithmetic on the rectangle or from
 * the painters' own geometry functions.
 */
#include "Pixels.h"
#include "Printers.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/CheckBoxPainter.h"
#include "platform/paint/GroupBoxPainter.h"
#include "platform/paint/PushButtonPainter.h"
#include "platform/paint/StaticPainter.h"

#include <gtest/gtest.h>

namespace painttest {
namespace {

using base::Color;
using base::Rect;
using paint::Canvas;
using paint::SysColor;

const Color kBlack{};
const Rect kButton{0, 0, 75, 23};

// The canvas starts in a colour that no test here asks for, so a pixel the painter leaves out
// shows up as a mismatch.
Canvas paintedButton(const paint::PushButtonState& state) {
    Canvas canvas(75, 23, Color::rgb(1, 2, 3));
    paint::paintPushButton(canvas, kButton, state);
    return canvas;
}

paint::PushButtonState caption(const wchar_t* text) {
    paint::PushButtonState s;
    s.text = text;
    return s;
}

TEST(PushButton, restsOnTheClassicRaisedEdge) {
    const Canvas c = paintedButton(caption(L"OK"));
    EXPECT_EQ(c.pixel(0, 0), sys(SysColor::BtnHighlight));
    // Rectangles are half-open: a button of 75 by 23 has its last pixel at (74, 22).
    EXPECT_EQ(c.pixel(74, 22), sys(SysColor::DkShadow3D));
    EXPECT_EQ(c.pixel(74, 0), sys(SysColor::DkShadow3D)) << "the far corners are dark";
    EXPECT_EQ(c.pixel(1, 1), sys(SysColor::Light3D));
    EXPECT_EQ(c.pixel(73, 21), sys(SysColor::BtnShadow));
    EXPECT_EQ(c.pixel(5, 5), sys(SysColor::BtnFace));
    const Rect text = boxOf(c, kBlack);
    // The sum of left and right is twice the centre, which avoids halves. A tolerance of 2
    // therefore lets the caption sit one pixel off the middle.
    EXPECT_NEAR(text.left + text.right, 75, 2) << "caption centred";
    EXPECT_NEAR(text.top + text.bottom, 23, 3);
}

TEST(PushButton, defaultButtonHasABlackFrame) {
    paint::PushButtonState s = caption(L"OK");
    s.isDefault = true;
    const Canvas c = paintedButton(s);
    for (const base::Point p : {base::Point{0, 0}, {74, 0}, {0, 22}, {74, 22}, {37, 0}, {0, 11}})
        EXPECT_EQ(c.pixel(p.x, p.y), kBlack) << p.x << "," << p.y;
    // The black frame takes the outermost pixel, so the raised edge moves in by one, from (0, 0)
    // to (1, 1).
    EXPECT_EQ(c.pixel(1, 1), sys(SysColor::BtnHighlight));
    s.pressed = true;
    const Canvas pressed = paintedButton(s);
    EXPECT_EQ(pressed.pixel(1, 1), sys(SysColor::BtnShadow)) << "pressed: a thin shadow frame";
    EXPECT_EQ(pressed.pixel(73, 21), sys(SysColor::BtnShadow));
}

TEST(PushButton, pressedButtonSinksAndShiftsItsCaption) {
    paint::PushButtonState s = caption(L"Apply");
    // The search area lies 3 pixels inside the button, so dark pixels of the edge cannot widen the
    // caption's box.
    const Rect rest = boxOf(paintedButton(s), kBlack, {3, 3, 72, 20});
    s.pressed = true;
    const Canvas c = paintedButton(s);
    EXPECT_EQ(c.pixel(0, 0), sys(SysColor::DkShadow3D));
    EXPECT_EQ(c.pixel(74, 22), sys(SysColor::BtnHighlight));
    // Comparing whole boxes proves that the caption moved one pixel right and down without
    // changing size or being cut off.
    EXPECT_EQ(boxOf(c, kBlack, {3, 3, 72, 20}), rest.offset(1, 1));
}

TEST(PushButton, checkedPushLikeButtonShowsThePattern) {
    // The empty caption keeps text away from the sampled pixels.
    paint::PushButtonState s = caption(L"");
    s.checked = true;
    const Canvas c = paintedButton(s);
    // Two neighbours on one row must differ, because the checked face alternates between highlight
    // and face pixels instead of being filled evenly.
    EXPECT_EQ(c.pixel(4, 4), sys(SysColor::BtnHighlight));
    EXPECT_EQ(c.pixel(5, 4), sys(SysColor::BtnFace));
}

TEST(PushButton, disabledCaptionIsEmbossed) {
    paint::PushButtonState s = caption(L"Cancel");
    s.enabled = false;
    const Canvas c = paintedButton(s);
    // An embossed caption uses none of the normal text colour. The count of shadow pixels below
    // shows that the text was still drawn, so a blank button would not pass.
    EXPECT_EQ(count(c, kBlack, {3, 3, 72, 20}), 0);
    EXPECT_GT(count(c, sys(SysColor::BtnShadow), {3, 3, 72, 20}), 10);
}

TEST(PushButton, focusRectangleSitsInsideTheEdge) {
    paint::PushButtonState s = caption(L"OK");
    s.focused = true;
    const Canvas c = paintedButton(s);
    // The focus rectangle inverts what lies under it. Over the face colour (212, 208, 200) that
    // gives (43, 47, 55).
    const Color inverted = Color::rgb(255 - 212, 255 - 208, 255 - 200);
    EXPECT_EQ(c.pixel(3, 3), inverted);
    // Every second pixel of the outline is left alone, so the neighbour of an inverted corner
    // still shows the face.
    EXPECT_EQ(c.pixel(4, 3), sys(SysColor::BtnFace));
    EXPECT_EQ(boxOf(c, inverted), (Rect{3, 3, 72, 20}));
}

TEST(PushButton, flatButtonShowsAnEdgeOnlyUnderTheMouse) {
    paint::PushButtonState s = caption(L"");
    s.flat = true;
    EXPECT_EQ(paintedButton(s).pixel(0, 0), sys(SysColor::BtnFace));
    s.hot = true;
    const Canvas hot = paintedButton(s);
    EXPECT_EQ(hot.pixel(0, 0), sys(SysColor::BtnHighlight));
    // The hot edge is a single thin line: its far corner is BtnShadow, where a normal button has
    // DkShadow3D.
    EXPECT_EQ(hot.pixel(74, 22), sys(SysColor::BtnShadow));
}

TEST(PushButton, bitmapWithTransparentColourIsCentredWithoutIt) {
    const Color magenta = Color::rgb(255, 0, 255);
    const Color red = Color::rgb(220, 0, 0);
    paint::Bitmap picture = paint::Bitmap::color(8, 8, magenta);
    // A diagonal touches all four sides of the picture, so the box of the red pixels gives the
    // full 8 by 8 placement although most of the picture is transparent.
    for (int i = 0; i < 8; ++i)
        picture.setPixel(i, i, red);
    paint::PushButtonState s;
    s.image = &picture;
    s.transparent = magenta;
    const Canvas c = paintedButton(s);
    EXPECT_EQ(count(c, magenta), 0);
    const Rect drawn = boxOf(c, red);
    EXPECT_EQ(drawn.size(), (base::Size{8, 8}));
    // An exact centre is impossible here: 75 - 8 leaves 67 pixels to share. Left is 33 or 34, the
    // sum is 74 or 76, and both are within 1 of 75.
    EXPECT_NEAR(drawn.left + drawn.right, 75, 1);
    EXPECT_NEAR(drawn.top + drawn.bottom, 23, 1);
}

TEST(PushButton, pictureAboveItsCaption) {
    paint::Bitmap picture = paint::Bitmap::color(16, 16, Color::rgb(0, 0, 200));
    paint::PushButtonState s = caption(L"Angle");
    s.image = &picture;
    s.placement = paint::ImagePlacement::Above;
    Canvas c(60, 40);
    paint::paintPushButton(c, {0, 0, 60, 40}, s);
    const Rect image = boxOf(c, Color::rgb(0, 0, 200));
    const Rect text = boxOf(c, kBlack, {2, 2, 58, 38});
    // The bottom of a box is exclusive, so a strictly greater top means at least one empty row
    // between picture and caption.
    EXPECT_GT(text.top, image.bottom);
    EXPECT_NEAR(image.left + image.right, text.left + text.right, 2);
}

TEST(PushButton, disabledPictureTurnsGreyUnlessAskedForColour) {
    paint::Bitmap picture = paint::Bitmap::color(8, 8, Color::rgb(0, 0, 200));
    paint::PushButtonState s;
    s.image = &picture;
    s.enabled = false;
    EXPECT_EQ(count(paintedButton(s), Color::rgb(0, 0, 200)), 0);
    // The edge also contains BtnShadow pixels, for example at (73, 21), so the search stays inside
    // it. The solid picture must become a solid grey block of the same size.
    EXPECT_EQ(boxOf(paintedButton(s), sys(SysColor::BtnShadow), {3, 3, 72, 20}).size(),
              (base::Size{8, 8}));
    s.disabledImageInColor = true;
    // All 8 * 8 = 64 pixels keep their colour.
    EXPECT_EQ(count(paintedButton(s), Color::rgb(0, 0, 200)), 64);
}

TEST(PushButton, offsetColourKeepsChannelsInRange) {
    EXPECT_EQ(paint::offsetColor(Color::rgb(212, 208, 200), 30), Color::rgb(242, 238, 230));
    // The shift shrinks until the channel nearest the limit fits, and all three channels move by
    // that same amount. 240 can rise by 15, so 10 becomes 25, not 40. In the next case 20 can fall
    // by 20, so 100 becomes 80.
    EXPECT_EQ(paint::offsetColor(Color::rgb(240, 10, 10), 30), Color::rgb(255, 25, 25));
    EXPECT_EQ(paint::offsetColor(Color::rgb(20, 100, 100), -30), Color::rgb(0, 80, 80));
}

// One row of the table below. The name becomes the suffix of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct CheckCase {
    const char* name;
    paint::CheckKind kind;
    paint::CheckState check;
    bool enabled;
    Color mark; // what the glyph's centre shows
};

class CheckGlyphs : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckGlyphs, showTheirStateInTheGlyph) {
    const CheckCase& k = GetParam();
    paint::CheckBoxState s;
    s.kind = k.kind;
    s.check = k.check;
    s.enabled = k.enabled;
    s.text = L"Option";
    const Rect rect{0, 0, 100, 20};
    Canvas c(100, 20);
    paint::paintCheckBox(c, rect, s);
    const Rect glyph = paint::checkBoxGlyphRect(rect, s);
    // The glyph is 13 pixels square and centred in the height: (20 - 13) / 2 gives 3 for its top.
    EXPECT_EQ(glyph, (Rect{0, 3, 13, 16}));
    // The radio circle is 12 pixels across, in the corner of the square.
    const int side = k.kind == paint::CheckKind::Radio ? 12 : 13;
    // The area ends at x = 16, before the caption, so the box measures the glyph alone. This also
    // needs the painter to have filled the background with the face colour.
    EXPECT_EQ(inked(c, sys(SysColor::BtnFace), {0, 0, 16, 20}),
              Rect::fromSize(glyph.left, glyph.top, side, side));
    // Offset 6 is the middle of 13 pixels.
    EXPECT_EQ(c.pixel(glyph.left + 6, glyph.top + 6), k.mark);
    const Rect text = inked(c, sys(SysColor::BtnFace), {16, 0, 100, 20});
    // Ink may begin to the right of the text rectangle, since a letter can have blank space at its
    // left, but it must not begin before it.
    EXPECT_GE(text.left, paint::checkBoxTextRect(rect, s).left);
}

// An indeterminate box and a disabled check mark show the same grey in the middle, so those two
// rows differ in their state and not in the expected colour.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckGlyphs,
    testing::Values(
        CheckCase{"unchecked", paint::CheckKind::CheckBox, paint::CheckState::Unchecked, true,
                  Color::rgb(255, 255, 255)},
        CheckCase{"checked", paint::CheckKind::CheckBox, paint::CheckState::Checked, true, kBlack},
        CheckCase{"checkedDisabled", paint::CheckKind::CheckBox, paint::CheckState::Checked, false,
                  Color::rgb(128, 128, 128)},
        CheckCase{"indeterminate", paint::CheckKind::CheckBox, paint::CheckState::Indeterminate,
                  true, Color::rgb(128, 128, 128)},
        CheckCase{"radioOff", paint::CheckKind::Radio, paint::CheckState::Unchecked, true,
                  Color::rgb(255, 255, 255)},
        CheckCase{"radioOn", paint::CheckKind::Radio, paint::CheckState::Checked, true, kBlack}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST(CheckBox, glyphAtTheRightWhenTheCaptionComesFirst) {
    paint::CheckBoxState s;
    s.text = L"Left text";
    s.glyphRight = true;
    const Rect rect{0, 0, 100, 20};
    // The glyph ends at the right edge, 100 - 13 = 87, and the caption stops at 83, which leaves a
    // gap of 4 pixels.
    EXPECT_EQ(paint::checkBoxGlyphRect(rect, s), (Rect{87, 3, 100, 16}));
    EXPECT_EQ(paint::checkBoxTextRect(rect, s).right, 83);
}

TEST(CheckBox, transparentBoxLeavesTheBackground) {
    paint::CheckBoxState s;
    s.text = L"On picture";
    s.transparent = true;
    Canvas c(100, 20, Color::rgb(0, 200, 0));
    paint::paintCheckBox(c, {0, 0, 100, 20}, s);
    // The far top corner is clear of both glyph and caption, so it shows whether the background
    // was filled.
    EXPECT_EQ(c.pixel(99, 0), Color::rgb(0, 200, 0));
}

TEST(GroupBox, frameRunsThroughTheCaptionsMiddle) {
    paint::GroupBoxState s;
    s.text = L"Bolts";
    const Rect rect{0, 0, 120, 60};
    Canvas c(120, 60, Color::rgb(0, 0, 255));
    paint::paintGroupBox(c, rect, s);
    const Rect frame = paint::groupBoxFrameRect(rect, s);
    // 13 is the height of a caption line. 13 / 2 - 1 = 5 puts the two-pixel frame on rows 5 and 6,
    // at the middle of the text.
    EXPECT_EQ(frame.top, 13 / 2 - 1);
    EXPECT_EQ(c.pixel(2, frame.top), sys(SysColor::BtnShadow));
    EXPECT_EQ(c.pixel(2, frame.top + 1), sys(SysColor::BtnHighlight));
    EXPECT_EQ(c.pixel(60, 30), Color::rgb(0, 0, 255)) << "the inside is not painted";
    const Rect caption = paint::groupBoxCaptionRect(rect, s);
    EXPECT_EQ(caption.left, 8);
    EXPECT_NE(c.pixel(caption.left, frame.top), sys(SysColor::BtnShadow)) << "the line stops";
    // Intersecting with the caption rectangle changes nothing exactly when all black pixels
    // already lie inside it.
    EXPECT_EQ(boxOf(c, kBlack).intersect(caption), boxOf(c, kBlack));
}

TEST(Static, transparentTextLeavesThePictureVisible) {
    paint::StaticState s;
    s.text = L"Length";
    s.transparent = true;
    Canvas c(80, 20, Color::rgb(0, 160, 0));
    paint::paintStatic(c, {0, 0, 80, 20}, s);
    // No face pixel may appear, as a transparent static must not fill its rectangle before drawing
    // the text.
    EXPECT_EQ(count(c, sys(SysColor::BtnFace)), 0);
    EXPECT_GT(count(c, kBlack), 10);
}

TEST(Static, disabledTextIsEmbossedAndOpaqueTextHasAFace) {
    paint::StaticState s;
    s.text = L"Length";
    s.enabled = false;
    Canvas c(80, 20, Color::rgb(0, 160, 0));
    paint::paintStatic(c, {0, 0, 80, 20}, s);
    // With none of the starting green left, the whole rectangle must have been filled.
    EXPECT_EQ(count(c, Color::rgb(0, 160, 0)), 0);
    EXPECT_EQ(count(c, kBlack), 0);
    EXPECT_GT(count(c, sys(SysColor::BtnHighlight)), 5);
    EXPECT_GT(count(c, sys(SysColor::BtnShadow)), 10);
}

TEST(Static, alignsAndWrapsItsText) {
    paint::StaticState s;
    s.text = L"Right";
    s.horizontal = paint::HAlign::Right;
    Canvas right(80, 40);
    paint::paintStatic(right, {0, 0, 80, 40}, s);
    EXPECT_GE(boxOf(right, kBlack).right, 78);
    s.text = L"several words that need more than one line";
    s.horizontal = paint::HAlign::Left;
    Canvas wrapped(80, 60);
    paint::paintStatic(wrapped, {0, 0, 80, 60}, s);
    // A line is 13 pixels high, so ink taller than 26 needs at least three lines.
    EXPECT_GT(boxOf(wrapped, kBlack).height(), 26);
    EXPECT_LE(boxOf(wrapped, kBlack).right, 80);
}

TEST(Static, etchedLineAndImage) {
    paint::StaticState s;
    s.kind = paint::StaticKind::EtchedHorz;
    Canvas line(40, 10, Color::rgb(0, 0, 255));
    paint::paintStatic(line, {0, 0, 40, 10}, s);
    EXPECT_EQ(line.pixel(5, 0), sys(SysColor::BtnShadow));
    EXPECT_EQ(line.pixel(5, 1), sys(SysColor::BtnHighlight));
    // The etched line takes the top two rows and leaves the rest of the rectangle as it was.
    EXPECT_EQ(line.pixel(5, 5), Color::rgb(0, 0, 255));
    const paint::Bitmap picture = paint::Bitmap::color(4, 4, Color::rgb(200, 0, 0));
    s.kind = paint::StaticKind::Image;
    s.image = &picture;
    s.centerVertically = true;
    Canvas image(20, 20);
    paint::paintStatic(image, {0, 0, 20, 20}, s);
    // The 4-pixel picture is centred both ways in 20 pixels: (20 - 4) / 2 = 8.
    EXPECT_EQ(boxOf(image, Color::rgb(200, 0, 0)), (Rect{8, 8, 12, 12}));
}

} // namespace
} // namespace painttest
