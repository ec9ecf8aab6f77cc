// Addressing cells and headers, the four read kinds and their lengths.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

struct SmallSheet : ::testing::Test {
    Sheet sheet;
    void SetUp() override {
        sheet.setColumnCount(8);
        sheet.setRowCount(10);
    }
};

// kHeader and 0 name the same line, so what is written by one is read by the other, at the corner
// too.
TEST_F(SmallSheet, HeaderAliasAddressesTheSameCells) {
    ASSERT_TRUE(sheet.setText(3, kHeader, L"Length"));
    ASSERT_TRUE(sheet.setText(kHeader, 4, L"Row four"));
    EXPECT_EQ(sheet.text(3, 0), L"Length");
    EXPECT_EQ(sheet.text(0, 4), L"Row four");
    ASSERT_TRUE(sheet.setText(0, 0, L"corner"));
    EXPECT_EQ(sheet.text(kHeader, kHeader), L"corner");
}

// The letter or number is made up only when the header is read as text. Reading the value gives an
// empty string, and the corner has no default label at all.
TEST_F(SmallSheet, EmptyHeadersShowLettersAndNumbersButHoldNoValue) {
    EXPECT_EQ(sheet.text(1, 0), L"A");
    EXPECT_EQ(sheet.text(8, 0), L"H");
    EXPECT_EQ(sheet.text(0, 7), L"7");
    EXPECT_EQ(sheet.text(1, 0, ReadKind::Value), L"");
    EXPECT_EQ(sheet.text(0, 0), L"");
}

TEST_F(SmallSheet, CellsOutsideTheCountsAreRefused) {
    EXPECT_FALSE(sheet.setText(9, 1, L"x"));
    EXPECT_FALSE(sheet.setText(1, 11, L"x"));
    EXPECT_FALSE(sheet.setText(-5, 1, L"x"));
    // The output starts with old text to show that a failed read clears it. The length is -1
    // there, which sets a refused cell apart from an empty one with length 0.
    std::wstring out = L"stale";
    EXPECT_FALSE(sheet.read(9, 1, ReadKind::Text, out));
    EXPECT_EQ(out, L"");
    EXPECT_EQ(sheet.readLength(9, 1, ReadKind::Text), -1);
    EXPECT_EQ(sheet.cells().cellCount(), 0u);
}

TEST_F(SmallSheet, ReadKindsAndLengths) {
    // This type shows two decimals and thousands separators, so the typed 1,234.5 is stored as
    // 1234.5 and displayed as 1,234.50. The formula beside it works on the stored value: 1234.5 *
    // 2 = 2469.
    sheet.setType(2, 1, 2, 1, CellType::number(0, 2, -1e9, 1e9, true));
    ASSERT_TRUE(sheet.setText(2, 1, L"1,234.5"));
    ASSERT_TRUE(sheet.setFormula(3, 1, L"=B1*2"));
    ASSERT_TRUE(sheet.setTag(3, 1, L"tagged"));
    struct Case {
        int col;
        ReadKind kind;
        std::wstring expected;
    } cases[] = {
        {2, ReadKind::Text, L"1,234.50"}, {2, ReadKind::Value, L"1234.5"}, {2, ReadKind::Formula, L""},
        {3, ReadKind::Text, L"2469"},     {3, ReadKind::Value, L"2469"},   {3, ReadKind::Formula, L"B1*2"},
        {3, ReadKind::Tag, L"tagged"},    {2, ReadKind::Tag, L""},
    };
    for (const auto& c : cases) {
        std::wstring out;
        ASSERT_TRUE(sheet.read(c.col, 1, c.kind, out));
        EXPECT_EQ(out, c.expected) << "column " << c.col << " kind " << static_cast<int>(c.kind);
        EXPECT_EQ(sheet.readLength(c.col, 1, c.kind), static_cast<int>(c.expected.size()));
    }
}

// Everything set in row 9 or 10 or in column 7 or 8 falls outside the 4 by 5 sheet and must be
// gone after growing again, including fonts, heights and types. Only the cell at (1, 1) survives.
TEST_F(SmallSheet, ShrinkingDropsCellsAndGrowingDoesNotBringThemBack) {
    sheet.setText(8, 10, L"far");
    sheet.setFont(kAll, 9, kAll, 9, Font{L"Tahoma", 15, 700});
    sheet.setRowHeight(9, 40);
    sheet.setType(7, kAll, 7, kAll, CellType::staticText(0));
    sheet.setText(1, 1, L"near");
    ASSERT_TRUE(sheet.setRowCount(5));
    ASSERT_TRUE(sheet.setColumnCount(4));
    ASSERT_TRUE(sheet.setRowCount(10));
    ASSERT_TRUE(sheet.setColumnCount(8));
    EXPECT_EQ(sheet.text(8, 10), L"");
    EXPECT_EQ(sheet.text(1, 1), L"near");
    EXPECT_EQ(sheet.fontAt(1, 9).weight, 400);
    EXPECT_EQ(sheet.rowHeight(9), Sheet::kDefaultRowHeight);
    EXPECT_EQ(sheet.typeCode(7, 1), kTypeEdit);
    // Counts out of range are refused: a negative one, and one above the maximum.
    EXPECT_FALSE(sheet.setRowCount(-1));
    EXPECT_FALSE(sheet.setColumnCount(kMaxColumns + 1));
}

