// The control's call interface on a grid window: what each kind of call
// reads and writes, what it refuses, and that program calls stay quiet.

#include "GridFixture.h"

#include "platform/grid/SpreadApi.h"

#include <filesystem>
#include <functional>

using namespace grid;
namespace fs = std::filesystem;

// Each entry takes the window handle as its argument, so the same list runs against a destroyed
// grid and against a living window of another kind. A new call of the interface can be covered by
// adding one line.
TEST_F(GridTest, EveryCallRefusesAGoneOrForeignWindow) {
    ui::WindowHandle gone = handle();
    ui::WindowHandle edit = dialog.item(50)->handle();
    SS_CELLTYPE type;
    std::wstring text;
    int a = 0, b = 0, c = 0, d = 0;
    double x = 0;
    wchar_t buffer[8];
    // The lambdas share the output variables by reference; only the returned success matters here,
    // not what they hold.
    const std::vector<std::function<bool(ui::WindowHandle)>> calls = {
        [&](ui::WindowHandle h) { return SSSetData(h, 1, 1, L"x"); },
        [&](ui::WindowHandle h) { return SSGetData(h, 1, 1, text); },
        [&](ui::WindowHandle h) { return SSGetValue(h, 1, 1, buffer, 8); },
        [&](ui::WindowHandle h) { return SSGetDataLen(h, 1, 1, a); },
        [&](ui::WindowHandle h) { return SSGetFloat(h, 1, 1, x); },
        [&](ui::WindowHandle h) { return SSSetMaxRows(h, 3); },
        [&](ui::WindowHandle h) { return SSGetMaxCols(h, a); },
        [&](ui::WindowHandle h) { return SSSetTypeEdit(h, &type, 0, 10); },
        [&](ui::WindowHandle h) { return SSSetCellType(h, 1, 1, &type); },
        [&](ui::WindowHandle h) { return SSAddCellSpan(h, 1, 1, 2, 1); },
        [&](ui::WindowHandle h) { return SSGetCellSpan(h, 1, 1, a, b, c, d); },
        [&](ui::WindowHandle h) { return SSSetBool(h, 13, true); },
        [&](ui::WindowHandle h) { return SSGetBool(h, 8); },
        [&](ui::WindowHandle h) { return SSSetFreeze(h, 1, 1); },
        [&](ui::WindowHandle h) { return SSSetActiveCell(h, 1, 1); },
        [&](ui::WindowHandle h) { return SSGetActiveCell(h, a, b); },
        [&](ui::WindowHandle h) { return SSClipboardCopy(h); },
        [&](ui::WindowHandle h) { return SSReset(h); },
        [&](ui::WindowHandle h) { return SSReCalc(h); },
        [&](ui::WindowHandle h) { return SSSaveToFile(h, L"/tmp/never.sss"); },
    };
    // Shows that the handle works while the window lives, so the refusals below are due to its
    // destruction.
    ASSERT_TRUE(SSSetActiveCell(gone, 1, 1));
    grid().destroy();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_FALSE(calls[i](gone)) << "call " << i << " on a gone window";
        EXPECT_FALSE(calls[i](edit)) << "call " << i << " on an edit";
    }
}

