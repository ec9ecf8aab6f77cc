// Qvx_Spread's commands through real input: the context menu, inserting,
// deleting and moving lines, the header-name prompt, check columns and
// their links, and the keys.

#include "SpreadFixture.h"

#include "core/Texts.h"
#include "platform/grid/GridWindow.h"
#include "platform/ui/Application.h"
#include "spreadsheet/CDlgFindReplace.h"
#include "spreadsheet/dynMenu.h"

namespace {

// Order and repeats are kept, because an entry's place in this list is its place in the menu: {1,
// 4, 1, 5} gives two separators with a command after each.
AcArray<int> kinds(std::initializer_list<int> values) {
    AcArray<int> out;
    for (int v : values)
        out.append(v);
    return out;
}

class GridCommandsTest : public SpreadTest {
protected:
    // A 3 x 4 grid with "cCOL rROW" in every cell and the given menu.
    Qvx_Spread& gridWithMenu(std::initializer_list<int> menu) {
        Qvx_Spread& g = openGrid(3, 4);
        fillCells();
        g.enableContextMenu(kinds(menu));
        // The flag goes off last, after the filling and the menu setup, so whatever a test reads
        // from it later was caused by its own commands.
        g.setBool(grid::kOptChanged, false);
        return g;
    }
    // Right-clicks a cell; `step` runs while the menu is open.
    void rightClickWithMenuOpen(int column, int row, std::function<void(ui::MenuWindow&)> step) {
        // The step is queued before the click and looks the menu up only when it runs, since
        // topMenu() has nothing to return until the click has opened one.
        input.then([this, step](ui::ScriptedInput&) {
            ui::MenuWindow* m = topMenu();
            // A failed ASSERT leaves only this lambda: the step is skipped, but the test that
            // called the helper goes on.
            ASSERT_NE(m, nullptr);
            step(*m);
        });
        clickCell(column, row, ui::MouseButton::Right);
        runQueued();
    }
};

TEST_F(GridCommandsTest, KindsListShowsItsEntriesAndTheSecondCommandDeletesTheActiveRow) {
    Qvx_Spread& g = gridWithMenu({1, 4, 1, 5});
    clickCell(2, 3);
    runQueued();
    std::vector<std::wstring> shown;
    // Capturing `shown` by reference is fine here, because the helper drains the queue before it
    // returns and the step has run by then.
    rightClickWithMenuOpen(2, 3, [&](ui::MenuWindow& m) {
        shown = menuTexts(m.menu());
        // The index counts commands and skips separators. The menu reads "-", 774, "-", 775, so 1
        // means the fourth line, delete row, and not the second.
        thenChooseMenuEntry(1);
    });
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"-", dialString(774).str(), L"-", dialString(775).str()}));
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(cell(1, 3), L"c1 r4");
    EXPECT_EQ(cell(1, 2), L"c1 r2");
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
}

// The row that held the active cell goes; the active cell stays in its
// column on the row that is now last, so the menu's next commands work on
// it without a click first.
TEST_F(GridCommandsTest, DeletingTheLastRowKeepsAnActiveCellForTheNextCommands) {
    Qvx_Spread& g = gridWithMenu({4, 5});
    clickCell(2, 4);
    runQueued();
    rightClickWithMenuOpen(2, 4, [&](ui::MenuWindow&) { thenChooseMenuEntry(1); });
    ASSERT_EQ(g.rowCount(), 3);
    int col = 0, row = 0;
    ASSERT_TRUE(g.getActiveCell(col, row));
    EXPECT_EQ(std::make_pair(col, row), std::make_pair(2, 3));
    // The right click on (1, 1) leaves the active cell at (2, 3), and the command goes by the
    // active cell. Row 3 is deleted, which is why row 2 still reads "c1 r2"; deleting the clicked
    // row 1 would have put "c1 r3" there.
    rightClickWithMenuOpen(1, 1, [&](ui::MenuWindow&) { thenChooseMenuEntry(1); });
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(cell(1, 2), L"c1 r2");
    // The active cell is now on row 2, the last one. Inserting there copies that row and pushes it
    // to row 3, so the rows read r1, r2, r2.
    rightClickWithMenuOpen(1, 1, [&](ui::MenuWindow&) { thenChooseMenuEntry(0); });
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(cell(1, 1), L"c1 r1");
    EXPECT_EQ(cell(1, 2), L"c1 r2"); // the copy of the row pushed down
    EXPECT_EQ(cell(1, 3), L"c1 r2");
}

