/*
 * Checks the geometry, hit testing and painting of tabs, frames, menus, tooltips and selection
 * trackers. A state struct goes into the layout functions; the rectangles they return are compared
 * with pixel numbers, then used to choose points for the hit tests and places to read on a painted
 * canvas. This ties together where a part lies, what the mouse finds there and what is drawn.
 * Right and bottom are exclusive throughout, so a rectangle 300 wide ends at pixel 299.
 */
#include "Pixels.h"
#include "Printers.h"

#include "platform/paint/Canvas.h"
#include "platform/paint/FramePainter.h"
#include "platform/paint/MenuPainter.h"
#include "platform/paint/TabPainter.h"
#include "platform/paint/TextMetrics.h"
#include "platform/paint/TooltipPainter.h"
#include "platform/paint/TrackerPainter.h"

#include <gtest/gtest.h>

namespace painttest {
namespace {

using base::Color;
using base::Point;
using base::Rect;
using paint::Canvas;
using paint::SysColor;

const Color kBlack{};

// Passing -1 selects no tab, which gives the flat layout that the raised header is measured
// against.
paint::TabState threeTabs(int selected) {
    paint::TabState s;
    s.labels = {L"&General", L"Bolts", L"Profiles"};
    s.selected = selected;
    return s;
}

TEST(Tabs, headersLieSideBySideWithTheSelectedOneRaised) {
    const Rect rect{0, 0, 300, 150};
    const std::vector<Rect> plain = paint::tabItemRects(rect, threeTabs(-1));
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain[0].left, 2);
    EXPECT_EQ(plain[1].left, plain[0].right);
    EXPECT_EQ(plain[0].height(), paint::tabHeaderHeight(paint::Font::dialog()) - 2);
    const std::vector<Rect> raised = paint::tabItemRects(rect, threeTabs(1));
    // The selected header grows by 2 pixels to each side, reaches the top of the rectangle and
    // goes 1 pixel lower than the others. Its neighbours keep their places, so the headers
    // overlap.
    EXPECT_EQ(raised[1], (Rect{plain[1].left - 2, 0, plain[1].right + 2, plain[1].bottom + 1}));
    EXPECT_EQ(raised[0], plain[0]);
}

TEST(Tabs, hitTestingFindsTheHeaderUnderThePoint) {
    const Rect rect{0, 0, 300, 150};
    const paint::TabState s = threeTabs(1);
    const std::vector<Rect> rects = paint::tabItemRects(rect, s);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(paint::tabHitTest(rect, s, rects[std::size_t(i)].center()), i);
    // Where the raised header overlaps its neighbour it wins.
    EXPECT_EQ(paint::tabHitTest(rect, s, {rects[0].right - 1, rects[0].bottom - 3}), 1);
    // To the right of the last header and down on the page there is no header to hit.
    EXPECT_EQ(paint::tabHitTest(rect, s, {290, 5}), -1);
    EXPECT_EQ(paint::tabHitTest(rect, s, {50, 100}), -1);
}

TEST(Tabs, selectedHeaderOpensIntoThePage) {
    const Rect rect{0, 0, 300, 150};
    const paint::TabState s = threeTabs(1);
    // Blue is none of the colours expected from the painter, so an untouched pixel can be told
    // apart.
    Canvas c(300, 150, Color::rgb(0, 0, 255));
    paint::paintTabs(c, rect, s);
    const Rect frame = paint::tabFrameRect(rect, s);
    const std::vector<Rect> rects = paint::tabItemRects(rect, s);
    EXPECT_EQ(c.pixel(rects[0].center().x, frame.top), sys(SysColor::BtnHighlight));
    // The extra row at the bottom of the raised header covers the page's highlight line, which
    // shows unbroken under the unselected header.
    EXPECT_EQ(c.pixel(rects[1].center().x, frame.top), sys(SysColor::BtnFace));
    EXPECT_EQ(paint::tabDisplayRect(rect, s), frame.inflate(-4, -4));
    EXPECT_EQ(c.pixel(299, 149), sys(SysColor::DkShadow3D));
    EXPECT_EQ(c.pixel(299, 5), Color::rgb(0, 0, 255)) << "beside the headers nothing is painted";
}

paint::FrameState dialogFrame() {
    paint::FrameState s;
    s.title = L"Macro";
    return s;
}

TEST(Frame, clientAreaIsInsideBorderAndCaption) {
    const paint::FrameState s = dialogFrame();
    const Rect window{0, 0, 300, 200};
    // The border takes 3 pixels and the caption 19, so the client starts at 3 + 19 = 22 and ends
    // at 300 - 3 = 297 and 200 - 3 = 197.
    EXPECT_EQ(paint::frameClientRect(window, s), (Rect{3, 3 + 19, 297, 197}));
    // The inverse of the client calculation: 294 + 3 + 3 = 300 and 175 + 22 + 3 = 200. The two
    // must change together.
    EXPECT_EQ(paint::frameWindowSize({294, 175}, s), (base::Size{300, 200}));
    EXPECT_EQ(paint::frameCloseRect(window, s), (Rect{279, 5, 295, 19}));
    paint::FrameState sizable = s;
    sizable.kind = paint::FrameKind::Sizable;
    // A sizable frame has a border of 4 pixels instead of 3; the caption stays at 19.
    EXPECT_EQ(paint::frameClientRect(window, sizable), (Rect{4, 4 + 19, 296, 196}));
}

struct FrameHitCase {
    Point point;
    paint::FrameHit hit;
};

TEST(Frame, hitTestingNamesEachPart) {
    using H = paint::FrameHit;
    paint::FrameState s = dialogFrame();
    s.kind = paint::FrameKind::Sizable;
    const Rect window{0, 0, 300, 200};
    // Corners reach further along the edges than the border is thick: (1, 190) lies 10 pixels
    // above the bottom and still counts as BottomLeft. The point (300, 100) is the first one past
    // the right edge.
    const FrameHitCase cases[] = {
        {{150, 100}, H::Client}, {{150, 10}, H::Caption}, {{285, 12}, H::Close},
        {{1, 100}, H::Left},     {{298, 100}, H::Right},  {{150, 1}, H::Top},
        {{150, 198}, H::Bottom}, {{1, 1}, H::TopLeft},    {{298, 198}, H::BottomRight},
        {{1, 190}, H::BottomLeft}, {{290, 1}, H::TopRight}, {{300, 100}, H::Nowhere},
    };
    for (const FrameHitCase& c : cases)
        EXPECT_EQ(paint::frameHitTest(window, s, c.point), c.hit) << c.point.x << "," << c.point.y;
    // A frame that cannot be sized reports its edge as plain Border, with no direction to drag in.
    EXPECT_EQ(paint::frameHitTest(window, dialogFrame(), {1, 100}), H::Border);
}

TEST(Frame, captionRunsFromTheCaptionColourToItsGradient) {
    paint::FrameState s = dialogFrame();
    const Rect window{0, 0, 300, 200};
    Canvas c(300, 200);
    paint::paintFrame(c, window, s);
    EXPECT_EQ(c.pixel(3, 12), sys(SysColor::ActiveCaption));
    // Column 296 is the last one of the caption, and row 4 lies above the close button, which
    // starts at row 5.
    EXPECT_EQ(c.pixel(296, 4), sys(SysColor::GradientActiveCaption));
    // Only a minimum is asked for, as the exact number of solid pixels depends on how the font is
    // drawn.
    EXPECT_GT(count(c, sys(SysColor::CaptionText), {3, 3, 120, 21}), 10) << "the title";
    EXPECT_EQ(c.pixel(0, 0), sys(SysColor::Light3D));
    EXPECT_EQ(c.pixel(100, 100), Color::rgb(255, 255, 255)) << "the client is the window's";
    s.active = false;
    Canvas inactive(300, 200);
    paint::paintFrame(inactive, window, s);
    EXPECT_EQ(inactive.pixel(3, 12), sys(SysColor::InactiveCaption));
}

paint::MenuState contextMenu() {
    paint::MenuState s;
    // Of the flags after the kind, the first puts the tick on "Bold" and the third greys "Delete
    // row". The text after the tab is the shortcut.
    s.items = {{L"&Insert row\tIns", paint::MenuItemKind::Command},
               {L"&Delete row\tDel", paint::MenuItemKind::Command, false, false, true},
               {L"", paint::MenuItemKind::Separator},
               {L"&Sort", paint::MenuItemKind::Submenu},
               {L"&Bold", paint::MenuItemKind::Command, true}};
    return s;
}

TEST(Menu, itemsStackInsideTheFrame) {
    const paint::MenuState s = contextMenu();
    const std::vector<Rect> rects = paint::menuItemRects(s);
    const base::Size size = paint::menuSize(s);
    ASSERT_EQ(rects.size(), 5u);
    // The menu's frame is 3 pixels wide on each side and a command row is 17 high; a separator
    // takes only 9.
    EXPECT_EQ(rects[0], (Rect{3, 3, size.width - 3, 3 + 17}));
    EXPECT_EQ(rects[2].height(), 9);
    EXPECT_EQ(rects[4].bottom, size.height - 3);
    // Index 2 is the separator and is tested on its own below.
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(paint::menuItemAt(s, rects[std::size_t(i)].center()), i);
    EXPECT_EQ(paint::menuItemAt(s, rects[2].center()), -1) << "separators cannot be chosen";
    EXPECT_EQ(paint::menuItemAt(s, {1, 1}), -1);
}

TEST(Menu, highlightCheckAndGreyedLook) {
    paint::MenuState s = contextMenu();
    s.highlighted = 0;
    const base::Size size = paint::menuSize(s);
    const Rect rect{0, 0, size.width, size.height};
    Canvas c(size.width, size.height);
    paint::paintMenu(c, rect, s);
    const std::vector<Rect> rects = paint::menuItemRects(s);
    // The box around all highlight pixels equals the first row, so the bar fills that row and the
    // colour appears nowhere else.
    EXPECT_EQ(boxOf(c, sys(SysColor::Highlight)), rects[0]);
    EXPECT_GT(count(c, sys(SysColor::HighlightText), rects[0]), 10);
    EXPECT_EQ(count(c, kBlack, rects[1]), 0) << "greyed: embossed";
    // Only the leftmost 17 pixels are counted, which keeps the black label out of the result; the
    // arrow is looked for in the rightmost 17 in the same way.
    EXPECT_GT(count(c, kBlack, {rects[4].left, rects[4].top, rects[4].left + 17, rects[4].bottom}), 10)
        << "the tick";
    EXPECT_GT(count(c, kBlack, {rects[3].right - 17, rects[3].top, rects[3].right, rects[3].bottom}), 5)
        << "the submenu arrow";
    EXPECT_EQ(c.pixel(rects[2].left + 5, rects[2].top + 3), sys(SysColor::BtnShadow));
}

TEST(Tooltip, textInsideAThinBlackBorder) {
    paint::TooltipState s;
    s.text = L"Show or hide filter options";
    const base::Size size = paint::tooltipSize(s);
    const base::Size text = paint::textExtent(s.font, s.text);
    // The margins, border included, add 6 to the width and 4 to the height of the text.
    EXPECT_EQ(size, (base::Size{text.width + 6, text.height + 4}));
    Canvas c(size.width, size.height);
    paint::paintTooltip(c, {0, 0, size.width, size.height}, s);
    EXPECT_EQ(c.pixel(0, 0), kBlack);
    EXPECT_EQ(c.pixel(size.width - 1, size.height - 1), kBlack);
    EXPECT_EQ(c.pixel(1, 1), sys(SysColor::InfoBk));
    // The limit applies to the text, so it wraps and grows taller, while the whole tooltip may
    // reach 60 + 6 = 66.
    s.maxWidth = 60;
    EXPECT_GT(paint::tooltipSize(s).height, size.height);
    EXPECT_LE(paint::tooltipSize(s).width, 66);
}

TEST(Tracker, handlesSitOutsideTheRectangle) {
    const Rect r{20, 30, 60, 50};
    const auto handles = paint::trackerHandleRects(r);
    for (const Rect& h : handles) {
        EXPECT_EQ(h.size(), (base::Size{5, 5}));
        EXPECT_FALSE(h.intersects(r));
        EXPECT_TRUE(paint::trackerBounds(r).containsRect(h));
    }
    // The corners come first, from the top left with the bottom right at index 2, then the edge
    // middles from the top. A middle handle is centred by rounding down: (40 - 5) / 2 = 17, so it
    // starts at 20 + 17 = 37.
    EXPECT_EQ(handles[0], (Rect{15, 25, 20, 30}));
    EXPECT_EQ(handles[2], (Rect{60, 50, 65, 55}));
    EXPECT_EQ(handles[4], (Rect{37, 25, 42, 30}));
    EXPECT_EQ(handles[5], (Rect{60, 37, 65, 42}));
}

TEST(Tracker, hitTestingFindsHandlesFirst) {
    using T = paint::TrackerHit;
    const Rect r{20, 30, 60, 50};
    const auto handles = paint::trackerHandleRects(r);
    // The index is cast straight to the hit value, so the order of the handle rectangles and of
    // the TrackerHit values must stay the same.
    for (std::size_t i = 0; i < handles.size(); ++i)
        EXPECT_EQ(paint::trackerHitTest(r, handles[i].center(), true), static_cast<T>(i));
    // With the last argument false the handles are ignored, and their points lie outside the
    // rectangle.
    EXPECT_EQ(paint::trackerHitTest(r, handles[0].center(), false), T::None);
    EXPECT_EQ(paint::trackerHitTest(r, {40, 40}, true), T::Inside);
    EXPECT_EQ(paint::trackerHitTest(r, {70, 70}, true), T::None);
}

TEST(Tracker, selectionFrameIsSolidAndTheBandInverts) {
    const Rect r{20, 30, 60, 50};
    Canvas c(100, 100);
    paint::paintTracker(c, r);
    EXPECT_EQ(c.pixel(40, 29), kBlack) << "solid line just outside";
    EXPECT_EQ(c.pixel(41, 50), kBlack);
    EXPECT_EQ(c.pixel(40, 40), Color::rgb(255, 255, 255));
    // The top left handle is filled completely: 5 x 5 = 25 pixels.
    EXPECT_EQ(count(c, kBlack, {15, 25, 20, 30}), 25);
    Canvas band(100, 100, Color::rgb(212, 208, 200));
    // Kept for comparison: the band inverts what lies under it, so drawing it a second time must
    // bring back this exact picture. The second call swaps the corners, which must cover the same
    // pixels.
    const paint::Bitmap before = band.snapshot();
    paint::paintRubberBand(band, {10, 10, 50, 40});
    EXPECT_NE(band.snapshot(), before);
    paint::paintRubberBand(band, {50, 40, 10, 10});
    EXPECT_EQ(band.snapshot(), before) << "a band dragged backwards is the same band";
}

} // namespace
} // namespace painttest
