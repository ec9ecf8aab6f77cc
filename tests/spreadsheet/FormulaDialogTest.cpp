// The formula dialog through real input: reading files into rows, the
// reference-style buttons, automatic recalculation, saving and loading, and
// the launchers.

#include "FormulaFixture.h"

#include "platform/base/FileFaults.h"
#include "platform/grid/GridWindow.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceSet.h"
#include "spreadsheet/FormulaEvaluation.h"

#include <algorithm>
#include <cerrno>

void EvaluateSS();
// The three references are filled in place: title from a cell, one name per column, and one array
// of cell texts per sheet row.
void ReadSSFile(const Qvx_String& fileName, Qvx_String& title, Qvx_StringArray& columnNames,
                Qvx_Array<Qvx_StringArray>& rows);

namespace {

// Returns the text as displayed, after the cell's number format, so a typed 5 in a number cell
// reads "5.00". Column comes before row, as in the sheet calls.
std::wstring shown(CFormula& dialog, int column, int row) {
    return grid::gridWindowOf(dialog.grid().handle())->shownText(column, row);
}

// Rebuilds the rows from standard types, so that a whole table can be compared with a nested
// initializer list in one expectation.
std::vector<std::vector<std::wstring>> plain(const Qvx_Array<Qvx_StringArray>& rows) {
    std::vector<std::vector<std::wstring>> out;
    for (int r = 0; r < rows.length(); ++r) {
        out.emplace_back();
        for (const Qvx_String& text : rows[r])
            out.back().push_back(text.str());
    }
    return out;
}

using FormulaDialogTest = FormulaTest;

TEST_F(FormulaDialogTest, ReadingAMissingFileGivesTheEmptyGridAndEndsAtOnce) {
    // The outputs start with old contents, so the empty title, the names A to H and the ten blank
    // rows of eight show that the call replaces them and does not append. No steps are queued, so
    // the call has to return without any click.
    Qvx_String title = L"old title";
    Qvx_StringArray names{L"old"};
    Qvx_Array<Qvx_StringArray> rows;
    rows.append(Qvx_StringArray{L"old"});
    ReadSSFile(onDriveC("nothing/here.sss"), title, names, rows);

    EXPECT_EQ(title.str(), L"");
    EXPECT_EQ(names, (Qvx_StringArray{L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"}));
    EXPECT_EQ(plain(rows), std::vector<std::vector<std::wstring>>(10, std::vector<std::wstring>(8)));
    EXPECT_EQ(printed(), L"Loading spreadsheet:c:\\nothing\\here.sss\n");
    // The active window and the evaluation grid are both state outside the call; neither may still
    // refer to a dialog once it has returned.
    EXPECT_EQ(topFormula(), nullptr);
    EXPECT_FALSE(FormulaEvaluation::grid());
}

TEST_F(FormulaDialogTest, ReadingAFileGivesItsTitleHeadersAndEveryCellOfEachRow) {
    const Qvx_String file = writeTable("lists/bill.sss", 4, 3, [](grid::Sheet& s) {
        // Turns option 7 back on, which writeTable switches off before it calls this lambda. The
        // file then calculates by itself: C2 holds 120, so C2*2 in C3 is read back as 240.
        s.setOption(7, true);
        s.setText(1, 1, L"Bill of steel");
        s.setText(1, 0, L"Part");
        s.setText(3, 0, L"Weight");
        s.setText(1, 2, L"Beam");
        s.setText(3, 2, L"120");
        s.setFormula(3, 3, L"C2*2");
    });
    Qvx_String title;
    Qvx_StringArray names;
    Qvx_Array<Qvx_StringArray> rows;
    ReadSSFile(file, title, names, rows);

    // The title is the text of cell (1,1), which also stays in the first data row. Row 0 supplies
    // the names, and a column with a blank header falls back to its letter, here B and D.
    EXPECT_EQ(title.str(), L"Bill of steel");
    EXPECT_EQ(names, (Qvx_StringArray{L"Part", L"B", L"Weight", L"D"}));
    EXPECT_EQ(plain(rows), (std::vector<std::vector<std::wstring>>{
                               {L"Bill of steel", L"", L"", L""},
                               {L"Beam", L"", L"120", L""},
                               {L"", L"", L"240", L""},
                           }));
}

TEST_F(FormulaDialogTest, TheEvaluationLauncherOpensItsFixedFileUnderDriveC) {
    // The path must match the one fixed in the launcher. The table is saved in manual mode, so the
    // 12 in A1, from 4*3, also shows that opening it recalculates.
    writeTable("a/t3.sss", 3, 3, [](grid::Sheet& s) {
        s.setText(2, 1, L"4");
        s.setFormula(1, 1, L"B1*3");
    });
    thenCheck([](CFormula& d) {
        EXPECT_EQ(d.mode(), CFormula::OpenAndRecalculate);
        EXPECT_EQ(d.itemText(CFormula::kFileName), L"c:\\a\\t3.sss");
        EXPECT_EQ(shown(d, 1, 1), L"12");
        EXPECT_EQ(d.cellResult().str(), L"12");
        EXPECT_FALSE(FormulaEvaluation::grid());
    });
    // The steps are queued before the launcher is called because it returns only after its dialog
    // has closed, and this click is what closes it.
    thenClick(ui::id::Cancel);
    EvaluateSS();
    EXPECT_NE(printed().find(L"Loading spreadsheet:c:\\a\\t3.sss\n"), std::wstring::npos);
}

TEST_F(FormulaDialogTest, ANewGridHasTenRowsEightColumnsAndNumberCells) {
    thenCheck([](CFormula& d) {
        // Where the template's placeholder is, above the File row.
        const ui::DialogTemplate* t = ui::ResourceRegistry::instance().dialogTemplate(CFormula::IDD);
        ASSERT_NE(t, nullptr);
        // The grid must lie exactly on the template's placeholder rectangle, so the expected
        // position is looked up in the template and not written down here.
        const auto placeholder = std::find_if(t->controls.begin(), t->controls.end(),
                                              [](const ui::ControlTemplate& c) { return c.id == CFormula::kGrid; });
        ASSERT_NE(placeholder, t->controls.end());
        EXPECT_EQ(d.item(CFormula::kGrid)->windowRect(), placeholder->rect);
        // The focus may be on the grid window itself or on a window inside it, and either passes.
        EXPECT_TRUE(d.item(CFormula::kGrid)->hasFocus() || d.item(CFormula::kGrid)->isAncestorOf(ui::app().focusWindow()))
            << "the grid is the first tab stop and has the focus";
        EXPECT_EQ(d.grid().rowCount(), 10);
        EXPECT_EQ(d.grid().columnCount(), 8);
        EXPECT_EQ(d.isChecked(CFormula::kAutoCalculate), 0);
        EXPECT_EQ(d.isChecked(CFormula::kStyleDefault), 1);
        EXPECT_TRUE(d.grid().getBool(12));
        EXPECT_FALSE(d.grid().getBool(7));
        int cols = 0, rows = 0;
        d.grid().getFreeze(cols, rows);
        EXPECT_EQ(cols, 4);
        EXPECT_EQ(rows, 5);
    });
    // The same number goes into two neighbouring columns to find the edge of the number cells:
    // column 6 shows 1,234.50 with separator and two decimals, while column 7 keeps 1234.5 as
    // typed.
    thenTypeCell(6, 6, L"1234.5");
    thenTypeCell(7, 6, L"1234.5");
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 6, 6), L"1,234.50");
        EXPECT_EQ(shown(d, 7, 6), L"1234.5");
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
    // With an empty file name the loading line ends after the colon, and the exact comparison
    // shows that no load failure is reported for it.
    EXPECT_EQ(printed(), L"Loading spreadsheet:\n");
}

// Rows 1, 2 and 4 of column 4 get formulas, while rows 3 and 5 do not, to show that a style button
// writes only beside a formula: (1,3) stays blank and (1,5) keeps its number.
TEST_F(FormulaDialogTest, StyleButtonsShowTheFormulasOfColumnFourInColumnOne) {
    thenTypeCell(1, 5, L"5");
    thenTypeCell(4, 1, L"=B1*2");
    thenTypeCell(4, 2, L"=SUM(B1:C2)");
    thenTypeCell(4, 4, L"=B$3+1");
    thenClick(CFormula::kStyleA1);
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 1, 1), L"B1*2");
        EXPECT_EQ(shown(d, 1, 2), L"SUM(B1:C2)");
        EXPECT_EQ(shown(d, 1, 3), L"");
        EXPECT_EQ(shown(d, 1, 4), L"B$3+1");
        EXPECT_EQ(shown(d, 1, 5), L"5.00"); // (4,5) has no formula
        double width = 0, widest = 0, height = 0;
        d.grid().getColWidth(1, width);
        // Row 2 holds the longest of the formula texts, so a column at least as wide as this
        // cell's text shows all of them.
        d.grid().getMaxTextCellSize(1, 2, widest, height);
        EXPECT_GE(width, widest);
    });
    thenClick(CFormula::kStyleR1C1);
    thenCheck([](CFormula& d) {
        // Offsets count from the formula's own cell. From D1, B1 is the same row and two columns
        // left, RC[-2]. From D2, B1 is R[-1]C[-2] and C2 is RC[-1]. From D4, the fixed row of B$3
        // stays R3 while the column remains relative, C[-2].
        EXPECT_EQ(shown(d, 1, 1), L"RC[-2]*2");
        EXPECT_EQ(shown(d, 1, 2), L"SUM(R[-1]C[-2]:RC[-1])");
        EXPECT_EQ(shown(d, 1, 4), L"R3C[-2]+1");
    });
    // A formula added after the last style click appears only with the next one. The 5 in (1,5) is
    // then overwritten by the text A1.
    thenTypeCell(4, 5, L"=A1");
    thenClick(CFormula::kStyleDefault);
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 1, 1), L"B1*2");
        EXPECT_EQ(shown(d, 1, 5), L"A1");
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
}