TEST_F(SmallSheet, TypedTextIsCheckedAndConvertedByTheCellType) {
    // With one decimal 12.25 becomes 12.3. The value 500 is above the limit of 100, so it is
    // refused and 12.3 stays.
    sheet.setType(2, 1, 2, 1, CellType::number(0, 1, 0, 100, false));
    EXPECT_TRUE(sheet.setText(1, 1, L"Träger"));
    EXPECT_EQ(sheet.text(1, 1), L"Träger");
    EXPECT_TRUE(sheet.setText(2, 1, L"12.25"));
    EXPECT_EQ(sheet.text(2, 1), L"12.3");
    EXPECT_FALSE(sheet.setText(2, 1, L"500"));
    EXPECT_EQ(sheet.text(2, 1), L"12.3");
    EXPECT_FALSE(sheet.setText(9, 1, L"x"));
}

TEST_F(SmallSheet, FormulaEntryOptionMakesTypedEqualsTextAFormula) {
    sheet.setText(1, 1, L"4");
    ASSERT_TRUE(sheet.setText(1, 2, L"=A1+1"));
    EXPECT_EQ(sheet.text(1, 2), L"=A1+1");
    // The option decides how later entries are taken. The same text was plain before; typed again
    // it is calculated from A1 as 4 + 1, and its formula reads back without the equals sign.
    sheet.setOption(kOptFormulaEntry, true);
    ASSERT_TRUE(sheet.setText(1, 2, L"=A1+1"));
    EXPECT_EQ(sheet.text(1, 2), L"5");
    EXPECT_EQ(sheet.text(1, 2, ReadKind::Formula), L"A1+1");
}

// A thousand million cells can be addressed, yet only the two filled ones are stored. The type of
// a whole column and the font of a whole row must not create cells.
TEST(SparseSheet, MillionRowsCostOnlyTheirFilledCells) {
    Sheet sheet;
    ASSERT_TRUE(sheet.setRowCount(1000000));
    ASSERT_TRUE(sheet.setColumnCount(1000));
    sheet.setText(1000, 1000000, L"last");
    sheet.setText(1, 1, L"first");
    sheet.setType(5, kAll, 5, kAll, CellType::staticText(0));
    sheet.setFont(kAll, 7, kAll, 7, Font{L"Tahoma", 15, 700});
    EXPECT_EQ(sheet.cells().cellCount(), 2u);
    EXPECT_EQ(sheet.text(1000, 1000000), L"last");
    EXPECT_EQ(sheet.typeCode(5, 999999), kTypeStatic);
    EXPECT_EQ(sheet.fontAt(900, 7).weight, 700);
}

TEST_F(SmallSheet, SelectionStateIsKept) {
    EXPECT_FALSE(sheet.selection().active.has_value());
    EXPECT_TRUE(sheet.setActiveCell(2, 3));
    // A refused cell leaves the active cell where it was.
    EXPECT_FALSE(sheet.setActiveCell(9, 1));
    EXPECT_EQ(*sheet.selection().active, (CellRef{2, 3}));
    // The corners are given from the far end and kept in order, as (1, 2) to (4, 5).
    ASSERT_TRUE(sheet.setSelection(4, 5, 1, 2));
    EXPECT_EQ(*sheet.selection().block, (CellRange{1, 2, 4, 5}));
    sheet.selection().editMode = true;
    sheet.selection().caretStart = 1;
    sheet.selection().caretEnd = 3;
    EXPECT_TRUE(sheet.selection().editMode);
}

TEST_F(SmallSheet, OptionsSettingsAndReset) {
    EXPECT_TRUE(sheet.option(kOptRedraw));
    EXPECT_TRUE(sheet.option(kOptRowHeaders));
    EXPECT_FALSE(sheet.option(kOptChanged));
    EXPECT_TRUE(sheet.setOption(kOptChanged, true));
    // A number that is no option is refused on setting and reads as false.
    EXPECT_FALSE(sheet.setOption(64, true));
    EXPECT_FALSE(sheet.option(-1));
    sheet.settings().setSetting(Setting::D, 4, 5);
    EXPECT_EQ(sheet.settings().setting(Setting::D), std::make_pair(4, 5));
    // The edit key is cleared here so that its default code, read after reset(), proves that the
    // reset restored it.
    EXPECT_TRUE(sheet.settings().setActionKey(kActionEdit, {}));
    EXPECT_FALSE(sheet.settings().setActionKey(3, {}));
    sheet.setText(1, 1, L"x");
    ASSERT_TRUE(sheet.reset());
    EXPECT_FALSE(sheet.option(kOptChanged));
    EXPECT_EQ(sheet.text(1, 1), L"");
    EXPECT_EQ(sheet.settings().actionKey(kActionEdit).key, 0x71);
}

} // namespace
