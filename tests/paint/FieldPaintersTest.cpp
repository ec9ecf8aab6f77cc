/*
 * Checks edit fields, combo boxes, list boxes, scroll bars and list views, which pair a paint
 * function with geometry and hit-testing functions. The tests hold these against each other: a
 * rectangle computed for an item must contain what is painted for it, and a point inside it must
 * lead back to the same index. Scrolling is part of the state struct, as a first character, line,
 * top item or pixel offset, so layout, painting and hit testing must all be given the same state.
 * Many expected numbers come from a 2-pixel edge, a 16-pixel scroll bar and 13-pixel text lines.
 */
#include "Pixels.h"
#include "Printers.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/ComboBoxPainter.h"
#include "platform/paint/EditPainter.h"
#include "platform/paint/ListBoxPainter.h"
#include "platform/paint/ListViewPainter.h"
#include "platform/paint/ScrollBarPainter.h"
#include "platform/paint/TextMetrics.h"

#include <gtest/gtest.h>

namespace painttest {
namespace {

using base::Color;
using base::Point;
using base::Rect;
using paint::Canvas;
using paint::SysColor;

const Color kBlack{};
const Rect kEdit{0, 0, 120, 21};

paint::EditState field(const wchar_t* text) {
    paint::EditState s;
    s.text = text;
    return s;
}

// The canvas reaches from (0, 0) to the far corner of the rectangle, so its size matches the field
// when the field starts at the origin.
Canvas paintedEdit(const paint::EditState& s, Rect rect = kEdit) {
    Canvas c(rect.right, rect.bottom, Color::rgb(1, 2, 3));
    paint::paintEdit(c, rect, s);
    return c;
}

TEST(Edit, sitsInASunkenClientEdge) {
    const Canvas c = paintedEdit(field(L"10"));
    EXPECT_EQ(c.pixel(0, 0), sys(SysColor::BtnShadow));
    EXPECT_EQ(c.pixel(1, 1), sys(SysColor::DkShadow3D));
    EXPECT_EQ(c.pixel(119, 20), sys(SysColor::BtnHighlight));
    EXPECT_EQ(c.pixel(118, 19), sys(SysColor::Light3D));
    // Pixel (100, 10) lies well to the right of the short text, so it shows the field's
    // background.
    EXPECT_EQ(c.pixel(100, 10), sys(SysColor::Window));
    EXPECT_GE(boxOf(c, kBlack).left, paint::editTextRect(kEdit, field(L"10")).left);
}

TEST(Edit, readOnlyAndDisabledFieldsAreGrey) {
    paint::EditState s = field(L"10");
    s.readOnly = true;
    EXPECT_EQ(paintedEdit(s).pixel(100, 10), sys(SysColor::BtnFace));
    // A read-only field has the grey face of a disabled one but keeps its black text.
    EXPECT_GT(count(paintedEdit(s), kBlack), 0);
    s.readOnly = false;
    s.enabled = false;
    const Canvas disabled = paintedEdit(s);
    EXPECT_EQ(disabled.pixel(100, 10), sys(SysColor::BtnFace));
    EXPECT_EQ(count(disabled, kBlack), 0);
    // The area leaves out the two-pixel edge, so the grey found here belongs to the text.
    EXPECT_GT(count(disabled, sys(SysColor::GrayText), {2, 2, 118, 19}), 0);
}

TEST(Edit, selectionIsHighlightedBetweenItsCaretPositions) {
    paint::EditState s = field(L"Plate 10x200");
    s.focused = true;
    // Positions lie between characters: 6 is in front of the "1" and 12 is behind the last
    // character, which selects "10x200".
    s.selStart = 6;
    s.selEnd = 12;
    s.caret = 12;
    // The caret stands at the end of the selection, so it is switched off to keep it out of the
    // colours being measured.
    s.caretVisible = false;
    const Canvas c = paintedEdit(s);
    const Rect highlight = boxOf(c, sys(SysColor::Highlight));
    // The highlight runs from the caret position of the start to that of the end, so painting and
    // caret placement must measure text alike.
    EXPECT_EQ(highlight.left, paint::editCaretRect(kEdit, s, 6).left);
    EXPECT_EQ(highlight.right, paint::editCaretRect(kEdit, s, 12).left);
    EXPECT_GT(count(c, sys(SysColor::HighlightText), highlight), 5);
    s.focused = false;
    EXPECT_EQ(count(paintedEdit(s), sys(SysColor::Highlight)), 0) << "hidden without the focus";
    s.hideSelection = false;
    EXPECT_GT(count(paintedEdit(s), sys(SysColor::Highlight)), 0);
}

TEST(Edit, caretIsDrawnWhereAClickPutsIt) {
    paint::EditState s = field(L"Plate 10x200");
    s.focused = true;
    // The indices cover the start of the text, the middle of a word, the position after the space,
    // and the end.
    for (int index : {0, 3, 6, 12}) {
        s.caret = index;
        const Rect caret = paint::editCaretRect(kEdit, s, index);
        const Canvas c = paintedEdit(s);
        EXPECT_EQ(c.pixel(caret.left, caret.top + 6), kBlack) << index;
        EXPECT_EQ(caret.width(), 1);
        // A click exactly on the caret must give the same index again, or the caret would jump
        // when the user clicks where it already stands.
        EXPECT_EQ(paint::editCharIndexAt(kEdit, s, {caret.left, caret.top + 3}), index);
    }
}

TEST(Edit, scrolledTextStartsAtItsFirstShownCharacter) {
    paint::EditState s = field(L"A long text that does not fit in the field at all");
    const int before = boxOf(paintedEdit(s), kBlack).left;
    // Index 7 is the "t" of "text", so the characters from 0 to 6 are scrolled out at the left.
    s.firstChar = 7;
    const Rect clip = paint::editTextRect(kEdit, s);
    EXPECT_EQ(paint::editCaretRect(kEdit, s, 7).left, clip.left);
    // Positions before the first shown character are held at the left edge instead of lying
    // outside the field.
    EXPECT_EQ(paint::editCaretRect(kEdit, s, 0).left, clip.left) << "hidden positions stay at the edge";
    EXPECT_GE(boxOf(paintedEdit(s), kBlack).left, 2) << "clipped to the field";
    EXPECT_EQ(paint::editCharIndexAt(kEdit, s, {clip.left + 1, 8}), 7);
    EXPECT_LE(before, clip.left + 1);
    // The first character that brings the end to the right edge shows it.
    const int end = static_cast<int>(s.text.size());
    // This looks for the smallest first character with which the end still fits. The check with
    // one less proves that it is the smallest, and the check against 0 makes sure there is a
    // smaller one to try.
    s.firstChar = paint::editFirstCharShowing(kEdit, s, end);
    EXPECT_GT(s.firstChar, 0);
    EXPECT_LE(paint::editCaretRect(kEdit, s, end).left, clip.right);
    s.firstChar -= 1;
    EXPECT_GT(paint::editCaretRect(kEdit, s, end).left, clip.right) << "no earlier character shows it";
    EXPECT_EQ(paint::editFirstCharShowing(kEdit, s, 3), 0) << "a short start fits from the first character";
}

TEST(Edit, multiLineFieldsShowTheirLinesFromTheFirstVisible) {
    paint::EditState s = field(L"first\r\nsecond\r\nthird\r\nfourth");
    s.multiLine = true;
    const Rect rect{0, 0, 100, 60};
    const std::vector<paint::TextLine> lines = paint::editLines(rect, s);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(paint::editCaretRect(rect, s, lines[1].start).top,
              paint::editTextRect(rect, s).top + 13);
    // The point is 13 + 6 pixels below the top of the text, in the middle of the second 13-pixel
    // line.
    EXPECT_EQ(paint::editCharIndexAt(rect, s, {4, paint::editTextRect(rect, s).top + 13 + 6}),
              lines[1].start);
    s.firstLine = 2;
    // With firstLine at 2 the top row shows the third line, so a click there must count the two
    // hidden lines.
    EXPECT_EQ(paint::editCharIndexAt(rect, s, {4, paint::editTextRect(rect, s).top + 2}),
              lines[2].start);
    // 60 - 4 - 1 = 55, and 55 / 13 gives 4 whole lines. A line that is partly visible does not
    // count.
    EXPECT_EQ(paint::editVisibleLines(rect, s), (60 - 4 - 1) / 13);
    // This text has no line breaks, so more than two lines can come from wrapping alone.
    s.text = L"many words wrap inside a narrow multi line field";
    EXPECT_GT(paint::editLines(rect, s).size(), 2u);
}

TEST(ComboBox, arrowButtonAtTheRightInsideTheEdge) {
    paint::ComboBoxState s;
    s.text = L"HEA 200";
    const Rect field{0, 0, 120, paint::comboFieldHeight(s.font)};
    EXPECT_EQ(field.height(), 21);
    const Rect arrow = paint::comboArrowRect(field, s);
    // The edge takes 2 pixels, so the arrow ends at 120 - 2 = 118 and starts 16 pixels before
    // that, at 102.
    EXPECT_EQ(arrow, (Rect{102, 2, 118, 19}));
    Canvas c(120, 21);
    paint::paintComboBox(c, field, s);
    // The search is split at x = 100, so the black of the arrow and the black of the text can be
    // checked against their own rectangles.
    EXPECT_TRUE(arrow.containsRect(boxOf(c, kBlack, {100, 0, 120, 21})));
    EXPECT_EQ(c.pixel(arrow.left, arrow.top), sys(SysColor::BtnHighlight));
    EXPECT_TRUE(paint::comboTextRect(field, s).containsRect(boxOf(c, kBlack, {0, 0, 100, 21})));
}

TEST(ComboBox, focusedListKindHighlightsItsSelection) {
    paint::ComboBoxState s;
    s.text = L"HEA 200";
    s.focused = true;
    const Rect field{0, 0, 120, 21};
    Canvas c(120, 21);
    paint::paintComboBox(c, field, s);
    EXPECT_GT(count(c, sys(SysColor::Highlight)), 100);
    EXPECT_GT(count(c, sys(SysColor::HighlightText), paint::comboTextRect(field, s)), 5);
    // The list opens directly below the field and shows at most 8 rows. For 20 items the height is
    // 8 * 13 + 2 = 106, for 3 items 3 * 13 + 2 = 41.
    EXPECT_EQ(paint::comboDroppedRect(field, 20, 13), (Rect{0, 21, 120, 21 + 8 * 13 + 2}));
    EXPECT_EQ(paint::comboDroppedRect(field, 3, 13).height(), 3 * 13 + 2);
}

paint::ListBoxState fiveItems() {
    paint::ListBoxState s;
    s.items = {L"IPE", L"HEA", L"HEB", L"UNP", L"L"};
    return s;
}

TEST(ListBox, itemsSitOnRowsThatHitTestingFinds) {
    paint::ListBoxState s = fiveItems();
    s.selected = {2};
    const Rect rect{0, 0, 80, 100};
    EXPECT_FALSE(paint::listBoxHasScrollBar(rect, s));
    const Rect row = paint::listBoxItemRect(rect, s, 2);
    // Row 2 starts after the 2-pixel edge and two rows of 13: 2 + 26 = 28.
    EXPECT_EQ(row, (Rect{2, 2 + 26, 78, 2 + 39}));
    EXPECT_EQ(paint::listBoxItemAt(rect, s, row.center()), 2);
    // Five rows end at 2 + 5 * 13 = 67, so y = 95 is inside the box but on no item.
    EXPECT_EQ(paint::listBoxItemAt(rect, s, {40, 95}), -1) << "below the last item";
    Canvas c(80, 100);
    paint::paintListBox(c, rect, s);
    // Equal boxes mean that the highlight spans the full row and does not spill into its
    // neighbours.
    EXPECT_EQ(boxOf(c, sys(SysColor::Highlight)), row);
}

TEST(ListBox, scrollBarAppearsWhenTheItemsDoNotFit) {
    paint::ListBoxState s = fiveItems();
    s.topIndex = 2;
    // A height of 44 leaves 40 inside the edge. That holds 3 whole rows of 13, too few for five
    // items.
    const Rect rect{0, 0, 80, 44};
    ASSERT_TRUE(paint::listBoxHasScrollBar(rect, s));
    EXPECT_EQ(paint::listBoxScrollBarRect(rect, s), (Rect{62, 2, 78, 42}));
    EXPECT_EQ(paint::listBoxItemsRect(rect, s).right, 62);
    EXPECT_EQ(paint::listBoxVisibleCount(rect, s), 3);
    // The first visible row belongs to topIndex, not to item 0.
    EXPECT_EQ(paint::listBoxItemAt(rect, s, {10, 4}), 2);
    const paint::ScrollBarState bar = paint::listBoxScrollBar(rect, s);
    // The bar's max is the last index, not the number of items. With a page of 3 the last position
    // is 4 - 3 + 1 = 2, where this list already stands.
    EXPECT_EQ(bar.max, 4);
    EXPECT_EQ(bar.page, 3);
    EXPECT_EQ(bar.pos, 2);
}

TEST(ListBox, focusRectangleOnTheCaretItem) {
    paint::ListBoxState s = fiveItems();
    s.caret = 1;
    s.focused = true;
    const Rect rect{0, 0, 80, 100};
    Canvas c(80, 100);
    paint::paintListBox(c, rect, s);
    // The search is limited to the caret item's row, and its topmost black pixel must be the upper
    // line of the focus rectangle.
    EXPECT_EQ(boxOf(c, Color::rgb(0, 0, 0), paint::listBoxItemRect(rect, s, 1)).top,
              paint::listBoxItemRect(rect, s, 1).top);
}

// The range 0 to 99 has 100 units and a page covers 10 of them, so the last position is 99 - 10 +
// 1 = 90.
paint::ScrollBarState bar(int pos) {
    paint::ScrollBarState s;
    s.max = 99;
    s.page = 10;
    s.pos = pos;
    return s;
}

const Rect kBar{0, 0, 16, 200};

TEST(ScrollBar, partsTileTheBar) {
    const paint::ScrollBarGeometry g = paint::scrollBarGeometry(kBar, bar(0));
    EXPECT_EQ(g.lineUp, (Rect{0, 0, 16, 16}));
    EXPECT_EQ(g.lineDown, (Rect{0, 184, 16, 200}));
    EXPECT_EQ(g.thumb.top, 16);
    // The track between the arrows is 184 - 16 = 168 pixels long. The thumb takes the page's share
    // of it, 16.8 cut down to 16.
    EXPECT_EQ(g.thumb.height(), 168 * 10 / 100);
    // At position 0 the thumb touches the upper arrow, which leaves no track above it.
    EXPECT_TRUE(g.pageUp.isEmpty());
    EXPECT_EQ(g.pageDown, (Rect{0, g.thumb.bottom, 16, 184}));
    const paint::ScrollBarGeometry end = paint::scrollBarGeometry(kBar, bar(90));
    // At the last position the thumb must touch the lower arrow exactly, with no gap left by
    // rounding.
    EXPECT_EQ(end.thumb.bottom, 184);
}

TEST(ScrollBar, hitTestingFindsEachPart) {
    using P = paint::ScrollBarPart;
    // Position 45 is half of 90, which leaves track on both sides of the thumb to hit.
    const paint::ScrollBarState s = bar(45);
    const paint::ScrollBarGeometry g = paint::scrollBarGeometry(kBar, s);
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, {8, 4}), P::LineUp);
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, {8, 196}), P::LineDown);
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, g.thumb.center()), P::Thumb);
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, {8, g.thumb.top - 1}), P::PageUp);
    // The thumb's bottom is exclusive, so that row already belongs to the track below.
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, {8, g.thumb.bottom}), P::PageDown);
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, {20, 100}), P::None);
}

