// Qvx_Spread: creation over a placeholder, counts that keep the format of
// the last line, fitting, typed columns and rows, cell types, selection.

#include "SpreadFixture.h"

#include "platform/base/Text.h"
#include "platform/grid/GridWindow.h"
#include "spreadsheet/SpreadFunctions.h"

namespace {

Qvx_StringArray texts(std::initializer_list<const wchar_t*> items) {
    Qvx_StringArray out;
    for (const wchar_t* t : items)
        out.append(t);
    return out;
}

TEST_F(SpreadTest, CreateOverTakesThePlaceholdersPlaceAndId) {
    RecordingDialog& d = openPlainDialog();
    // The rectangle is taken now because createOver() puts the grid in the placeholder's stead,
    // and the id leads to the grid's window from then on.
    const base::Rect placeholder = d.item(kPlaceholder)->windowRect();
    const auto& children = d.children();
    // The place is kept as an index, since the window at that place changes. `children` is a
    // reference to the dialog's own list, so the later search sees the grid in it.
    const auto tabPlace = std::find(children.begin(), children.end(), d.item(kPlaceholder)) - children.begin();
    Qvx_Spread g;
    EXPECT_FALSE(g.isAttached());
    // A grid without a window reports -1 rows, which tells it apart from an attached grid that is
    // still empty and reports 0.
    EXPECT_EQ(g.rowCount(), -1);
    EXPECT_FALSE(g.setRowCount(3));
    g.createOver(&d, kPlaceholder, /*exactRect=*/true);
    ASSERT_TRUE(g.isAttached());
    grid::GridWindow* w = grid::gridWindowOf(g.handle());
    ASSERT_EQ(d.item(kPlaceholder), w);
    EXPECT_EQ(w->className(), L"fpUSpread70");
    EXPECT_TRUE(w->isVisible());
    // Exactly where the placeholder was, and in its place in the tab order.
    EXPECT_EQ(w->windowRect(), placeholder);
    EXPECT_EQ(std::find(children.begin(), children.end(), w) - children.begin(), tabPlace);
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_EQ(g.columnCount(), 0);
    // Starting from -1 shows that the zeros below were written by the call: after creation, none
    // of the three actions has a key.
    int key = -1, mods = -1;
    for (int action : {0, 1, 2}) {
        ASSERT_TRUE(g.getActionKey(action, key, mods));
        EXPECT_EQ(key, 0) << action;
    }
    int appearance = 0;
    g.getAppearance(appearance);
    EXPECT_EQ(appearance, 1);
    // Without exactRect the rectangle relative to the dialog's window
    // rectangle moves by (-5, -20).
    const base::Point client = d.clientOrigin();
    // A second dialog is needed because the first one's placeholder is used up. Its own
    // placeholder is expected at the same screen position, so the numbers taken from the first
    // dialog serve for both.
    RecordingDialog& second = openPlainDialog();
    Qvx_Spread moved;
    moved.createOver(&second, kPlaceholder, /*exactRect=*/false);
    ASSERT_TRUE(moved.isAttached());
    // As an example, a client origin of (8, 30) would shift the grid by (3, 10) from where the
    // placeholder was.
    EXPECT_EQ(moved.window()->windowRect(), placeholder.offset(client.x - 5, client.y - 20));
    // Nothing happens without the item.
    Qvx_Spread none;
    none.createOver(&second, 4711, true);
    EXPECT_FALSE(none.isAttached());
}

// A grid keeps the window it has; once its window went with its dialog, it
// takes the next dialog's placeholder.
TEST_F(SpreadTest, CreateOverNeedsAGridWithoutWindow) {
    Qvx_Spread& g = openGrid(2, 2);
    // Moving the dialog out of the fixture keeps it, and the grid's window in it, alive while
    // openPlainDialog() puts a new one in its place.
    std::unique_ptr<RecordingDialog> first = std::move(dialog);
    RecordingDialog& other = openPlainDialog();
    ui::Window* placeholder = other.item(kPlaceholder);
    // The grid already has a window, so this call must do nothing: the other dialog keeps its
    // placeholder, and the grid stays a child of the first dialog with its two columns.
    g.createOver(&other, kPlaceholder, /*exactRect=*/true);
    EXPECT_EQ(other.item(kPlaceholder), placeholder);
    EXPECT_EQ(placeholder->className(), L"Static");
    ASSERT_TRUE(g.isAttached());
    EXPECT_EQ(g.window()->parent(), first.get());
    EXPECT_EQ(g.columnCount(), 2);
    first->destroy();
    EXPECT_FALSE(g.isAttached());
    RecordingDialog& third = openPlainDialog();
    g.createOver(&third, kPlaceholder, /*exactRect=*/true);
    ASSERT_TRUE(g.isAttached());
    EXPECT_EQ(third.item(kPlaceholder), g.window());
    // The new window starts empty. Nothing of the old one's two columns is carried over.
    EXPECT_EQ(g.columnCount(), 0);
}

// One run of the style test: the style applied first, the style under test, and what must hold
// afterwards for options 13 (highlight) and 10 (hScroll) and for the action of Enter.
struct StyleCase {
    int before; // the style the grid had
    int style;
    bool highlight;
    bool hScroll;
    int enterAction;
};

TEST_F(SpreadTest, StandardStylesSetTheListOrEditLook) {
    // Another style leaves the highlight, the scroll bar and Enter as they were.
    for (const StyleCase& c : {StyleCase{1, 0, false, true, 5}, StyleCase{0, 1, true, false, 0},
                               StyleCase{1, 2, true, false, 0}}) {
        Qvx_Spread& g = openGrid(2, 2);
        // Styles 0 and 1 are each tested on top of the other, so every value in the case has to be
        // switched over. Style 2 comes after 1 and must show the values of 1, because it leaves
        // these three alone.
        ASSERT_TRUE(g.applyStandardStyle(c.before));
        ASSERT_TRUE(g.applyStandardStyle(c.style));
        EXPECT_EQ(g.getBool(13), c.highlight);
        EXPECT_EQ(g.getBool(10), c.hScroll);
        int action = -1;
        g.getEditEnterAction(action);
        EXPECT_EQ(action, c.enterAction);
        // These options come out the same for all three styles, unlike 10 and 13, which depend on
        // the case.
        for (int on : {3, 4, 8, 11, 18, 21, 22, 32, 34})
            EXPECT_TRUE(g.getBool(on)) << on;
        for (int off : {7, 12, 26})
            EXPECT_FALSE(g.getBool(off)) << off;
        std::uint32_t back = 0, fore = 0;
        g.getSelColor(back, fore);
        EXPECT_EQ(back, 0x6A240Au);
        EXPECT_EQ(fore, 0xFFFFFFu);
        g.getColorPairB(back, fore);
        EXPECT_EQ(back, 0xE6E6E6u);
        int lines = 0, colour = 0;
        g.getGridLines(lines, colour);
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(colour, -1);
    }
}

TEST_F(SpreadTest, GrowingKeepsTheLastRowsFormatAndShrinkingOnlyShrinks) {
    Qvx_Spread& g = openGrid(3, 2);
    grid::Font font;
    ASSERT_TRUE(g.getFont(0, 1, font));
    EXPECT_EQ(font.weight, 700); // row headers bold
    ASSERT_TRUE(g.getFont(1, 0, font));
    EXPECT_EQ(font.weight, 700); // column headers bold
    ASSERT_TRUE(g.getFont(2, 2, font));
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.face, L"Tahoma");
    EXPECT_EQ(font.height, 15);
    g.setCheckColumn(2, false, false);
    g.setData(1, 2, L"last");
    // Rows 3 and 4 are both made from row 2, with its text, its cell types and the bold font of
    // its header.
    ASSERT_TRUE(g.setRowCount(4));
    int type = 0;
    g.getCellType(2, 4, type);
    EXPECT_EQ(type, 12); // the check type of the last row went on
    EXPECT_EQ(cell(1, 4), L"last");
    ASSERT_TRUE(g.getFont(0, 4, font));
    EXPECT_EQ(font.weight, 700);
    // A smaller or equal count only shrinks.
    g.setData(1, 2, L"changed");
    ASSERT_TRUE(g.setRowCount(2));
    // A count equal to the present one must not copy anything either, so "changed" has to survive
    // both calls.
    ASSERT_TRUE(g.setRowCount(2));
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(cell(1, 2), L"changed");
    // Columns are copied only when asked.
    g.setData(3, 1, L"x");
    ASSERT_TRUE(g.setColumnCount(4, /*copyNew=*/false));
    // The new column is empty although column 3, the last one until now, has "x" in this row.
    EXPECT_EQ(cell(4, 1), L"");
    g.setData(4, 0, L"Fourth");
    g.setData(4, 2, L"y");
    // Here column 4 is the source, and its header text and bold header font are copied along with
    // the cells.
    ASSERT_TRUE(g.setColumnCount(5, /*copyNew=*/true));
    EXPECT_EQ(cell(5, 0), L"Fourth");
    EXPECT_EQ(cell(5, 2), L"y");
    ASSERT_TRUE(g.getFont(5, 0, font));
    EXPECT_EQ(font.weight, 700);
}