// Cell (7,1) is G1, which the formula below it reads, so each new number in G1 tells whether a
// calculation has taken place.
TEST_F(FormulaDialogTest, AutoCalculateRecalculatesAtOnceAndDisablesRecalculate) {
    thenTypeCell(7, 1, L"2");
    thenTypeCell(7, 2, L"=G1*10");
    thenTypeCell(7, 1, L"3");
    thenCheck([](CFormula& d) { EXPECT_EQ(shown(d, 7, 2), L""); }); // manual: not yet calculated
    // One recalculation uses the latest input: G1 went from 2 to 3 before the click, so the result
    // is 30 and not 20.
    thenClick(CFormula::kRecalculate);
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 7, 2), L"30");
        EXPECT_TRUE(d.item(CFormula::kRecalculate)->isEnabled());
    });
    thenClick(CFormula::kAutoCalculate);
    thenTypeCell(7, 1, L"4");
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 7, 2), L"40");
        EXPECT_TRUE(d.grid().getBool(7));
        // The button is disabled while each entry recalculates by itself, and enabled again once
        // the box is cleared.
        EXPECT_FALSE(d.item(CFormula::kRecalculate)->isEnabled());
    });
    thenClick(CFormula::kAutoCalculate);
    thenTypeCell(7, 1, L"5");
    thenCheck([](CFormula& d) {
        // Back in manual mode the old result stays: G1 is now 5, but the cell still shows 40 from
        // 4*10, not 50.
        EXPECT_EQ(shown(d, 7, 2), L"40");
        EXPECT_FALSE(d.grid().getBool(7));
        EXPECT_TRUE(d.item(CFormula::kRecalculate)->isEnabled());
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
}

TEST_F(FormulaDialogTest, SavedGridLoadsBackIntoAnotherDialog) {
    const Qvx_String file = onDriveC("tables/saved.sss");
    // The folder is made beforehand so that the save needs to create only the file.
    std::filesystem::create_directories(hostFile("tables"));
    thenTypeCell(7, 3, L"Flange");
    thenTypeCell(2, 2, L"=7/2");
    thenType(CFormula::kFileName, file.str());
    thenClick(CFormula::kSaveToFile);
    thenClick(ui::id::Ok);
    runFormula(L"");
    ASSERT_TRUE(std::filesystem::exists(hostFile("tables/saved.sss")));

    thenType(CFormula::kFileName, file.str());
    thenClick(CFormula::kLoadFromFile);
    // The first dialog never calculated =7/2, as it was in manual mode. The 3.50 shown after this
    // click therefore proves that the formula itself was stored, along with the number format of
    // column 2.
    thenClick(CFormula::kRecalculate);
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 7, 3), L"Flange");
        EXPECT_EQ(shown(d, 2, 2), L"3.50");
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
    EXPECT_EQ(printed().find(L"failed"), std::wstring::npos) << printed();
}