TEST(ScrollBar, draggingTheThumbGivesBackItsPosition) {
    // The thumb can travel 168 - 16 = 152 pixels for 90 steps, so each position can have a pixel
    // of its own. On a much shorter bar several positions would share one, and this round trip
    // could not hold.
    for (int pos = 0; pos <= 90; ++pos) {
        const paint::ScrollBarGeometry g = paint::scrollBarGeometry(kBar, bar(pos));
        EXPECT_EQ(paint::scrollBarPosAt(kBar, bar(pos), g.thumb.top), pos) << pos;
    }
    // Dragging beyond either end stops at the first or last position.
    EXPECT_EQ(paint::scrollBarPosAt(kBar, bar(0), -50), 0);
    EXPECT_EQ(paint::scrollBarPosAt(kBar, bar(0), 500), 90);
}

TEST(ScrollBar, aBarThatCannotScrollHasNoThumbAndGreyArrows) {
    paint::ScrollBarState s = bar(0);
    // A page of 100 covers the whole range from 0 to 99, so nothing is left to scroll.
    s.page = 100;
    EXPECT_FALSE(paint::scrollBarCanScroll(s));
    EXPECT_TRUE(paint::scrollBarGeometry(kBar, s).thumb.isEmpty());
    // Without a thumb the track has no part above or below it, so a click there does nothing.
    EXPECT_EQ(paint::scrollBarHitTest(kBar, s, {8, 100}), paint::ScrollBarPart::None);
    Canvas c(16, 200);
    paint::paintScrollBar(c, kBar, s);
    EXPECT_EQ(count(c, kBlack), 0) << "arrows embossed";
    EXPECT_GT(count(c, sys(SysColor::BtnShadow), {0, 0, 16, 16}), 6);
}

