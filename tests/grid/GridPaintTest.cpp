// What the grid window paints, checked pixel by pixel on a snapshot of its
// dialog: cells, headers, spans, check boxes with their pictures, combo and
// button cells, locked cells, the selection and the active cell.

#include "GridFixture.h"

#include "platform/grid/SpreadApi.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/Snapshot.h"

#include <fstream>
#include <iterator>

using namespace grid;

namespace {

using base::Color;

// Binary mode keeps each byte as stored. A file that cannot be opened gives an empty vector,
// because the stream iterator then equals the end iterator at once.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

class GridPaintTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        for (int number : {8134, 8136}) {
            const std::string name = "bitmaps/" + std::to_string(number) + ".bitmap";
            pictures.push_back(readFile(std::string(QVX_SOURCE_DIR) + "/resources/" + name));
            // The bytes stay in the fixture until the test ends; growing the outer vector moves
            // the inner ones, so their buffers keep their addresses. An empty result from addFile
            // counts as success.
            ASSERT_TRUE(resources->addFile(name, pictures.back()).empty());
        }
    }

    // The snapshot and the grid's client origin in it.
    paint::Canvas snapshot() {
        runQueued();
        paint::Canvas c = ui::renderWindow(dialog);
        // The rendering starts at the dialog's top left corner, so the grid's client origin is
        // taken relative to it: a client area at screen (110, 140) in a dialog at (100, 100) gives
        // (10, 40).
        origin = grid().clientToScreen(ui::Point{0, 0}) - dialog.screenRect().topLeft();
        return c;
    }
    // Takes grid client coordinates, as cellRect gives them. It needs the origin that snapshot()
    // sets, so a snapshot has to come first.
    Color at(const paint::Canvas& c, ui::Point client) const { return c.pixel(origin.x + client.x, origin.y + client.y); }
    // Pixels of a cell (inside its grid lines) that are not the colour given.
    int pixelsOtherThan(const paint::Canvas& c, int col, int row, Color color) {
        // The last pixel column and row of a cell's rectangle hold its grid lines and are left
        // out: a rectangle from 10 to 30 is read from 10 to 28.
        base::Rect r = grid().cellRect(col, row);
        int n = 0;
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                n += at(c, {x, y}) != color;
        return n;
    }

    std::vector<std::vector<unsigned char>> pictures;
    ui::Point origin;
};

namespace {

const Color kFace = paint::sysColor(paint::SysColor::BtnFace);
const Color kWhite = Color::rgb(255, 255, 255);
const Color kBlack = Color::rgb(0, 0, 0);
const Color kGridLine = Color::rgb(192, 192, 192);

} // namespace

TEST_F(GridPaintTest, HeadersAreRaisedButtonFaceWithLettersAndNumbers) {
    paint::Canvas c = snapshot();
    for (CellRef header : {CellRef{1, 0}, CellRef{0, 1}, CellRef{0, 0}}) {
        base::Rect r = grid().cellRect(header.col, header.row);
        EXPECT_EQ(at(c, {r.left + 3, r.top + 3}), kFace) << header.col << "," << header.row;
        EXPECT_EQ(at(c, {r.left, r.top}), kWhite) << "the raised edge's light side";
    }
    EXPECT_GT(pixelsOtherThan(c, 1, 0, kFace), 20) << "the letter A";
    EXPECT_GT(pixelsOtherThan(c, 0, 1, kFace), 10) << "the number 1";
    base::Rect corner = grid().cellRect(0, 0);
    // Two pixels on each side leave out the raised edge. ASSERT ends the test at the first wrong
    // pixel instead of reporting hundreds.
    for (int y = corner.top + 2; y < corner.bottom - 2; ++y)
        for (int x = corner.left + 2; x < corner.right - 2; ++x)
            ASSERT_EQ(at(c, {x, y}), kFace) << "the corner shows no text";
}

TEST_F(GridPaintTest, CellsShowTheirTextOnWhiteInsideGreyGridLines) {
    ASSERT_TRUE(SSSetData(handle(), 1, 1, L"Text"));
    paint::Canvas c = snapshot();
    EXPECT_EQ(pixelsOtherThan(c, 2, 1, kWhite), 0) << "an empty cell";
    EXPECT_GT(pixelsOtherThan(c, 1, 1, kWhite), 30) << "a cell with text";
    base::Rect r = grid().cellRect(2, 4);
    EXPECT_EQ(at(c, {r.right - 1, r.center().y}), kGridLine);
    EXPECT_EQ(at(c, {r.center().x, r.bottom - 1}), kGridLine);
    ASSERT_TRUE(SSSetGridLines(handle(), 0, -1));
    c = snapshot();
    EXPECT_EQ(at(c, {r.right - 1, r.center().y}), kWhite) << "setting C style 0: no lines";
}