TEST_F(FormulaDialogTest, ASaveThatFailsLeavesThePreviousFileWhole) {
    const Qvx_String file = writeTable("tables/kept.sss", 8, 10, [](grid::Sheet& s) { s.setText(7, 1, L"previous"); });
    const std::string before = library.read("drives/c/tables/kept.sss");
    // Each pass lets one stage of the save fail, from writing to the final rename. Whichever it
    // is, the old bytes must survive and the folder must hold one entry.
    for (base::FileOp op : {base::FileOp::Write, base::FileOp::Sync, base::FileOp::Close, base::FileOp::Rename}) {
        // The transcript is compared as a whole below, so the lines of the previous pass have to
        // go first.
        host::HostCommandLine::instance().clear();
        thenTypeCell(7, 1, L"changed");
        // The fault is armed from a step, after the dialog has loaded the file and just before the
        // save click, so that it hits the save. It is cleared before the file is read back and the
        // next pass begins.
        thenCheck([op](CFormula&) { base::FileFaults::failNth(op, 1, ENOSPC); });
        thenClick(CFormula::kSaveToFile);
        thenClick(ui::id::Ok);
        runFormula(file);
        base::FileFaults::clear();
        EXPECT_EQ(printed(), L"Loading spreadsheet:" + file.str() + L"\nSave failed\n") << int(op);
        EXPECT_EQ(library.read("drives/c/tables/kept.sss"), before) << int(op);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(hostFile("tables")),
                                std::filesystem::directory_iterator()),
                  1)
            << "no temporary file stays, " << int(op);
    }
}