// Ctrl+Z after deleting a row from the menu brings the row back with its
// formulas, and the formulas elsewhere that read it; Ctrl+Y deletes it again.
TEST_F(GridCommandsTest, UndoingADeletedRowBringsBackItsFormulas) {
    Qvx_Spread& g = gridWithMenu({4, 5});
    g.setBool(12, true); // formulas may be typed
    g.setBool(7, true);  // and are calculated at once
    // This builds a chain: A3 holds "c1 r3", B3 makes "c1 r3!" of it, and C1 shows B3. Deleting
    // row 3 takes away the cell that C1 reads, which turns C1 into #REF!.
    typeInCell(2, 3, L"=A3&\"!\"");
    typeInCell(3, 1, L"=B3");
    g.setBool(grid::kOptChanged, false);
    // Typing the formulas left steps of its own. With the history emptied, the one Ctrl+Z below
    // can only take back the row deletion.
    g.clearUndo();
    clickCell(1, 3);
    runQueued();
    rightClickWithMenuOpen(1, 3, [&](ui::MenuWindow&) { thenChooseMenuEntry(1); });
    ASSERT_EQ(g.rowCount(), 3);
    ASSERT_EQ(cell(1, 3), L"c1 r4");
    ASSERT_EQ(cell(3, 1), L"#REF!");
    pressKey('Z', ui::mod::Ctrl);
    EXPECT_EQ(g.rowCount(), 4);
    // Mode 1 of cell() reads the formula, without its leading "=", while the default mode reads
    // the calculated text. Both are checked, because a restored value alone would not prove that
    // the formula came back.
    EXPECT_EQ(cell(2, 3, 1), L"A3&\"!\"");
    EXPECT_EQ(cell(2, 3), L"c1 r3!");
    EXPECT_EQ(cell(3, 1, 1), L"B3");
    EXPECT_EQ(cell(3, 1), L"c1 r3!");
    EXPECT_EQ(cell(1, 4), L"c1 r4");
    // Undo brings the changed flag back to what it was before the deletion, here off, and the redo
    // below sets it again.
    EXPECT_FALSE(g.getBool(grid::kOptChanged));
    EXPECT_EQ(g.activeRow(), 3);
    pressKey('Y', ui::mod::Ctrl);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(cell(3, 1), L"#REF!");
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
}

// Each line command is one step; undone in turn they give the grid back.
TEST_F(GridCommandsTest, LineCommandsAreStepsOfTheirOwn) {
    Qvx_Spread& g = gridWithMenu({4, 6});
    // canUndo() is expected to be false after four undos, which holds only if nothing from the
    // setup is left in the history.
    g.clearUndo();
    clickCell(2, 2);
    runQueued();
    rightClickWithMenuOpen(2, 2, [&](ui::MenuWindow&) { thenChooseMenuEntry(0); });
    ASSERT_EQ(g.rowCount(), 5);
    ASSERT_TRUE(g.moveActiveRowDown());
    ASSERT_TRUE(g.insertColumn(1, false, true));
    ASSERT_TRUE(g.deleteColumn(3));
    // Four steps are on the stack: row inserted, row moved, column inserted, column deleted. These
    // three undos take back the last three, so the fifth row is still there until the fourth undo.
    // The streamed index tells which undo failed.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(g.undo()) << i;
    EXPECT_EQ(g.columnCount(), 3);
    ASSERT_TRUE(g.undo());
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_FALSE(g.canUndo());
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(cell(c, r), L"c" + std::to_wstring(c) + L" r" + std::to_wstring(r));
    EXPECT_FALSE(g.getBool(grid::kOptChanged));
}

