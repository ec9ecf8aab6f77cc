// FROMTABLE through the formula dialog: a formula typed into the grid and
// recalculated opens a nested formula dialog on the table file, which the
// user closes; the records of unusable calls; nesting and self-reference.

#include "FormulaFixture.h"

#include "platform/base/GlobalMemory.h"
#include "platform/grid/GridWindow.h"
#include "spreadsheet/FormulaEvaluation.h"

#include <vector>

namespace {

using grid::CellType;
using grid::FunctionRecord;

constexpr int kFormulaColumn = 7; // beyond the number cells of a new grid

std::wstring shown(CFormula& dialog, int column, int row) {
    return grid::gridWindowOf(dialog.grid().handle())->shownText(column, row);
}

// Builds the formula as a user types it, with the leading "=". Callers that pass it to setFormula
// cut that sign off with substr(1).
std::wstring fromTable(const Qvx_String& file, const std::wstring& rest) {
    return L"=FROMTABLE(\"" + file.str() + L"\", " + rest + L")";
}

class FromTableTest : public FormulaTest {
protected:
    // Profile, Height (whole numbers) and Mass (one decimal) of three profiles.
    Qvx_String writeProfiles() {
        return writeTable("t/profiles.sss", 3, 3, [](grid::Sheet& s) {
            s.setText(1, 0, L"Profile");
            s.setText(2, 0, L"Height");
            s.setText(3, 0, L"Mass");
            // Only the data rows 1 to 3 get a number type, so the headers in row 0 stay plain
            // text.
            s.setType(2, 1, 2, 3, CellType::number(0, 0, 0, 9999, false));
            s.setType(3, 1, 3, 3, CellType::number(0, 1, 0, 9999, false));
            const wchar_t* rows[3][3] = {{L"IPE 100", L"100", L"8.1"},
                                         {L"IPE 200", L"200", L"22.4"},
                                         {L"HEA 200", L"190", L"42.3"}};
            // Cells count from 1 and the array from 0, so rows[2][0], "HEA 200", lands in A3 and
            // rows[1][2], "22.4", in C2.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    s.setText(c + 1, r + 1, rows[r][c]);
        });
    }