TEST_F(GridPaintTest, ASpanPaintsAsOneCellWithoutInnerLines) {
    ASSERT_TRUE(SSSetData(handle(), 2, 2, L"Span"));
    ASSERT_TRUE(SSAddCellSpan(handle(), 2, 2, 2, 2));
    paint::Canvas c = snapshot();
    base::Rect span = grid().cellRect(3, 3);
    EXPECT_EQ(span, grid().cellRect(2, 2)) << "every cell of a span has the span's rectangle";
    // Columns 2 and 3 share one rectangle inside the span, so the line between them is found in
    // row 5, below the span.
    const int between = grid().cellRect(2, 5).right - 1;
    EXPECT_EQ(at(c, {between, grid().cellRect(2, 5).center().y}), kGridLine) << "outside the span";
    // Row 1's bottom is row 2's top, and row 4 lends its height for row 2, which has no rectangle
    // of its own here. With a bottom of 40 and a height of 20 the line would be at 59.
    const int rowLine = grid().cellRect(2, 1).bottom + grid().cellRect(2, 4).height() - 1;
    EXPECT_EQ(at(c, {between, span.top + 2}), kWhite) << "no column line inside";
    EXPECT_EQ(at(c, {span.left + 2, rowLine}), kWhite) << "no row line inside";
    EXPECT_EQ(at(c, {span.right - 1, span.center().y}), kGridLine) << "the span's own edge";
}

TEST_F(GridPaintTest, CheckBoxCellsShowTheirStateWithTheGlyphOrThePictures) {
    SS_CELLTYPE glyph, pictured;
    ASSERT_TRUE(SSSetTypeCheckBox(handle(), &glyph, 0x300, L"", {}));
    ASSERT_TRUE(SSSetTypeCheckBox(handle(), &pictured, 0x300, L"", {Picture{8136, 6}, Picture{8134, 6}}));
    // Both types cover rows 1 and 2, but only row 1 gets the value 1, so each column holds a
    // ticked box above an empty one to compare.
    ASSERT_TRUE(SSSetCellTypeRange(handle(), 1, 1, 1, 2, &glyph));
    ASSERT_TRUE(SSSetCellTypeRange(handle(), 2, 1, 2, 2, &pictured));
    ASSERT_TRUE(SSSetValue(handle(), 1, 1, L"1"));
    ASSERT_TRUE(SSSetValue(handle(), 2, 1, L"1"));
    paint::Canvas c = snapshot();
    // Black pixels: the tick (and the glyph's dark inner edge).
    auto blackPixels = [&](int col, int row) {
        base::Rect r = grid().cellRect(col, row);
        int n = 0;
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                n += at(c, {x, y}) == kBlack;
        return n;
    };
    // Taking off the empty box's black pixels cancels the dark edge both states share, and what
    // remains is the tick itself.
    EXPECT_GE(blackPixels(1, 1) - blackPixels(1, 2), 15) << "the standard tick";
    EXPECT_GE(blackPixels(2, 1) - blackPixels(2, 2), 15) << "the ticked picture";
    // The pictures are the module's bitmaps: the empty box's grey frame.
    base::Rect r = grid().cellRect(2, 2);
    // The grid line's pixel and a 2-pixel margin on each side come off the width, and the 13-pixel
    // picture is centred in the rest: a width of 65 gives 47 / 2 + 2 = 25 from the left. The
    // vertical sum has no margin: a height of 21 gives 7 / 2 = 3.
    const int left = r.left + (r.width() - 1 - 4 - 13) / 2 + 2;
    const int top = r.top + (r.height() - 1 - 13) / 2;
    EXPECT_EQ(at(c, {left, top}), Color::rgb(128, 128, 128));
    // Centred (style 0x300): the glyph keeps away from both edges.
    EXPECT_EQ(at(c, {r.left + 3, r.center().y}), kWhite);
    EXPECT_EQ(at(c, {r.right - 4, r.center().y}), kWhite);
}

TEST_F(GridPaintTest, ComboAndButtonCellsShowTheirControls) {
    SS_CELLTYPE combo, button;
    ASSERT_TRUE(SSSetTypeComboBox(handle(), &combo, 0, L"Red\tGreen"));
    ASSERT_TRUE(SSSetTypeButton(handle(), &button, 0, L"Go", 1));
    ASSERT_TRUE(SSSetCellType(handle(), 1, 2, &combo));
    // The value is the zero-based position in the tab-separated list, so 1 picks Green.
    ASSERT_TRUE(SSSetValue(handle(), 1, 2, L"1"));
    ASSERT_TRUE(SSSetCellType(handle(), 2, 2, &button));
    paint::Canvas c = snapshot();
    base::Rect cell = grid().cellRect(1, 2);
    EXPECT_EQ(at(c, {cell.right - 4, cell.top + 2}), kFace) << "the drop button";
    int arrow = 0;
    for (int y = cell.top; y < cell.bottom - 1; ++y)
        for (int x = cell.right - 17; x < cell.right - 1; ++x)
            arrow += at(c, {x, y}) == kBlack;
    EXPECT_GE(arrow, 12) << "its arrow";
    // The drop button, 16 pixels wide, is taken off as if none of it were white; at a height of 20
    // that is 16 * 19 = 304. White pixels in the button only make the check stricter.
    EXPECT_GT(pixelsOtherThan(c, 1, 2, kWhite) - 16 * (cell.height() - 1), 20) << "the item text Green";
    base::Rect b = grid().cellRect(2, 2);
    EXPECT_EQ(at(c, {b.left + 4, b.top + 3}), kFace) << "a button face";
    EXPECT_GT(pixelsOtherThan(c, 2, 2, kFace), 30) << "edges and caption";
}