TEST_F(SpreadTest, ColumnsAndRowsAreWrittenWithinTheGridAndReadBackTyped) {
    Qvx_Spread& g = openGrid(3, 3);
    g.setData(1, 3, L"keep");
    EXPECT_TRUE(g.setColumnTexts(1, texts({L"a", L"b"}), false)); // shorter: row 3 untouched
    EXPECT_EQ(cell(1, 3), L"keep");
    EXPECT_TRUE(g.setColumnTexts(2, texts({L"1", L"2", L"3", L"4"}), true)); // longer: stops at the last row
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_FALSE(g.setColumnTexts(4, texts({L"x"}), false));
    AcArray<int> ints;
    ints.append(7);
    ints.append(-2);
    EXPECT_TRUE(g.setColumnInts(3, ints));
    // Only two numbers were given for three rows; as with texts, a shorter list fills the rows
    // from the top.
    EXPECT_EQ(cell(3, 2), L"-2");
    AcArray<double> doubles;
    doubles.append(2.5);
    EXPECT_TRUE(g.setColumnDoubles(3, doubles));
    // The number is stored with two decimals, so 2.5 reads as "2.50" even in mode 3, while
    // getCellDouble() gives back the number itself.
    EXPECT_EQ(cell(3, 1, 3), L"2.50");
    double x = 0;
    EXPECT_TRUE(g.getCellDouble(3, 1, x));
    EXPECT_DOUBLE_EQ(x, 2.5);
    // Only "1" reads as true.
    g.setColumnTexts(1, texts({L"1", L"true", L"0"}), false);
    Qvx_Array<bool> bools;
    ASSERT_TRUE(g.getColumnBools(1, bools));
    ASSERT_EQ(bools.length(), 3);
    EXPECT_TRUE(bools[0]);
    EXPECT_FALSE(bools[1]);
    EXPECT_FALSE(bools[2]);
    AcArray<int> read;
    g.setColumnTexts(1, texts({L"12abc", L"x", L"3"}), false);
    ASSERT_TRUE(g.getColumnInts(1, read));
    // Reading stops at the first character that is no digit, so "12abc" gives 12, and a text
    // without a number gives 0.
    EXPECT_EQ(read[0], 12);
    EXPECT_EQ(read[1], 0);
    // Combo indexes outside 0..rowCount() become 0.
    AcArray<int> indexes;
    for (int i : {2, -1, 9})
        indexes.append(i);
    // With three rows, 2 is within the limit, while -1 and 9 fall outside and are written as 0.
    // The limit is the number of rows, not the length of a combo list.
    EXPECT_TRUE(g.setColumnComboIndexes(2, indexes));
    Qvx_StringArray values;
    g.getColumnTexts(2, values);
    EXPECT_EQ(values, texts({L"2", L"0", L"0"}));
    // Headers and whole rows.
    EXPECT_TRUE(g.setColumnHeaders(texts({L"A", L"B", L"C", L"D"})));
    EXPECT_TRUE(g.setRowHeaders(texts({L"r1"})));
    Qvx_StringArray headers;
    g.getColumnHeaders(headers);
    // Four headers were given for three columns, and "D" is dropped without making the grid wider.
    EXPECT_EQ(headers, texts({L"A", L"B", L"C"}));
    EXPECT_EQ(cell(Qvx_Spread::kHeader, 1), L"r1");
    Qvx_Array<Qvx_StringArray> rows;
    ASSERT_TRUE(g.getAllRows(rows));
    ASSERT_EQ(rows.length(), 3);
    // The first row shows the last write to each column: the text from the integer check, the
    // combo index and the double.
    EXPECT_EQ(rows[0], texts({L"12abc", L"2", L"2.50"}));
    // `headers` still holds three texts here. A row outside the grid returns false and also
    // empties the list, so a caller cannot mistake old texts for the row's.
    EXPECT_FALSE(g.getRowTexts(4, headers));
    EXPECT_TRUE(headers.isEmpty());
}

