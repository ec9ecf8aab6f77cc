// The grid window driven by the mouse: clicks, drags, headers, the right
// button, check boxes, combo boxes, buttons, scroll bars and line sizes.

#include "GridFixture.h"

#include "platform/grid/GridEditor.h"
#include "platform/grid/GridNotify.h"
#include "platform/grid/SpreadApi.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/ListBox.h"

using namespace grid;
namespace gn = grid::notify;

namespace {

// Six default pictures: the check box types made with them bring no images of their own.
std::array<Picture, 6> noPictures() { return {}; }

} // namespace

TEST_F(GridTest, ATemplatePlacesTheGridByItsClassName) {
    ui::Window* w = dialog.item(kGridId);
    ASSERT_NE(dynamic_cast<GridWindow*>(w), nullptr);
    EXPECT_EQ(w->className(), L"fpUSpread70");
    // Position and size are those of the template's control line, 10 40 400 240.
    EXPECT_EQ(w->windowRect(), base::Rect::fromSize(10, 40, 400, 240));
    EXPECT_TRUE(w->isVisibleOnScreen());
    // The caller owns the window that the factory makes, so it is held in a unique_ptr and
    // destroyed with the test.
    std::unique_ptr<ui::Window> other(ui::makeWindowOfClass(L"FPUSPREAD70"));
    EXPECT_NE(dynamic_cast<GridWindow*>(other.get()), nullptr) << "class names compare without case";
}

TEST_F(GridTest, ClickMakesTheCellActiveAndTellsOldAndNewCell) {
    clickCell(2, 3);
    runQueued();
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 3}));
    // No cell was active before the first click, so there is none to leave and LeaveCell is
    // missing here; the second click below reports it first.
    EXPECT_EQ(codes(), (std::vector<int>{gn::ActiveCellChanged, gn::CellClick}));
    EXPECT_EQ(last(gn::CellClick).cell, (CellRef{2, 3}));
    // The list is emptied so that codes holds only what the second click causes.
    dialog.heard.clear();
    clickCell(4, 5);
    runQueued();
    EXPECT_EQ(codes(), (std::vector<int>{gn::LeaveCell, gn::ActiveCellChanged, gn::CellClick}));
    EXPECT_EQ(last(gn::LeaveCell).cell, (CellRef{2, 3}));
    Heard change = last(gn::ActiveCellChanged);
    EXPECT_EQ(change.cell, (CellRef{4, 5}));
    EXPECT_EQ(change.old, (CellRef{2, 3}));
}

TEST_F(GridTest, ClickGivesTheFocusToTheEditorChildThatTheModuleRecognises) {
    clickCell(1, 1);
    runQueued();
    ui::Window* focus = ui::app().focusWindow();
    ASSERT_NE(focus, nullptr);
    // Searching backwards from position 0 finds the text only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(focus->className().rfind(L"SPR32", 0), 0u) << "focus class must begin with SPR32";
    EXPECT_EQ(focus->parent(), &grid());
    // Tab from the edit before the grid lands in the grid the same way.
    dialog.gotoControl(dialog.item(50));
    key(ui::vk::Tab);
    runQueued();
    EXPECT_EQ(ui::app().focusWindow(), static_cast<ui::Window*>(grid().editor()));
}

TEST_F(GridTest, DragSelectsABlockFromThePressedCell) {
    dragCells(2, 2, 4, 5);
    runQueued();
    ASSERT_TRUE(sheet().selection().block.has_value());
    EXPECT_EQ(*sheet().selection().block, (CellRange{2, 2, 4, 5}));
    // The cell where the button went down stays active, although the mouse was released in another
    // corner.
    EXPECT_EQ(grid().activeCell(), (CellRef{2, 2}));
    int c1, r1, c2, r2;
    EXPECT_TRUE(SSGetSelectBlock(handle(), c1, r1, c2, r2));
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{2, 2, 4, 5}));
    EXPECT_EQ(countOf(gn::CellClick), 0) << "a drag is no click";
}