struct FileFailure {
    // Becomes the readable suffix of the test's name.
    const char* name;
    // Control id of the button to click, for saving or for loading.
    int button;
    std::string file; // relative to drive C; empty for an empty field
    // Text that has to occur somewhere in the transcript, line end included.
    const wchar_t* message;
};

class FormulaFileFailureTest : public FormulaTest, public ::testing::WithParamInterface<FileFailure> {};

// The typed cell must survive each failure, so a load may not clear the grid before it knows that
// the file is good.
TEST_P(FormulaFileFailureTest, PrintsTheFailureAndKeepsTheGrid) {
    const FileFailure& c = GetParam();
    writeBytes("bad/corrupt.sss", "QVXSSS 1\nsize 2 2\ncell 1 1 0 v \"x\"\n"); // no end line
    // A directory with a table's name makes the save target impossible to replace. The last
    // expectation checks that it is still a directory.
    std::filesystem::create_directories(hostFile("bad/folder.sss"));
    thenTypeCell(7, 1, L"kept");
    // An empty name is passed on as it is, because onDriveC would turn it into "c:\" and the field
    // would not be empty.
    thenType(CFormula::kFileName, c.file.empty() ? L"" : onDriveC(c.file).str());
    thenClick(c.button);
    thenCheck([](CFormula& d) { EXPECT_EQ(shown(d, 7, 1), L"kept"); });
    thenClick(ui::id::Ok);
    runFormula(L"");
    EXPECT_NE(printed().find(c.message), std::wstring::npos) << printed();
    EXPECT_TRUE(std::filesystem::is_directory(hostFile("bad/folder.sss")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaFileFailureTest,
    ::testing::Values(FileFailure{"SaveWithoutName", CFormula::kSaveToFile, "", L"Save failed\n"},
                      FileFailure{"SaveOverAFolder", CFormula::kSaveToFile, "bad/folder.sss", L"Save failed\n"},
                      FileFailure{"LoadWithoutName", CFormula::kLoadFromFile, "", L"Load failed\n"},
                      FileFailure{"LoadMissing", CFormula::kLoadFromFile, "bad/missing.sss", L"Load failed\n"},
                      FileFailure{"LoadTruncated", CFormula::kLoadFromFile, "bad/corrupt.sss", L"Load failed\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