TEST_F(SpreadTest, CheckComboAndButtonCells) {
    Qvx_Spread& g = openGrid(6, 3);
    EXPECT_FALSE(g.setColumnCombo(7, texts({L"x"}), false));
    EXPECT_TRUE(g.setColumnCombo(6, texts({L"red", L"green"}), false));
    EXPECT_TRUE(g.setData(6, 2, L"green"));
    // Mode 3 reads a combo cell as the index of its item, counted from 0, so "green" in {red,
    // green} is "1".
    EXPECT_EQ(cell(6, 2, 3), L"1");
    EXPECT_FALSE(g.setData(6, 3, L"blue")); // not an item of a fixed list
    EXPECT_TRUE(g.setCheckColumn(5, /*spanHeader=*/true, /*border=*/true));
    int type = 0, ac = 0, ar = 0, nc = 0, nr = 0;
    g.getCellType(5, 3, type);
    EXPECT_EQ(type, 12);
    // The header of check column 5 is joined with the one to its right. Asking at column 6
    // therefore gives 5 as the anchor and a width of two columns.
    EXPECT_TRUE(g.getCellSpan(6, 0, ac, ar, nc, nr));
    EXPECT_EQ(ac, 5);
    EXPECT_EQ(nc, 2);
    EXPECT_FALSE(g.setData(5, 1, L"yes")); // a check box takes "0" and "1" only
    // A click on a check cell ticks it, a second one clears it.
    clickCell(5, 1);
    runQueued();
    EXPECT_EQ(cell(5, 1, 3), L"1");
    clickCell(5, 1);
    runQueued();
    EXPECT_EQ(cell(5, 1, 3), L"0");
    Qvx_Array<bool> ticks;
    ticks.append(true);
    // Each text takes two columns, the check cell first: "first" goes to column 2 with its tick in
    // 1, and "second" to column 4 with its tick in 3. Only one tick is given, so the second check
    // cell stays empty.
    EXPECT_TRUE(g.setCheckPairsRow(texts({L"first", L"second"}), ticks, 3));
    EXPECT_EQ(cell(2, 3), L"first");
    EXPECT_EQ(cell(1, 3, 3), L"1");
    EXPECT_EQ(cell(4, 3), L"second");
    EXPECT_EQ(cell(3, 3), L"");
    g.setBool(grid::kOptChanged, false);
    EXPECT_TRUE(g.setButtonCell(4, 1, L"Go"));
    g.getCellType(4, 1, type);
    EXPECT_EQ(type, 4);
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
}