TEST_F(GridCommandsTest, EveryKindGivesItsEntryAndUnknownKindsNone) {
    // Kinds 2 to 9 give the eight texts listed below in that order, kinds 0 and 10 give no entry
    // at all, and the closing 1 gives the separator.
    gridWithMenu({2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 1});
    std::vector<std::wstring> shown;
    rightClickWithMenuOpen(1, 1, [&](ui::MenuWindow& m) {
        shown = menuTexts(m.menu());
        // Escape closes the menu without choosing a command. Without it the open menu would go on
        // waiting for input.
        input.push(ui::synth::key(ui::vk::Escape));
    });
    std::vector<std::wstring> expected;
    for (int text : {1154, 1155, 774, 775, 1156, 1157, 1400, 1401})
        expected.push_back(dialString(text).str());
    expected.push_back(L"-");
    EXPECT_EQ(shown, expected);
}

TEST_F(GridCommandsTest, InsertRowFromTheMenuCopiesTheRowBelow) {
    Qvx_Spread& g = gridWithMenu({4});
    // The check cell sits in the row that gets copied, so the type test at the end shows that a
    // copied row brings its cell types along and not just its texts.
    g.setCheckCell(2, 3, false);
    clickCell(1, 3);
    runQueued();
    rightClickWithMenuOpen(1, 3, [&](ui::MenuWindow&) { thenChooseMenuEntry(0); });
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(cell(1, 3), L"c1 r3"); // the copy of the row pushed down
    EXPECT_EQ(cell(1, 4), L"c1 r3");
    EXPECT_EQ(cell(1, 5), L"c1 r4");
    int type = 0;
    g.getCellType(2, 3, type);
    EXPECT_EQ(type, 12);
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
}

// Cancel in the prompt still names the column with the prompt's text 171.
TEST_F(GridCommandsTest, InsertColumnFromTheMenuAsksTheNameAndCancelGivesTheDefault) {
    Qvx_Spread& g = gridWithMenu({6, 7});
    clickCell(2, 1);
    runQueued();
    std::wstring caption, label, value;
    rightClickWithMenuOpen(2, 1, [&](ui::MenuWindow&) {
        thenChooseMenuEntry(0);
        // This is queued after the menu choice, so it runs once the choice has opened the name
        // prompt. The prompt's fields must be read here, while the dialog still exists.
        input.then([&](ui::ScriptedInput& in) {
            ui::Dialog* prompt = activeDialog();
            ASSERT_NE(prompt, nullptr);
            ASSERT_EQ(prompt->templateId(), 8069);
            caption = prompt->text();
            label = prompt->itemText(8600);
            value = prompt->itemText(8003);
            EXPECT_EQ(prompt->itemText(ui::id::Ok), L"Ok");
            EXPECT_EQ(prompt->itemText(ui::id::Cancel), dialString(2).str());
            // Text is typed before Cancel so that the header check can tell the two apart: the
            // column must get text 171 and not "Typed".
            in.push(ui::synth::text(L"Typed"));
            in.push(ui::synth::click(*prompt->item(ui::id::Cancel)));
        });
    });
    EXPECT_EQ(caption, dialString(1150).str());
    EXPECT_EQ(label, (dialString(1151) + L" " + dialString(1153) + L":").str());
    EXPECT_EQ(value, dialString(171).str());
    EXPECT_EQ(g.columnCount(), 4);
    EXPECT_EQ(cell(2, 0, 3), dialString(171).str());
    EXPECT_EQ(cell(2, 1), L"c2 r1"); // copied from the column pushed right
    EXPECT_EQ(cell(3, 1), L"c2 r1");
    EXPECT_EQ(cell(4, 1), L"c3 r1");
    // Delete column is the second command.
    clickCell(1, 2);
    runQueued();
    rightClickWithMenuOpen(1, 2, [&](ui::MenuWindow&) { thenChooseMenuEntry(1); });
    EXPECT_EQ(g.columnCount(), 3);
    // The columns were c1, c2 (the copy), c2, c3 before the deletion. With the first one gone, the
    // copy moves to column 1.
    EXPECT_EQ(cell(1, 1), L"c2 r1");
}

