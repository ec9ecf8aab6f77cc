// The grid options dialog, typed in as a user does: counts, header sizes
// and names typed in the previews.

#include "SpreadFixture.h"

#include "core/Texts.h"
#include "platform/grid/CellRef.h"
#include "platform/grid/GridWindow.h"
#include "platform/ui/Application.h"
#include "spreadsheet/CDlgSSOptions.h"

namespace {

// The dialog runs its own modal loop inside editGridOptions, so each test first queues its steps
// with the then... helpers and only afterwards makes the call that opens it. The steps run in the
// order they were queued, and the last one presses OK or Cancel so that the call can return. What
// the grid holds is checked after that.
class OptionsDialogTest : public SpreadTest {
protected:
    // A grid of 3 columns named A, B, C and 2 rows named r1, r2.
    Qvx_Spread& namedGrid() {
        Qvx_Spread& g = openGrid(3, 2);
        g.setColumnHeaders({L"A", L"B", L"C"});
        g.setRowHeaders({L"r1", L"r2"});
        g.setRowHeightInPixels(Qvx_Spread::kHeader, 24);
        g.setColWidthInPixels(Qvx_Spread::kHeader, 50);
        // Cleared last, after the setters above, so that a set flag at the end of a test comes
        // from the dialog and not from this preparation.
        g.setBool(grid::kOptChanged, false);
        return g;
    }
    // Looked up afresh on each call, as the dialog exists only while the modal loop runs. The
    // result is null when the active window is of another type.
    CDlgSSOptions* options() const { return dynamic_cast<CDlgSSOptions*>(ui::app().activeWindow()); }
    // Steps in the open dialog.
    void thenType(int id, const std::wstring& text) {
        // The id and the text are captured by value because the step runs long after this method
        // has returned.
        input.then([this, id, text](ui::ScriptedInput& in) {
            ASSERT_NE(options(), nullptr);
            // Typed text goes to the control with the focus. It has to replace the old text as
            // well: typing "1" over "3" must give one column, not 13 or 31, so the field is
            // expected to have its content selected once it is reached.
            options()->gotoControl(options()->item(id));
            in.push(ui::synth::text(text));
        });
    }
    void thenTypeInPreview(int id, int column, int row, const std::wstring& text) {
        input.then([this, id, column, row, text](ui::ScriptedInput& in) {
            ASSERT_NE(options(), nullptr);
            auto* preview = dynamic_cast<grid::GridWindow*>(options()->item(id));
            ASSERT_NE(preview, nullptr);
            // The cell's rectangle is in the preview's own client coordinates, hence the
            // conversion to screen coordinates for the click. An empty rectangle has no usable
            // centre, so the step stops there.
            const base::Rect r = preview->revealCell(column, row);
            ASSERT_FALSE(r.isEmpty());
            in.push(ui::synth::click(preview->clientToScreen(r.center())));
            in.push(ui::synth::text(text));
            // Return completes the entry, so that a following step which changes a count finds the
            // typed name in place.
            in.push(ui::synth::key(ui::vk::Return));
        });
    }
    void thenCheck(std::function<void(CDlgSSOptions&)> check) {
        input.then([this, check](ui::ScriptedInput&) {
            ASSERT_NE(options(), nullptr);
            check(*options());
        });
    }
    // The previews hold the names as data cells, not as headers: column names lie along row 1 as
    // (1, 1), (2, 1), (3, 1), and row names down column 1 as (1, 1), (1, 2). A count of 0 gives an
    // empty list.
    static std::vector<std::wstring> previewTexts(TSpread& preview, bool columns) {
        std::vector<std::wstring> out;
        int count = 0;
        columns ? preview.getMaxCols(count) : preview.getMaxRows(count);
        for (int i = 1; i <= count; ++i) {
            Qvx_String text;
            preview.getCellText(columns ? i : 1, columns ? 1 : i, 0, text);
            out.push_back(text.str());
        }
        return out;
    }
};

TEST_F(OptionsDialogTest, OpensWithTheGridsCountsSizesAndNames) {
    namedGrid();
    thenCheck([](CDlgSSOptions& d) {
        EXPECT_EQ(d.templateId(), 245);
        EXPECT_EQ(d.text(), dialString(1369).str());
        EXPECT_EQ(d.itemText(1026), (dialString(1370) + L"\n" + dialString(1371)).str());
        EXPECT_EQ(d.itemText(CDlgSSOptions::kColumnCount), L"3");
        EXPECT_EQ(d.itemText(CDlgSSOptions::kRowCount), L"2");
        EXPECT_EQ(d.itemText(CDlgSSOptions::kHeaderRowHeight), L"24");
        EXPECT_EQ(d.itemText(CDlgSSOptions::kHeaderColumnWidth), L"50");
        EXPECT_EQ(previewTexts(d.columnPreview(), true), (std::vector<std::wstring>{L"A", L"B", L"C"}));
        EXPECT_EQ(previewTexts(d.rowPreview(), false), (std::vector<std::wstring>{L"r1", L"r2"}));
        EXPECT_FALSE(d.columnPreview().getBool(3));
        EXPECT_FALSE(d.columnPreview().getBool(4));
        EXPECT_TRUE(d.columnPreview().getBool(10));
        EXPECT_FALSE(d.columnPreview().getBool(11));
        EXPECT_TRUE(d.rowPreview().getBool(11));
        // Because the names are data cells, the grid's header row height of 24 appears as the
        // height of the column preview's row 1, and its header column width of 50 as the width of
        // the row preview's column 1.
        int px = 0;
        d.columnPreview().getRowHeightInPixels(1, px);
        EXPECT_EQ(px, 24);
        d.rowPreview().getColWidthInPixels(1, px);
        EXPECT_EQ(px, 50);
    });
    thenPress(ui::id::Cancel);
    // The steps above were only queued; the dialog opens here. After Cancel the result is false
    // and the changed flag stays clear.
    EXPECT_FALSE(editGridOptions(*grid));
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_FALSE(grid->getBool(grid::kOptChanged));
}

TEST_F(OptionsDialogTest, LoweringAndRaisingTheColumnCountBringsTypedNamesBack) {
    Qvx_Spread& g = namedGrid();
    thenTypeInPreview(CDlgSSOptions::kColumnPreview, 3, 1, L"Typed");
    thenType(CDlgSSOptions::kColumnCount, L"1");
    thenCheck([](CDlgSSOptions& d) {
        EXPECT_EQ(previewTexts(d.columnPreview(), true), (std::vector<std::wstring>{L"A"}));
    });
    // Lowering the count to 1 only hid the second and third names. Going up to 4 shows "B" and
    // "Typed" again, while the fourth column never had a name and comes up empty.
    thenType(CDlgSSOptions::kColumnCount, L"4");
    thenCheck([](CDlgSSOptions& d) {
        EXPECT_EQ(previewTexts(d.columnPreview(), true), (std::vector<std::wstring>{L"A", L"B", L"Typed", L""}));
    });
    thenTypeInPreview(CDlgSSOptions::kRowPreview, 1, 2, L"second");
    thenType(CDlgSSOptions::kRowCount, L"3");
    thenType(CDlgSSOptions::kHeaderRowHeight, L"30");
    thenType(CDlgSSOptions::kHeaderColumnWidth, L"61");
    thenCheck([](CDlgSSOptions& d) {
        int px = 0;
        d.columnPreview().getRowHeightInPixels(1, px);
        EXPECT_EQ(px, 30);
        d.rowPreview().getColWidthInPixels(1, px);
        EXPECT_EQ(px, 61);
    });
    thenPress(ui::id::Ok);
    ASSERT_TRUE(editGridOptions(g));
    EXPECT_EQ(g.columnCount(), 4);
    EXPECT_EQ(g.rowCount(), 3);
    Qvx_StringArray headers;
    g.getColumnHeaders(headers);
    EXPECT_EQ(headers, (Qvx_StringArray{L"A", L"B", L"Typed", L""}));
    // The name typed into the row preview's cell (1, 2) ends up in the header column of the grid's
    // row 2.
    EXPECT_EQ(cell(Qvx_Spread::kHeader, 2, 3), L"second");
    int px = 0;
    g.getRowHeightInPixels(Qvx_Spread::kHeader, px);
    EXPECT_EQ(px, 30);
    g.getColWidthInPixels(Qvx_Spread::kHeader, px);
    EXPECT_EQ(px, 61);
    EXPECT_TRUE(g.getBool(grid::kOptChanged));
}

TEST_F(OptionsDialogTest, ACountThatIsNoNumberGivesAnEmptyPreview) {
    namedGrid();
    thenType(CDlgSSOptions::kColumnCount, L"abc");
    thenCheck([](CDlgSSOptions& d) {
        // Starts at -1 so that the expected 0 must have been written by the preview.
        int cols = -1;
        d.columnPreview().getMaxCols(cols);
        EXPECT_EQ(cols, 0);
    });
    // The text that was no number emptied the preview but not the names behind it, so a count of 2
    // brings back the first two.
    thenType(CDlgSSOptions::kColumnCount, L"2");
    thenCheck([](CDlgSSOptions& d) {
        EXPECT_EQ(previewTexts(d.columnPreview(), true), (std::vector<std::wstring>{L"A", L"B"}));
    });
    thenPress(ui::id::Ok);
    ASSERT_TRUE(editGridOptions(*grid));
    EXPECT_EQ(grid->columnCount(), 2);
}

// Counts beyond what a grid can hold are taken as the largest it can, in
// the preview and in the grid alike; the names typed so far stay.
TEST_F(OptionsDialogTest, ACountBeyondTheGridsLimitIsTakenAsTheLimit) {
    Qvx_Spread& g = namedGrid();
    thenType(CDlgSSOptions::kColumnCount, L"99999999");
    thenCheck([](CDlgSSOptions& d) {
        int cols = -1;
        d.columnPreview().getMaxCols(cols);
        EXPECT_EQ(cols, grid::kMaxColumns);
        // The list counts from 0, so index 1 is column 2.
        EXPECT_EQ(previewTexts(d.columnPreview(), true)[1], L"B");
    });
    thenPress(ui::id::Ok);
    ASSERT_TRUE(editGridOptions(g));
    EXPECT_EQ(g.columnCount(), grid::kMaxColumns);
    EXPECT_EQ(cell(3, Qvx_Spread::kHeader, 3), L"C");
    // Only the first three columns were ever named; the last one the grid can hold has an empty
    // header.
    EXPECT_EQ(cell(grid::kMaxColumns, Qvx_Spread::kHeader, 3), L"");
}

} // namespace
