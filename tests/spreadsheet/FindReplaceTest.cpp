// The find/replace window of a grid, driven by the keys and buttons a
// user presses.

#include "SpreadFixture.h"

#include "core/DlgSizeStore.h"
#include "core/Texts.h"
#include "module/ModuleState.h"
#include "platform/grid/GridWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "spreadsheet/CDlgFindReplace.h"

namespace {

class FindReplaceTest : public SpreadTest {
protected:
    // A 3 x 3 grid with the texts below and the find window opened by F3.
    CDlgFindReplace& openFind(const std::wstring& what, const std::wstring& with = L"") {
        Qvx_Spread& g = openGrid(3, 3);
        const wchar_t* texts[3][3] = {{L"alpha", L"beta", L"gamma"},
                                      {L"delta", L"alphabet", L"x"},
                                      {L"y", L"z", L"Alpha alpha"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.setData(c + 1, r + 1, texts[r][c]);
        g.setBool(grid::kOptHighlightSelection, false);
        g.setBool(grid::kOptChanged, false);
        clickCell(1, 1);
        runQueued();
        pressKey(ui::vk::F3);
        CDlgFindReplace* find = g.findReplaceDialog();
        EXPECT_NE(find, nullptr);
        find->setItemText(CDlgFindReplace::kFindText, what);
        find->setItemText(CDlgFindReplace::kReplaceText, with);
        return *find;
    }
    void press(ui::Dialog& d, int id) {
        input.push(ui::synth::click(*d.item(id)));
        runQueued();
    }
    // The next message box: its text, then a click on `button`.
    void thenAnswer(std::wstring& text, int button) {
        input.then([&text, button](ui::ScriptedInput& in) {
            ui::MessageBoxDialog* box = nullptr;
            for (ui::Window* w : ui::app().topLevelWindows())
                if (!box)
                    box = dynamic_cast<ui::MessageBoxDialog*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(ui::app().activeWindow(), box);
            text = box->message();
            in.push(ui::synth::click(*box->item(button)));
        });
    }
    std::pair<int, int> editSelection() const {
        int start = -1, end = -1;
        grid->getEditSel(start, end);
        return {start, end};
    }
    std::pair<int, int> active() const {
        int col = 0, row = 0;
        grid->getActiveCell(col, row);
        return {col, row};
    }
};

// The search walks the rest of the start row, then each following row from
// its first column, in the value texts (a formula's result), without regard
// to case.
TEST_F(SpreadTest, FindNextWalksRowsFromTheStartCell) {
    Qvx_Spread& g = openGrid(3, 8);
    g.setData(3, 2, L"Plate 10");
    g.setData(1, 5, L"plate 20");
    g.setFormula(2, 7, L"\"PL\"&\"ATE\"");
    g.reCalc();
    struct Case {
        int column, row;
        int foundColumn, foundRow;
    };
    for (const Case& c : {Case{1, 1, 3, 2}, Case{3, 2, 3, 2}, Case{4, 2, 1, 5}, Case{2, 5, 2, 7}}) {
        int column = 0, row = 0;
        ASSERT_TRUE(g.findNext(L"plate", c.column, c.row, column, row)) << c.column << ", " << c.row;
        EXPECT_EQ(std::make_pair(column, row), std::make_pair(c.foundColumn, c.foundRow));
    }
    int column = 0, row = 0;
    EXPECT_FALSE(g.findNext(L"plate", 3, 7, column, row)) << "no wrap";
    EXPECT_FALSE(g.findNext(L"beam", 1, 1, column, row));
}

TEST_F(FindReplaceTest, F3OpensOneTopmostWindowThatSwitchesTheHighlightOn) {
    CDlgFindReplace& find = openFind(L"alpha");
    EXPECT_TRUE(find.isCreated());
    EXPECT_EQ(find.templateId(), 218);
    EXPECT_FALSE(find.isModal());
    EXPECT_TRUE(find.isTopmost());
    EXPECT_EQ(find.text(), dialString(1136).str());
    EXPECT_EQ(find.itemText(ui::id::Ok), dialString(1139).str());
    EXPECT_EQ(find.itemText(ui::id::Cancel), dialString(285).str());
    EXPECT_TRUE(grid->getBool(grid::kOptHighlightSelection));
    EXPECT_FALSE(grid->getBool(grid::kOptSelectTextOnEdit));
    // F3 again searches; the window stays the one window of the grid.
    grid->window()->setFocus();
    pressKey(ui::vk::F3);
    EXPECT_EQ(grid->findReplaceDialog(), &find);
    EXPECT_EQ(active(), std::make_pair(1, 1));
    EXPECT_TRUE(grid->getEditMode());
    EXPECT_EQ(editSelection(), std::make_pair(0, 5));
    // Closing restores the highlight, keeps the window's place and frees it.
    const base::Rect place = find.screenRect();
    press(find, ui::id::Cancel);
    EXPECT_EQ(grid->findReplaceDialog(), nullptr);
    EXPECT_FALSE(grid->getBool(grid::kOptHighlightSelection));
    base::Rect stored;
    ASSERT_TRUE(core::DlgSizeStore::instance().getRect(L"DLG_FINDREPLACE", stored));
    EXPECT_EQ(stored, place);
}

TEST_F(FindReplaceTest, FindNextWalksEveryOccurrenceAndAsksToWrap) {
    CDlgFindReplace& find = openFind(L"ALPHA");
    const std::pair<int, int> cells[] = {{1, 1}, {2, 2}, {3, 3}, {3, 3}};
    const std::pair<int, int> selections[] = {{0, 5}, {0, 5}, {0, 5}, {6, 11}};
    for (int i = 0; i < 4; ++i) {
        press(find, ui::id::Ok);
        EXPECT_EQ(active(), cells[i]) << i;
        EXPECT_EQ(editSelection(), selections[i]) << i;
    }
    // The end: Yes starts again from the first cell.
    std::wstring question;
    thenAnswer(question, ui::id::Yes);
    press(find, ui::id::Ok);
    EXPECT_EQ(question, (dialString(1142) + L"\n" + dialString(1143) + L"\n").str());
    EXPECT_EQ(active(), std::make_pair(1, 1));
    // A text found nowhere: No ends the search, Yes tells that it is not there.
    find.setItemText(CDlgFindReplace::kFindText, L"nowhere");
    thenAnswer(question, ui::id::No);
    EXPECT_FALSE(find.findNextMatch(true));
    std::wstring notFound;
    thenAnswer(question, ui::id::Yes);
    thenAnswer(notFound, ui::id::Ok);
    EXPECT_FALSE(find.findNextMatch(true));
    EXPECT_EQ(notFound, dialString(1145).str());
}

TEST_F(FindReplaceTest, ReplaceChangesTheFoundTextOnly) {
    CDlgFindReplace& find = openFind(L"beta", L"BETA!");
    press(find, CDlgFindReplace::kReplace);
    EXPECT_EQ(cell(2, 1), L"BETA!");
    EXPECT_EQ(active(), std::make_pair(2, 1));
    EXPECT_TRUE(grid->getEditMode());
    EXPECT_EQ(editSelection(), std::make_pair(5, 5)) << "the caret after the replacement";
    EXPECT_TRUE(grid->getBool(grid::kOptChanged));
    // F5 replaces the next one.
    grid->setData(3, 2, L"a beta");
    input.push(ui::synth::key(ui::vk::F5));
    runQueued();
    EXPECT_EQ(cell(3, 2), L"a BETA!");
}

TEST_F(FindReplaceTest, ReplaceWithNothingFoundChangesNothing) {
    CDlgFindReplace& find = openFind(L"nowhere", L"x");
    grid->setBool(grid::kOptChanged, false);
    std::wstring question;
    thenAnswer(question, ui::id::No);
    press(find, CDlgFindReplace::kReplace);
    EXPECT_FALSE(grid->getEditMode());
    EXPECT_EQ(cell(1, 1), L"alpha");
    EXPECT_FALSE(grid->getBool(grid::kOptChanged));
}

// The replacement holds the searched text: every cell is changed once.
TEST_F(FindReplaceTest, ReplaceAllEndsAndCountsEachCellOnce) {
    CDlgFindReplace& find = openFind(L"alpha", L"alpha alpha");
    std::wstring report;
    thenAnswer(report, ui::id::Ok);
    press(find, CDlgFindReplace::kReplaceAll);
    EXPECT_EQ(report, (dialString(1147) + L" 3 " + dialString(1148)).str());
    EXPECT_EQ(cell(1, 1), L"alpha alpha");
    EXPECT_EQ(cell(2, 2), L"alpha alphabet");
    EXPECT_EQ(cell(3, 3), L"alpha alpha alpha alpha");
    EXPECT_EQ(cell(2, 1), L"beta");
    EXPECT_TRUE(grid->getBool(grid::kOptChanged));
}

// Replace and Replace all are steps of the grid's undo history: Ctrl+Z in
// the grid takes them back one by one, with the changed mark.
TEST_F(FindReplaceTest, ReplaceAndReplaceAllAreUndoneStepByStep) {
    CDlgFindReplace& find = openFind(L"alpha", L"A");
    grid->clearUndo();
    press(find, CDlgFindReplace::kReplace);
    ASSERT_EQ(cell(1, 1), L"A");
    std::wstring report;
    thenAnswer(report, ui::id::Ok);
    press(find, CDlgFindReplace::kReplaceAll);
    ASSERT_EQ(cell(3, 3), L"A A");
    grid->window()->setFocus();
    pressKey('Z', ui::mod::Ctrl);
    EXPECT_EQ(cell(3, 3), L"Alpha alpha");
    EXPECT_EQ(cell(2, 2), L"alphabet");
    EXPECT_EQ(cell(1, 1), L"A");
    EXPECT_TRUE(grid->getBool(grid::kOptChanged));
    pressKey('Z', ui::mod::Ctrl);
    EXPECT_EQ(cell(1, 1), L"alpha");
    EXPECT_FALSE(grid->getBool(grid::kOptChanged));
    pressKey('Y', ui::mod::Ctrl);
    pressKey('Y', ui::mod::Ctrl);
    EXPECT_EQ(cell(2, 2), L"Abet");
    EXPECT_EQ(cell(3, 3), L"A A");
}

// Keys typed in the find window itself: Enter finds, F3 finds, F5 replaces.
TEST_F(FindReplaceTest, KeysInTheWindowFindAndReplace) {
    CDlgFindReplace& find = openFind(L"alpha", L"A");
    struct Step {
        int key;
        std::pair<int, int> cell;
        const wchar_t* text; // of that cell afterwards
    } steps[] = {
        {ui::vk::Return, {1, 1}, L"alpha"},
        {ui::vk::F3, {2, 2}, L"alphabet"},
        {ui::vk::F5, {3, 3}, L"A alpha"},
    };
    for (const Step& s : steps) {
        find.gotoControl(find.item(CDlgFindReplace::kFindText));
        pressKey(s.key);
        EXPECT_EQ(active(), s.cell) << s.key;
        EXPECT_EQ(cell(s.cell.first, s.cell.second), s.text) << s.key;
        EXPECT_EQ(grid->findReplaceDialog(), &find);
    }
}

// In edit mode the search goes on after the caret selection of the cell
// being edited.
TEST_F(FindReplaceTest, InEditModeTheSearchStartsAfterTheCaretSelection) {
    CDlgFindReplace& find = openFind(L"alpha");
    grid->setActiveCell(3, 3); // the find window covers the cell
    grid->setEditMode(true);
    grid->setEditSel(0, 1);
    EXPECT_TRUE(find.findNextMatch(false));
    EXPECT_EQ(active(), std::make_pair(3, 3));
    EXPECT_EQ(editSelection(), std::make_pair(6, 11));
}

// A window opened again comes back where it was closed, and a highlight
// that was on before the window opened stays on.
TEST_F(FindReplaceTest, ReopenedWindowTakesItsStoredPlaceAndKeepsAHighlightThatWasOn) {
    CDlgFindReplace& find = openFind(L"alpha");
    find.move(37, 41);
    const base::Rect place = find.screenRect();
    press(find, ui::id::Cancel);
    ASSERT_EQ(grid->findReplaceDialog(), nullptr);
    grid->setBool(grid::kOptHighlightSelection, true);
    grid->window()->setFocus();
    pressKey(ui::vk::F3);
    CDlgFindReplace* again = grid->findReplaceDialog();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->screenRect(), place);
    press(*again, ui::id::Cancel);
    EXPECT_TRUE(grid->getBool(grid::kOptHighlightSelection));
}

TEST_F(FindReplaceTest, UnloadingTheLibraryClosesTheWindow) {
    CDlgFindReplace& find = openFind(L"alpha");
    ASSERT_TRUE(find.isCreated());
    module::closeAllModeless();
    EXPECT_EQ(grid->findReplaceDialog(), nullptr);
    EXPECT_FALSE(grid->getBool(grid::kOptHighlightSelection));
}

TEST_F(FindReplaceTest, TheGridFreesAnOpenWindowWhenItGoes) {
    CDlgFindReplace& find = openFind(L"alpha");
    const ui::WindowHandle window = find.handle();
    grid.reset();
    EXPECT_FALSE(window.isValid());
}

} // namespace