TEST(ScrollBar, horizontalBarRunsLeftToRight) {
    paint::ScrollBarState s = bar(0);
    s.orientation = paint::Orientation::Horizontal;
    const Rect rect{0, 0, 200, 16};
    const paint::ScrollBarGeometry g = paint::scrollBarGeometry(rect, s);
    // lineUp stands for the arrow at the start of the range, which is the left one on a horizontal
    // bar.
    EXPECT_EQ(g.lineUp, (Rect{0, 0, 16, 16}));
    EXPECT_EQ(g.lineDown, (Rect{184, 0, 200, 16}));
    EXPECT_EQ(g.thumb.left, 16);
    EXPECT_EQ(g.thumb.height(), 16);
}

TEST(ListView, thumbnailsLayOutInCellsThatHitTestingFinds) {
    paint::Bitmap thumb = paint::Bitmap::color(64, 48, Color::rgb(0, 120, 0));
    paint::ListViewState s;
    s.imageSize = {64, 48};
    for (const wchar_t* label : {L"Plate1", L"Plate2", L"Cleat", L"Brace", L"Splice"})
        s.items.push_back({label, &thumb});
    s.selected = 1;
    s.focused = true;
    const Rect rect{0, 0, 250, 300};
    EXPECT_FALSE(paint::listViewHasScrollBar(rect, s));
    EXPECT_EQ(paint::listViewColumns(rect, s), 3);
    // With three columns, item 4 is the middle one in the second row, so the hit test must use
    // both row and column.
    const Rect image = paint::listViewImageRect(rect, s, 4);
    EXPECT_EQ(paint::listViewItemAt(rect, s, image.center()), 4);
    EXPECT_EQ(paint::listViewItemAt(rect, s, paint::listViewLabelRect(rect, s, 2).center()), 2);
    // x = 248 falls on the 2-pixel edge at the right, outside the cells.
    EXPECT_EQ(paint::listViewItemAt(rect, s, {248, 150}), -1);
    Canvas c(250, 300);
    paint::paintListView(c, rect, s);
    // The highlight of a selected item stays on its label and does not cover the cell.
    EXPECT_TRUE(paint::listViewLabelRect(rect, s, 1).containsRect(boxOf(c, sys(SysColor::Highlight))));
    EXPECT_EQ(c.pixel(paint::listViewImageRect(rect, s, 0).center().x,
                      paint::listViewImageRect(rect, s, 0).center().y),
              Color::rgb(0, 120, 0));
    EXPECT_NE(c.pixel(image.center().x, image.center().y), kBlack);
}