TEST_F(GridTest, ContentReadsInFourKindsWithLengthsAndBuffers) {
    SS_CELLTYPE number;
    ASSERT_TRUE(SSSetTypeNumber(handle(), &number, 0, 2, -100, 100, false));
    ASSERT_TRUE(SSSetCellType(handle(), 1, 1, &number));
    ASSERT_TRUE(SSSetValue(handle(), 1, 1, L"2.5"));
    ASSERT_TRUE(SSSetFormula(handle(), 2, 1, L"A1*2"));
    ASSERT_TRUE(SSSetTag(handle(), 2, 1, L"tagged"));
    struct Case {
        int col, kind;
        const wchar_t* text;
    };
    // The kinds are 0 for the text as shown, 1 for the formula, 2 for the tag and 3 for the plain
    // value. The first cell tells 0 and 3 apart: two decimals make 2.5 show as "2.50". The formula
    // doubles it to 5.
    const Case cases[] = {{1, 0, L"2.50"}, {1, 3, L"2.5"}, {2, 1, L"A1*2"}, {2, 2, L"tagged"}, {2, 0, L"5"}};
    for (const Case& c : cases) {
        std::wstring text;
        // Starts at a length no text can have, so a call that succeeds without writing its result
        // is noticed.
        int length = -1;
        EXPECT_TRUE(SSGetCellText(handle(), c.col, 1, c.kind, text));
        EXPECT_EQ(text, c.text) << c.col << " kind " << c.kind;
        EXPECT_TRUE(SSGetCellTextLen(handle(), c.col, 1, c.kind, length));
        // The length leaves the terminator out, so a caller needs a buffer one character larger.
        EXPECT_EQ(length, static_cast<int>(std::wcslen(c.text)));
    }
    std::wstring text;
    EXPECT_FALSE(SSGetCellText(handle(), 1, 1, 4, text)) << "no kind 4";
    EXPECT_FALSE(SSGetData(handle(), 6, 1, text)) << "beyond the columns";
    // Four places hold three characters and the terminator, so "tagged" arrives as "tag". With no
    // places at all there is no room even for the terminator, and the call below fails.
    wchar_t buffer[4] = L"zzz";
    EXPECT_TRUE(SSGetTag(handle(), 2, 1, buffer, 4));
    EXPECT_EQ(std::wstring(buffer), L"tag") << "cut to the buffer with its terminator";
    EXPECT_FALSE(SSGetTag(handle(), 2, 1, buffer, 0));
    int code = 0;
    EXPECT_TRUE(SSGetCellType(handle(), 1, 1, code));
    EXPECT_EQ(code, 14);
    double x = 0;
    EXPECT_TRUE(SSGetFloat(handle(), 2, 1, x));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_FALSE(SSSetData(handle(), 1, 1, L"1000")) << "the number type refuses text beyond its maximum";
}

