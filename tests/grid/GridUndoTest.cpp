// Undo and redo in the grid window through the keys a user presses: each
// change of the user's is one step (typing, Delete, paste, check boxes,
// combo choices), Ctrl+Z takes it back with its selection and changed mark,
// Ctrl+Y and Ctrl+Shift+Z do it again, and the program's steps and writes
// follow their own rules.

#include "GridFixture.h"

#include "platform/grid/GridNotify.h"
#include "platform/grid/SpreadApi.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clipboard.h"

using namespace grid;
namespace gn = grid::notify;

namespace {

class GridUndoTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(SSSetBool(handle(), kOptFormulaEntry, true));
        ASSERT_TRUE(SSSetBool(handle(), kOptClipboardKeys, true));
        // These are program writes, which clear the history, so each test starts with nothing to
        // undo.
        for (int r = 1; r <= 3; ++r)
            ASSERT_TRUE(SSSetData(handle(), 1, r, std::to_wstring(r * 10)));
        // Reset after the writes, so that undoing the first user step can bring the mark back to
        // off.
        ASSERT_TRUE(SSSetBool(handle(), kOptChanged, false));
    }
    void typeInto(int col, int row, const std::wstring& text) {
        clickCell(col, row);
        type(text);
        key(ui::vk::Return);
        runQueued();
    }
    void press(int k, ui::Modifiers mods = ui::mod::Ctrl) {
        key(k, mods);
        runQueued();
    }
    std::wstring at(int col, int row, ReadKind kind = ReadKind::Text) { return sheet().text(col, row, kind); }
};

TEST_F(GridUndoTest, EachTypedCellIsAStepTakenBackWithItsSelectionAndChangedMark) {
    typeInto(2, 1, L"=A1*2");
    typeInto(2, 2, L"x");
    ASSERT_EQ(at(2, 1), L"20");
    ASSERT_TRUE(sheet().option(kOptChanged));
    // Leaves the edited cells, so the active cell found after the undo can only come from the step
    // and not from where the cursor already was.
    clickCell(4, 8);
    runQueued();
    press('Z');
    EXPECT_EQ(at(2, 2), L"");
    EXPECT_EQ(at(2, 1, ReadKind::Formula), L"A1*2");
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 2})) << "the cell of the step";
    EXPECT_EQ(last(gn::ValueChanged).cell, (CellRef{2, 2})) << "the dialog hears of it";
    EXPECT_TRUE(sheet().option(kOptChanged));
    press('Z');
    EXPECT_EQ(at(2, 1, ReadKind::Formula), L"");
    EXPECT_FALSE(sheet().option(kOptChanged)) << "back at the start, unchanged";
    EXPECT_FALSE(SSCanUndo(handle()));
    press('Z');
    EXPECT_EQ(at(1, 1), L"10") << "nothing more to undo";
    press('Y');
    EXPECT_EQ(at(2, 1), L"20") << "the formula again, calculated";
    EXPECT_TRUE(sheet().option(kOptChanged));
    press('Z', ui::mod::Shift | ui::mod::Ctrl);
    EXPECT_EQ(at(2, 2), L"x");
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 2}));
    EXPECT_FALSE(SSCanRedo(handle()));
}

TEST_F(GridUndoTest, DeleteAndPasteAreOneStepEach) {
    ASSERT_TRUE(SSSetFormula(handle(), 2, 3, L"A3+1"));
    ASSERT_TRUE(SSSetTag(handle(), 1, 2, L"program's"));
    // The block A1:B3 holds values, a formula and a tag, and one Delete over all of it must come
    // back with one undo.
    dragCells(1, 1, 2, 3);
    press(ui::vk::Delete, {});
    ASSERT_EQ(at(1, 2), L"");
    ASSERT_EQ(at(2, 3), L"");
    // Tabs part the columns and line ends the rows, so the text fills C5:D6 from the active cell
    // and d lands in column 4, row 6.
    ui::app().clipboard().setText(L"a\tb\r\nc\td\r\n");
    clickCell(3, 5);
    press('V');
    ASSERT_EQ(at(4, 6), L"d");
    press('Z');
    EXPECT_EQ(at(3, 5), L"");
    EXPECT_EQ(at(4, 6), L"");
    EXPECT_EQ(grid().activeCell(), (CellRef{3, 5}));
    press('Z');
    EXPECT_EQ(at(1, 1), L"10");
    EXPECT_EQ(at(1, 3), L"30");
    EXPECT_EQ(at(2, 3, ReadKind::Formula), L"A3+1");
    EXPECT_EQ(at(2, 3), L"31");
    EXPECT_EQ(at(1, 2, ReadKind::Tag), L"program's");
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    ASSERT_TRUE(SSGetSelectBlock(handle(), c1, r1, c2, r2)) << "the deleted block is selected again";
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{1, 1, 2, 3}));
    // Redo goes in the order the steps were made, first the Delete and then the paste, so both
    // results stand at the end.
    press('Y');
    press('Y');
    EXPECT_EQ(at(1, 1), L"");
    EXPECT_EQ(at(3, 6), L"c");
}

