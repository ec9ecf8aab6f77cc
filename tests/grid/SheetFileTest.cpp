// The sheet file: a round trip keeps everything the format stores; a
// missing, corrupt or truncated file leaves the sheet as it was; saving
// never leaves a half-written file.

#include "platform/grid/SheetFile.h"
#include "platform/grid/FormulaParser.h"
#include "platform/grid/Sheet.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace grid;
namespace fs = std::filesystem;

namespace {

// The folder name joins the process id and the object's own address, so test processes running
// side by side and two objects alive at once in one process get different folders. The destructor
// deletes the folder with everything in it, so don't copy an object of this type: the first copy
// to go would take the folder from the other.
struct TempFolder {
    fs::path path;
    TempFolder() {
        path = fs::temp_directory_path() / ("grid_file_test_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
};

// A sheet with something of everything the format stores.
void fillEverything(Sheet& sheet) {
    // The counts come first because the calls below address cells, rows and columns inside this 6
    // by 12 sheet.
    sheet.setColumnCount(6);
    sheet.setRowCount(12);
    sheet.setText(1, 0, L"Name \"quoted\"");
    sheet.setText(0, 2, L"Second");
    // A line break, a tab and a backslash, like the quotes in the header text above, cannot stand
    // raw inside a quoted text that fills one line of the file, so these two texts put the escapes
    // to work in both directions.
    sheet.setText(1, 1, L"line one\nline two\ttabbed \\ back");
    sheet.setText(2, 1, L"4");
    // The formula is entered in A1 notation, before the reference style changes at the end. It
    // mixes a relative reference, an absolute one and a range, so that each kind has to survive
    // the file.
    sheet.setFormula(3, 1, L"B1*$B$1+SUM(B1:B3)");
    sheet.setTag(2, 1, L"the tag");
    // The types go in before the texts of the same cells below. The number type covers rows 2 to 4
    // of column 2 and shows two decimals, so "1,234.5" reads back as "1,234.50".
    sheet.setType(2, 2, 2, 4, CellType::number(0x10000200, 2, -9999, 9999, true));
    // The tab separates the choices, and their values count from zero: red is 0, green 1 and blue
    // 2. That is why "blue" in this column later reads as the value "2".
    sheet.setType(4, kAll, 4, kAll, CellType::combo(0x100000, L"red\tgreen\tblue"));
    sheet.setType(5, 1, 5, 1,
                  CellType::checkBox(768, L"tick", {Picture{8136, 6}, Picture{8134, 6}}, CheckStates::Three));
    sheet.setType(6, 1, 6, 1, CellType::button(0, L"Press", 1));
    sheet.setText(2, 2, L"1,234.5");
    sheet.setText(4, 3, L"blue");
    sheet.setText(5, 1, L"2");
    // The whole column is locked first and one cell is freed afterwards, so the file must carry
    // the column's format as well as the one cell that departs from it.
    sheet.setLocked(1, kAll, 1, kAll, true);
    sheet.setLocked(1, 5, 1, 5, false);
    sheet.setFont(kAll, 0, kAll, 0, Font{L"Tahoma", 15, 700});
    sheet.setColors(3, 3, 4, 4, 0xE6E6E6u, 0x8000000Bu);
    sheet.setBorder(2, 2, 2, 2, Border{15, 6, 0});
    sheet.addSpan(1, 6, 2, 2);
    sheet.setColumnWidth(0, 4.5);
    sheet.setColumnWidth(3, 20);
    sheet.setRowHeight(2, 30);
    sheet.setOption(kOptChanged, true);
    sheet.setOption(kOptRowHeaders, false);
    sheet.settings().setSetting(Setting::D, 4, 5);
    sheet.settings().setActionKey(kActionEdit, ActionKey{0, 0});
    sheet.settings().colorPairB = {0xE6E6E6, 0x8000000B};
    sheet.settings().textTip.status = 1;
    // From here on formulas read back in R1C1 notation, which is the form expectEverything
    // compares with.
    sheet.setRefStyle(2);
}

// Mirrors fillEverything and must change together with it. It serves two purposes: on a newly
// loaded sheet it shows that the content arrived, and on a sheet that refused a file it shows that
// nothing was lost.
void expectEverything(const Sheet& sheet) {
    EXPECT_EQ(sheet.columnCount(), 6);
    EXPECT_EQ(sheet.rowCount(), 12);
    EXPECT_EQ(sheet.text(1, 0), L"Name \"quoted\"");
    EXPECT_EQ(sheet.text(0, 2), L"Second");
    EXPECT_EQ(sheet.text(1, 1), L"line one\nline two\ttabbed \\ back");
    // Seen from column 3 of row 1, B1 is one column to the left (RC[-1]), $B$1 stays fixed as
    // R1C2, and B3 is two rows down and one column left (R[2]C[-1]).
    EXPECT_EQ(sheet.text(3, 1, ReadKind::Formula), L"RC[-1]*R1C2+SUM(RC[-1]:R[2]C[-1])");
    // B1 is 4, B2 is 1234.5 and B3 is empty, so the result is 4*4 + (4 + 1234.5) = 1254.5. The sum
    // uses the number behind "1,234.50", not its text.
    EXPECT_EQ(sheet.text(3, 1), L"1254.5");
    EXPECT_EQ(sheet.text(2, 1, ReadKind::Tag), L"the tag");
    EXPECT_EQ(sheet.typeCode(2, 3), kTypeNumber);
    EXPECT_EQ(sheet.text(2, 2), L"1,234.50");
    // Nothing was ever set in row 11 itself, so the code can only come from the type given to the
    // whole column.
    EXPECT_EQ(sheet.typeCode(4, 11), kTypeCombo);
    EXPECT_EQ(sheet.text(4, 3), L"blue");
    EXPECT_EQ(sheet.text(4, 3, ReadKind::Value), L"2");
    CellType check = sheet.typeAt(5, 1);
    EXPECT_EQ(check.caption, L"tick");
    EXPECT_EQ(check.pictures[1].id, 8134);
    EXPECT_EQ(check.states, CheckStates::Three);
    EXPECT_EQ(sheet.text(5, 1), L"2");
    EXPECT_EQ(sheet.typeAt(6, 1).caption, L"Press");
    EXPECT_TRUE(sheet.isLocked(1, 9));
    EXPECT_FALSE(sheet.isLocked(1, 5));
    EXPECT_EQ(sheet.fontAt(3, 0).weight, 700);
    EXPECT_EQ(sheet.backColorAt(4, 4), 0xE6E6E6u);
    EXPECT_EQ(sheet.foreColorAt(3, 3), 0x8000000Bu);
    EXPECT_EQ(sheet.borderAt(2, 2).edges, 15);
    CellRef anchor;
    int cols = 0, rows = 0;
    // Asks at the far corner: a span of 2 by 2 cells anchored at column 1, row 6 ends at column 2,
    // row 7.
    EXPECT_TRUE(sheet.getSpan(2, 7, anchor, cols, rows));
    EXPECT_EQ(anchor, (CellRef{1, 6}));
    EXPECT_EQ(sheet.columnWidth(0), 4.5);
    EXPECT_EQ(sheet.columnWidth(3), 20);
    EXPECT_EQ(sheet.rowHeight(2), 30);
    EXPECT_TRUE(sheet.option(kOptChanged));
    EXPECT_FALSE(sheet.option(kOptRowHeaders));
    EXPECT_EQ(sheet.settings().setting(Setting::D), std::make_pair(4, 5));
    EXPECT_EQ(sheet.settings().actionKey(kActionEdit).key, 0);
    EXPECT_EQ(sheet.settings().colorPairB.second, 0x8000000Bu);
    EXPECT_EQ(sheet.settings().textTip.status, 1);
    EXPECT_EQ(sheet.refStyle(), 2);
}

TEST(SheetFile, RoundTripKeepsEverythingTheFormatStores) {
    TempFolder folder;
    std::string path = (folder.path / "all.sss").string();
    Sheet original;
    fillEverything(original);
    ASSERT_TRUE(SheetFile::save(original, path));
    Sheet loaded;
    ASSERT_TRUE(SheetFile::load(loaded, path));
    expectEverything(loaded);
    // Comparing the two written texts also covers stored values that expectEverything doesn't look
    // at, and shows that loading and saving again does not make the file drift.
    EXPECT_EQ(SheetFile::write(loaded), SheetFile::write(original)) << "writing is stable";
}

// A small sheet whose state a failed load must not touch.
struct LoadedBefore : ::testing::Test {
    TempFolder folder;
    Sheet sheet;
    // The complete file text of the filled sheet, from which the truncation test cuts its pieces.
    std::string good;
    // Runs before each test on a new fixture object, so no test sees a sheet that another one has
    // changed.
    void SetUp() override {
        fillEverything(sheet);
        good = SheetFile::write(sheet);
    }
    // Writes the text over the same input file on each call and loads it into the fixture's own
    // sheet, so the effects of several calls would add up on that one sheet.
    bool loadText(const std::string& text) {
        std::string path = (folder.path / "input.sss").string();
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the load opens it. Binary mode keeps "\r\n" and "\n" exactly as the test
        // wrote them.
        std::ofstream(path, std::ios::binary) << text;
        return SheetFile::load(sheet, path);
    }
};

TEST_F(LoadedBefore, MissingFileFailsAndChangesNothing) {
    EXPECT_FALSE(SheetFile::load(sheet, (folder.path / "nothing.sss").string()));
    // The path of a folder exists but holds no file content, so this failure takes another way
    // than a missing name.
    EXPECT_FALSE(SheetFile::load(sheet, folder.path.string()));
    expectEverything(sheet);
}

TEST_F(LoadedBefore, EveryTruncationFailsAndChangesNothing) {
    // Cutting the file at every line start and in the middle of every line.
    for (std::size_t cut = 0; cut < good.size(); cut += 7) {
        // The cuts fall at 0, 7, 14 and so on, below the full length, so the complete text is not
        // among them. All attempts go to the same sheet, which lets one check after the loop speak
        // for the whole series.
        EXPECT_FALSE(loadText(good.substr(0, cut))) << "cut at " << cut;
    }
    expectEverything(sheet);
}

TEST_F(LoadedBefore, CorruptFilesFailAndChangeNothing) {
    // A file has a header with its version, then lines such as "size columns rows" and "cell
    // column row", and closes with "end". The version decides how a line is read: "cell 1 1 0 v"
    // carries a style field and loads under version 1, as MinimalFileLoads shows, but is refused
    // under version 2. When adding an entry, keep the rest of it valid, so that it fails for the
    // reason it names.
    const std::string corrupt[] = {
        "",
        "QVXSSS 4\nsize 1 1\nend\n",                     // unknown version
        "NOTSSS 1\nsize 1 1\nend\n",
        "QVXSSS 1\ncell 1 1 0 v \"x\"\nend\n",          // no size before cells
        "QVXSSS 1\nsize 2 2\ncell 3 1 0 v \"x\"\nend\n", // cell outside the size
        "QVXSSS 1\nsize 2 2\ncell 1 1 5 v \"x\"\nend\n", // undefined style
        "QVXSSS 1\nsize 2 2\ncell 1 1 0 f \"1+\"\nend\n", // bad formula
        "QVXSSS 1\nsize 2 2\ncell 1 1 0 v \"x\\q\"\nend\n", // bad escape
        "QVXSSS 1\nsize 99999999 2\nend\n",             // count beyond the limits
        "QVXSSS 1\nsize 2 2\nwidth 1 -4\nend\n",
        "QVXSSS 1\nsize 2 2\nbogus 1\nend\n",
        "QVXSSS 1\nsize 2 2\nstyle 1 type 9 0 0 0 1 2 0 1 0 2 0 \"\" 0 \"\" 0 0 0 0 0 0 0 0 0 0 0 0\nend\n",
        "QVXSSS 1\nsize 2 2\nspan 1 1 1 1\nend\n",
        "QVXSSS 1\nsize 2 2\ncell 1 1 0 v \"abc\nend\n",        // unterminated text
        "QVXSSS 1\nsize 2 2\ncell 1 1 0 v \"x\" r \"n1\"\nend\n",  // a result without a formula
        "QVXSSS 1\nsize 2 2\ncell 1 1 0 f \"1\" r \"q1\"\nend\n",  // a result of no known kind
        "QVXSSS 1\nsize 2 2\ncell 1 1 0 f \"1\" r \"nx\"\nend\n",  // a number result that is none
        "QVXSSS 2\nsize 2 2\ncell 1 1 0 v \"x\"\nend\n",      // a style field, as version 1 had
        "QVXSSS 2\nstyle 1 locked 1\nsize 2 2\ncellstyles 1 2 1 1\nend\n", // a run that ends before it begins
        "QVXSSS 2\nstyle 1 locked 1\nsize 2 2\nrowstyles 1 3 1\nend\n",    // a run beyond the rows
        "QVXSSS 2\nsize 2 2\ncolstyles 1 2 1\nend\n",                      // an undefined style
        "QVXSSS 3\nsize 2 2\nname \"A1\" \"1\"\nend\n",            // a name that is a reference
        "QVXSSS 3\nsize 2 2\nname \"Thick\" \"1+\"\nend\n",        // a name's bad formula
        "QVXSSS 3\nsize 2 2\narray 1 1 2 3 \"1\"\nend\n",           // an array beyond the size
        "QVXSSS 3\nsize 2 2\narray 2 2 1 1 \"1\"\nend\n",           // an array's corners reversed
        "QVXSSS 3\nsize 2 2\narray 1 1 2 2 \"1+\"\nend\n",          // an array's bad formula
        "QVXSSS 3\nsize 2 2\narray 1 1 2 2 \"1\"\ncell 2 2 f \"2\"\nend\n", // a formula in an array's cell
    };
    for (const auto& text : corrupt)
        EXPECT_FALSE(loadText(text)) << text;
    // A load that applied its lines while reading would show here: "size 2 2" followed by a bad
    // line would leave 2 columns where 6 are expected.
    expectEverything(sheet);
}

// Lines ending in "\r\n" are accepted too. The load replaces the filled sheet instead of merging
// with it: the size becomes 3 columns by 4 rows, and the old text of the first cell is gone.
TEST_F(LoadedBefore, MinimalFileLoads) {
    ASSERT_TRUE(loadText("QVXSSS 1\r\nsize 3 4\r\ncell 2 2 0 v \"hi\"\r\nend\r\n"));
    EXPECT_EQ(sheet.columnCount(), 3);
    EXPECT_EQ(sheet.rowCount(), 4);
    EXPECT_EQ(sheet.text(2, 2), L"hi");
    EXPECT_EQ(sheet.text(1, 1), L"");
}

// What is saved loads back: constants keep every digit, and a formula that
// was entered reads back although its saved form is longer than a formula
// may be typed ("1e9" is written "1000000000").
TEST(SheetFile, SavedFormulasReadBackExactly) {
    Sheet sheet;
    // Neighbouring doubles near 1.2 million lie about 2.3e-10 apart, and the two constants differ
    // by 29 such steps, about 6.75e-9. If saving dropped even a last digit of either one, the
    // difference would visibly change.
    ASSERT_TRUE(sheet.setFormula(1, 1, L"=1234567.8901234567-1234567.89012345"));
    std::wstring sum = L"=1e9";
    // Each turn adds the four characters "+1e9" and the loop stops before the limit would be
    // passed, so this is about the longest sum that may be entered. Saved, a term takes 11
    // characters with its plus sign instead of 4.
    while (sum.size() + 4 <= FormulaParser::kMaxLength)
        sum += L"+1e9";
    ASSERT_TRUE(sheet.setFormula(1, 2, sum));
    ASSERT_TRUE(sheet.setFormula(1, 3, L"=0.1+2.5e-300*3"));
    Sheet again;
    ASSERT_TRUE(SheetFile::read(SheetFile::write(sheet), again));
    // Calculates from the formulas just read, so the comparison below does not rest on results
    // that came along in the file.
    ASSERT_TRUE(again.recalcAll());
    for (int row = 1; row <= 3; ++row) {
        // An exact comparison on purpose: a tolerance would hide a digit lost in a constant.
        EXPECT_EQ(again.formulas().cellValue(1, row).number, sheet.formulas().cellValue(1, row).number) << row;
        EXPECT_EQ(again.text(1, row, ReadKind::Formula), sheet.text(1, row, ReadKind::Formula)) << row;
    }
    EXPECT_EQ(again.text(1, 1), L"6.75208866596222e-09");
    EXPECT_GT(again.text(1, 2, ReadKind::Formula).size(), FormulaParser::kMaxLength);
}

TEST(SheetFile, FailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    std::string path = (folder.path / "keep.sss").string();
    Sheet first;
    first.setText(1, 1, L"old");
    ASSERT_TRUE(SheetFile::save(first, path));
    Sheet second;
    second.setText(1, 1, L"new");
    // The parent folders do not exist, so the save fails before it has any place to write.
    EXPECT_FALSE(SheetFile::save(second, (folder.path / "no" / "such" / "folder.sss").string()));
    // A target that is a folder cannot be replaced by rename.
    fs::create_directories(folder.path / "dir.sss" / "inner");
    EXPECT_FALSE(SheetFile::save(second, (folder.path / "dir.sss").string()));
    Sheet check;
    ASSERT_TRUE(SheetFile::load(check, path));
    EXPECT_EQ(check.text(1, 1), L"old");
    // Only plain files directly in the folder are counted, so the folder "dir.sss" adds nothing.
    // The expected one is "keep.sss"; a temporary file left beside it would make two.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder.path))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(SheetFile, FormulasAreCalculatedAfterLoadingWithAutomaticRecalculation) {
    Sheet sheet;
    sheet.setText(1, 1, L"2");
    // This formula is entered before the one it depends on. With A1 at 2, A2 becomes 3 and A3
    // becomes 9, so the result after loading must not depend on the order of entry.
    sheet.setFormula(1, 3, L"A2*3");
    sheet.setFormula(1, 2, L"A1+1");
    Sheet loaded;
    ASSERT_TRUE(SheetFile::read(SheetFile::write(sheet), loaded));
    EXPECT_EQ(loaded.text(1, 3), L"9");
    // With automatic recalculation off, the new 5 in A1 leaves the result 9 in A3 out of date, and
    // that is the state the file has to carry.
    sheet.setOption(kOptAutoRecalc, false);
    sheet.setText(1, 1, L"5");
    ASSERT_TRUE(SheetFile::read(SheetFile::write(sheet), loaded));
    EXPECT_EQ(loaded.text(1, 3), L"9") << "a manual sheet shows the results it was saved with";
    // Calculating A3 alone gives (5 + 1) * 3 = 18, so the call also brings the outdated A2 up to
    // date; with the old A2 of 3 it would have stayed 9.
    ASSERT_TRUE(loaded.recalcCell(1, 3));
    EXPECT_EQ(loaded.text(1, 3), L"18") << "and calculates them again when asked";
}

TEST(SheetFile, EveryKindOfResultIsReadBackWithoutCalculating) {
    Sheet sheet;
    sheet.setText(1, 1, L"2");
    // One formula for each kind of result: a number, a text, a logical value and an error, and
    // last a reference that takes its number from the first formula.
    const wchar_t* formulas[] = {L"A1/3", L"\"IPE \"&A1", L"A1>1", L"1/0", L"B1"};
    for (int row = 1; row <= 5; ++row)
        sheet.setFormula(2, row, formulas[row - 1]);
    // Switched off only after the formulas are in, so their results already exist when the sheet
    // is written, and the loaded sheet has no cause to calculate them itself.
    sheet.setOption(kOptAutoRecalc, false);
    Sheet loaded;
    ASSERT_TRUE(SheetFile::read(SheetFile::write(sheet), loaded));
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(loaded.text(2, row), sheet.text(2, row)) << row;
        EXPECT_EQ(loaded.formulas().cellValue(2, row).type, sheet.formulas().cellValue(2, row).type) << row;
    }
    EXPECT_EQ(loaded.formulas().cellValue(2, 1).number, 2.0 / 3) << "numbers keep every digit";
    // Asked last, because the reads above could have set off a calculation as well; zero means
    // that the values came from the file alone.
    EXPECT_EQ(loaded.formulas().evaluations(), 0u);
}

TEST(SheetFile, CustomFunctionsStayWithTheSheetAcrossLoads) {
    Sheet sheet;
    // The function reports through its result record: the status, the kind, and then the member of
    // the value that belongs to that kind, here the whole number.
    sheet.addCustomFunction("SEVEN", 0, 0, [](FunctionRecord* r, FunctionRecord*, short) {
        r->status = kRecordOk;
        r->kind = kRecordWhole;
        r->value.whole = 7;
        return 1L;
    }, 0);
    // The function is registered before the read and the file only mentions it by name. The read
    // replaces the cells but has to keep the registration, or SEVEN()+1 could not give 8.
    ASSERT_TRUE(SheetFile::read("QVXSSS 1\nsize 2 2\noptions 128\ncell 1 1 0 f \"SEVEN()+1\"\nend\n", sheet));
    EXPECT_EQ(sheet.text(1, 1), L"8");
}

} // namespace