TEST_F(GridCommandsTest, CopyAndPasteFromTheMenuCarryTheSelection) {
    Qvx_Spread& g = gridWithMenu({2, 1, 3});
    g.selectRange(1, 1, 2, 1);
    rightClickWithMenuOpen(1, 1, [&](ui::MenuWindow&) { thenChooseMenuEntry(0); });
    // The click makes (2, 4) the active cell, and the paste starts there: the copied block, two
    // columns wide, fills columns 2 and 3 and leaves column 1 alone.
    clickCell(2, 4);
    runQueued();
    rightClickWithMenuOpen(2, 4, [&](ui::MenuWindow&) { thenChooseMenuEntry(1); });
    EXPECT_EQ(cell(2, 4), L"c1 r1");
    EXPECT_EQ(cell(3, 4), L"c2 r1");
    EXPECT_EQ(cell(1, 4), L"c1 r4");
}

// A row inserted with a name asks for it; Cancel keeps the prompt's text.
TEST_F(GridCommandsTest, InsertRowWithANameNamesItsHeaderCell) {
    Qvx_Spread& g = gridWithMenu({});
    // Each case gives the button that closes the prompt, the text typed before it and the header
    // expected afterwards. Only the Ok case keeps what was typed.
    struct Case {
        int button;
        const wchar_t* typed;
        std::wstring header;
    } cases[] = {{ui::id::Ok, L"Extra", L"Extra"}, {ui::id::Cancel, L"Dropped", dialString(171).str()}};
    for (const Case& c : cases) {
        std::wstring label;
        input.then([&](ui::ScriptedInput& in) {
            ui::Dialog* prompt = activeDialog();
            ASSERT_NE(prompt, nullptr);
            label = prompt->itemText(8600);
            // The header must come out as exactly "Extra", so the typed text has to replace the
            // prompt's default text and not be added to it.
            in.push(ui::synth::text(c.typed));
            in.push(ui::synth::click(*prompt->item(c.button)));
        });
        // insertRow() does not return until the prompt is closed, so the step queued above has
        // filled `label` by the next line. The second argument asks for the name; the third, false
        // here, leaves the new row empty.
        ASSERT_TRUE(g.insertRow(2, true, false));
        EXPECT_EQ(label, (dialString(1151) + L" " + dialString(1152) + L":").str());
        EXPECT_EQ(cell(Qvx_Spread::kHeader, 2, 3), c.header);
        EXPECT_EQ(cell(1, 2), L"");
    }
    // Both passes insert at row 2, so four rows become six and the old row 2 is pushed down twice,
    // to row 4.
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(cell(1, 4), L"c1 r2");
}

// Lines out of range, and a grid that is not attached, are left alone.
TEST_F(GridCommandsTest, CommandsOutOfRangeChangeNothing) {
    Qvx_Spread& g = gridWithMenu({});
    EXPECT_FALSE(g.deleteRow(0));
    EXPECT_FALSE(g.deleteRow(5));
    EXPECT_FALSE(g.deleteColumn(4));
    // The arguments are the first row, the last row and the row where the block is to start.
    // Below, 3 to 9 runs past the fourth row and 3 to 2 ends before it begins; both are refused
    // whole, not cut to fit.
    EXPECT_FALSE(g.moveRows(1, 1, 0));
    EXPECT_FALSE(g.moveRows(1, 1, 5));
    g.setData(1, Qvx_Spread::kHeader, L"Head");
    EXPECT_FALSE(g.moveRows(0, 0, 1)); // the header row stays where it is
    EXPECT_FALSE(g.moveRows(3, 9, 1));
    EXPECT_FALSE(g.moveRows(3, 2, 1));
    EXPECT_EQ(cell(1, Qvx_Spread::kHeader, 3), L"Head");
    EXPECT_EQ(cell(1, 3), L"c1 r3");
    EXPECT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_EQ(cell(1, 1), L"c1 r1");
    EXPECT_FALSE(g.getBool(grid::kOptChanged));
    g.setRowCount(0); // nothing to select
    EXPECT_FALSE(g.setSelectionChecks(true));
    EXPECT_FALSE(g.getBool(grid::kOptChanged));
    Qvx_Spread detached;
    EXPECT_FALSE(detached.insertRow(1, false, false));
    EXPECT_FALSE(detached.deleteRow(1));
    EXPECT_FALSE(detached.setSelectionChecks(true));
    EXPECT_FALSE(detached.linkCheckColumn(1, 2));
}