TEST_F(GridTest, CellTypeRecordsMustBeBuiltAndBuiltSensibly) {
    SS_CELLTYPE type;
    EXPECT_FALSE(type.isBuilt());
    EXPECT_FALSE(SSSetCellType(handle(), 1, 1, &type));
    EXPECT_FALSE(SSSetCellType(handle(), 1, 1, nullptr));
    EXPECT_FALSE(SSSetTypeNumber(handle(), &type, 0, 16, 0, 1, false)) << "at most 15 decimals";
    EXPECT_FALSE(SSSetTypeNumber(handle(), &type, 0, 2, 5, 1, false)) << "minimum above maximum";
    EXPECT_FALSE(SSSetTypeEdit(handle(), &type, 0, 10, 0, 3)) << "no case 3";
    // The failed builders leave the record unbuilt, so a caller who ignores their result is still
    // refused when setting the type.
    EXPECT_FALSE(type.isBuilt());
    struct Case {
        std::function<bool(SS_CELLTYPE*)> build;
        int code;
    };
    // Number types read back under different codes: here one without decimals gives 10 and one
    // with the flag 0x2 gives 16, while the one with two decimals and no flag in the content test
    // gives 14.
    const Case cases[] = {
        {[&](SS_CELLTYPE* t) { return SSSetTypeEdit(handle(), t, 0, 10); }, 1},
        {[&](SS_CELLTYPE* t) { return SSSetTypeStaticText(handle(), t, 140); }, 2},
        {[&](SS_CELLTYPE* t) { return SSSetTypeComboBox(handle(), t, 0x100000, L"a\tb"); }, 3},
        {[&](SS_CELLTYPE* t) { return SSSetTypeButton(handle(), t, 0, L"Go", 1); }, 4},
        {[&](SS_CELLTYPE* t) { return SSSetTypeNumber(handle(), t, 0, 0, 0, 9, false); }, 10},
        {[&](SS_CELLTYPE* t) { return SSSetTypeCheckBox(handle(), t, 768, L"", {}); }, 12},
        {[&](SS_CELLTYPE* t) { return SSSetTypeNumber(handle(), t, 0x2, 2, 0, 9, false); }, 16},
    };
    for (const Case& c : cases) {
        // A new record for each case, so nothing an earlier builder stored can help a later one.
        SS_CELLTYPE t;
        ASSERT_TRUE(c.build(&t));
        ASSERT_TRUE(SSSetCellTypeRange(handle(), 1, 1, 2, 3, &t));
        int code = 0;
        // Reads the last column and row of the range, which shows that the type reached beyond its
        // first cell.
        EXPECT_TRUE(SSGetCellType(handle(), 2, 3, code));
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(GridTest, InsertingAndDeletingLinesKeepTheCount) {
    for (int r = 1; r <= 20; ++r)
        ASSERT_TRUE(SSSetData(handle(), 1, r, std::to_wstring(r)));
    // Each row holds its own number, which makes the shift readable: "2" moves to row 3, "19" to
    // row 20, and "20" is lost because the count stays at 20.
    ASSERT_TRUE(SSInsertRow(handle(), 2));
    int rows = 0;
    ASSERT_TRUE(SSGetMaxRows(handle(), rows));
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(sheet().text(1, 2), L"");
    EXPECT_EQ(sheet().text(1, 3), L"2");
    EXPECT_EQ(sheet().text(1, 20), L"19") << "the last row went off the sheet";
    // Takes out the row with "1". The empty row moves up to 1, "2" returns to row 2, and a fresh
    // empty row fills the end; the lost "20" does not come back.
    ASSERT_TRUE(SSDeleteRow(handle(), 1));
    ASSERT_TRUE(SSGetMaxRows(handle(), rows));
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(sheet().text(1, 1), L"");
    EXPECT_EQ(sheet().text(1, 2), L"2");
    EXPECT_EQ(sheet().text(1, 20), L"") << "an empty row at the end";
    // Row 21 lies just past the last row and column 0 is the header, so neither can be inserted or
    // deleted.
    EXPECT_FALSE(SSInsertRow(handle(), 21));
    EXPECT_FALSE(SSDeleteCol(handle(), 0));
    ASSERT_TRUE(SSSetData(handle(), 5, 1, L"last column"));
    // The filled fifth column is pushed off the sheet without a refusal. The "2" from column 1 is
    // now in column 2.
    ASSERT_TRUE(SSInsertCol(handle(), 1));
    int cols = 0;
    ASSERT_TRUE(SSGetMaxCols(handle(), cols));
    EXPECT_EQ(cols, 5);
    EXPECT_EQ(sheet().text(2, 2), L"2");
}

// The data count is the last column and the last row holding a text or a
// formula; formats, header texts and cleared cells count for nothing.
TEST_F(GridTest, DataCountIsTheLastFilledColumnAndRow) {
    int cols = -1, rows = -1;
    ASSERT_TRUE(SSGetDataCnt(handle(), cols, rows));
    EXPECT_EQ(std::pair(cols, rows), std::pair(0, 0));
    // None of these three may count: the colour would give column 5 and row 9, and the header
    // texts column 3 and row 8.
    ASSERT_TRUE(SSSetColor(handle(), 5, 9, 0xFF, 0));
    ASSERT_TRUE(SSSetData(handle(), 3, kHeader, L"header"));
    ASSERT_TRUE(SSSetData(handle(), kHeader, 8, L"header"));
    ASSERT_TRUE(SSSetData(handle(), 3, 2, L"text"));
    ASSERT_TRUE(SSSetFormula(handle(), 1, 7, L"=1+1"));
    ASSERT_TRUE(SSGetDataCnt(handle(), cols, rows));
    // Column and row are found independently: 3 comes from the text in row 2 and 7 from the
    // formula in column 1, while the cell where they cross is empty.
    EXPECT_EQ(std::pair(cols, rows), std::pair(3, 7));
    ASSERT_TRUE(SSClearRange(handle(), 1, 7, 1, 7));
    ASSERT_TRUE(SSGetDataCnt(handle(), cols, rows));
    // With the formula cleared, the text at column 3, row 2 is the last content, so the row falls
    // back from 7 to 2.
    EXPECT_EQ(std::pair(cols, rows), std::pair(3, 2));
}

TEST_F(GridTest, MovingWholeRowsShiftsTheRowsBetweenAndLosesNothing) {
    for (int r = 1; r <= 3; ++r)
        ASSERT_TRUE(SSSetData(handle(), 1, r, std::wstring(1, L'a' + r - 1)));
    // The range spans all five columns, so it moves as a row: row 1 goes to row 2, and the row
    // that was there moves up instead of being overwritten.
    ASSERT_TRUE(SSMoveRange(handle(), 1, 1, 5, 1, 1, 2));
    EXPECT_EQ(sheet().text(1, 1), L"b");
    EXPECT_EQ(sheet().text(1, 2), L"a");
    EXPECT_EQ(sheet().text(1, 3), L"c");
    // A part of a row moves as a block.
    ASSERT_TRUE(SSMoveRange(handle(), 1, 3, 1, 3, 2, 7));
    // The cell lands at column 2, row 7 and leaves its old place empty; the rows between do not
    // shift.
    EXPECT_EQ(sheet().text(2, 7), L"c");
    EXPECT_EQ(sheet().text(1, 3), L"");
}

TEST_F(GridTest, SettingsOptionsAndKeysReadBackAndRefuseNonsense) {
    struct Case {
        std::function<bool()> set;
        std::function<std::pair<int, int>()> get;
        std::pair<int, int> want;
    };
    int a = 0, b = 0;
    // Settings with a single value fill the second place with 0, so one comparison serves the
    // whole table. The lambdas write to the same two variables, so a getter's result must be used
    // before the next one runs.
    const Case cases[] = {
        {[&] { return SSSetEditEnterAction(handle(), 5); }, [&] { SSGetEditEnterAction(handle(), a); return std::pair{a, 0}; }, {5, 0}},
        {[&] { return SSSetOperationMode(handle(), 3); }, [&] { SSGetOperationMode(handle(), a); return std::pair{a, 0}; }, {3, 0}},
        {[&] { return SSSetGridLines(handle(), 2, 0xFF); }, [&] { SSGetGridLines(handle(), a, b); return std::pair{a, b}; }, {2, 0xFF}},
        {[&] { return SSSetFreeze(handle(), 1, 2); }, [&] { SSGetFreeze(handle(), a, b); return std::pair{a, b}; }, {1, 2}},
        {[&] { return SSSetActionKey(handle(), 1, 0x71, 2); }, [&] { SSGetActionKey(handle(), 1, a, b); return std::pair{a, b}; }, {0x71, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.set());
        EXPECT_EQ(c.get(), c.want);
    }
    // The first three refusals lie one past values the table accepts: 5 is the last enter action,
    // 3 the last operation mode and 2 the last kind of grid lines.
    EXPECT_FALSE(SSSetEditEnterAction(handle(), 6));
    EXPECT_FALSE(SSSetOperationMode(handle(), 4));
    EXPECT_FALSE(SSSetGridLines(handle(), 3, -1));
    EXPECT_FALSE(SSSetFreeze(handle(), -1, 0));
    EXPECT_FALSE(SSSetActionKey(handle(), 3, 0x71));
    EXPECT_FALSE(SSSetBool(handle(), 64, true));
    EXPECT_TRUE(SSSetBool(handle(), 30, true));
    EXPECT_TRUE(SSGetBool(handle(), 30));
    // An option that does not exist reads as false, just like one that is off, so the answer alone
    // cannot tell the two apart.
    EXPECT_FALSE(SSGetBool(handle(), 64));
    std::uint32_t first = 0, second = 0;
    ASSERT_TRUE(SSSetColorPairA(handle(), 0x8000000F, 0x8000000B));
    ASSERT_TRUE(SSGetColorPairA(handle(), first, second));
    EXPECT_EQ(second, 0x8000000Bu);
}

TEST_F(GridTest, ProgramCallsEditSelectAndMoveWithoutNotifying) {
    ASSERT_TRUE(SSSetData(handle(), 2, 2, L"find me here"));
    ASSERT_TRUE(SSSetActiveCell(handle(), 2, 2));
    ASSERT_TRUE(SSSetEditMode(handle(), true));
    EXPECT_TRUE(SSGetEditMode(handle()));
    // Positions count from zero and the end is exclusive: 5 to 7 in "find me here" marks "me".
    ASSERT_TRUE(SSSetEditSel(handle(), 5, 7));
    int start = 0, end = 0;
    ASSERT_TRUE(SSGetEditSel(handle(), start, end));
    EXPECT_EQ(std::pair(start, end), std::pair(5, 7));
    EXPECT_EQ(sheet().selection().caretStart, 5) << "the model mirrors the caret selection";
    EXPECT_EQ(sheet().selection().caretEnd, 7);
    // Find and replace writes the edited cell: the editor follows.
    ASSERT_TRUE(SSSetData(handle(), 2, 2, L"find it here"));
    // The editor is still open, so the new text must reach it at once; otherwise leaving edit mode
    // would write the old text back over the cell.
    EXPECT_EQ(grid().editText(), L"find it here");
    ASSERT_TRUE(SSGetEditSel(handle(), start, end));
    // The selection survives the change of text and now marks "it".
    EXPECT_EQ(std::pair(start, end), std::pair(5, 7));
    ASSERT_TRUE(SSSetEditMode(handle(), false));
    EXPECT_EQ(sheet().text(2, 2), L"find it here");
    EXPECT_FALSE(SSGetEditMode(handle()));
    EXPECT_FALSE(SSGetEditSel(handle(), start, end));
    int c1, r1, c2, r2;
    // The call returns false but still fills in the range, so callers can use the four numbers
    // either way.
    EXPECT_FALSE(SSGetSelectBlock(handle(), c1, r1, c2, r2)) << "no block: the active cell";
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{2, 2, 2, 2}));
    // The header as first column and -1 as last column select the whole row, which reads back as
    // columns 1 to 5.
    ASSERT_TRUE(SSSetSelectBlock(handle(), kHeader, 4, -1, 4));
    EXPECT_TRUE(SSGetSelectBlock(handle(), c1, r1, c2, r2));
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{1, 4, 5, 4}));
    // Looked at only now, so it covers entering and leaving edit mode, the selections and both
    // changes of text.
    EXPECT_TRUE(dialog.heard.empty()) << "program calls send no notifications";
}