TEST_F(GridTest, HeaderClicksSelectLinesAndNotifyWithRowOrColumnZero) {
    struct Case {
        int col, row;
        CellRange block;
    };
    // Row 0 is the column headers and column 0 the row headers. Clicking header 3 selects column 3
    // over rows 1 to 20, header 4 at the side selects row 4 over columns 1 to 5, and the corner
    // selects the whole sheet.
    const Case cases[] = {{3, 0, {3, 1, 3, 20}}, {0, 4, {1, 4, 5, 4}}, {0, 0, {1, 1, 5, 20}}};
    for (const Case& c : cases) {
        dialog.heard.clear();
        clickCell(c.col, c.row);
        runQueued();
        EXPECT_EQ(last(gn::CellClick).cell, (CellRef{c.col, c.row})) << c.col << "," << c.row;
        ASSERT_TRUE(sheet().selection().block.has_value());
        EXPECT_EQ(*sheet().selection().block, c.block) << c.col << "," << c.row;
    }
}

TEST_F(GridTest, RightClicksNotifyTheCellUnderTheMouseIncludingHeaders) {
    // The left click gives the grid an active cell, which the two right clicks must then leave
    // alone.
    clickCell(1, 1);
    clickCell(3, 6, ui::MouseButton::Right);
    clickCell(2, 0, ui::MouseButton::Right);
    runQueued();
    std::vector<CellRef> right;
    for (const Heard& h : dialog.heard)
        if (h.code == gn::CellRightClick)
            right.push_back(h.cell);
    EXPECT_EQ(right, (std::vector<CellRef>{{3, 6}, {2, 0}}));
    EXPECT_EQ(grid().activeCell(), (CellRef{1, 1})) << "the right button leaves the active cell";
}

TEST_F(GridTest, CheckBoxCellsToggleOnClickAndSpaceAndTellTheNewState) {
    SS_CELLTYPE check;
    ASSERT_TRUE(SSSetTypeCheckBox(handle(), &check, 0x300, L"", noPictures()));
    ASSERT_TRUE(SSSetCellTypeRange(handle(), 2, 1, 2, 20, &check));
    struct Step {
        bool space;
        const wchar_t* value;
        int code;
    };
    // Each step starts from the state the one before left, so the values go 1, 0, 1, 0. The clicks
    // come first because they make the cell active, and Space acts on the active cell.
    const Step steps[] = {{false, L"1", gn::CheckTicked}, {false, L"0", gn::CheckClearedOrButton},
                          {true, L"1", gn::CheckTicked}, {true, L"0", gn::CheckClearedOrButton}};
    for (const Step& s : steps) {
        dialog.heard.clear();
        if (s.space)
            key(ui::vk::Space);
        else
            clickCell(2, 4);
        runQueued();
        EXPECT_EQ(sheet().text(2, 4, ReadKind::Value), s.value);
        Heard h = last(s.code);
        EXPECT_EQ(h.cell, (CellRef{2, 4})) << "code " << s.code;
        EXPECT_EQ(last(gn::ValueChanged).cell, (CellRef{2, 4}));
        // The code for the opposite state must not be heard as well; 0 means that it wasn't.
        EXPECT_EQ(last(s.code == gn::CheckTicked ? gn::CheckClearedOrButton : gn::CheckTicked).code, 0);
    }
}

TEST_F(GridTest, LockedCheckBoxAndButtonCellsDoNotReact) {
    SS_CELLTYPE check, button;
    ASSERT_TRUE(SSSetTypeCheckBox(handle(), &check, 0, L"", noPictures()));
    ASSERT_TRUE(SSSetTypeButton(handle(), &button, 0, L"Go", 1));
    ASSERT_TRUE(SSSetCellType(handle(), 1, 2, &check));
    ASSERT_TRUE(SSSetCellType(handle(), 2, 2, &button));
    ASSERT_TRUE(SSSetLockRange(handle(), 1, 2, 2, 2, true));
    clickCell(1, 2);
    // The click before has made the check box cell active, so Space is aimed at it too.
    key(ui::vk::Space);
    clickCell(2, 2);
    runQueued();
    // The cell never had a value, and an empty text instead of "0" shows that it wasn't toggled
    // even twice.
    EXPECT_EQ(sheet().text(1, 2, ReadKind::Value), L"");
    EXPECT_EQ(last(gn::CheckTicked).code, 0);
    EXPECT_EQ(last(gn::CheckClearedOrButton).code, 0);
}