TEST_F(GridCommandsTest, MovingABlockOfRows) {
    Qvx_Spread& g = gridWithMenu({});
    clickCell(3, 1);
    runQueued();
    // Rows 1 and 2 trade places with 3 and 4, giving r3, r4, r1, r2. The active cell travels with
    // its row, from (3, 1) to (3, 3), and keeps its column.
    ASSERT_TRUE(g.moveRows(1, 2, 3));
    EXPECT_EQ(cell(1, 3), L"c1 r1");
    EXPECT_EQ(cell(2, 4), L"c2 r2");
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeColumn(), 3);
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
}

TEST_F(GridCommandsTest, InsertRowAppendsAtCountPlusOneAndIgnoresFurther) {
    Qvx_Spread& g = gridWithMenu({});
    EXPECT_TRUE(g.insertRow(5, false, false));
    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(cell(1, 5), L"");
    EXPECT_EQ(cell(1, 4), L"c1 r4");
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
    // With five rows, 6 is the highest row that can be inserted, because it appends. Row 7 would
    // leave a gap and is refused.
    EXPECT_FALSE(g.insertRow(7, false, false));
    EXPECT_EQ(g.rowCount(), 5);
    // Appended with a copy of the row below: there is none to copy.
    EXPECT_TRUE(g.insertRow(6, false, true));
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(cell(1, 6), L"");
    EXPECT_EQ(cell(1, 4), L"c1 r4");
    // The same limit holds for columns: with three of them, 4 appends and 5 is refused.
    EXPECT_FALSE(g.insertColumn(5, false, false));
    EXPECT_EQ(g.columnCount(), 3);
    EXPECT_TRUE(g.insertColumn(4, false, false));
    EXPECT_EQ(g.columnCount(), 4);
}

TEST_F(GridCommandsTest, MovingTheActiveRow) {
    Qvx_Spread& g = gridWithMenu({});
    clickCell(2, 1);
    runQueued();
    EXPECT_FALSE(g.moveActiveRowUp()); // row 1 stays
    EXPECT_EQ(cell(1, 1), L"c1 r1");
    EXPECT_FALSE(g.getBool(grid::kOptChanged));
    EXPECT_TRUE(g.moveActiveRowDown());
    EXPECT_EQ(cell(1, 1), L"c1 r2");
    EXPECT_EQ(cell(1, 2), L"c1 r1");
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeColumn(), 2);
    // The active cell follows the row it moves, so repeated calls carry the same row on: "c1 r1"
    // goes from row 1 to 2 to 3, then back up to 2.
    EXPECT_TRUE(g.moveActiveRowDown());
    EXPECT_EQ(cell(1, 3), L"c1 r1");
    EXPECT_TRUE(g.moveActiveRowUp());
    EXPECT_EQ(cell(1, 2), L"c1 r1");
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
    clickCell(1, 4);
    runQueued();
    EXPECT_FALSE(g.moveActiveRowDown());
    EXPECT_EQ(cell(1, 4), L"c1 r4");
}

TEST_F(GridCommandsTest, TickingTheSelectionChangesCheckCellsOnly) {
    Qvx_Spread& g = gridWithMenu({8, 9});
    g.setCheckColumn(3, false, false);
    g.selectRange(2, 1, 3, 2);
    // The right click falls inside the selected block and must not drop it, since the command
    // works on the selection. Of the four selected cells only the two in column 3 are check cells;
    // those in column 2 keep their text.
    rightClickWithMenuOpen(2, 1, [&](ui::MenuWindow&) { thenChooseMenuEntry(0); });
    EXPECT_EQ(cell(3, 1, 3), L"1");
    EXPECT_EQ(cell(3, 2, 3), L"1");
    EXPECT_EQ(cell(3, 3, 3), L"c3 r3"); // outside the selection
    EXPECT_EQ(cell(2, 1), L"c2 r1");
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
    // A whole column (to the last row).
    g.selectRange(3, 1, 3, -1);
    // Rows 3 and 4 still hold the texts "c3 r3" and "c3 r4" at this point. Clearing writes "0"
    // into them as well, whatever they held before.
    EXPECT_TRUE(g.setSelectionChecks(false));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(cell(3, r, 3), L"0") << r;
}

