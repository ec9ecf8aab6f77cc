// A profile values table shown in a grid and taken back.

#include "ProfTables.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedInput.h"
#include "platform/grid/GridWindow.h"
#include "spreadsheet/Qvx_Spread.h"

#include <memory>
#include <string_view>

namespace {

// Must match the number of the placeholder in the template below, which createOver looks for in
// the dialog.
constexpr int kGridId = 100;
constexpr std::string_view kTemplate = "dialog 9100\ncaption \"Table\"\nsize 400 300\n"
                                       "style popup caption\nfont \"Tahoma\" 13\n"
                                       "placeholder 100 \"\" 10 10 380 280\n";

// A modeless dialog whose placeholder a grid has taken over.
class GridOnADialog : public EnglishNames {
protected:
    // The dialog window has to exist before the grid can take over its placeholder, hence
    // createModeless ahead of createOver.
    void SetUp() override {
        EnglishNames::SetUp();
        ui::app().clock().setMode(ui::Clock::Mode::Virtual);
        dialog = std::make_unique<ui::Dialog>(9100);
        dialog->setTemplate(*ui::parseDialogTemplate(kTemplate));
        ASSERT_TRUE(dialog->createModeless());
        spread.createOver(dialog.get(), kGridId, /*exactRect=*/true);
        ASSERT_TRUE(spread.isAttached());
    }
    // Taken down in the reverse order of SetUp: the grid first, then the dialog that holds it.
    // Pending work is then processed so that it does not run into the next test.
    void TearDown() override {
        spread.destroyWindow();
        dialog->destroy();
        ui::app().processPending();
    }
    // The grid takes the column first and counts from 1, while the table takes the row first and
    // counts from 0: cell(4, 3) is rows[2][3].
    Qvx_String cell(int column, int row, int kind = 3) const {
        Qvx_String text;
        spread.getCellText(column, row, text, kind);
        return text;
    }

    // A user's click on a cell, and typing into it.
    void click(int column, int row) {
        grid::GridWindow* w = grid::gridWindowOf(spread.handle());
        ASSERT_NE(w, nullptr);
        // The cell is brought into view before its rectangle is used, and the centre is converted
        // because the click is given in screen coordinates.
        const base::Rect r = w->revealCell(column, row);
        ASSERT_FALSE(r.isEmpty()) << column << ", " << row;
        input.push(ui::synth::click(w->clientToScreen(r.center())));
        ui::runQueued(input);
    }
    // The click puts the input on the cell, and Return ends the edit so that the grid holds the
    // new text before the caller reads it.
    void type(int column, int row, const std::wstring& text) {
        click(column, row);
        input.push(ui::synth::text(text));
        input.push(ui::synth::key(ui::vk::Return));
        ui::runQueued(input);
    }

