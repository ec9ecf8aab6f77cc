// Inserting, deleting and moving rows and columns, copying and moving
// blocks: content, formats, sizes, spans and formula references follow.

#include "platform/grid/Sheet.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace grid;

namespace {

// Column A holds 1..5, column B formulas over them, row 3 is bold and
// 30 points high, and B3 spans two columns.
struct FiveRows : ::testing::Test {
    Sheet sheet;
    void SetUp() override {
        // The free columns C to F and rows 6 to 8 give the copies and moves below room to land,
        // while a block that needs column 7 or row 9 fails.
        sheet.setColumnCount(6);
        sheet.setRowCount(8);
        for (int r = 1; r <= 5; ++r)
            sheet.setText(1, r, std::to_wstring(r));
        // Arguments go column first, then row, so this is B1. With A holding 1..5, B1 gives 3*10 =
        // 30, B2 gives 15 and B4 gives 5+2 = 7.
        sheet.setFormula(2, 1, L"A3*10");
        sheet.setFormula(2, 2, L"SUM(A1:A5)");
        sheet.setFormula(2, 4, L"$A$5+A2");
        sheet.setFont(1, 3, 1, 3, Font{L"Tahoma", 15, 700});
        sheet.setRowHeight(3, 30);
        // The anchor is column 3, row 3, and the span is two columns wide and one row high, so it
        // covers C3 and D3.
        sheet.addSpan(3, 3, 2, 1);
    }
    std::wstring at(int col, int row, ReadKind kind = ReadKind::Text) const { return sheet.text(col, row, kind); }
};

TEST_F(FiveRows, InsertedRowPushesCellsFormatsAndReferencesDown) {
    // The new row goes in before row 2: row 1 stays, and old rows 2 to 8 become 3 to 9.
    ASSERT_TRUE(sheet.insertRows(2, 1));
    EXPECT_EQ(sheet.rowCount(), 9);
    EXPECT_EQ(at(1, 4), L"3");
    EXPECT_EQ(sheet.fontAt(1, 4).weight, 700);
    // Row 3 now holds the old row 2, which was never bold. The bold font has to leave with its
    // cell, not stay at its position.
    EXPECT_EQ(sheet.fontAt(1, 3).weight, 400);
    EXPECT_EQ(sheet.rowHeight(4), 30);
    EXPECT_EQ(at(2, 1, ReadKind::Formula), L"A4*10");
    // Only the end of the range lies below the insertion, so the range widens over the new row.
    // That row is empty, which is why the sum stays 15.
    EXPECT_EQ(at(2, 3, ReadKind::Formula), L"SUM(A1:A6)");
    // The dollar signs hold a reference still when a formula is copied. When the cells themselves
    // move, absolute references follow them too.
    EXPECT_EQ(at(2, 5, ReadKind::Formula), L"$A$6+A3");
    EXPECT_EQ(at(2, 1), L"30");
    EXPECT_EQ(at(2, 3), L"15");
    CellRef anchor;
    int cols = 0, rows = 0;
    // The question is put to D4, a covered cell, and the answer must name the anchor C4.
    EXPECT_TRUE(sheet.getSpan(4, 4, anchor, cols, rows));
    EXPECT_EQ(anchor, (CellRef{3, 4}));
}

TEST_F(FiveRows, DeletedRowGivesRefErrorToFormulasThatPointedAtIt) {
    ASSERT_TRUE(sheet.deleteRows(3, 1));
    EXPECT_EQ(sheet.rowCount(), 7);
    EXPECT_EQ(at(1, 3), L"4");
    EXPECT_EQ(at(2, 1, ReadKind::Formula), L"#REF!*10");
    EXPECT_EQ(at(2, 1), L"#REF!");
    EXPECT_EQ(at(2, 2, ReadKind::Formula), L"SUM(A1:A4)") << "a range shrinks";
    // Without the deleted 3 the sum is 1+2+4+5 = 12.
    EXPECT_EQ(at(2, 2), L"12");
    // This formula stood in B4 and moved up with its row. A5 became A4, and A2 lies above the
    // deletion and keeps its number.
    EXPECT_EQ(at(2, 3, ReadKind::Formula), L"$A$4+A2");
    EXPECT_EQ(sheet.rowHeight(3), Sheet::kDefaultRowHeight);
    CellRef anchor;
    int cols = 0, rows = 0;
    EXPECT_FALSE(sheet.getSpan(3, 3, anchor, cols, rows)) << "the span's row is gone";
}

TEST_F(FiveRows, DeletingEveryRowOfARangeGivesRefError) {
    // The formula stands below the rows to be deleted so that it survives them: row 7 becomes row
    // 2, where it is read afterwards.
    sheet.setFormula(3, 7, L"SUM(A1:A5)");
    ASSERT_TRUE(sheet.deleteRows(1, 5));
    EXPECT_EQ(at(3, 2, ReadKind::Formula), L"SUM(#REF!)");
    EXPECT_EQ(at(3, 2), L"#REF!");
    EXPECT_EQ(sheet.formulas().formulaCount(), 1u) << "the formulas of the deleted rows are gone";
}

TEST_F(FiveRows, InsertedAndDeletedColumnsMoveReferences) {
    // Both new columns go in before A, so the numbers move to C and the formulas to D.
    ASSERT_TRUE(sheet.insertColumns(1, 2));
    EXPECT_EQ(sheet.columnCount(), 8);
    EXPECT_EQ(at(3, 2), L"2");
    EXPECT_EQ(at(4, 2, ReadKind::Formula), L"SUM(C1:C5)");
    EXPECT_EQ(at(4, 4, ReadKind::Formula), L"$C$5+C2");
    // Column C holds the numbers now. Deleting it takes both ends of the range, and the formulas
    // move back from D to C.
    ASSERT_TRUE(sheet.deleteColumns(3, 1));
    EXPECT_EQ(at(3, 2, ReadKind::Formula), L"SUM(#REF!)");
    EXPECT_EQ(at(3, 2), L"#REF!");
}

TEST_F(FiveRows, MovedRowSwapsPlaceWithItsNeighbour) {
    ASSERT_TRUE(sheet.moveRows(3, 3, 2));
    EXPECT_EQ(at(1, 2), L"3");
    EXPECT_EQ(at(1, 3), L"2");
    EXPECT_EQ(sheet.fontAt(1, 2).weight, 700);
    EXPECT_EQ(sheet.rowHeight(2), 30);
    EXPECT_EQ(at(2, 1, ReadKind::Formula), L"A2*10") << "the reference follows the moved row";
    EXPECT_EQ(at(2, 1), L"30");
    // The last argument is the row where the block ends up, not the row it is put in front of;
    // otherwise moving row 2 to 3 would change nothing.
    ASSERT_TRUE(sheet.moveRows(2, 2, 3));
    EXPECT_EQ(at(1, 2), L"2");
    EXPECT_EQ(at(1, 3), L"3");
    // Row 0 holds the headers and row 9 lies past the end, so neither can be a destination.
    EXPECT_FALSE(sheet.moveRows(1, 1, 0));
    EXPECT_FALSE(sheet.moveRows(8, 8, 9));
}

TEST_F(FiveRows, CopiedBlockShiftsRelativeReferencesAndKeepsFormats) {
    // A1:B5 lands at D2, three columns right and one row down. B2 becomes E3, and its A1:A5
    // becomes D2:D6, the copied numbers.
    ASSERT_TRUE(sheet.copyBlock(1, 1, 2, 5, 4, 2));
    EXPECT_EQ(at(4, 4), L"3");
    EXPECT_EQ(sheet.fontAt(4, 4).weight, 700);
    EXPECT_EQ(at(5, 3, ReadKind::Formula), L"SUM(D2:D6)");
    EXPECT_EQ(at(5, 5, ReadKind::Formula), L"$A$5+D3");
    EXPECT_EQ(at(5, 3), L"15");
    EXPECT_EQ(at(2, 2), L"15") << "the source is unchanged";
    EXPECT_FALSE(sheet.copyBlock(1, 1, 2, 5, 6, 1)) << "the block does not fit";
}

TEST_F(FiveRows, CopyThatPushesAReferenceOffTheSheetGivesRefError) {
    sheet.setFormula(3, 5, L"A1");
    // The copy goes from C5 to C1, four rows up, which would take A1 to row -3.
    ASSERT_TRUE(sheet.copyBlock(3, 5, 3, 5, 3, 1));
    EXPECT_EQ(at(3, 1, ReadKind::Formula), L"#REF!");
}

TEST_F(FiveRows, MovedBlockTakesReferencesWithIt) {
    // Unlike a copy, a move leaves the formulas in column B where they are and turns their
    // references towards the cells' new place.
    ASSERT_TRUE(sheet.moveBlock(1, 1, 1, 5, 6, 1));
    EXPECT_EQ(at(1, 3), L"");
    EXPECT_EQ(at(6, 3), L"3");
    EXPECT_EQ(at(2, 2, ReadKind::Formula), L"SUM(F1:F5)");
    EXPECT_EQ(at(2, 1, ReadKind::Formula), L"F3*10");
    EXPECT_EQ(at(2, 2), L"15");
    EXPECT_EQ(sheet.fontAt(6, 3).weight, 700);
}

TEST_F(FiveRows, BlockOperationsCheckTheirBounds) {
    // With eight rows the last valid place to insert is 9, one past the end.
    EXPECT_FALSE(sheet.insertRows(10, 1));
    EXPECT_TRUE(sheet.insertRows(9, 1)) << "inserting after the last row appends";
    EXPECT_FALSE(sheet.deleteRows(0, 1));
    EXPECT_FALSE(sheet.insertColumns(1, kMaxColumns));
}

TEST(LargeSheet, InsertingAtTheTopOfAMillionRowsIsLinearAndShallow) {
    Sheet sheet;
    ASSERT_TRUE(sheet.setRowCount(1048576));
    sheet.setColumnCount(2);
    // Every fourth row is filled, 262144 cells in all. The last is row 1048573, which the
    // insertion pushes to 1048574.
    for (int r = 1; r <= 1048576; r += 4)
        sheet.setValue(1, r, L"7");
    sheet.setFormula(2, 1048576, L"A1048576+1");
    // The clock covers the insertion alone, not the filling above. The limit of 20 seconds is wide
    // enough for slow machines, yet work that grew with the square of the cells would exceed it.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(sheet.insertRows(1, 1));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(sheet.rowCount(), 1048577);
    EXPECT_EQ(sheet.text(1, 1), L"");
    EXPECT_EQ(sheet.text(1, 1048574), L"7");
    EXPECT_EQ(sheet.text(2, 1048577, ReadKind::Formula), L"A1048577+1");
    EXPECT_LT(seconds, 20.0);
}

} // namespace
