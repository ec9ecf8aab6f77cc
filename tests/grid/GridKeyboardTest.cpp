// The grid window driven by the keyboard: typing into cells, Enter, Escape,
// F2, double clicks into edit mode, moving with arrows and Tab, Delete,
// locked and refusing cells, the clipboard keys.

#include "GridFixture.h"

#include "platform/grid/GridEditor.h"
#include "platform/grid/GridNotify.h"
#include "platform/grid/SpreadApi.h"
#include "platform/ui/Clipboard.h"

using namespace grid;
namespace gn = grid::notify;

TEST_F(GridTest, TypingStartsAnEditThatEnterConfirms) {
    ASSERT_TRUE(SSSetData(handle(), 2, 2, L"old"));
    clickCell(2, 2);
    // The typing needs no F2 first: the first character opens the editor and the others go into
    // it.
    type(L"new");
    runQueued();
    EXPECT_TRUE(grid().isEditing());
    EXPECT_EQ(grid().editText(), L"new") << "the typed character replaces the content";
    EXPECT_TRUE(grid().editor()->isVisible());
    EXPECT_EQ(sheet().text(2, 2), L"old") << "nothing is written before Enter";
    EXPECT_EQ(last(gn::EditChange).cell, (CellRef{2, 2}));
    key(ui::vk::Return);
    runQueued();
    EXPECT_FALSE(grid().isEditing());
    EXPECT_FALSE(grid().editor()->isVisible());
    EXPECT_EQ(sheet().text(2, 2), L"new");
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 2})) << "Enter stays with setting A 0";
    EXPECT_EQ(last(gn::ValueChanged).cell, (CellRef{2, 2}));
    // One notification for entering edit mode and one for leaving it.
    EXPECT_EQ(countOf(gn::EditModeChanged), 2);
    // The Enter that ends an edit must not also press the dialog's default button.
    EXPECT_EQ(dialog.okCount, 0);
}

// A grid that has the focus without an active cell, as when its dialog
// opens, edits its first cell on the first key typed.
TEST_F(GridTest, TypingIntoAGridWithoutAnActiveCellEditsTheFirstCell) {
    // Setting the focus directly, not by a click, is what leaves the grid without an active cell.
    grid().setFocus();
    ASSERT_FALSE(grid().activeCell());
    type(L"a");
    runQueued();
    EXPECT_EQ(grid().activeCell(), (CellRef{1, 1}));
    EXPECT_EQ(grid().editText(), L"a");
    key(ui::vk::Return);
    runQueued();
    EXPECT_EQ(sheet().text(1, 1), L"a");
}

// A grid that keeps Tab for moving its active cell is left with Ctrl+Tab,
// forwards and backwards, even while a cell is being edited.
TEST_F(GridTest, CtrlTabLeavesAGridThatKeepsTab) {
    // Without this option plain Tab isn't the grid's own key, and there would be no need for
    // Ctrl+Tab.
    ASSERT_TRUE(SSSetBool(handle(), kOptTabMoves, true));
    clickCell(1, 1);
    key(ui::vk::Tab);
    runQueued();
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 1}));
    type(L"x");
    key(ui::vk::Tab, ui::mod::Ctrl);
    runQueued();
    // OK follows the grid in the template, so it is the next stop.
    EXPECT_TRUE(dialog.item(ui::id::Ok)->hasFocus());
    EXPECT_EQ(sheet().text(2, 1), L"x") << "the edit is confirmed as the grid loses the focus";
    key(ui::vk::Tab, ui::mod::Shift | ui::mod::Ctrl);
    runQueued();
    // The focus may rest on the grid itself or on a child such as its editor; both count as being
    // back.
    EXPECT_TRUE(grid().isAncestorOf(ui::app().focusWindow()) || grid().hasFocus());
}

TEST_F(GridTest, EnterMovesAsSettingASays) {
    struct Case {
        int action;
        CellRef after;
    };
    // From column 3, row 3 the settings mean: 0 stay, 1 up, 2 down, 3 left, 4 right, 5 next cell.
    // Settings 4 and 5 give the same cell here and are told apart only at the last column, below.
    const Case cases[] = {{0, {3, 3}}, {1, {3, 2}}, {2, {3, 4}}, {3, {2, 3}}, {4, {4, 3}}, {5, {4, 3}}};
    grid().setFocus();
    for (const Case& c : cases) {
        ASSERT_TRUE(SSSetEditEnterAction(handle(), c.action));
        ASSERT_TRUE(SSSetActiveCell(handle(), 3, 3));
        type(L"x");
        key(ui::vk::Return);
        runQueued();
        EXPECT_EQ(grid().activeCell(), c.after) << "setting A " << c.action;
    }
    // Next cell wraps to the next row from the last column.
    ASSERT_TRUE(SSSetActiveCell(handle(), 5, 3));
    key(ui::vk::Return);
    runQueued();
    EXPECT_EQ(grid().activeCell(), (CellRef{1, 4}));
}