TEST_F(GridPaintTest, LockedCellsTakeTheSecondColourOfPairB) {
    ASSERT_TRUE(SSSetLock(handle(), 3, 3, true));
    paint::Canvas c = snapshot();
    EXPECT_EQ(at(c, grid().cellRect(3, 3).center()), kWhite) << "white until a colour is set";
    // 0xE6 is 230 in all three bytes, so the expected colour is the same in either byte order. The
    // unlocked cell below stays white although the pair has a first colour too.
    ASSERT_TRUE(SSSetColorPairB(handle(), 0x8000000F, 0xE6E6E6));
    c = snapshot();
    EXPECT_EQ(at(c, grid().cellRect(3, 3).center()), Color::rgb(230, 230, 230));
    EXPECT_EQ(at(c, grid().cellRect(3, 4).center()), kWhite);
}

TEST_F(GridPaintTest, TheSelectedBlockTakesTheSelectionColours) {
    // A COLORREF holds red in its lowest byte: this is red 10, green 36, blue 106.
    const Color selection = Color::fromColorRef(0x6A240A);
    dragCells(1, 2, 2, 3);
    grid().setFocus();
    paint::Canvas c = snapshot();
    for (CellRef cell : {CellRef{1, 2}, CellRef{2, 3}})
        EXPECT_EQ(at(c, grid().cellRect(cell.col, cell.row).center()), selection) << cell.col << "," << cell.row;
    EXPECT_EQ(at(c, grid().cellRect(3, 3).center()), kWhite);
    ASSERT_TRUE(SSSetSelColor(handle(), 0x00FF00, 0x000000));
    c = snapshot();
    EXPECT_EQ(at(c, grid().cellRect(2, 3).center()), Color::rgb(0, 255, 0));
    // Without the focus the block shows only while option 13 is on.
    dialog.gotoControl(dialog.item(50));
    c = snapshot();
    EXPECT_EQ(at(c, grid().cellRect(2, 3).center()), kWhite);
    ASSERT_TRUE(SSSetBool(handle(), kOptHighlightSelection, true));
    c = snapshot();
    EXPECT_EQ(at(c, grid().cellRect(2, 3).center()), Color::rgb(0, 255, 0));
}

TEST_F(GridPaintTest, TheActiveCellIsFramedBlackWithTheFocusAndGreyWithout) {
    ASSERT_TRUE(SSSetBool(handle(), kOptFocusFrame, true));
    clickCell(3, 4);
    paint::Canvas c = snapshot();
    base::Rect r = grid().cellRect(3, 4);
    EXPECT_EQ(at(c, {r.left, r.center().y}), kBlack);
    // The frame takes the cell's bottom pixel row, where the grid line is otherwise drawn.
    EXPECT_EQ(at(c, {r.center().x, r.bottom - 1}), kBlack);
    dialog.gotoControl(dialog.item(50));
    c = snapshot();
    EXPECT_EQ(at(c, {r.left, r.center().y}), paint::sysColor(paint::SysColor::BtnShadow));
    ASSERT_TRUE(SSSetBool(handle(), kOptFocusFrame, false));
    c = snapshot();
    EXPECT_EQ(at(c, {r.left, r.center().y}), kWhite);
}

TEST_F(GridPaintTest, ScrolledFarDownTheViewShowsTheLastRowsOnly) {
    ASSERT_TRUE(SSSetMaxRows(handle(), 1000000));
    ASSERT_TRUE(SSSetData(handle(), 1, 1000000, L"last"));
    ASSERT_TRUE(SSShowCell(handle(), 1, 1000000));
    paint::Canvas c = snapshot();
    EXPECT_GT(pixelsOtherThan(c, 1, 1000000, kWhite), 20);
    // A cell scrolled out of view has an empty rectangle, so the pixel count above could not have
    // passed unless the last row was in view.
    EXPECT_TRUE(grid().cellRect(1, 1).isEmpty());
    // Column 0 is the row header, whose number comes from the row itself, as the test stored
    // nothing there.
    EXPECT_EQ(grid().shownText(0, 999999), L"999999");
}