// Without a selected block the active cell is the one ticked.
TEST_F(GridCommandsTest, TickingWithoutASelectionTicksTheActiveCell) {
    Qvx_Spread& g = gridWithMenu({});
    g.setCheckColumn(2, false, false);
    clickCell(1, 2);
    runQueued();
    // The active cell is set from code because a click on a check cell would itself change the
    // tick and hide what setSelectionChecks() does.
    g.setActiveCell(2, 3);
    ASSERT_TRUE(g.setSelectionChecks(true));
    EXPECT_EQ(cell(2, 3, 3), L"1");
    EXPECT_EQ(cell(2, 2, 3), L"c2 r2");
    EXPECT_EQ(cell(2, 4, 3), L"c2 r4");
}

// The first F3 or F5 opens the find window and does nothing else.
TEST_F(GridCommandsTest, FirstF3OrF5OnlyOpensTheFindWindow) {
    for (int key : {ui::vk::F3, ui::vk::F5}) {
        Qvx_Spread& g = gridWithMenu({});
        g.setData(1, 2, L"c1 r1");
        clickCell(1, 1);
        runQueued();
        pressKey(key);
        ASSERT_NE(g.findReplaceDialog(), nullptr);
        EXPECT_TRUE(g.findReplaceDialog()->isVisible());
        EXPECT_FALSE(g.getEditMode());
        EXPECT_EQ(cell(1, 1), L"c1 r1");
        g.findReplaceDialog()->closeWindow();
        // The find window is released at once, before its grid and then the dialog are destroyed.
        // The next key then starts with a new dialog and no find window, which makes its press a
        // first one again.
        g.releaseFindReplace(/*deferred=*/false);
        grid.reset();
        dialog.reset();
    }
}

TEST_F(GridCommandsTest, CheckColumnUnlocksItsPartnerOnClick) {
    Qvx_Spread& g = openGrid(3, 3);
    g.setCheckColumn(1, false, false);
    g.setData(1, 1, L"1");
    g.setData(1, 2, L"0");
    // setValue() gets a text into the cell that setData() refuses for check cells, where only "0"
    // and "1" are accepted.
    g.setValue(1, 3, L"x"); // neither: its gated cell stays as it is
    g.setLock(2, 3, true);
    EXPECT_FALSE(g.linkCheckColumn(0, 2));
    EXPECT_FALSE(g.linkCheckColumn(1, 4));
    // Linking applies the state of each check cell to its partner straight away: "1" unlocks (2,
    // 1), "0" locks (2, 2), and "x" leaves (2, 3) locked as it was.
    ASSERT_TRUE(g.linkCheckColumn(1, 2));
    EXPECT_FALSE(g.getLock(2, 1));
    EXPECT_TRUE(g.getLock(2, 2));
    EXPECT_TRUE(g.getLock(2, 3));
    g.setLock(2, 3, false);
    clickCell(1, 1); // clears the tick: the partner locks, the active cell moves to it
    runQueued();
    EXPECT_EQ(cell(1, 1, 3), L"0");
    EXPECT_TRUE(g.getLock(2, 1));
    int col = 0, row = 0;
    g.getActiveCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
    // This is the opposite direction: the click turns "0" into "1", and the partner, locked since
    // the link was made, opens.
    clickCell(1, 2);
    runQueued();
    EXPECT_FALSE(g.getLock(2, 2));
    g.setLock(2, 3, true);
    // Writing from code does not run the link. Had this "1" opened the partner, the "7" that
    // follows, being neither value, would not have locked it again, and the last check would fail.
    g.setData(1, 3, L"1");
    g.setValue(1, 3, L"7");
    clickCell(3, 3);
    runQueued();
    EXPECT_TRUE(g.getLock(2, 3));
}