TEST_F(GridTest, EscapeCancelsTheEditAndKeepsTheDialog) {
    ASSERT_TRUE(SSSetData(handle(), 1, 1, L"keep"));
    clickCell(1, 1);
    type(L"lost");
    key(ui::vk::Escape);
    runQueued();
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(sheet().text(1, 1), L"keep");
    // last returns a default entry when nothing matches, so code 0 means that the notification was
    // never heard.
    EXPECT_EQ(last(gn::ValueChanged).code, 0);
    EXPECT_EQ(dialog.cancelCount, 0);
    // Outside edit mode Escape is the dialog's again.
    key(ui::vk::Escape);
    runQueued();
    EXPECT_EQ(dialog.cancelCount, 1);
}

TEST_F(GridTest, F2AndDoubleClickEditTheContentWithTheCaretAtItsEnd) {
    // With the option on, the whole text would be selected and the typed "d" would replace "abc"
    // instead of following it.
    ASSERT_TRUE(SSSetBool(handle(), kOptSelectTextOnEdit, false));
    ASSERT_TRUE(SSSetData(handle(), 2, 2, L"abc"));
    ASSERT_TRUE(SSSetData(handle(), 3, 3, L"xyz"));
    clickCell(2, 2);
    key(ui::vk::F2);
    type(L"d");
    key(ui::vk::Return);
    doubleClickCell(3, 3);
    runQueued();
    EXPECT_EQ(last(gn::CellDoubleClick).cell, (CellRef{3, 3}));
    ASSERT_TRUE(grid().isEditing());
    // The values start at -1, which no caret position has, so a call that leaves them unset fails
    // the checks. Position 3 is the end of "xyz", and equal ends mean that nothing is selected.
    int start = -1, end = -1;
    EXPECT_TRUE(SSGetEditSel(handle(), start, end));
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 3);
    type(L"!");
    key(ui::vk::Return);
    runQueued();
    EXPECT_EQ(sheet().text(2, 2), L"abcd");
    EXPECT_EQ(sheet().text(3, 3), L"xyz!");
    // With option 20 the whole text is selected, so typing replaces it.
    ASSERT_TRUE(SSSetBool(handle(), kOptSelectTextOnEdit, true));
    // Enter left the active cell at column 3, row 3, so F2 opens that cell again without a click.
    key(ui::vk::F2);
    type(L"q");
    key(ui::vk::Return);
    runQueued();
    EXPECT_EQ(sheet().text(3, 3), L"q");
}

TEST_F(GridTest, ArrowsAndTabMoveTheActiveCell) {
    ASSERT_TRUE(SSSetBool(handle(), kOptTabMoves, true));
    struct Case {
        int key;
        ui::Modifiers mods;
        CellRef from, to;
    };
    // The grid has 5 columns and 20 rows. Left in the first cell stays there, Tab from the end of
    // row 2 goes to the start of row 3 and Shift+Tab takes the same way back. Ctrl+Home and
    // Ctrl+End go to the first and the last cell. In the braces the first modifier is Shift, the
    // second Ctrl.
    const Case cases[] = {
        {ui::vk::Right, {}, {2, 2}, {3, 2}},      {ui::vk::Left, {}, {2, 2}, {1, 2}},
        {ui::vk::Up, {}, {2, 2}, {2, 1}},         {ui::vk::Down, {}, {2, 2}, {2, 3}},
        {ui::vk::Left, {}, {1, 1}, {1, 1}},       {ui::vk::Tab, {}, {2, 2}, {3, 2}},
        {ui::vk::Tab, {}, {5, 2}, {1, 3}},        {ui::vk::Tab, {true}, {1, 3}, {5, 2}},
        {ui::vk::Home, {false, true}, {4, 9}, {1, 1}}, {ui::vk::End, {false, true}, {1, 1}, {5, 20}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SSSetActiveCell(handle(), c.from.col, c.from.row));
        grid().setFocus();
        key(c.key, c.mods);
        runQueued();
        EXPECT_EQ(grid().activeCell(), c.to) << "key " << c.key << " from " << c.from.col << "," << c.from.row;
    }
}