TEST_F(GridUndoTest, CheckBoxesAndComboChoicesComeBack) {
    SS_CELLTYPE check, combo;
    ASSERT_TRUE(SSSetTypeCheckBox(handle(), &check, 0, L"", {}));
    ASSERT_TRUE(SSSetCellType(handle(), 3, 1, &check));
    ASSERT_TRUE(SSSetTypeComboBox(handle(), &combo, 0, L"Red\tGreen\tBlue"));
    ASSERT_TRUE(SSSetCellType(handle(), 3, 2, &combo));
    // Must come before the user's steps, since a program write of content clears the history. The
    // value 0 is the first item, Red.
    ASSERT_TRUE(SSSetValue(handle(), 3, 2, L"0"));
    // One click both makes the cell active and ticks the box; that is the first step. Down then
    // moves to the combo cell, and typing b picks Blue as the second.
    clickCell(3, 1);
    runQueued();
    ASSERT_EQ(at(3, 1, ReadKind::Value), L"1");
    key(ui::vk::Down);
    type(L"b");
    runQueued();
    ASSERT_EQ(at(3, 2), L"Blue");
    press('Z');
    EXPECT_EQ(at(3, 2), L"Red");
    press('Z');
    // The box goes back to no value rather than 0, as it had none before the click.
    EXPECT_EQ(at(3, 1, ReadKind::Value), L"");
    int code = 0;
    SSGetCellType(handle(), 3, 1, code);
    EXPECT_EQ(code, kTypeCheckBox);
}

// While editing, Ctrl+Z first puts the cell's text back into the editor;
// the next one ends the edit and takes back the step before.
TEST_F(GridUndoTest, InEditModeTheTypingGoesFirst) {
    typeInto(1, 1, L"first");
    // The first cell was committed by Return, while the typing here stays in the open editor, so
    // there are two levels to take back.
    clickCell(1, 2);
    type(L"typed");
    press('Z');
    EXPECT_TRUE(grid().isEditing());
    EXPECT_EQ(grid().editText(), L"20");
    press('Z');
    EXPECT_FALSE(grid().isEditing());
    EXPECT_EQ(at(1, 1), L"10");
    EXPECT_EQ(at(1, 2), L"20");
}

TEST_F(GridUndoTest, ReadOnlyAndDisabledGridsRefuse) {
    typeInto(1, 1, L"x");
    // In mode 1 the key is refused but the step stays in the history, which the later SSUndo shows
    // by bringing back 10.
    ASSERT_TRUE(SSSetOperationMode(handle(), 1));
    press('Z');
    EXPECT_EQ(at(1, 1), L"x");
    ASSERT_TRUE(SSSetOperationMode(handle(), 0));
    grid().enable(false);
    EXPECT_TRUE(SSUndo(handle())) << "the program may";
    EXPECT_EQ(at(1, 1), L"10");
}

TEST_F(GridUndoTest, AProgramStepIsOneStepAndProgramWritesClearTheHistory) {
    ASSERT_TRUE(SSBeginUndoStep(handle()));
    // The row count is raised first to make room for the inserted row, and it belongs to the step
    // too: undo brings 21 back to 20.
    ASSERT_TRUE(SSSetMaxRows(handle(), 21));
    ASSERT_TRUE(SSInsertRow(handle(), 1));
    ASSERT_TRUE(SSSetData(handle(), 1, 1, L"new"));
    ASSERT_TRUE(SSEndUndoStep(handle()));
    // No step is open any more, so a second end is refused.
    EXPECT_FALSE(SSEndUndoStep(handle()));
    const int heard = static_cast<int>(dialog.heard.size());
    ASSERT_TRUE(SSUndo(handle()));
    EXPECT_EQ(static_cast<int>(dialog.heard.size()), heard) << "the program's undo is quiet";
    int rows = 0;
    SSGetMaxRows(handle(), rows);
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(at(1, 1), L"10");
    ASSERT_TRUE(SSRedo(handle()));
    EXPECT_EQ(at(1, 2), L"10");
    ASSERT_TRUE(SSSetLock(handle(), 1, 2, true));
    EXPECT_TRUE(SSCanUndo(handle())) << "a format leaves the history";
    ASSERT_TRUE(SSSetData(handle(), 1, 2, L"program"));
    EXPECT_FALSE(SSCanUndo(handle())) << "new content does not";
    EXPECT_FALSE(SSUndo(handle()));
}

} // namespace