TEST_F(SpreadTest, ActiveCellSelectionAndFocus) {
    Qvx_Spread& g = openGrid(3, 3);
    int col = 0, row = 0;
    // activeCell() makes a cell active when there is none, whereas getActiveCell() below just
    // reads the position. The order matters: the second call shows that the first one really set
    // the cell.
    ASSERT_TRUE(g.activeCell(col, row)); // none yet: (1, 1) becomes active
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    ASSERT_TRUE(g.getActiveCell(col, row));
    EXPECT_EQ(row, 1);
    clickCell(2, 3);
    runQueued();
    EXPECT_EQ(g.activeColumn(), 2);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_TRUE(g.hasFocus());
    EXPECT_TRUE(g.selectRange(1, 2, 3, 3));
    // Selecting a block moves the active cell to the block's first corner, here from (2, 3) to (1,
    // 2).
    EXPECT_EQ(g.activeColumn(), 1);
    EXPECT_EQ(g.activeRow(), 2);
    g.hideGrid();
    EXPECT_FALSE(g.window()->isVisible());
    g.showGrid();
    EXPECT_TRUE(g.window()->isVisible());
    fillCells();
    EXPECT_TRUE(g.clearColumn(2));
    EXPECT_EQ(cell(2, 3), L"");
    EXPECT_EQ(cell(1, 3), L"c1 r3");
}