TEST_F(GridTest, ArrowsLeaveTheEditorWhenOption21IsOn) {
    // Option 21 alone decides this; the edit is started by typing, with the caret behind "ab".
    ASSERT_TRUE(SSSetBool(handle(), kOptArrowsLeaveEdit, true));
    clickCell(2, 2);
    type(L"ab");
    key(ui::vk::Left); // inside the text: the caret moves
    runQueued();
    EXPECT_TRUE(grid().isEditing());
    // Down leaves the editor, which confirms "ab" as Enter would, and moves to the cell below.
    key(ui::vk::Down);
    runQueued();
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(sheet().text(2, 2), L"ab");
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 3}));
}

TEST_F(GridTest, ShiftArrowsExtendTheBlock) {
    clickCell(2, 2);
    key(ui::vk::Right, {true});
    key(ui::vk::Down, {true});
    key(ui::vk::Down, {true});
    runQueued();
    ASSERT_TRUE(sheet().selection().block.has_value());
    // One step right and two down from column 2, row 2 reach column 3, row 4. The active cell
    // stays at the corner where the block began.
    EXPECT_EQ(*sheet().selection().block, (CellRange{2, 2, 3, 4}));
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 2}));
}

TEST_F(GridTest, DeleteClearsTheBlockButNotItsLockedCells) {
    // All nine cells get a text, so the one that survives can only be the locked one in the
    // middle.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            ASSERT_TRUE(SSSetData(handle(), c, r, L"v"));
    ASSERT_TRUE(SSSetTag(handle(), 1, 1, L"tag"));
    ASSERT_TRUE(SSSetLock(handle(), 2, 2, true));
    dragCells(1, 1, 3, 3);
    key(ui::vk::Delete);
    runQueued();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(sheet().text(c, r), c == 2 && r == 2 ? L"v" : L"") << c << "," << r;
    EXPECT_EQ(sheet().text(1, 1, ReadKind::Tag), L"tag") << "the program's tag stays";
    // The last change reported for the block names its first cell.
    EXPECT_EQ(last(gn::ValueChanged).cell, (CellRef{1, 1}));
}

TEST_F(GridTest, LockedCellsAndReadOnlyModesRefuseEditing) {
    ASSERT_TRUE(SSSetData(handle(), 1, 1, L"fixed"));
    ASSERT_TRUE(SSSetLock(handle(), 1, 1, true));
    clickCell(1, 1);
    // Three ways to change a cell are tried one after another: typing, F2 and Delete. The lock has
    // to stop each of them.
    type(L"x");
    key(ui::vk::F2);
    key(ui::vk::Delete);
    runQueued();
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(sheet().text(1, 1), L"fixed");
    for (int mode : {1, 3}) {
        ASSERT_TRUE(SSSetOperationMode(handle(), mode));
        clickCell(2, 2);
        type(L"x");
        runQueued();
        EXPECT_FALSE(grid().isEditing()) << "mode " << mode;
        EXPECT_EQ(sheet().text(2, 2), L"") << "mode " << mode;
    }
    // The read-only list selects whole rows.
    ASSERT_TRUE(sheet().selection().block.has_value());
    // Mode 3 is still set from the loop's last round: a click on column 2, row 2 selects row 2
    // over all 5 columns.
    EXPECT_EQ(*sheet().selection().block, (CellRange{1, 2, 5, 2}));
}

TEST_F(GridTest, ANumberCellKeepsTheEditOpenOnTextItRefuses) {
    SS_CELLTYPE number;
    ASSERT_TRUE(SSSetTypeNumber(handle(), &number, 0, 2, 0, 100, false));
    ASSERT_TRUE(SSSetCellType(handle(), 1, 1, &number));
    clickCell(1, 1);
    type(L"abc");
    key(ui::vk::Return);
    runQueued();
    EXPECT_TRUE(grid().isEditing()) << "the typed text is not lost";
    EXPECT_EQ(grid().editText(), L"abc");
    // Escape drops the refused "abc"; without it the digits would be added to the text in the open
    // editor.
    key(ui::vk::Escape);
    type(L"42.5");
    key(ui::vk::Return);
    runQueued();
    EXPECT_FALSE(grid().isEditing());
    double v = 0;
    EXPECT_TRUE(SSGetFloat(handle(), 1, 1, v));
    EXPECT_DOUBLE_EQ(v, 42.5);
}

