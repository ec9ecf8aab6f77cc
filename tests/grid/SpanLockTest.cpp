// Spans and locks.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

TEST(Spans, CellsInsideASpanReportItsAnchor) {
    Sheet sheet;
    ASSERT_TRUE(sheet.addSpan(3, 2, 2, 3));
    struct Case {
        int col, row;
        bool inside;
    } cases[] = {{3, 2, true}, {4, 4, true}, {5, 2, false}, {3, 5, false}, {2, 2, false}};
    for (const auto& c : cases) {
        CellRef anchor;
        int cols = 0, rows = 0;
        EXPECT_EQ(sheet.getSpan(c.col, c.row, anchor, cols, rows), c.inside) << c.col << "," << c.row;
        if (c.inside) {
            EXPECT_EQ(anchor, (CellRef{3, 2}));
            EXPECT_EQ(cols, 2);
            EXPECT_EQ(rows, 3);
        }
    }
}

TEST(Spans, OverlapsAreRefusedAndTheSameAnchorReplaces) {
    Sheet sheet;
    ASSERT_TRUE(sheet.addSpan(1, 1, 2, 1));
    EXPECT_FALSE(sheet.addSpan(2, 1, 2, 1));
    EXPECT_FALSE(sheet.addSpan(5, 5, 1, 1)) << "a single cell is no span";
    EXPECT_TRUE(sheet.addSpan(1, 1, 3, 1));
    CellRef anchor;
    int cols = 0, rows = 0;
    ASSERT_TRUE(sheet.getSpan(3, 1, anchor, cols, rows));
    EXPECT_EQ(cols, 3);
    EXPECT_TRUE(sheet.removeSpan(1, 1));
    EXPECT_FALSE(sheet.getSpan(2, 1, anchor, cols, rows));
    EXPECT_FALSE(sheet.removeSpan(1, 1));
}

TEST(Spans, HeaderCellCanSpanTwoColumns) {
    Sheet sheet;
    ASSERT_TRUE(sheet.addSpan(3, kHeader, 2, 1));
    CellRef anchor;
    int cols = 0, rows = 0;
    ASSERT_TRUE(sheet.getSpan(4, 0, anchor, cols, rows));
    EXPECT_EQ(anchor, (CellRef{3, 0}));
}

TEST(Locks, LockingCellsRangesAndLines) {
    Sheet sheet;
    sheet.setLocked(1, kAll, 2, kAll, true);
    sheet.setLocked(2, 5, 2, 5, false);
    EXPECT_TRUE(sheet.isLocked(1, 900));
    EXPECT_TRUE(sheet.isLocked(2, 4));
    EXPECT_FALSE(sheet.isLocked(2, 5));
    EXPECT_FALSE(sheet.isLocked(3, 1));
    // A lock is a format: it does not stop the program from writing.
    EXPECT_TRUE(sheet.setText(1, 1, L"label"));
}

} // namespace
