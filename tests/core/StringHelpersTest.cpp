/*
 * Checks the free functions for splitting, searching, naming and ordering texts, and those for
 * rounding and sorting numbers. Much of it concerns edge cases that callers depend on: empty
 * input, a search without a match, and ties.
 */
#include "core/Numbers.h"
#include "core/StringHelpers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(StringHelpers, StrToArrKeepsEveryPieceSoJoiningGivesTheTextBack) {
    struct Case {
        const wchar_t* text;
        const wchar_t* separator;
        Qvx_StringArray parts;
    };
    // Three separators give four pieces, so "name;;;" has three empty ones at its end. The
    // exception is an empty text, which gives no pieces at all. An empty separator leaves the text
    // whole.
    const Case cases[] = {
        {L"a;b", L";", {L"a", L"b"}},
        {L"name;;;", L";", {L"name", L"", L"", L""}},
        {L"", L";", {}},
        {L"abc", L"", {L"abc"}},
        {L"100x100x10", L"x", {L"100", L"100", L"10"}},
        {L"a--b--", L"--", {L"a", L"b", L""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strToArr(c.text, c.separator), c.parts) << c.text;
    Qvx_StringArray parts;
    EXPECT_EQ(splitStringAtSymbol(L"100x50", L"x", parts), 2);
    EXPECT_EQ(parts, (Qvx_StringArray{L"100", L"50"}));
}

TEST(StringHelpers, StringArrDropsTrailingEmptyStrings) {
    EXPECT_EQ(stringArr(L"Name", L"Fixed", L"Value", L"", L""), (Qvx_StringArray{L"Name", L"Fixed", L"Value"}));
    // An empty string between others is kept, since only the end is trimmed.
    EXPECT_EQ(stringArr(L"a", L"", L"c"), (Qvx_StringArray{L"a", L"", L"c"}));
    EXPECT_TRUE(stringArr(L"").isEmpty());
}

TEST(StringHelpers, FindNonExistingStringCountsTheTrailingNumberUp) {
    struct Case {
        Qvx_StringArray list;
        const wchar_t* base;
        const wchar_t* result;
    };
    // A free name comes back unchanged. Otherwise the number at its end is counted up until the
    // name is free: 100 and 101 are taken, so 100 becomes 102. Without a number, counting starts
    // at 1. Case is ignored, so "new table" blocks "New table".
    const Case cases[] = {
        {{L"100", L"120"}, L"110", L"110"},
        {{L"100", L"101", L"120"}, L"100", L"102"},
        {{L"new table"}, L"New table", L"New table1"},
        {{L"New table", L"New table1"}, L"New table", L"New table2"},
        {{L"1"}, L"1", L"2"},
        {{L""}, L"", L"1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findNonExistingString(c.list, c.base).str(), c.result) << c.base;
}

TEST(StringHelpers, SearchesFindTheFirstMatchFromAPosition) {
    int at = -1;
    EXPECT_TRUE(findFirstNumbers(L"HEA100", at));
    EXPECT_EQ(at, 3);
    at = -1;
    EXPECT_FALSE(findFirstNumbers(L"HEA", at));
    EXPECT_EQ(at, -1);
    EXPECT_TRUE(hasSubString(L"Plate Edge", L"EDGE", false));
    EXPECT_FALSE(hasSubString(L"Plate Edge", L"EDGE", true));
    // The search starts at position 2, so the match at 1 is skipped and the one at 4 found. From
    // position 5 there is none, and the old position stays.
    EXPECT_TRUE(findFirst(L"abcabc", L"BC", false, at, 2));
    EXPECT_EQ(at, 4);
    EXPECT_FALSE(findFirst(L"abcabc", L"bc", true, at, 5));
    EXPECT_EQ(at, 4);
}

TEST(StringHelpers, ReplaceSubStringReplacesEveryOccurrenceOnce) {
    struct Case {
        const wchar_t* text;
        const wchar_t* what;
        const wchar_t* with;
        bool matchCase;
        bool replaced;
        const wchar_t* result;
    };
    // Inserted text is not searched again, or replacing "a" by "aa" would never end. An empty
    // search text matches nothing.
    const Case cases[] = {
        {L"a-b-c", L"-", L"--", true, true, L"a--b--c"},
        {L"aaa", L"a", L"aa", true, true, L"aaaaaa"},
        {L"Bolt BOLT bolt", L"bolt", L"nut", false, true, L"nut nut nut"},
        {L"Bolt BOLT bolt", L"bolt", L"nut", true, true, L"Bolt BOLT nut"},
        {L"abc", L"x", L"y", true, false, L"abc"},
        {L"abc", L"", L"y", true, false, L"abc"},
    };
    for (const Case& c : cases) {
        Qvx_String text(c.text);
        EXPECT_EQ(replaceSubString(text, c.what, c.with, c.matchCase), c.replaced) << c.text;
        EXPECT_EQ(text.str(), c.result) << c.text;
    }
}

TEST(StringHelpers, NameTests) {
    Qvx_String before(L"keep");
    EXPECT_TRUE(getSubstrBefore(L"HEA-100", L"-", before));
    EXPECT_EQ(before.str(), L"HEA");
    before = L"keep";
    // Without the separator the output keeps its old content.
    EXPECT_FALSE(getSubstrBefore(L"HEA", L"-", before));
    EXPECT_EQ(before.str(), L"keep");
    EXPECT_TRUE(startsWithNumber(L"1abc"));
    EXPECT_FALSE(startsWithNumber(L"abc1"));
    EXPECT_FALSE(startsWithNumber(L""));
    EXPECT_EQ(stripNumbersAtEnd(L"Base plate 12").str(), L"Base plate ");
    EXPECT_EQ(stripNumbersAtEnd(L"123").str(), L"");
    EXPECT_TRUE(hasDuplicates({L"a", L"b", L"a"}));
    EXPECT_FALSE(hasDuplicates({L"a", L"A"}));
    EXPECT_TRUE(hasDuplicates({L"a", L"A"}, false));
}

TEST(StringHelpers, SortedInsertionUsesNaturalOrder) {
    Qvx_StringArray sorted;
    for (const wchar_t* name : {L"HEA200", L"hea20", L"HEA100", L"HEB100", L"HEA100", L"10x10", L"2x2"})
        ObjectExportAddToSorted(sorted, name);
    // Runs of digits compare as numbers, so 2x2 comes before 10x10, and hea20 before HEA100
    // regardless of case.
    EXPECT_EQ(sorted, (Qvx_StringArray{L"2x2", L"10x10", L"hea20", L"HEA100", L"HEA100", L"HEA200", L"HEB100"}));
    // The result is the index of insertion. An equal name goes behind the two already at 3 and 4.
    EXPECT_EQ(ObjectExportAddToSorted(sorted, L"HEA100"), 5);
    EXPECT_LT(naturalCompare(L"a007", L"a8"), 0);
    EXPECT_GT(naturalCompare(L"a", L""), 0);
}

TEST(StringHelpers, LinesAndCellsConvertBothWays) {
    Qvx_StringArray lines{L"1\u00bf2\u00bf3", L"", L"x"};
    Qvx_Array<Qvx_StringArray> rows = arrToArrArr(lines, L'\u00bf');
    ASSERT_EQ(rows.length(), 3);
    EXPECT_EQ(rows[0], (Qvx_StringArray{L"1", L"2", L"3"}));
    // An empty line becomes a row with one empty cell, not a row without cells, so that joining
    // gives the same line again.
    EXPECT_EQ(rows[1], (Qvx_StringArray{L""}));
    EXPECT_EQ(arrArrToArr(rows, L'\u00bf'), lines);
}

TEST(Numbers, RoundToGivesTheNearestMultiple) {
    EXPECT_EQ(ObjectExportRoundTo(12.4, 1), 12);
    EXPECT_EQ(ObjectExportRoundTo(12.5, 1), 13);
    // Halves go away from zero on both sides.
    EXPECT_EQ(ObjectExportRoundTo(-12.5, 1), -13);
    EXPECT_EQ(ObjectExportRoundTo(17, 5), 15);
    // The sign of the step has no effect, and a step of 0 returns the value as it is.
    EXPECT_EQ(ObjectExportRoundTo(17, -5), 15);
    EXPECT_EQ(ObjectExportRoundTo(17.3, 0), 17.3);
}

// Decimal steps give the number as written, not its binary neighbour, and a
// value written as a half rounds away from zero.
TEST(Numbers, RoundToADecimalStepGivesTheDecimalNumber) {
    // 2.675 is stored slightly below its written value, yet must round to 2.68. The last cases
    // test extremes: 1e300 divided by 1e-10 would overflow a double, so the value has to come back
    // unchanged.
    struct Case {
        double value, step, rounded;
    } cases[] = {{0.3, 0.1, 0.3},   {0.7, 0.1, 0.7},     {0.35, 0.1, 0.4},  {-0.35, 0.1, -0.4},
                 {1.15, 0.05, 1.15}, {1.124, 0.05, 1.1}, {2.675, 0.01, 2.68}, {0.34, 0.1, 0.3},
                 {1e15 + 0.5, 1, 1e15 + 1}, {1e300, 1e-10, 1e300}, {5e-324, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ObjectExportRoundTo(c.value, c.step), c.rounded) << c.value << " to " << c.step;
}

TEST(Numbers, SortKeepsTiesInOrderAndMovesItemsWithTheirKeys) {
    // NaN compares false with every number, so it needs a rule of its own: it goes last. Equal
    // keys keep their order, so 0.1 gives items 1 and 4, and 0.5 gives 0 and 2.
    double keys[] = {0.5, 0.1, 0.5, std::nan(""), 0.1, -1};
    int items[] = {0, 1, 2, 3, 4, 5};
    ObjectExportSort(keys, items, 6);
    EXPECT_EQ(std::vector<int>(items, items + 6), (std::vector<int>{5, 1, 4, 0, 2, 3}));
    EXPECT_EQ(keys[0], -1);
    EXPECT_EQ(keys[4], 0.5);
}

} // namespace