// W is the cell area's width; with row headers there are C + 1 slots.
TEST_F(SpreadTest, FittingToTheWindowWithRowHeadersGivesTheExactWidths) {
    Qvx_Spread& g = openGrid(4, 3);
    base::Rect area;
    ASSERT_TRUE(g.getClientRect(area));
    const int w = area.width();
    ASSERT_TRUE(g.getBool(4));
    // This is a condition for the widths checked below: an equal share of the five slots must not
    // be smaller than the 20 pixels passed to the fitting.
    ASSERT_GE(w / 5, 20);
    // The last column gets the 20 pixels, and the row header and columns 1 to 3 share the rest. An
    // area 420 wide would give (420 - 20) / 4 = 100 each.
    fitColumnsToWindow(g, /*firstFixed=*/false, 20);
    int px = 0;
    g.getColWidthInPixels(4, px);
    EXPECT_EQ(px, 20);
    for (int c : {0, 1, 2, 3}) {
        g.getColWidthInPixels(c, px);
        EXPECT_EQ(px, (w - 20) / 4) << c;
    }
    // A size change re-applies the resize mode.
    g.setResizeMode(Qvx_Spread::ResizeEqual, 0, 0);
    // Only the window's size changes here. The new widths come from the resize mode, which now
    // gives all five slots, the last column included, the same share.
    g.window()->resize(g.window()->windowRect().width() + 50, 200);
    g.getClientRect(area);
    for (int c : {0, 1, 2, 3, 4}) {
        g.getColWidthInPixels(c, px);
        EXPECT_EQ(px, area.width() / 5) << c;
    }
}

TEST_F(SpreadTest, FittingToTextMeasuresEveryCellAndTheHeader) {
    Qvx_Spread& g = openGrid(2, 3);
    g.setData(1, 0, L"H");
    g.setData(1, 2, L"a much longer text");
    g.setData(2, 0, L"a very long header text");
    g.setData(2, 1, L"x");
    ASSERT_TRUE(g.fitColumnWidthsToText());
    double width = 0;
    g.getColWidth(1, width);
    // The widest cell sets the width: row 2 for column 1, whose header is a single letter, and the
    // header for column 2, whose only data cell is short.
    EXPECT_DOUBLE_EQ(width, g.cellTextWidth(1, 2));
    g.getColWidth(2, width);
    EXPECT_DOUBLE_EQ(width, g.cellTextWidth(2, Qvx_Spread::kHeader));
    EXPECT_DOUBLE_EQ(g.columnTextWidth(1), g.cellTextWidth(1, 2));
    int type = 0;
    g.getCellType(1, 0, type);
    EXPECT_EQ(type, 2); // the header row became static text
}