TEST_F(GridCommandsTest, TabOnTheEdgeCellsAndOnAHiddenGrid) {
    Qvx_Spread& g = openGrid(3, 2);
    g.setLock(3, 2, true); // the last editable cell is (2, 2)
    g.setLock(1, 1, true); // the first is (2, 1)
    // With (1, 1) and (3, 2) locked, Tab may stop at (2, 1), (3, 1), (1, 2) and (2, 2). Only the
    // two ends report leaving the grid, and only in their own direction.
    struct Case {
        int col, row;
        bool shift;
        Qvx_TabMsgHandle result;
    } cases[] = {
        {2, 2, false, TabPastLast},
        {2, 1, false, TabHandled},
        {2, 1, true, TabBeforeFirst},
        {3, 1, true, TabHandled},
    };
    for (const Case& c : cases) {
        clickCell(c.col, c.row);
        runQueued();
        // The key state as the Tab key's press leaves it.
        ui::app().dispatchInput(ui::KeyInput{true, ui::vk::Shift, {c.shift, false, false}});
        Qvx_TabMsgHandle result = TabNotHandled;
        // The call passes the key alone, so Shift has to come from the key state dispatched above.
        // The release below resets that state before the next case.
        EXPECT_TRUE(g.handleTabKey(ui::vk::Tab, result));
        EXPECT_EQ(result, c.result) << c.col << ", " << c.row << (c.shift ? " shift" : "");
        ui::app().dispatchInput(ui::KeyInput{false, ui::vk::Shift, {}});
    }
    // The result starts with a different value on purpose, so that the check proves handleTabKey()
    // writes it even when it returns false.
    Qvx_TabMsgHandle result = TabHandled;
    EXPECT_FALSE(g.handleTabKey(ui::vk::Return, result));
    EXPECT_EQ(result, TabNotHandled);
    g.hideGrid();
    result = TabHandled;
    EXPECT_FALSE(g.handleTabKey(ui::vk::Tab, result));
    EXPECT_EQ(result, TabNotHandled);
    EXPECT_FALSE(g.focusEdgeCell(true));
    g.showGrid();
    // True asks for the first editable cell and false for the last, here (2, 1) and (2, 2). The
    // locked corner cells are passed over.
    EXPECT_TRUE(g.focusEdgeCell(false));
    int col = 0, row = 0;
    g.getActiveCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    EXPECT_TRUE(g.focusEdgeCell(true));
    g.getActiveCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 1);
}

TEST_F(GridCommandsTest, LastEditableCellInASpanIsItsAnchor) {
    Qvx_Spread& g = openGrid(3, 2);
    // The span covers (2, 2) and (3, 2). The last cell of the grid lies inside it, so the answer
    // is the anchor (2, 2), and with the anchor locked the search goes back to (1, 2).
    g.addCellSpan(2, 2, 2, 1);
    int col = 0, row = 0;
    ASSERT_TRUE(g.lastEditableCell(col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 2);
    g.setLock(2, 2, true); // the anchor locks the whole span
    ASSERT_TRUE(g.lastEditableCell(col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
}

TEST_F(GridCommandsTest, F8TogglesTheHighlightUnlessSwitchedOff) {
    Qvx_Spread& g = openGrid(2, 2);
    clickCell(1, 1);
    runQueued();
    const bool before = g.getBool(13);
    pressKey(ui::vk::F8);
    EXPECT_EQ(g.getBool(13), !before);
    pressKey(ui::vk::F8);
    EXPECT_EQ(g.getBool(13), before);
    // Two presses have brought option 13 back to its starting value, so a third press that still
    // toggled would show up against `before`.
    g.setF8Toggles(false);
    pressKey(ui::vk::F8);
    EXPECT_EQ(g.getBool(13), before);
}

TEST_F(GridCommandsTest, MessageEditChangeIsAnsweredWithZero) {
    Qvx_Spread& g = openGrid(2, 2);
    EXPECT_EQ(g.window()->sendMessage(0x517, 1, 2), 0);
}

} // namespace
