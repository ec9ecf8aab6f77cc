// Circular references and deep chains: an error value, never a hang or a
// stack overflow.

#include "platform/grid/Sheet.h"

#include <gtest/gtest.h>

using namespace grid;

namespace {

TEST(Circular, SelfReferenceAndCyclesGiveCircError) {
    Sheet sheet;
    ASSERT_TRUE(sheet.setFormula(1, 1, L"A1+1"));
    EXPECT_EQ(sheet.text(1, 1), L"#CIRC!");
    ASSERT_TRUE(sheet.setFormula(2, 1, L"C1*2"));
    ASSERT_TRUE(sheet.setFormula(3, 1, L"D1+1"));
    ASSERT_TRUE(sheet.setFormula(4, 1, L"B1-1"));
    EXPECT_EQ(sheet.text(2, 1), L"#CIRC!");
    EXPECT_EQ(sheet.text(3, 1), L"#CIRC!");
    EXPECT_EQ(sheet.text(4, 1), L"#CIRC!");
    EXPECT_TRUE(sheet.recalcAll());
    EXPECT_EQ(sheet.text(4, 1), L"#CIRC!");
}

TEST(Circular, BreakingTheCycleRestoresValues) {
    Sheet sheet;
    sheet.setFormula(1, 1, L"B1+1");
    sheet.setFormula(2, 1, L"A1+1");
    EXPECT_EQ(sheet.text(1, 1), L"#CIRC!");
    sheet.setText(2, 1, L"5");
    EXPECT_EQ(sheet.text(1, 1), L"6");
}

TEST(Circular, RangeThatContainsItsOwnCell) {
    Sheet sheet;
    sheet.setText(1, 1, L"2");
    ASSERT_TRUE(sheet.setFormula(1, 3, L"SUM(A1:A5)"));
    EXPECT_EQ(sheet.text(1, 3), L"#CIRC!");
}

struct ChainCase {
    int depth;
    bool closeTheLoop;
};

class DeepChain : public ::testing::TestWithParam<ChainCase> {};

// A{n} = A{n-1}+1 down a column, set bottom-up so that the first full
// calculation has to walk the whole chain at once.
TEST_P(DeepChain, EvaluatesWithoutRecursion) {
    const int depth = GetParam().depth;
    Sheet sheet;
    sheet.setRowCount(depth);
    sheet.setColumnCount(2);
    sheet.setOption(kOptAutoRecalc, false);
    for (int r = depth; r >= 2; --r)
        ASSERT_TRUE(sheet.setFormula(1, r, L"A" + std::to_wstring(r - 1) + L"+1"));
    if (GetParam().closeTheLoop)
        sheet.setFormula(1, 1, L"A" + std::to_wstring(depth) + L"+1");
    else
        sheet.setText(1, 1, L"1");
    ASSERT_TRUE(sheet.recalcAll());
    EXPECT_EQ(sheet.text(1, depth), GetParam().closeTheLoop ? L"#CIRC!" : std::to_wstring(depth));
    // Automatic recalculation of a change at the top runs down the chain.
    sheet.setOption(kOptAutoRecalc, true);
    if (!GetParam().closeTheLoop) {
        sheet.setText(1, 1, L"11");
        EXPECT_EQ(sheet.text(1, depth), std::to_wstring(depth + 10));
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, DeepChain,
                         ::testing::Values(ChainCase{100000, false}, ChainCase{100000, true}, ChainCase{2, false}));

TEST(Parser, DeepNestingIsRefusedNotOverflowed) {
    Sheet sheet;
    std::wstring deep(5000, L'(');
    deep += L"1" + std::wstring(5000, L')');
    EXPECT_FALSE(sheet.setFormula(1, 1, deep));
    std::wstring minus(5000, L'-');
    EXPECT_FALSE(sheet.setFormula(1, 1, minus + L"1"));
    EXPECT_TRUE(sheet.setFormula(1, 1, std::wstring(50, L'(') + L"1" + std::wstring(50, L')')));
}

} // namespace

// Texts made by formulas end at the limit of a cell's text with #VALUE!,
// however they grow: a chain that doubles its text row by row stays small.
TEST(TextLimit, JoiningBeyondTheLimitGivesValueError) {
    Sheet sheet;
    sheet.setRowCount(48);
    sheet.setText(1, 1, L"ab");
    for (int r = 2; r <= 48; ++r)
        ASSERT_TRUE(sheet.setFormula(1, r, L"A" + std::to_wstring(r - 1) + L"&A" + std::to_wstring(r - 1)));
    EXPECT_EQ(sheet.text(1, 14).size(), 16384u) << "2^14 characters: under the limit";
    EXPECT_EQ(sheet.text(1, 15), L"#VALUE!") << "2^15 characters: one over";
    EXPECT_EQ(sheet.text(1, 48), L"#VALUE!");
    EXPECT_TRUE(sheet.recalcAll());

    const std::wstring limit(kMaxTextLength - 1, L'x');
    sheet.setText(2, 1, limit);
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"B1&\"y\"", nullptr},               // exactly the limit
        {L"B1&\"yz\"", L"#VALUE!"},
        {L"CONCATENATE(B1,\"y\")", nullptr},
        {L"CONCATENATE(B1,B1,B1,B1,B1)", L"#VALUE!"},
        {L"UPPER(B1&B1)", L"#VALUE!"},
        {L"LEN(B1&\"\u00e9\")", L"32767"}, // characters, not bytes
    };
    for (const auto& [formula, shown] : cases) {
        ASSERT_TRUE(sheet.setFormula(3, 1, formula));
        if (shown)
            EXPECT_EQ(sheet.text(3, 1), shown) << formula;
        else
            EXPECT_EQ(sheet.text(3, 1).size(), kMaxTextLength) << formula;
    }
}