TEST(ListView, scrollsWhenTheRowsDoNotFit) {
    paint::ListViewState s;
    s.imageSize = {64, 48};
    // These items have no picture, so the layout must depend on imageSize alone.
    s.items.assign(12, paint::ListViewItem{L"Macro", nullptr});
    const Rect rect{0, 0, 250, 150};
    ASSERT_TRUE(paint::listViewHasScrollBar(rect, s));
    EXPECT_EQ(paint::listViewScrollBarRect(rect, s).left, 250 - 2 - 16);
    const int columns = paint::listViewColumns(rect, s);
    const int cell = paint::listViewCellSize(s).height;
    // Rows are rounded up so that a partly filled last row still counts. With 3 columns, (12 + 2)
    // / 3 gives 4 rows.
    EXPECT_EQ(paint::listViewContentHeight(rect, s), (12 + columns - 1) / columns * cell);
    // scrollY is in pixels. One cell height moves the first row out, and the item with index
    // columns, the first of the second row, takes its place at the top.
    s.scrollY = cell;
    EXPECT_EQ(paint::listViewItemAt(rect, s, paint::listViewImageRect(rect, s, columns).center()),
              columns);
    // The top is 2 pixels of edge plus 2 pixels of space inside the cell, the same as for an
    // unscrolled first row.
    EXPECT_EQ(paint::listViewImageRect(rect, s, columns).top, 2 + 2);
}

} // namespace
} // namespace painttest
