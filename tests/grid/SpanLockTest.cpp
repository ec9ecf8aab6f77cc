// Spans and locks.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace grid;

namespace {

TEST(Spans, CellsInsideASpanReportItsAnchor) {
    Sheet sheet;
    ASSERT_TRUE(sheet.addSpan(3, 2, 2, 3));
    // The span covers columns 3 to 4 and rows 2 to 4. The probes are its anchor, its far corner,
    // and cells just past its right, lower and left edges.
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

// The indexed spans against a plain list with the same rules, under random
// additions, removals, row and column edits and block copies.
TEST(Spans, AgreeWithAPlainListOfSpans) {
    Sheet sheet;
    // Anchors go up to 50 and spans are at most 4 cells long, so the last column or row reached is
    // 53. Each span therefore fits the sheet, and the edge is never a reason for a refusal that
    // the plain list would not know about.
    sheet.setColumnCount(60);
    sheet.setRowCount(60);
    std::vector<CellRange> plain;
    // The fixed seed repeats the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // Both ends belong to a range: columns 1 to 2 and 2 to 3 meet, 1 to 2 and 3 to 4 do not. Two
    // spans share a cell only if they meet in columns and in rows.
    auto meets = [](const CellRange& a, const CellRange& b) {
        return a.col1 <= b.col2 && b.col1 <= a.col2 && a.row1 <= b.row2 && b.row1 <= a.row2;
    };
    for (int step = 0; step < 3000; ++step) {
        const int col = pick(0, 50), row = pick(0, 50), cols = pick(1, 4), rows = pick(1, 4);
        const CellRange span{col, row, col + cols - 1, row + rows - 1};
        // Three steps in four add a span and the fourth removes one, so the sheet fills up and
        // clashes become frequent.
        if (pick(0, 3) > 0) {
            // The rules of the model: a single cell is refused, and so is a span that meets
            // another one, unless both have the same anchor, in which case the new one takes the
            // old one's place.
            bool clash = cols * rows < 2;
            for (const CellRange& s : plain)
                clash = clash || (meets(s, span) && !(s.col1 == col && s.row1 == row));
            ASSERT_EQ(sheet.addSpan(col, row, cols, rows), !clash);
            if (!clash) {
                std::erase_if(plain, [&](const CellRange& s) { return s.col1 == col && s.row1 == row; });
                plain.push_back(span);
            }
        } else {
            const bool had = std::erase_if(plain, [&](const CellRange& s) { return s.col1 == col && s.row1 == row; });
            ASSERT_EQ(sheet.removeSpan(col, row), had);
        }
        for (int probe = 0; probe < 20; ++probe) {
            const int c = pick(0, 60), r = pick(0, 60);
            const CellRange* expected = nullptr;
            // Spans in the list never overlap, so at most one contains the cell and the order of
            // the search doesn't matter.
            for (const CellRange& s : plain)
                if (s.contains(c, r))
                    expected = &s;
            CellRef anchor;
            int nc = 0, nr = 0;
            ASSERT_EQ(sheet.getSpan(c, r, anchor, nc, nr), expected != nullptr) << c << "," << r;
            if (expected)
                ASSERT_EQ((CellRange{anchor.col, anchor.row, anchor.col + nc - 1, anchor.row + nr - 1}), *expected);
        }
    }
    // Random probes could miss a span the sheet kept by mistake; comparing the counts catches it.
    ASSERT_EQ(sheet.spans().size(), plain.size());
    // A row inserted at 10 pushes spans below it down and stretches those across it.
    ASSERT_TRUE(sheet.insertRows(10, 1));
    for (const CellRange& s : plain) {
        // A span over rows 8 to 11 becomes 8 to 12, one over rows 10 to 12 becomes 11 to 13, and
        // one over rows 7 to 9 stays. The far corner is asked below because it is the cell that
        // moves in both of the first two cases.
        CellRange moved{s.col1, s.row1 >= 10 ? s.row1 + 1 : s.row1, s.col2, s.row2 >= 10 ? s.row2 + 1 : s.row2};
        CellRef anchor;
        int nc = 0, nr = 0;
        ASSERT_TRUE(sheet.getSpan(moved.col2, moved.row2, anchor, nc, nr));
        EXPECT_EQ((CellRef{anchor.col, anchor.row}), (CellRef{moved.col1, moved.row1}));
        EXPECT_EQ(nr, moved.rows());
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
    // The header row given as kHeader comes back as row 0.
    EXPECT_EQ(anchor, (CellRef{3, 0}));
}

TEST(Locks, LockingCellsRangesAndLines) {
    Sheet sheet;
    sheet.setLocked(1, kAll, 2, kAll, true);
    // The order matters: the cell is freed after its column was locked, and the later, narrower
    // setting holds for that cell only.
    sheet.setLocked(2, 5, 2, 5, false);
    EXPECT_TRUE(sheet.isLocked(1, 900));
    EXPECT_TRUE(sheet.isLocked(2, 4));
    EXPECT_FALSE(sheet.isLocked(2, 5));
    EXPECT_FALSE(sheet.isLocked(3, 1));
    // A lock is a format: it does not stop the program from writing.
    EXPECT_TRUE(sheet.setText(1, 1, L"label"));
}

} // namespace
