// Tab-separated clipboard text, as other spreadsheet programs write it.

#include "platform/grid/ClipboardText.h"
#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

using Table = ClipboardText::Table;

// Checks how clipboard text is parsed into a table of rows and cells, how a table is written back,
// and how copy and paste carry it between sheets. The parse cases and the format test work on
// plain tables, while the sheet tests go through cell types, size limits and refusals. A copy
// takes its area as first column, first row, last column and last row; a paste takes only the top
// left cell and gets its size from the text.
struct ParseCase {
    const char* name;
    std::wstring text;
    Table table;
};

class ClipboardParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ClipboardParse, ReadsWhatOtherProgramsWrite) { EXPECT_EQ(ClipboardText::parse(GetParam().text), GetParam().table); }

// A break ends a row and does not open another, so "a\rb\r" has two rows, while a second CRLF
// right after the first adds a row with one empty cell. Quotes only have meaning at the start of a
// cell: in plain "quote" they are ordinary characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClipboardParse,
    ::testing::Values(
        ParseCase{"crlfWithTrailingBreak", L"a\tb\r\nc\td\r\n", {{L"a", L"b"}, {L"c", L"d"}}},
        ParseCase{"lfWithoutTrailingBreak", L"a\tb\nc\td", {{L"a", L"b"}, {L"c", L"d"}}},
        ParseCase{"bareCarriageReturns", L"a\rb\r", {{L"a"}, {L"b"}}},
        ParseCase{"emptyCells", L"\t\tx\r\n\r\n", {{L"", L"", L"x"}, {L""}}},
        ParseCase{"quotedTabAndBreak", L"\"a\tb\"\t\"line1\r\nline2\"\r\n", {{L"a\tb", L"line1\r\nline2"}}},
        ParseCase{"doubledQuotes", L"\"say \"\"hi\"\"\"\tplain \"quote\"\n", {{L"say \"hi\"", L"plain \"quote\""}}},
        ParseCase{"textAfterClosingQuote", L"\"ab\"cd\te\n", {{L"abcd", L"e"}}},
        ParseCase{"unclosedQuoteRunsToTheEnd", L"\"abc\tdef", {{L"abc\tdef"}}},
        ParseCase{"empty", L"", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A tab, a quote, a line feed or a carriage return makes a cell need quotes, and quotes inside it
// are doubled. An empty cell stays bare, and the last row ends with a break too.
TEST(ClipboardFormat, QuotesOnlyCellsThatNeedIt) {
    Table table{{L"plain", L"tab\there", L"say \"hi\""}, {L"two\nlines", L"", L"cr\rhere"}};
    std::wstring text = ClipboardText::format(table);
    EXPECT_EQ(text, L"plain\t\"tab\there\"\t\"say \"\"hi\"\"\"\r\n\"two\nlines\"\t\t\"cr\rhere\"\r\n");
    EXPECT_EQ(ClipboardText::parse(text), table);
}

TEST(ClipboardSheet, CopyAndPasteBackKeepTabsQuotesAndBreaks) {
    Sheet source;
    source.setText(1, 1, L"a\tb");
    source.setText(2, 1, L"\"quoted\"");
    source.setText(1, 2, L"line1\nline2");
    // The source shows 1234.5 as 1,234.50, and that is the text copied. The target's type reads it
    // back as a number and shows it with one decimal and no separators.
    source.setType(2, 2, 2, 2, CellType::number(0, 2, -1e6, 1e6, true));
    source.setText(2, 2, L"1234.5");
    std::wstring text;
    ASSERT_TRUE(ClipboardText::copy(source, {1, 1, 2, 2}, text));
    Sheet target;
    target.setType(4, 4, 4, 4, CellType::number(0, 1, -1e6, 1e6, false));
    ASSERT_TRUE(ClipboardText::paste(target, 3, 3, text));
    EXPECT_EQ(target.text(3, 3), L"a\tb");
    EXPECT_EQ(target.text(4, 3), L"\"quoted\"");
    EXPECT_EQ(target.text(3, 4), L"line1\nline2");
    EXPECT_EQ(target.text(4, 4), L"1234.5") << "the shown text is parsed by the target's type";
}

// Empty cells are tabs and line ends, however many; a whole sheet of the
// largest size is copied to its last filled cell, and refused when even
// that part is beyond what a copy holds.
TEST(ClipboardSheet, CopiesFollowTheFilledCells) {
    Sheet sheet;
    sheet.setColumnCount(kMaxColumns);
    sheet.setRowCount(kMaxRows);
    sheet.setText(2, 1, L"b");
    sheet.setText(1, 3, L"c");
    std::wstring text;
    ASSERT_TRUE(ClipboardText::copy(sheet, {1, 1, 3, 4}, text));
    EXPECT_EQ(text, L"\tb\t\r\n\t\t\r\nc\t\t\r\n\t\t\r\n");
    // The 3 by 4 area above kept its empty edge cells, but here the area is cut to column 2 and
    // row 3, the furthest ones in use, although cell (2, 3) itself is empty.
    ASSERT_TRUE(ClipboardText::copy(sheet, {1, 1, kMaxColumns, kMaxRows}, text));
    EXPECT_EQ(text, L"\tb\r\n\t\r\nc\t\r\n");
    sheet.setText(kMaxColumns, kMaxRows, L"far");
    text = L"kept";
    EXPECT_FALSE(ClipboardText::copy(sheet, {1, 1, kMaxColumns, kMaxRows}, text));
    EXPECT_EQ(text, L"kept");
}

TEST(ClipboardSheet, PasteThatDoesNotFitChangesNothing) {
    Sheet sheet;
    sheet.setColumnCount(3);
    sheet.setRowCount(3);
    sheet.setText(3, 3, L"keep");
    // The first row needs columns 2 to 4 of a sheet with 3. The empty (2, 2) shows that the size
    // is checked before anything is written.
    EXPECT_FALSE(ClipboardText::paste(sheet, 2, 2, L"a\tb\tc\r\nd\r\n"));
    EXPECT_EQ(sheet.text(2, 2), L"");
    EXPECT_EQ(sheet.text(3, 3), L"keep");
}

TEST(ClipboardSheet, RefusedCellsReportFailureAndKeepTheirContent) {
    Sheet sheet;
    sheet.setType(2, 1, 2, 1, CellType::number(0, 0, 0, 10, false));
    sheet.setText(2, 1, L"5");
    // Unlike a paste that does not fit, a refused cell undoes nothing: "x" stays written although
    // the call returns false.
    EXPECT_FALSE(ClipboardText::paste(sheet, 1, 1, L"x\tnot a number\r\n"));
    EXPECT_EQ(sheet.text(1, 1), L"x");
    EXPECT_EQ(sheet.text(2, 1), L"5");
}

} // namespace