TEST_F(GridTest, CopyAndPasteRoundTripThroughThePlatformClipboard) {
    ASSERT_TRUE(SSSetBool(handle(), kOptClipboardKeys, true));
    ASSERT_TRUE(SSSetData(handle(), 1, 1, L"a"));
    ASSERT_TRUE(SSSetData(handle(), 2, 1, L"b c"));
    ASSERT_TRUE(SSSetData(handle(), 1, 2, L"tab\there"));
    dragCells(1, 1, 2, 2);
    key('C', {false, true});
    runQueued();
    // A tab parts the cells and a line break ends each row, the last one too. The text with a tab
    // inside is put in quotes so that it isn't taken for two cells, and the empty cell in column
    // 2, row 2 adds nothing after its tab.
    EXPECT_EQ(ui::app().clipboard().text(), L"a\tb c\r\n\"tab\there\"\t\r\n");
    clickCell(3, 5);
    key('V', {false, true});
    runQueued();
    EXPECT_EQ(sheet().text(3, 5), L"a");
    EXPECT_EQ(sheet().text(4, 5), L"b c");
    // The quotes from the clipboard are gone again, and the tab did not split the text over two
    // cells.
    EXPECT_EQ(sheet().text(3, 6), L"tab\there");
    EXPECT_EQ(last(gn::ValueChanged).cell, (CellRef{3, 5}));
    // A paste onto a locked cell, or past the edge, changes nothing.
    ASSERT_TRUE(SSSetLock(handle(), 4, 10, true));
    // The copied block is 2 by 2, so from column 3, row 9 it would reach the locked cell in column
    // 4, row 10. The unlocked cells must not be written either: a paste is done whole or not at
    // all.
    ASSERT_TRUE(SSSetActiveCell(handle(), 3, 9));
    EXPECT_FALSE(SSClipboardPaste(handle()));
    EXPECT_EQ(sheet().text(3, 9), L"");
    // From the last cell the block would need column 6 and row 21, which don't exist.
    ASSERT_TRUE(SSSetActiveCell(handle(), 5, 20));
    EXPECT_FALSE(SSClipboardPaste(handle()));
    EXPECT_EQ(sheet().text(5, 20), L"");
}

TEST_F(GridTest, KeyboardMovesSkipLockedCellsWithOption25) {
    ASSERT_TRUE(SSSetBool(handle(), kOptSkipLocked, true));
    // Columns 2 and 3 are locked from top to bottom, so Right from column 1 has to land in column
    // 4.
    ASSERT_TRUE(SSSetLockRange(handle(), 2, 1, 3, 20, true));
    clickCell(1, 4);
    key(ui::vk::Right);
    runQueued();
    EXPECT_EQ(grid().activeCell(), (CellRef{4, 4}));
}

// A formula whose custom function opens a modal dialog (a lookup does) takes
// the focus from the cell editor while the typed formula is being written:
// the formula is written and calculated once, not a second time on the way.
TEST_F(GridTest, ConfirmingAFormulaThatOpensADialogWritesItOnce) {
    // A lambda without captures can count in a static variable. It is set to 0 again below because
    // it keeps its value when the test is repeated in the same process.
    static int calls = 0;
    calls = 0;
    addTemplate("dialog 905\ncaption \"Inner\"\nsize 100 60\ndefpushbutton 1 \"OK\" 10 10 60 22\n");
    // Both options are needed: one lets a typed "=" start a formula, the other has it calculated
    // as soon as it is written.
    ASSERT_TRUE(sheet().setOption(kOptFormulaEntry, true));
    ASSERT_TRUE(sheet().setOption(kOptAutoRecalc, true));
    sheet().addCustomFunction("ASK", 0, 0, [](FunctionRecord* result, FunctionRecord*, short) {
        ++calls;
        ui::Dialog inner(905);
        inner.doModal();
        result->status = kRecordOk;
        result->kind = kRecordWhole;
        result->value.whole = 5;
        return 1L;
    }, 0);
    clickCell(1, 1);
    type(L"=ASK()");
    key(ui::vk::Return);
    // doModal returns only when the inner dialog is closed, so the key that closes it has to be
    // queued before the queue is run.
    then([](ui::ScriptedInput& in) { in.push(ui::synth::key(ui::vk::Return)); }); // closes the inner dialog
    runQueued();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sheet().text(1, 1), L"5");
    EXPECT_FALSE(grid().isEditing());
}