// Fitted to their texts, the columns show every text whole: resting the
// mouse on any cell, bold header or data, brings up no tip.
TEST_F(SpreadTest, ColumnsFittedToTextShowEveryTextWhole) {
    Qvx_Spread& g = openGrid(3, 3);
    g.setColumnHeaders(texts({L"Name", L"A much longer header", L"W"}));
    g.setRowHeaders(texts({L"first", L"second row", L"3"}));
    g.setColumnTexts(1, texts({L"IPE 200", L"HEA 1000 x 300", L"x"}), false);
    g.setColumnTexts(3, texts({L"WWWWWWWW", L"mmmmmmmmmmmm", L"1.25"}), false);
    ASSERT_TRUE(g.fitAllToText());
    grid::TextTip tip;
    g.getTextTip(tip);
    // Tips have to be switched on, or finding none below would prove nothing.
    ASSERT_EQ(tip.status, 1);
    for (int row = 0; row <= 3; ++row)
        for (int column = 0; column <= 3; ++column) {
            grid::GridWindow* w = grid::gridWindowOf(g.handle());
            // The cell is brought into view first, because the mouse can only be moved to a place
            // that is shown. The loops start at 0 and so take in both headers.
            const base::Rect r = w->revealCell(column, row);
            ASSERT_FALSE(r.isEmpty());
            input.push(ui::MouseInput{ui::MouseInput::Kind::Move, ui::MouseButton::None, w->clientToScreen(r.center())});
            // Time has to pass after the move, since a tip belongs to a mouse at rest and not to
            // one that has just arrived.
            input.push(ui::TimeInput{50});
            runQueued();
            EXPECT_EQ(w->shownTip(), nullptr) << column << ", " << row << ": " << base::toUtf8(cell(column, row));
        }
}

} // namespace

namespace {

TEST_F(SpreadTest, ListGridSetUpOnAnyGridWindow) {
    Qvx_Spread& g = openGrid(2, 2);
    g.setData(1, 1, L"old");
    // The grid already has content and two columns, so the checks below show that the setup starts
    // over instead of adding to what is there.
    setupListGrid(g, 3, 0, /*editable=*/0);
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.rowCount(), 1); // no rows asked: one row
    EXPECT_EQ(cell(1, 1), L""); // the control was reset
    int mode = -1, action = -1;
    g.getOperationMode(mode);
    EXPECT_EQ(mode, 3);
    g.getEditEnterAction(action);
    EXPECT_EQ(action, 5);
    EXPECT_FALSE(g.getBool(4));
    EXPECT_TRUE(g.getBool(3));
    EXPECT_TRUE(g.getBool(8));
    grid::Font font;
    g.getFont(2, Qvx_Spread::kHeader, font);
    EXPECT_EQ(font.weight, 700);
    g.getFont(2, 1, font);
    EXPECT_EQ(font.weight, 400);
    grid::TextTip tip;
    g.getTextTip(tip);
    EXPECT_EQ(tip.status, 1);
    EXPECT_EQ(tip.delay, 0);
    EXPECT_EQ(tip.font.face, L"Tahoma");
    // Equal widths without row headers.
    base::Rect area;
    g.getClientRect(area);
    int px = 0;
    g.getColWidthInPixels(3, px);
    // The row headers are off (option 4), so the width is divided by the three columns alone, with
    // no slot for a header.
    EXPECT_EQ(px, area.width() / 3);
    // The second call runs on the same grid and must replace the first setup: the operation mode
    // goes from 3 to 0 and the row count from 1 to 4.
    setupListGrid(g, 2, 4, /*editable=*/1);
    g.getOperationMode(mode);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(g.rowCount(), 4);
    // The range helpers on any grid window.
    EXPECT_TRUE(setRangeCombo(g, 1, 1, 1, 4, {L"a", L"b"}, true));
    EXPECT_TRUE(g.setData(1, 2, L"typed")); // editable: any text
    int type = 0;
    g.getCellType(1, 2, type);
    EXPECT_EQ(type, 3);
    EXPECT_TRUE(setRangeEditType(g, 2, 1, 2, 4));
    Qvx_String text;
    // A text of 101 characters is refused by the edit cells just set up, and the return value is
    // how the caller learns of it.
    EXPECT_FALSE(g.setData(2, 1, Qvx_String(std::wstring(101, L'x'))));
    EXPECT_TRUE(getCellText(g, 1, 2, text, 0));
    EXPECT_EQ(text, L"typed");
}

