// Automatic recalculation touches only the dependents of a changed cell;
// manual mode waits for a recalculation request.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>
#include <memory>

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

namespace {

// Column A holds 1..20; B1 reads A5, B2 SUM(A1:A10), B3 the fixed $A$20,
// B4 describes its argument's address through a custom function.
struct StructuralScope : ::testing::Test {
    std::unique_ptr<Sheet> owned;
    Sheet* current = nullptr;
    Sheet& sheet() { return *current; }
    void SetUp() override {
        owned = std::make_unique<Sheet>();
        current = owned.get();
        Sheet& sheet = *current;
        sheet.setRowCount(40);
        for (int r = 1; r <= 20; ++r)
            sheet.setText(1, r, std::to_wstring(r));
        sheet.addCustomFunction("WHERE", 1, 1, [](FunctionRecord* result, FunctionRecord* args, short) {
            result->status = kRecordOk;
            result->kind = kRecordWhole;
            result->value.whole = args[0].value.cell.row;
            return 1L;
        }, kPassReferences);
        sheet.setFormula(2, 1, L"A5*2");
        sheet.setFormula(2, 2, L"SUM(A1:A10)");
        sheet.setFormula(2, 3, L"$A$20+1");
        sheet.setFormula(2, 4, L"WHERE(A20)");
        sheet.setFormula(3, 1, L"B2+1"); // depends on the range's reader
    }
    std::uint64_t evaluations() const { return current->formulas().evaluations(); }
};

TEST_F(StructuralScope, EditsRecalculateOnlyFormulasThatNowSeeOtherCells) {
    struct Case {
        const char* what;
        bool (*edit)(Sheet&);
        std::uint64_t evaluated; // formulas calculated again
    } cases[] = {
        // Every reference moves with its cells; only the custom function,
        // which sees addresses, is calculated again.
        {"insert above all", [](Sheet& s) { return s.insertRows(1, 1); }, 1},
        {"insert below all", [](Sheet& s) { return s.insertRows(30, 2); }, 1},
        // The range grows (B2 and its reader C1), A5 and A20 just move.
        {"insert inside the range", [](Sheet& s) { return s.insertRows(4, 1); }, 3},
        {"delete inside the range", [](Sheet& s) { return s.deleteRows(8, 1); }, 3},
        // Rows 3..4 move below the range's end: its cells are reordered.
        {"move rows out of the range", [](Sheet& s) { return s.moveRows(3, 4, 15); }, 3},
        {"move rows below every reference", [](Sheet& s) { return s.moveRows(30, 31, 35); }, 1},
        {"insert a column", [](Sheet& s) { return s.insertColumns(1, 1); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const std::uint64_t before = evaluations();
        ASSERT_TRUE(c.edit(sheet()));
        EXPECT_EQ(evaluations() - before, c.evaluated);
    }
}

TEST_F(StructuralScope, ResultsAfterEditsAreThoseOfAFullRecalculation) {
    Sheet& sheet = this->sheet();
    ASSERT_TRUE(sheet.insertRows(4, 2));
    ASSERT_TRUE(sheet.deleteRows(1, 1));
    ASSERT_TRUE(sheet.moveRows(2, 3, 10));
    std::vector<std::wstring> seen;
    for (int r = 1; r <= 12; ++r)
        seen.push_back(sheet.text(2, r) + L"|" + sheet.text(3, r));
    ASSERT_TRUE(sheet.recalcAll());
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(sheet.text(2, r) + L"|" + sheet.text(3, r), seen[r - 1]) << "row " << r;
    EXPECT_EQ(sheet.text(2, 3, ReadKind::Formula), L"WHERE(A21)");
    EXPECT_EQ(sheet.text(2, 3), L"21") << "WHERE sees its cell's new row";
}

TEST_F(StructuralScope, MovedBlockRecalculatesTheFormulasThatReadItsTarget) {
    Sheet& sheet = this->sheet();
    sheet.setFormula(4, 1, L"F1*3"); // reads the cell the block lands on
    const std::uint64_t before = evaluations();
    ASSERT_TRUE(sheet.moveBlock(1, 1, 1, 2, 6, 1));
    EXPECT_EQ(sheet.text(4, 1), L"3");
    EXPECT_EQ(sheet.text(2, 2), L"52") << "the range lost A1:A2";
    EXPECT_EQ(sheet.text(2, 1), L"10") << "A5 did not move";
    EXPECT_LE(evaluations() - before, 4u) << "D1, B2, its reader C1 and WHERE";
}

// Many formulas over one wide block, and many over one absolute cell: a
// change outside them calculates nothing, one inside calculates each once,
// and removing them leaves no reader behind.
TEST(SharedReferences, WideBlocksAndAbsoluteCellsKeepTheirReadersExactly) {
    Sheet sheet;
    sheet.setRowCount(6000);
    constexpr int kReaders = 300;
    for (int r = 1; r <= kReaders; ++r) {
        sheet.setFormula(5, r, L"SUM(D$1:D$5000)");
        sheet.setFormula(6, r, L"$D$1+" + std::to_wstring(r));
    }
    auto evaluated = [&](int col, int row, const wchar_t* text) {
        const std::uint64_t before = sheet.formulas().evaluations();
        sheet.setText(col, row, text);
        return sheet.formulas().evaluations() - before;
    };
    EXPECT_EQ(evaluated(1, 1, L"9"), 0u);
    EXPECT_EQ(evaluated(4, 5001, L"9"), 0u) << "just below the block";
    EXPECT_EQ(evaluated(4, 4000, L"2"), std::uint64_t(kReaders));
    EXPECT_EQ(evaluated(4, 1, L"5"), std::uint64_t(2 * kReaders));
    EXPECT_EQ(sheet.text(5, kReaders), L"7");
    EXPECT_EQ(sheet.text(6, kReaders), L"305");
    ASSERT_TRUE(sheet.clearRange(5, 1, 6, kReaders / 2));
    EXPECT_EQ(evaluated(4, 1, L"6"), std::uint64_t(kReaders));
    for (int r = kReaders / 2 + 1; r <= kReaders; ++r)
        ASSERT_TRUE(sheet.clearRange(5, r, 6, r));
    EXPECT_EQ(evaluated(4, 1, L"7"), 0u);
    EXPECT_EQ(evaluated(4, 4000, L"8"), 0u);
}

// With redraw off a batch of writes calculates at its end, once per
// formula, whatever order a chain is entered in; a read inside the batch
// sees current values.
TEST(DeferredBatch, ChainEnteredBottomUpIsCalculatedOncePerLink) {
    Sheet sheet;
    constexpr int kLinks = 2000;
    sheet.setRowCount(kLinks + 1);
    ASSERT_TRUE(sheet.setOption(kOptRedraw, false));
    const std::uint64_t before = sheet.formulas().evaluations();
    // A1 = A2+1, A2 = A3+1, ...: each new link is read by every earlier one.
    for (int r = 1; r <= kLinks; ++r)
        sheet.setFormula(1, r, L"A" + std::to_wstring(r + 1) + L"+1");
    sheet.setText(1, kLinks + 1, L"0");
    EXPECT_EQ(sheet.formulas().evaluations(), before) << "nothing calculated before the end";
    EXPECT_EQ(sheet.text(1, kLinks), L"1") << "a read calculates what it needs";
    EXPECT_EQ(sheet.text(1, 1), std::to_wstring(kLinks));
    sheet.setText(1, kLinks + 1, L"10");
    ASSERT_TRUE(sheet.setOption(kOptRedraw, true));
    EXPECT_EQ(sheet.text(1, 1), std::to_wstring(kLinks + 10));
    EXPECT_EQ(sheet.formulas().evaluations() - before, std::uint64_t(2 * kLinks));
}

} // namespace