TEST_F(GridTest, ButtonCellsNotifyOnReleaseInsideOnly) {
    SS_CELLTYPE button;
    ASSERT_TRUE(SSSetTypeButton(handle(), &button, 0, L"Open", 1));
    ASSERT_TRUE(SSSetCellType(handle(), 3, 2, &button));
    clickCell(3, 2);
    runQueued();
    // A button press has the same code as clearing a check box, so a receiver tells them apart by
    // the cell.
    EXPECT_EQ(last(gn::CheckClearedOrButton).cell, (CellRef{3, 2}));
    dialog.heard.clear();
    // Pressed on the button, released elsewhere: no press.
    dragCells(3, 2, 3, 6);
    runQueued();
    EXPECT_EQ(last(gn::CheckClearedOrButton).code, 0);
}

TEST_F(GridTest, ComboCellsDropDownAndChoose) {
    SS_CELLTYPE combo;
    // Tabs part the entries. A combo cell's value is the entry's index from 0 and its text is the
    // entry itself: value 0 is Red, value 2 is Blue.
    ASSERT_TRUE(SSSetTypeComboBox(handle(), &combo, 0, L"Red\tGreen\tBlue"));
    ASSERT_TRUE(SSSetCellType(handle(), 2, 3, &combo));
    ASSERT_TRUE(SSSetValue(handle(), 2, 3, L"0"));
    base::Rect cell = grid().revealCell(2, 3);
    // The arrow is at the right end of the cell, so the click goes 5 pixels inside that edge and
    // not to the centre as clickCell does.
    input.push(ui::synth::click(grid().clientToScreen(ui::Point{cell.right - 5, cell.center().y})));
    runQueued();
    ui::ListBox* list = grid().dropList();
    ASSERT_NE(list, nullptr) << "a click on the arrow drops the list";
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->curSel(), 0);
    input.push(ui::synth::click(list->clientToScreen(list->itemRect(2).center())));
    runQueued();
    // Choosing an entry closes the list, and the grid then gives null for it; the pointer kept in
    // list must not be used after this.
    EXPECT_EQ(grid().dropList(), nullptr);
    EXPECT_EQ(sheet().text(2, 3, ReadKind::Value), L"2");
    EXPECT_EQ(sheet().text(2, 3), L"Blue");
    EXPECT_EQ(last(gn::ComboSelChange).cell, (CellRef{2, 3}));
    EXPECT_EQ(last(gn::ValueChanged).cell, (CellRef{2, 3}));
    // F4 drops it again; Escape closes it without a change.
    dialog.heard.clear();
    // The cell is still active after the choice, so the key needs no click before it.
    key(ui::vk::F4);
    runQueued();
    ASSERT_NE(grid().dropList(), nullptr);
    key(ui::vk::Escape);
    runQueued();
    EXPECT_EQ(grid().dropList(), nullptr);
    EXPECT_EQ(sheet().text(2, 3, ReadKind::Value), L"2");
    EXPECT_EQ(last(gn::ComboSelChange).code, 0);
    EXPECT_EQ(dialog.cancelCount, 0) << "Escape closed the list, not the dialog";
}

TEST_F(GridTest, ScrollBarAndWheelScrollAMillionRows) {
    ASSERT_TRUE(SSSetMaxRows(handle(), 1000000));
    base::Rect bar = grid().cellAreaRect();
    // The down arrow of the vertical bar sits at the bottom right of the area.
    ui::Point arrow = grid().clientToScreen(ui::Point{bar.right + 8, bar.bottom - 8});
    input.push(ui::synth::click(arrow));
    runQueued();
    EXPECT_EQ(grid().topRow(), 2);
    // Two wheel notches down move the top row from 2 to 8, which is three rows for each notch.
    input.push(ui::MouseInput{ui::MouseInput::Kind::Wheel, ui::MouseButton::None, cellPoint(1, 3), {}, false, -2});
    runQueued();
    EXPECT_EQ(grid().topRow(), 8);
    // Dragging the thumb to the bottom shows the last rows.
    ui::Point thumb = grid().clientToScreen(ui::Point{bar.right + 8, 16 + 3});
    // The drag goes 2000 pixels down, far more than the grid's height of 240, so the thumb is sure
    // to reach its end.
    input.push(ui::synth::drag(thumb, {thumb.x, thumb.y + 2000}));
    runQueued();
    // How many rows fit in the window isn't fixed here, so the top row is only bounded; the line
    // after it checks that the very last row is in view.
    EXPECT_GT(grid().topRow(), 999980);
    EXPECT_FALSE(grid().cellRect(1, 1000000).isEmpty());
}