// What the user changes sets the changed mark (option 30), so that a dialog
// can ask before it drops the changes; program writes and edits that
// change nothing leave it clear.
TEST_F(GridTest, UserChangesSetTheChangedMark) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool marked;
    };
    ASSERT_TRUE(sheet().setType(3, 1, 3, 1, CellType::checkBox(768, L"", {}, CheckStates::Two)));
    // The order of the cases matters: the edit to the same text opens the cell that the program
    // write filled, and Delete removes what the typed text case wrote.
    const Case cases[] = {
        {"program write", [&] { ASSERT_TRUE(SSSetData(handle(), 1, 1, L"program")); }, false},
        {"cancelled edit", [&] { clickCell(2, 2); type(L"dropped"); key(ui::vk::Escape); }, false},
        {"edit to the same text", [&] { clickCell(1, 1); key(ui::vk::F2); key(ui::vk::Return); }, false},
        {"typed text", [&] { clickCell(2, 2); type(L"typed"); key(ui::vk::Return); }, true},
        {"Delete", [&] { clickCell(2, 2); key(ui::vk::Delete); }, true},
        {"check box", [&] { clickCell(3, 1); }, true},
    };
    for (const Case& c : cases) {
        // The mark stays set once a change has been made, so it is cleared before each case.
        sheet().setOption(kOptChanged, false);
        c.act();
        runQueued();
        EXPECT_EQ(sheet().option(kOptChanged), c.marked) << c.name;
    }
    // The last case's click has really ticked the box, not just set the mark.
    EXPECT_EQ(sheet().text(3, 1, ReadKind::Value), L"1");
}

TEST_F(GridTest, CtrlShiftEnterEntersAnArrayFormulaOverTheBlock) {
    for (int r = 1; r <= 3; ++r)
        ASSERT_TRUE(SSSetData(handle(), 1, r, std::to_wstring(r)));
    ASSERT_TRUE(SSSetBool(handle(), kOptFormulaEntry, true));
    // Column A holds 1, 2 and 3. The block in column B has three cells, one for each result: 2, 4
    // and 6.
    dragCells(2, 1, 2, 3);
    type(L"=A1:A3*2");
    key(ui::vk::Return, {.shift = true, .ctrl = true});
    runQueued();
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(sheet().text(2, 1) + L";" + sheet().text(2, 2) + L";" + sheet().text(2, 3), L"2;4;6");
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // The question is asked of the last cell, and the answer is the whole block: each cell of an
    // array knows its range.
    ASSERT_TRUE(SSGetArrayFormulaRange(handle(), 2, 3, c1, r1, c2, r2));
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{2, 1, 2, 3}));
    // A cell of the block alone keeps the editor open on what it refused.
    clickCell(2, 2);
    type(L"5");
    key(ui::vk::Return);
    runQueued();
    EXPECT_TRUE(grid().isEditing());
    EXPECT_EQ(sheet().text(2, 2), L"4");
    key(ui::vk::Escape);
    // Delete clears the whole block; undo brings the array back, then the
    // state before it.
    dragCells(2, 1, 2, 3);
    key(ui::vk::Delete);
    runQueued();
    EXPECT_EQ(sheet().text(2, 2), L"");
    // The first undo takes back the Delete. The refused "5" was never written and so left no step
    // of its own: the second undo goes straight to the time before the array was entered.
    key('Z', {.ctrl = true});
    runQueued();
    EXPECT_EQ(sheet().text(2, 2), L"4");
    ASSERT_TRUE(SSGetArrayFormulaRange(handle(), 2, 2, c1, r1, c2, r2));
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{2, 1, 2, 3}));
    key('Z', {.ctrl = true});
    runQueued();
    EXPECT_FALSE(SSGetArrayFormulaRange(handle(), 2, 2, c1, r1, c2, r2));
    EXPECT_EQ(sheet().text(2, 2), L"");
    // Plain Enter on a single cell is no array.
    clickCell(3, 1);
    type(L"=A1:A3*2");
    key(ui::vk::Return);
    runQueued();
    EXPECT_FALSE(SSGetArrayFormulaRange(handle(), 3, 1, c1, r1, c2, r2));
    // The cell shows a single value, 1 * 2 = 2, and the cells below it get nothing from the
    // formula.
    EXPECT_EQ(sheet().text(3, 1), L"2");
}
