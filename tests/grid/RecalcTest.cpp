// Automatic recalculation touches only the dependents of a changed cell;
// manual mode waits for a recalculation request.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

// Two independent groups: B1..B10 = A1*n and D1 = SUM(C1:C10), E1 = D1*2.
struct TwoGroups : ::testing::Test {
    Sheet sheet;
    void SetUp() override {
        sheet.setText(1, 1, L"1");
        for (int r = 1; r <= 10; ++r) {
            sheet.setText(3, r, std::to_wstring(r));
            sheet.setFormula(2, r, L"A1*" + std::to_wstring(r));
        }
        sheet.setFormula(4, 1, L"SUM(C1:C10)");
        sheet.setFormula(5, 1, L"D1*2");
    }
    std::uint64_t evaluations() const { return sheet.formulas().evaluations(); }
};

TEST_F(TwoGroups, ChangeRecalculatesOnlyItsDependents) {
    struct Case {
        int col, row;
        const wchar_t* text;
        std::uint64_t evaluated;
    } cases[] = {
        {1, 1, L"2", 10},  // the ten B cells
        {3, 4, L"40", 2},  // D1 through its range, then E1
        {6, 6, L"x", 0},   // nothing reads F6
        {3, 11, L"5", 0},  // just outside the range
    };
    for (const auto& c : cases) {
        std::uint64_t before = evaluations();
        ASSERT_TRUE(sheet.setText(c.col, c.row, c.text));
        EXPECT_EQ(evaluations() - before, c.evaluated) << c.col << "," << c.row;
    }
    EXPECT_EQ(sheet.text(2, 10), L"20");
    EXPECT_EQ(sheet.text(5, 1), L"182");
}

TEST_F(TwoGroups, ManualModeWaitsForRecalculation) {
    sheet.setOption(kOptAutoRecalc, false);
    std::uint64_t before = evaluations();
    sheet.setText(1, 1, L"3");
    sheet.setText(3, 1, L"100");
    EXPECT_EQ(evaluations(), before);
    EXPECT_EQ(sheet.text(2, 2), L"2") << "the old result stays until recalculated";
    ASSERT_TRUE(sheet.recalcCell(2, 2));
    EXPECT_EQ(sheet.text(2, 2), L"6");
    EXPECT_EQ(sheet.text(2, 3), L"3");
    EXPECT_EQ(evaluations() - before, 1u);
    ASSERT_TRUE(sheet.recalcAll());
    EXPECT_EQ(sheet.text(2, 3), L"9");
    EXPECT_EQ(sheet.text(5, 1), L"308");
}

TEST_F(TwoGroups, SwitchingAutomaticBackOnCatchesUp) {
    sheet.setOption(kOptAutoRecalc, false);
    sheet.setText(1, 1, L"5");
    std::uint64_t before = evaluations();
    sheet.setOption(kOptAutoRecalc, true);
    EXPECT_EQ(sheet.text(2, 10), L"50");
    EXPECT_EQ(evaluations() - before, 10u);
}

TEST_F(TwoGroups, RecalculatingOneCellInManualModeComputesItsStalePrecedents) {
    sheet.setOption(kOptAutoRecalc, false);
    sheet.setText(3, 1, L"101");
    ASSERT_TRUE(sheet.recalcCell(5, 1));
    EXPECT_EQ(sheet.text(4, 1), L"155");
    EXPECT_EQ(sheet.text(5, 1), L"310");
}

TEST_F(TwoGroups, ClearingARangeRecalculatesItsReaders) {
    ASSERT_TRUE(sheet.clearRange(3, 1, 3, 10));
    EXPECT_EQ(sheet.text(5, 1), L"0");
}

} // namespace

namespace {

// Records what a view would repaint.
struct Damage : SheetListener {
    std::vector<CellRange> cells;
    int layouts = 0;
    void cellsChanged(const CellRange& area) override { cells.push_back(area); }
    void layoutChanged() override { ++layouts; }
    bool touched(int col, int row) const {
        return std::any_of(cells.begin(), cells.end(), [&](const CellRange& r) { return r.contains(col, row); });
    }
};

TEST(SheetListeners, ViewHearsChangedCellsRecalculatedFormulasAndLayout) {
    Sheet sheet;
    Damage damage;
    sheet.setListener(&damage);
    sheet.setFormula(2, 1, L"A1*2");
    sheet.setText(5, 5, L"unrelated");
    damage.cells.clear();
    sheet.setText(1, 1, L"4");
    EXPECT_TRUE(damage.touched(1, 1));
    EXPECT_TRUE(damage.touched(2, 1)) << "the recalculated formula";
    EXPECT_FALSE(damage.touched(5, 5));
    sheet.setFont(3, kAll, 3, kAll, Font{L"Tahoma", 15, 700});
    EXPECT_TRUE(damage.touched(3, 90));
    EXPECT_EQ(damage.layouts, 0);
    int before = damage.layouts;
    sheet.insertRows(1, 1);
    sheet.setColumnWidth(2, 20);
    sheet.addSpan(1, 1, 2, 1);
    EXPECT_EQ(damage.layouts - before, 3);
    std::size_t heard = damage.cells.size();
    sheet.setListener(nullptr);
    sheet.setText(1, 1, L"5");
    EXPECT_EQ(damage.cells.size(), heard);
}

} // namespace