TEST_F(GridTest, FrozenLinesAndHeadersStayWhileTheRestScrolls) {
    ASSERT_TRUE(SSSetMaxCols(handle(), 40));
    ASSERT_TRUE(SSSetMaxRows(handle(), 500));
    ASSERT_TRUE(SSSetFreeze(handle(), 1, 2));
    // Both places are taken before scrolling, as they are what the later ones are compared with.
    // One column and two rows are frozen, so column 1, row 2 is the corner cell of the frozen
    // part.
    const base::Rect frozenCell = grid().cellRect(1, 2);
    const base::Rect header = grid().cellRect(0, 2);
    ASSERT_TRUE(SSShowCell(handle(), 40, 500));
    EXPECT_GT(grid().topRow(), 400);
    EXPECT_GT(grid().leftColumn(), 30);
    EXPECT_EQ(grid().cellRect(1, 2), frozenCell);
    EXPECT_EQ(grid().cellRect(0, 2), header);
    // Column 2, row 3 is the first cell that isn't frozen in either direction.
    EXPECT_TRUE(grid().cellRect(2, 3).isEmpty()) << "scrolled away";
    // The first scrolled row lies right below the frozen ones.
    EXPECT_EQ(grid().cellRect(1, grid().topRow()).top, frozenCell.bottom);
    // Scrolling back up stops at the first row after the frozen ones.
    input.push(ui::MouseInput{ui::MouseInput::Kind::Wheel, ui::MouseButton::None, cellPoint(1, 1), {}, false, 1000});
    runQueued();
    EXPECT_EQ(grid().topRow(), 3);
}

TEST_F(GridTest, DraggingAHeaderBorderResizesTheColumn) {
    const int before = sheet().columnWidthPixels(2);
    base::Rect header = grid().revealCell(2, 0);
    // One pixel inside the right edge of header 2 counts as its border, so the drag resizes the
    // column instead of selecting it.
    ui::Point border = grid().clientToScreen(ui::Point{header.right - 1, header.center().y});
    input.push(ui::synth::drag(border, {border.x + 30, border.y}));
    runQueued();
    EXPECT_NEAR(sheet().columnWidthPixels(2), before + 30, 1);
    ASSERT_TRUE(SSSetBool(handle(), kOptResizeColumns, false));
    // The column is 30 pixels wider now, so the border has moved and has to be looked up again.
    // With the old point the second drag would miss it and prove nothing about the option.
    header = grid().revealCell(2, 0);
    border = grid().clientToScreen(ui::Point{header.right - 1, header.center().y});
    input.push(ui::synth::drag(border, {border.x + 30, border.y}));
    runQueued();
    EXPECT_NEAR(sheet().columnWidthPixels(2), before + 30, 1) << "option 0 off keeps the width";
}

TEST_F(GridTest, ATipShowsTheWholeTextOfACellTooNarrowForIt) {
    TextTip tip;
    // The present settings are read first, so that writing the structure back changes only the
    // status and the delay.
    ASSERT_TRUE(SSGetTextTip(handle(), tip));
    tip.status = 1;
    tip.delay = 100;
    ASSERT_TRUE(SSSetTextTip(handle(), tip));
    ASSERT_TRUE(SSSetData(handle(), 1, 2, L"a text much too long for its narrow cell"));
    ASSERT_TRUE(SSSetData(handle(), 1, 3, L"fits"));
    input.push(ui::MouseInput{ui::MouseInput::Kind::Move, ui::MouseButton::None, cellPoint(1, 3)});
    // The wait of 200 is well past the delay of 100, so the tip is missing because the text fits
    // and not because it is too early.
    input.push(ui::TimeInput{200});
    runQueued();
    EXPECT_EQ(grid().shownTip(), nullptr);
    input.push(ui::MouseInput{ui::MouseInput::Kind::Move, ui::MouseButton::None, cellPoint(1, 2)});
    input.push(ui::TimeInput{50});
    runQueued();
    EXPECT_EQ(grid().shownTip(), nullptr) << "not before the delay";
    // The waits add up: 50 was too early, 50 + 100 = 150 is past the delay of 100.
    input.push(ui::TimeInput{100});
    runQueued();
    ASSERT_NE(grid().shownTip(), nullptr);
    EXPECT_EQ(grid().shownTip()->text(), L"a text much too long for its narrow cell");
}