TEST_F(SpreadTest, ResizeModesRunOnEverySizeChange) {
    Qvx_Spread& g = openGrid(4, 2);
    // Column 1 takes 40 percent, cut to whole pixels, and the other three columns and the row
    // header share the rest. An area 400 wide would give 160 and then 240 / 4 = 60.
    g.setResizeMode(Qvx_Spread::ResizePercent, 1, 40);
    g.window()->resize(403, 200);
    base::Rect area;
    g.getClientRect(area);
    const int w = area.width();
    int px = 0;
    g.getColWidthInPixels(1, px);
    EXPECT_EQ(px, static_cast<int>(w * 40 / 100.0));
    g.getColWidthInPixels(2, px);
    EXPECT_EQ(px, (w - static_cast<int>(w * 40 / 100.0)) / 4);
    AcArray<int> columns, widths;
    columns.append(2);
    widths.append(33);
    // This call sets the list and the mode together. Column 2 is held at 33 pixels, and the four
    // slots left share what remains.
    g.setFixedColumnWidths(Qvx_Spread::ResizeFixedList, columns, widths);
    g.window()->resize(420, 200);
    g.getColWidthInPixels(2, px);
    EXPECT_EQ(px, 33);
    g.getClientRect(area);
    g.getColWidthInPixels(4, px);
    EXPECT_EQ(px, (area.width() - 33) / 4);
    g.setResizeMode(Qvx_Spread::ResizeNone, 0, 0);
    // With the mode off, a new window size leaves the widths alone, so column 2 keeps the 33
    // pixels from before.
    g.window()->resize(300, 200);
    g.getColWidthInPixels(2, px);
    EXPECT_EQ(px, 33);
}

} // namespace

// Counts, fonts and the copied last row are kept for whole stretches of
// lines: a grid of a million empty rows stores no cell and a few format
// runs, and growing a grid of formulas gives each new row its own copy.
TEST_F(SpreadTest, AMillionRowsKeepTheirFormatsInRunsAndNewRowsCopyTheLastOne) {
    Qvx_Spread& g = openGrid(10, 0);
    ASSERT_TRUE(g.setRowCount(1048576));
    // The reference is used again near the end, after the grid has shrunk and grown; changing the
    // row count must keep the same sheet.
    const grid::Sheet& sheet = grid::gridWindowOf(g.window()->handle())->sheet();
    EXPECT_EQ(sheet.cells().cellCount(), 0u);
    // Runs are added up from three places: the row layers, the column layers and the cell layers
    // of each column. The limit below, 2 * 11 = 22, counts ten columns plus the row header column
    // and does not depend on the number of rows.
    std::size_t runs = sheet.formats().rowLayers().runs().size() + sheet.formats().columnLayers().runs().size();
    for (const auto& [col, columnRuns] : sheet.formats().cellLayers())
        runs += columnRuns.runs().size();
    EXPECT_LE(runs, 2u * 11) << "a header run and a data run per column";
    grid::Font font;
    ASSERT_TRUE(g.getFont(0, 1048576, font));
    EXPECT_EQ(font.weight, 700);
    ASSERT_TRUE(g.getFont(10, 1048576, font));
    EXPECT_EQ(font.weight, 400);

    ASSERT_TRUE(g.setRowCount(3));
    g.setBool(7, true); // automatic calculation
    g.setCheckColumn(3, false, false);
    g.setData(1, 3, L"4");
    // A3 moves with the row it is copied to, while $A$1 stays fixed. Row 3 gives 4 * 2 + 1 = 9
    // once A1 is set, and every copy has its own 4 in column A.
    g.setFormula(2, 3, L"A3*2+$A$1");
    g.setData(1, 1, L"1");
    ASSERT_TRUE(g.setRowCount(20003));
    EXPECT_EQ(cell(2, 20003, 1), L"A20003*2+$A$1");
    EXPECT_EQ(cell(2, 20003, 0), L"9");
    int type = 0;
    g.getCellType(3, 20003, type);
    EXPECT_EQ(type, 12) << "the check box type went on";
    // The 20000 new rows each hold a formula of their own, and the original in row 3 makes 20001.
    EXPECT_EQ(sheet.formulas().formulaCount(), 20001u);
    // The change must reach the last copy through automatic calculation alone: 4 * 2 + 2 = 10.
    g.setData(1, 1, L"2");
    EXPECT_EQ(cell(2, 20003, 0), L"10") << "every copy reads the fixed cell";
}