    ui::ScriptedInput input;
    std::unique_ptr<ui::Dialog> dialog;
    Qvx_Spread spread;
};

TEST_F(GridOnADialog, ShowsHeadersRowsAndTheActiveFlagAsCheckBoxes) {
    Qvx_ProfValuesTable t = threeHeaSizes();
    // Set beforehand so that the check below proves that filling the grid clears it.
    spread.setBool(grid::kOptChanged, true);
    ASSERT_TRUE(t.setToSS(spread));
    EXPECT_EQ(spread.rowCount(), 3);
    EXPECT_EQ(spread.columnCount(), 5);
    Qvx_StringArray headers;
    spread.getColumnHeaders(headers);
    EXPECT_EQ(headers, t.columnNames);
    // The prefix is stored in the header column of each row, which is where getFromSS can find it
    // again.
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(cell(Qvx_Spread::kHeader, row).str(), L"HEA") << row;
    EXPECT_EQ(cell(4, 3, 0).str(), L"HEA140");
    int type = 0;
    ASSERT_TRUE(spread.getCellType(2, 2, type));
    EXPECT_EQ(type, 12) << "a check box";
    EXPECT_EQ(cell(2, 1).str(), L"1");
    EXPECT_EQ(cell(2, 2).str(), L"0");
    EXPECT_FALSE(spread.getBool(grid::kOptChanged));
    EXPECT_TRUE(spread.getBool(8));
    double width = 0;
    ASSERT_TRUE(spread.getColWidth(4, width));
    double textWidth = 0;
    ASSERT_TRUE(spread.getMaxTextColWidth(4, textWidth));
    EXPECT_GE(width, textWidth) << "columns fit their text";
}

TEST_F(GridOnADialog, AndBackKeepsPrefixColumnNamesAndPadsTheRows) {
    Qvx_ProfValuesTable shown = threeHeaSizes();
    // One row is cut to two cells, and the next has a flag that is neither "0" nor "1". The first
    // must come back padded to five cells, the second with its "yes" intact.
    shown.rows[1].setLogicalLength(2);
    shown.rows[2] = {L"140", L"yes"};
    ASSERT_TRUE(shown.setToSS(spread));
    Qvx_ProfValuesTable back;
    // The title is not shown in the grid, so taking the table back must leave the one already
    // there.
    back.title = L"kept";
    ASSERT_TRUE(back.getFromSS(spread));
    EXPECT_EQ(back.prefix, shown.prefix);
    EXPECT_EQ(back.title.str(), L"kept");
    EXPECT_EQ(back.columnNames, shown.columnNames);
    EXPECT_EQ(back.rows, rowsOf({{L"100", L"1", L"HEA100", L"HEA100", L"96"},
                                 {L"120", L"0", L"", L"", L""},
                                 {L"140", L"yes", L"", L"", L""}}));
}

TEST_F(GridOnADialog, TheUsersEditsComeBackWithTheTable) {
    ASSERT_TRUE(threeHeaSizes().setToSS(spread));
    // Column 2 is the active flag and row 1 is size 100, so the click changes rows[0][1] from "1"
    // to "0". The typing below replaces the depth "133" in rows[2][4].
    click(2, 1);
    type(5, 3, L"140");
    Qvx_ProfValuesTable back;
    ASSERT_TRUE(back.getFromSS(spread));
    EXPECT_EQ(back.rows[0][1].str(), L"0") << "a click on the ticked box deactivates the size";
    EXPECT_EQ(back.rows[2][4].str(), L"140");
    Qvx_StringArray active;
    back.getFilteredSysNames(active);
    // Size 100 has just been switched off and 120 already was, which leaves 140. The name is the
    // prefix taken from the grid, a dash and the system name.
    EXPECT_EQ(active, (Qvx_StringArray{L"HEA-140"}));
}

TEST_F(GridOnADialog, RowsLongerThanTheColumnNamesLoseNoCell) {
    Qvx_ProfValuesTable shown = threeHeaSizes();
    // The sixth cell has no column name. The grid widens to six columns, and the names come back
    // with an empty sixth one.
    shown.rows[0].append(L"extra");
    ASSERT_TRUE(shown.setToSS(spread));
    EXPECT_EQ(spread.columnCount(), 6);
    Qvx_ProfValuesTable back;
    ASSERT_TRUE(back.getFromSS(spread));
    EXPECT_EQ(back.rows[0][5].str(), L"extra");
    EXPECT_EQ(back.columnNames.length(), 6);
    EXPECT_EQ(back.columnNames[5].str(), L"");
}

TEST_F(GridOnADialog, NarrowTablesKeepTheirWidth) {
    struct Case {
        const char* what;
        Qvx_StringArray columns;
        Qvx_Array<Qvx_StringArray> rows;
        int gridColumns;
    } cases[] = {
        {"one column, no active flag", {L"SysName"}, rowsOf({{L"100"}, {L"120"}}), 1},
        {"rows without cells and no column names", {}, rowsOf({{}, {}}), 0},
    };
    // The cases share one grid, so the second also shows that the column left by the first is
    // removed.
    for (const Case& c : cases) {
        Qvx_ProfValuesTable shown;
        shown.prefix = L"PL";
        shown.columnNames = c.columns;
        shown.rows = c.rows;
        ASSERT_TRUE(shown.setToSS(spread)) << c.what;
        EXPECT_EQ(spread.columnCount(), c.gridColumns) << c.what;
        EXPECT_EQ(spread.rowCount(), c.rows.length()) << c.what;
        // Without columns there are no cells to take back, so only the counts are checked.
        if (c.gridColumns == 0)
            continue;
        Qvx_ProfValuesTable back;
        ASSERT_TRUE(back.getFromSS(spread)) << c.what;
        EXPECT_EQ(back.rows, c.rows) << c.what;
        EXPECT_EQ(back.columnNames, c.columns) << c.what;
    }
}

TEST_F(GridOnADialog, AnEmptyTableLeavesAnEmptyGridAndAnEmptyGridNoTable) {
    // The grid is filled first, so the zero counts below show that an empty table clears it even
    // though setToSS returns false.
    ASSERT_TRUE(threeHeaSizes().setToSS(spread));
    Qvx_ProfValuesTable empty = threeHeaSizes();
    // Having no rows is what makes a table empty here, even with its column names still set. Two
    // rows without cells, as in the test above, are still accepted.
    empty.rows.removeAll();
    EXPECT_FALSE(empty.setToSS(spread));
    EXPECT_EQ(spread.rowCount(), 0);
    EXPECT_EQ(spread.columnCount(), 0);
    EXPECT_TRUE(spread.getBool(8));

    Qvx_ProfValuesTable kept = threeHeaSizes();
    EXPECT_FALSE(kept.getFromSS(spread));
    // The refused read must leave the whole table alone, prefix and rows included.
    EXPECT_EQ(kept, threeHeaSizes());
}

TEST(ProfValuesTableGrid, AGridWithoutAWindowTakesNothing) {
    // createOver is never called on this one, so it has no window. Both directions must refuse
    // before they touch the table.
    Qvx_Spread detached;
    Qvx_ProfValuesTable t = threeHeaSizes();
    EXPECT_FALSE(t.setToSS(detached));
    EXPECT_FALSE(t.getFromSS(detached));
    EXPECT_EQ(t, threeHeaSizes());
}

} // namespace