    // Types the formula into the outer grid, recalculates and closes the
    // nested dialog; `check` sees the outer dialog afterwards.
    void lookUpThroughDialog(const std::wstring& formula, std::function<void(CFormula&)> check) {
        thenTypeCell(kFormulaColumn, 1, formula);
        thenClick(CFormula::kRecalculate);
        // The nested dialog opens during the recalculation and takes the next step from the same
        // queue. With the outer dialog below it, the depth is 2.
        thenCloseNested(2);
        thenCheck(std::move(check));
        thenClick(ui::id::Ok);
        runFormula(L"");
    }
};

struct TypedCase {
    const char* name;
    std::function<void(grid::Sheet&)> fill; // fills B2
    const wchar_t* result;
    // Line expected in the transcript, which also names the kind of result: double, long or
    // string.
    const wchar_t* printedLine;
};

class FromTableTypeTest : public FromTableTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FromTableTypeTest, ACellArgumentReturnsTheTableCellByItsType) {
    const TypedCase& c = GetParam();
    const Qvx_String file = writeTable("t/typed.sss", 3, 3, c.fill);
    // Counted after the table is written and compared once all dialogs are gone, so a text block
    // that the lookup did not free would show as a difference.
    const std::size_t blocks = base::GlobalMemory::liveBlocks();
    // Capturing by reference works because lookUpThroughDialog runs the dialog to its end before
    // it returns, while the locals still exist.
    lookUpThroughDialog(fromTable(file, L"B2"), [&](CFormula& d) {
        EXPECT_EQ(shown(d, kFormulaColumn, 1), c.result);
        EXPECT_FALSE(FormulaEvaluation::grid());
    });
    EXPECT_NE(printed().find(c.printedLine), std::wstring::npos) << printed();
    EXPECT_EQ(base::GlobalMemory::liveBlocks(), blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromTableTypeTest,
    ::testing::Values(
        TypedCase{"Double",
                  [](grid::Sheet& s) {
                      // Two decimals make the result a double, and the calling cell shows 12.5,
                      // without the table's two-decimal format.
                      s.setType(2, 2, 2, 2, CellType::number(0, 2, -9999, 9999, false));
                      s.setText(2, 2, L"12.5");
                  },
                  L"12.5", L"Result is double: 12.500000\n"},
        TypedCase{"WholeWithSeparators",
                  [](grid::Sheet& s) {
                      // No decimals make the result a whole number. It arrives as 12345, without
                      // any separator.
                      s.setType(2, 2, 2, 2, CellType::number(0, 0, 0, 99999, true));
                      s.setText(2, 2, L"12345");
                  },
                  L"12345", L"Result is long: 12345\n"},
        TypedCase{"CheckBox",
                  [](grid::Sheet& s) {
                      // A ticked check box comes back as the whole number 1.
                      s.setType(2, 2, 2, 2, CellType::checkBox(768, L"", {}, grid::CheckStates::Two));
                      s.setText(2, 2, L"1");
                  },
                  L"1", L"Result is long: 1\n"},
        TypedCase{"Text", [](grid::Sheet& s) { s.setText(2, 2, L"IPE 200"); }, L"IPE 200",
                  L"Result is string: IPE 200\n"},
        // The table's formulas are not calculated on loading (the file is
        // in manual mode): the looked-up cell is recalculated.
        TypedCase{"FormulaRecalculated", [](grid::Sheet& s) { s.setFormula(2, 2, L"\"HE\"&\"A \"&(A1+1)"); },
                  L"HEA 1", L"Result is string: HEA 1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FromTableTest, ThreeArgumentsWriteTheTextIntoTheCallingGridAndLeaveNoResult) {
    const Qvx_String file = writeProfiles();
    // The second argument names the table cell to read, the third the cell of the calling grid to
    // write: A3 of the table, "HEA 200", goes into G5.
    thenTypeCell(kFormulaColumn, 1, fromTable(file, L"A3, G5"));
    thenTypeCell(kFormulaColumn, 2, fromTable(file, L"C2, C5"));
    // A quoted "G6" is a text and not a reference, so this call has no target and writes nothing.
    thenTypeCell(kFormulaColumn, 3, fromTable(file, L"A2, \"G6\""));
    thenClick(CFormula::kRecalculate);
    // Each formula opens its own dialog, one after the other, so the depth is 2 every time and
    // does not grow.
    thenCloseNested(2);
    thenCloseNested(2);
    thenCloseNested(2);
    thenCheck([](CFormula& d) {
        EXPECT_EQ(shown(d, 7, 5), L"HEA 200");
        EXPECT_EQ(shown(d, 3, 5), L"22.40"); // a number cell of the new grid
        EXPECT_EQ(shown(d, 7, 6), L"");      // the third argument is no cell
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(shown(d, kFormulaColumn, row), L"") << row;
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
    // No result line may be printed, since the text goes straight into the target cell.
    EXPECT_EQ(printed().find(L"Result is"), std::wstring::npos) << printed();
}

// The target is one of the formula's own arguments: the write must not
// start the lookup (and its dialog) over, but the target's readers follow.
TEST_F(FromTableTest, WithAutomaticCalculationAWriteIntoTheTargetOpensOneDialog) {
    const Qvx_String file = writeProfiles();
    thenClick(CFormula::kAutoCalculate);
    // H5 reads G5, so it shows whether the write into G5 is passed on to dependent cells.
    thenTypeCell(8, 5, L"=G5&\"!\"");
    // With automatic calculation the entry alone starts the lookup, and no click on the
    // recalculate button is needed.
    thenTypeCell(kFormulaColumn, 1, fromTable(file, L"A3, G5"));
    thenCloseNested(2);
    thenCheck([](CFormula& d) {
        // The step sees whichever dialog is on top. A repeated lookup would put one in
        // EvaluateFunction mode there.
        EXPECT_EQ(d.mode(), CFormula::OpenAndRecalculate) << "a second lookup dialog opened";
        EXPECT_EQ(shown(d, 7, 5), L"HEA 200");
        EXPECT_EQ(shown(d, 8, 5), L"HEA 200!");
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
}

TEST_F(FromTableTest, ATextTheTargetCellsTypeRefusesIsStillWritten) {
    const Qvx_String file = writeProfiles();
    // C5 is a number cell in a new grid, and A1 of the table holds "IPE 100". The text must appear
    // whole even though it is no number.
    lookUpThroughDialog(fromTable(file, L"A1, C5"), [](CFormula& d) { EXPECT_EQ(shown(d, 3, 5), L"IPE 100"); });
}

// A table text that begins with "=" arrives as that text, not as a formula.
TEST_F(FromTableTest, ATextThatLooksLikeAFormulaIsWrittenAsText) {
    const Qvx_String file = writeTable("t/marks.sss", 1, 1, [](grid::Sheet& s) { s.setValue(1, 1, L"=2*3"); });
    lookUpThroughDialog(fromTable(file, L"A1, G5"), [](CFormula& d) {
        EXPECT_EQ(shown(d, 7, 5), L"=2*3");
        // Starts at -1 so that the 0 below must have been written by the call: the cell has no
        // formula, only the characters =2*3.
        int formulaLength = -1;
        EXPECT_TRUE(d.grid().getFormulaLen(7, 5, formulaLength));
        EXPECT_EQ(formulaLength, 0);
    });
}

struct KeyedCase {
    const char* name;
    // What follows the file name: the header of the key column, the header of the wanted column
    // and the key.
    const wchar_t* arguments;
    const wchar_t* result; // empty: no match
};

class FromTableKeyTest : public FromTableTest, public ::testing::WithParamInterface<KeyedCase> {};

// For example, "profile", "MASS", "ipe 200" finds the row of IPE 200 and returns its Mass, 22.4.
TEST_P(FromTableKeyTest, FourArgumentsMatchWholeTextsRegardlessOfCase) {
    const KeyedCase& c = GetParam();
    const Qvx_String file = writeProfiles();
    // Fills H2, which the case with a key taken from a cell refers to. The lower case makes that
    // case depend on the comparison ignoring case as well.
    thenTypeCell(8, 2, L"hea 200");
    lookUpThroughDialog(fromTable(file, c.arguments),
                        [&](CFormula& d) { EXPECT_EQ(shown(d, kFormulaColumn, 1), c.result); });
    // Without a match the calling cell stays blank and no result line is printed, so both signs
    // are checked.
    const bool found = *c.result != L'\0';
    EXPECT_EQ(printed().find(L"Result is") != std::wstring::npos, found) << printed();
}

// In the range case H1:H3 stands for the text before it, "Profile", so the key column is also the
// wanted one and "IPE 100" comes back. The last three cases differ from a real header or key by
// missing or extra characters: "IPE 20" must not find "IPE 200", nor may "IPE 2000".
INSTANTIATE_TEST_SUITE_P(
    Cases, FromTableKeyTest,
    ::testing::Values(KeyedCase{"OtherCase", L"\"profile\", \"MASS\", \"ipe 200\"", L"22.4"},
                      KeyedCase{"KeyFromACell", L"\"Profile\", \"Mass\", H2", L"42.3"},
                      KeyedCase{"WholeNumberKey", L"\"Height\", \"Profile\", 190", L"HEA 200"},
                      KeyedCase{"DoubleKey", L"\"Mass\", \"Profile\", 8.1", L"IPE 100"},
                      KeyedCase{"RangeRepeatsThePreviousText", L"\"Profile\", H1:H3, \"ipe 100\"", L"IPE 100"},
                      KeyedCase{"KeyIsNoSubstring", L"\"Profile\", \"Mass\", \"IPE 20\"", L""},
                      KeyedCase{"HeaderIsNoSubstring", L"\"Prof\", \"Mass\", \"IPE 200\"", L""},
                      KeyedCase{"LongerKeyDoesNotMatch", L"\"Profile\", \"Mass\", \"IPE 2000\"", L""}),
    [](const auto& info) { return std::string(info.param.name); });

// The outer grid asks table a for C3; a's C3 asks table b for its B2 and
// writes it into a's E5. Each nested call sees its own calling grid.
TEST_F(FromTableTest, NestedCallsWriteIntoTheirOwnCallingGrid) {
    const Qvx_String b = writeTable("t/b.sss", 3, 3, [](grid::Sheet& s) { s.setText(2, 2, L"inner"); });
    const Qvx_String a = writeTable("t/a.sss", 5, 5, [&](grid::Sheet& s) {
        s.setFormula(3, 3, fromTable(b, L"B2, E5").substr(1));
    });
    thenTypeCell(kFormulaColumn, 1, fromTable(a, L"C3"));
    thenClick(CFormula::kRecalculate);
    // This step runs in the innermost dialog, the third one, before any of them has been closed.
    thenCheck([](CFormula& inner) {
        EXPECT_EQ(inner.mode(), CFormula::EvaluateFunction);
        // The table's grid of the middle dialog is the inner call's caller.
        EXPECT_NE(FormulaEvaluation::grid(), inner.grid().handle());
        EXPECT_TRUE(FormulaEvaluation::grid());
    });
    // Dialogs close from the inside out, so the depths go from 3 to 2. The write into E5 can be
    // checked in the middle dialog only after the inner one has closed.
    thenCloseNested(3);
    thenCheck([](CFormula& middle) {
        EXPECT_EQ(shown(middle, 5, 5), L"inner");
        EXPECT_EQ(shown(middle, 3, 3), L"");
    });
    thenCloseNested(2);
    thenCheck([](CFormula& outer) {
        // The outer grid's E5 must stay blank, or the inner call would have written into the wrong
        // grid.
        EXPECT_EQ(shown(outer, 5, 5), L"");
        EXPECT_FALSE(FormulaEvaluation::grid());
    });
    thenClick(ui::id::Ok);
    runFormula(L"");
    // C3 of table a holds a call with a target and therefore has no value of its own, so the outer
    // lookup returns an empty text.
    EXPECT_NE(printed().find(L"Result is string: \n"), std::wstring::npos) << printed();
}

// Without the check each nested dialog would load the table again and
// call once more, without end.
TEST_F(FromTableTest, ATableThatRefersToItselfEndsWithAnErrorValue) {
    const Qvx_String self = onDriveC("t/self.sss");
    writeTable("t/self.sss", 3, 3, [&](grid::Sheet& s) {
        s.setText(2, 2, L"x");
        // The call asks for B2, which holds a plain text, yet it is refused because the file is
        // already being evaluated. Only one nested dialog opens, hence the depth of 2.
        s.setFormula(3, 3, fromTable(self, L"B2").substr(1));
    });
    lookUpThroughDialog(fromTable(self, L"C3"), [](CFormula& d) {
        EXPECT_EQ(shown(d, kFormulaColumn, 1), L"#VALUE!");
    });
    EXPECT_NE(printed().find(L"Result is string: #VALUE!\n"), std::wstring::npos) << printed();
}

TEST_F(FromTableTest, TwoTablesThatReferToEachOtherEndWithAnErrorValue) {
    // Both paths are needed before either file exists, since each table contains the path of the
    // other.
    const Qvx_String x = onDriveC("t/x.sss");
    const Qvx_String y = onDriveC("t/y.sss");
    const Qvx_String xAgain = onDriveC("T/X.SSS"); // the same file in other letter case
    writeTable("t/x.sss", 4, 4, [&](grid::Sheet& s) { s.setFormula(3, 3, fromTable(y, L"D4").substr(1)); });
    writeTable("t/y.sss", 4, 4, [&](grid::Sheet& s) { s.setFormula(4, 4, fromTable(xAgain, L"C3").substr(1)); });
    thenTypeCell(kFormulaColumn, 1, fromTable(x, L"C3"));
    thenClick(CFormula::kRecalculate);
    // The chain is outer grid, x, y. The call from y back to x opens no fourth dialog, so the
    // first one to close is at depth 3.
    thenCloseNested(3);
    thenCloseNested(2);
    thenCheck([](CFormula& d) { EXPECT_EQ(shown(d, kFormulaColumn, 1), L"#VALUE!"); });
    thenClick(ui::id::Ok);
    runFormula(L"");
}

// The records of one call, with the text blocks the engine would own.
class CallRecords {
public:
    CallRecords() = default;
    // Copying is ruled out because two objects would free the same text blocks.
    CallRecords(const CallRecords&) = delete;
    CallRecords& operator=(const CallRecords&) = delete;
    // The value is taken as a text block only where the kind says so; cell and whole records own
    // nothing.
    ~CallRecords() {
        for (auto& r : args)
            if (r.kind == grid::kRecordText)
                base::GlobalMemory::free(r.value.text);
        if (result.kind == grid::kRecordText)
            base::GlobalMemory::free(result.value.text);
    }
    // Returns the object itself, like the methods below, so that a case can chain its arguments in
    // call order.
    CallRecords& text(const std::wstring& t) {
        FunctionRecord r;
        r.status = grid::kRecordOk;
        r.kind = grid::kRecordText;
        r.value.text = grid::textToBlock(t);
        args.push_back(r);
        return *this;
    }
    CallRecords& cell(int col, int row) {
        FunctionRecord r;
        r.status = grid::kRecordOk;
        r.kind = grid::kRecordCell;
        r.value.cell = {col, row};
        args.push_back(r);
        return *this;
    }
    // The status can be overridden, so the same method also builds an argument that carries an
    // error in place of a value.
    CallRecords& whole(long x, std::uint8_t status = grid::kRecordOk) {
        FunctionRecord r;
        r.status = status;
        r.kind = grid::kRecordWhole;
        r.value.whole = x;
        args.push_back(r);
        return *this;
    }
    std::vector<FunctionRecord> args;
    FunctionRecord result;
};

// The build function receives the path of a good table, for the cases where only the arguments are
// at fault.
struct UnusableCase {
    const char* name;
    std::function<void(CallRecords&, const Qvx_String& profiles)> build;
};

class FromTableUnusableTest : public FromTableTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(FromTableUnusableTest, LeavesTheResultEmpty) {
    const Qvx_String profiles = writeProfiles();
    // Three kinds of bad file: one without the format's first line, one without the end line, and
    // one whose cell (9,9) lies outside its size of 2 by 2.
    writeBytes("t/garbage.sss", "\x01\x02 not a sheet \xff\n");
    writeBytes("t/truncated.sss", "QVXSSS 1\nsize 2 2\ncell 2 2 0 v \"x\"\n");
    writeBytes("t/badcell.sss", "QVXSSS 1\nsize 2 2\ncell 9 9 0 v \"x\"\nend\n");
    CallRecords call;
    GetParam().build(call, profiles);
    // Starting from Ok makes the check below meaningful: the Empty status has to come from the
    // dialog.
    call.result.status = grid::kRecordOk; // the evaluation starts it over
    // The dialog is built directly on the records, with no outer dialog, so the depth is 1.
    thenCloseNested(1);
    // The argument array is taken only after build has finished, because each added record may
    // move the vector's storage.
    CFormula dialog(&call.result, call.args.data(), static_cast<short>(call.args.size()), ui::WindowHandle{});
    dialog.doModal();
    EXPECT_EQ(call.result.status, grid::kRecordEmpty);
    EXPECT_EQ(printed().find(L"Result is"), std::wstring::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromTableUnusableTest,
    ::testing::Values(
        UnusableCase{"MissingFile", [](CallRecords& c, const Qvx_String&) { c.text(L"c:\\t\\none.sss").cell(2, 2); }},
        UnusableCase{"GarbageFile",
                     [](CallRecords& c, const Qvx_String&) { c.text(L"c:\\t\\garbage.sss").cell(2, 2); }},
        UnusableCase{"TruncatedFile",
                     [](CallRecords& c, const Qvx_String&) { c.text(L"c:\\t\\truncated.sss").cell(2, 2); }},
        UnusableCase{"CellOutsideTheFile",
                     [](CallRecords& c, const Qvx_String&) { c.text(L"c:\\t\\badcell.sss").cell(2, 2); }},
        UnusableCase{"NoArguments", [](CallRecords&, const Qvx_String&) {}},
        UnusableCase{"FileIsNoText", [](CallRecords& c, const Qvx_String&) { c.whole(3).cell(2, 2); }},
        UnusableCase{"AnArgumentWithoutValue",
                     [](CallRecords& c, const Qvx_String& p) { c.text(p.str()).whole(0, grid::kRecordError); }},
        UnusableCase{"SecondIsNoCell", [](CallRecords& c, const Qvx_String& p) { c.text(p.str()).text(L"B2"); }},
        UnusableCase{"NoSuchKey",
                     [](CallRecords& c, const Qvx_String& p) {
                         // All three arguments are well formed, but the table has no profile with
                         // this name.
                         c.text(p.str()).text(L"Profile").text(L"Mass").text(L"UPN 80");
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FromTableTest, ATextResultIsAMovableBlockLeftIntactByPrinting) {
    CallRecords call;
    call.text(writeProfiles().str()).cell(1, 2);
    // Cell (1,2) is A2, so the expected text is that of the second profile. The check runs while
    // the dialog is still open.
    thenCheck([](CFormula& d) { EXPECT_EQ(shown(d, 1, 2), L"IPE 200"); });
    thenCloseNested(1);
    // The temporary dialog is destroyed at the end of this statement, so the checks that follow
    // show that the result block outlives it.
    CFormula(&call.result, call.args.data(), 2, ui::WindowHandle{}).doModal();
    EXPECT_EQ(call.result.status, grid::kRecordOk);
    ASSERT_EQ(call.result.kind, grid::kRecordText);
    // Printing has to lock the block to read the text, and a count of 0 shows that the lock was
    // released again.
    EXPECT_EQ(base::GlobalMemory::lockCount(call.result.value.text), 0);
    // "IPE 200" has seven characters, and the terminating zero makes eight.
    EXPECT_EQ(base::GlobalMemory::size(call.result.value.text), 8 * sizeof(wchar_t));
    std::wstring text;
    EXPECT_TRUE(grid::textFromBlock(call.result.value.text, text));
    EXPECT_EQ(text, L"IPE 200");
    EXPECT_EQ(printed(), L"Loading spreadsheet:\nResult is string: IPE 200\n");
}

TEST_F(FromTableTest, ATextBlockThatCannotBeHadFailsTheResult) {
    CallRecords call;
    call.text(writeProfiles().str()).cell(1, 3);
    // Armed after the file argument has its own block, which would otherwise use up the failure
    // before the dialog runs.
    base::GlobalMemory::failNext(base::GlobalMemory::Failure::NextAllocation);
    thenCloseNested(1);
    CFormula(&call.result, call.args.data(), 2, ui::WindowHandle{}).doModal();
    // A result that was found but could not be stored is an error, unlike an unusable call, which
    // leaves the status Empty.
    EXPECT_EQ(call.result.status, grid::kRecordError);
    EXPECT_NE(printed().find(L"Reallocate failed\n"), std::wstring::npos) << printed();
}

} // namespace