TEST_F(GridTest, FilesRoundTripAndAFailedLoadKeepsTheSheet) {
    const fs::path dir = fs::temp_directory_path() / ("grid_api_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::wstring file = (dir / "t.sss").wstring();
    ASSERT_TRUE(SSSetData(handle(), 3, 4, L"kept"));
    ASSERT_TRUE(SSSaveToFile(handle(), file));
    ASSERT_TRUE(SSReset(handle()));
    int rows = -1;
    ASSERT_TRUE(SSGetMaxRows(handle(), rows));
    // Shows that the reset really replaced the sheet, so the text found after loading comes from
    // the file and not from before.
    EXPECT_NE(rows, 20);
    ASSERT_TRUE(SSLoadFromFile(handle(), file));
    EXPECT_EQ(sheet().text(3, 4), L"kept");
    EXPECT_FALSE(SSLoadFromFile(handle(), (dir / "missing.sss").wstring()));
    EXPECT_EQ(sheet().text(3, 4), L"kept");
    EXPECT_FALSE(SSLoadFromFile(handle(), L""));
    fs::remove_all(dir);
}

TEST_F(GridTest, CustomFunctionsAndRecalculation) {
    // With automatic recalculation off, results follow only the explicit calls below, which is
    // what tells the one-cell and the whole-sheet calculation apart.
    ASSERT_TRUE(SSSetBool(handle(), kOptAutoRecalc, false));
    ASSERT_TRUE(SSAddCustomFunctionExt(handle(), "TWICE", 1, 1,
                                       [](FunctionRecord* result, FunctionRecord* args, short) {
                                           result->status = kRecordOk;
                                           result->kind = kRecordDouble;
                                           // An argument may arrive as a double or as a whole
                                           // number, and its kind says which member of the value
                                           // holds it; reading the other member would give a wrong
                                           // number.
                                           result->value.real = 2 * (args[0].kind == kRecordDouble ? args[0].value.real : args[0].value.whole);
                                           return 1L;
                                       },
                                       0));
    ASSERT_TRUE(SSSetValue(handle(), 1, 1, L"21"));
    ASSERT_TRUE(SSSetFormula(handle(), 2, 1, L"TWICE(A1)"));
    ASSERT_TRUE(SSReCalcCell(handle(), 2, 1));
    EXPECT_EQ(sheet().text(2, 1), L"42");
    ASSERT_TRUE(SSSetValue(handle(), 1, 1, L"5"));
    ASSERT_TRUE(SSReCalc(handle()));
    EXPECT_EQ(sheet().text(2, 1), L"10");
    EXPECT_FALSE(SSAddCustomFunctionExt(handle(), "NOTHING", 1, 1, nullptr, 0));
}

TEST_F(GridTest, SizesInUnitsAndPixelsAndTheCellArea) {
    ASSERT_TRUE(SSSetColWidthInPixels(handle(), 2, 80));
    int px = 0;
    ASSERT_TRUE(SSGetColWidthInPixels(handle(), 2, px));
    // The width is kept in control units, so converting the 80 pixels there and back may be off by
    // one through rounding.
    EXPECT_NEAR(px, 80, 1);
    ASSERT_TRUE(SSSetRowHeightInPixels(handle(), kHeader, 24));
    ASSERT_TRUE(SSGetRowHeightInPixels(handle(), 0, px));
    EXPECT_EQ(px, 24);
    EXPECT_EQ(grid().cellRect(1, 0).height(), 24);
    base::Rect area;
    ASSERT_TRUE(SSGetClientRect(handle(), area));
    EXPECT_EQ(area.width(), grid().clientRect().width() - 16) << "less the vertical scroll bar";
    ASSERT_TRUE(SSSetBool(handle(), kOptVerticalScrollBar, false));
    ASSERT_TRUE(SSGetClientRect(handle(), area));
    EXPECT_EQ(area.width(), grid().clientRect().width());
    // The 3D appearance takes a wider frame from the window.
    const int flat = grid().clientRect().width();
    ASSERT_TRUE(SSSetAppearance(handle(), 1));
    // The client area loses two pixels of width in all, so code that lays out cells has to ask for
    // it again after a change of appearance.
    EXPECT_EQ(grid().clientRect().width(), flat - 2);
    // The fixture's sheet has 5 columns, so column 6 has no width to report.
    EXPECT_FALSE(SSGetColWidthInPixels(handle(), 6, px));
}

TEST_F(GridTest, NamesAndArrayFormulasThroughTheCallInterface) {
    ASSERT_TRUE(SSSetData(handle(), 1, 1, L"12"));
    ASSERT_TRUE(SSSetName(handle(), L"PlateThick", L"=$A$1"));
    ASSERT_TRUE(SSSetName(handle(), L"Steel.Density", L"7850"));
    // "B2" already means a cell, so a formula could not tell the name from the reference.
    EXPECT_FALSE(SSSetName(handle(), L"B2", L"1"));
    ASSERT_TRUE(SSSetFormula(handle(), 2, 1, L"PlateThick*Steel.Density/1000"));
    std::wstring text;
    ASSERT_TRUE(SSGetData(handle(), 2, 1, text));
    // 12 * 7850 / 1000 = 94.2, with one name standing for a cell and the other for a constant.
    EXPECT_EQ(text, L"94.2");
    // Names are found whatever their case, and the definition comes back without the equals sign
    // it was entered with.
    ASSERT_TRUE(SSGetName(handle(), L"platethick", text));
    EXPECT_EQ(text, L"$A$1");
    // Renaming also rewrites the formulas that use the name, so the cell keeps its meaning.
    ASSERT_TRUE(SSRenameName(handle(), L"PlateThick", L"Thick"));
    ASSERT_TRUE(SSGetFormula(handle(), 2, 1, text));
    EXPECT_EQ(text, L"Thick*Steel.Density/1000");
    std::vector<std::wstring> names;
    ASSERT_TRUE(SSGetNames(handle(), names));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Steel.Density", L"Thick"}));
    // Deleting does not protect the formulas that use the name: they stay and show the error
    // instead.
    ASSERT_TRUE(SSDeleteName(handle(), L"Thick"));
    ASSERT_TRUE(SSGetData(handle(), 2, 1, text));
    EXPECT_EQ(text, L"#NAME?");
    EXPECT_FALSE(SSGetName(handle(), L"Thick", text));

    // Multiplying by the identity matrix returns the first matrix, so its four values fill columns
    // 3 to 4 of rows 1 to 2, and the last cell holds 4.
    ASSERT_TRUE(SSSetArrayFormula(handle(), 3, 1, 4, 2, L"=MMULT({1,2;3,4},{1,0;0,1})"));
    ASSERT_TRUE(SSGetData(handle(), 4, 2, text));
    EXPECT_EQ(text, L"4");
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    // Asked from a cell that is not the first of the array, the call still returns the whole
    // range.
    ASSERT_TRUE(SSGetArrayFormulaRange(handle(), 3, 2, c1, r1, c2, r2));
    EXPECT_EQ((CellRange{c1, r1, c2, r2}), (CellRange{3, 1, 4, 2}));
    // A cell inside an array cannot be written by itself, since its content belongs to the one
    // formula of the range.
    EXPECT_FALSE(SSSetData(handle(), 3, 2, L"1"));
    EXPECT_FALSE(SSSetArrayFormula(handle(), 3, 1, 4, 2, L"=1+"));
    EXPECT_FALSE(SSGetArrayFormulaRange(handle(), 1, 1, c1, r1, c2, r2));
}
