// Expressions of macro definitions and editor equations.

#include "core/drawing/Expression.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A case has either a value and an empty error, or no value and the reason why.
struct Case {
    const wchar_t* text;
    std::optional<double> value;
    const wchar_t* error;
};

TEST(ExpressionTest, ValuesAndReasons) {
    const std::map<std::wstring, double> names = {{L"PlateHeight", 460}, {L"Bolts.count1", 4}, {L"e_1", 2}};
    // An empty result tells the evaluator that the name is unknown.
    auto lookup = [&](const std::wstring& n) -> std::optional<double> {
        auto it = names.find(n);
        return it == names.end() ? std::nullopt : std::optional<double>(it->second);
    };
    // Names may hold dots, digits and underscores. With Bolts.count1 = 4, the fourth case gives
    // -(4 - 1) * 90 / 2 = -270 / 2 = -135.
    const Case cases[] = {
        {L"1 + 2 * 3", 7, L""},
        {L"(1 + 2) * 3", 9, L""},
        {L"-PlateHeight / 2", -230, L""},
        {L"-(Bolts.count1 - 1) * 90 / 2", -135, L""},
        {L"2.5e1 - e_1", 23, L""},
        {L"--3", 3, L""},
        {L"Width + 1", std::nullopt, L"unknown name Width"},
        {L"1 / (2 - 2)", std::nullopt, L"division by zero"},
        {L"(1 + 2", std::nullopt, L"a ')' is missing"},
        {L"1 +", std::nullopt, L"a value is missing"},
        {L"2a", std::nullopt, L"unexpected 'a'"},
        {L"3 # 4", std::nullopt, L"unexpected '#'"},
        {L"", std::nullopt, L"a value is missing"},
    };
    for (const auto& c : cases) {
        const core::Evaluation e = core::evaluate(c.text, lookup);
        // Values are compared exactly, which works because these results are whole numbers. The
        // label is narrowed character by character, so the texts should stay ASCII.
        EXPECT_EQ(e.value, c.value) << std::string(c.text, c.text + std::wcslen(c.text));
        EXPECT_EQ(e.error, c.error);
    }
}

// With 100000 open brackets the depth limit must answer before the missing bracket does. No names
// occur, so an empty lookup will do.
TEST(ExpressionTest, DeepNestingIsRefusedInsteadOfOverflowingTheStack) {
    std::wstring deep(100000, L'(');
    const core::Evaluation e = core::evaluate(deep + L"1", {});
    EXPECT_FALSE(e.value);
    EXPECT_EQ(e.error, L"the expression is nested too deeply");
}

} // namespace
