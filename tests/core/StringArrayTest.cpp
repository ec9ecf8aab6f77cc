/*
 * Checks the string list's editing and searching, mainly at the edges: indices out of range,
 * lengths past either end, and searches without a match.
 */
#include "core/Qvx_StringArray.h"

#include <gtest/gtest.h>

namespace {

Qvx_StringArray threeNames() {
    return {L"Alpha", L"beta", L"Gamma"};
}

TEST(QvxStringArray, InsertsAndRemovesOnlyAtValidIndices) {
    Qvx_StringArray list = threeNames();
    EXPECT_FALSE(list.insertAt(4, L"x"));
    EXPECT_FALSE(list.insertAt(-1, L"x"));
    EXPECT_FALSE(list.removeAt(3));
    EXPECT_EQ(list, threeNames());
    // Inserting accepts the index equal to the length, 3, and appends there. Removing accepts at
    // most the length minus one.
    EXPECT_TRUE(list.insertAt(3, L"Delta"));
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_EQ(list, (Qvx_StringArray{L"beta", L"Gamma", L"Delta"}));
}

TEST(QvxStringArray, LogicalLengthAddsEmptyEntriesOrCutsTheEnd) {
    Qvx_StringArray list = threeNames();
    list.setLogicalLength(5);
    EXPECT_EQ(list, (Qvx_StringArray{L"Alpha", L"beta", L"Gamma", L"", L""}));
    list.setLogicalLength(1);
    EXPECT_EQ(list, (Qvx_StringArray{L"Alpha"}));
    // A negative length counts as zero.
    list.setLogicalLength(-3);
    EXPECT_TRUE(list.isEmpty());
}

TEST(QvxStringArray, FindsTheFirstMatchWithOrWithoutCase) {
    Qvx_StringArray list{L"a", L"B", L"b", L"B"};
    int index = -1;
    EXPECT_TRUE(list.find(L"B", index));
    EXPECT_EQ(index, 1);
    // With case respected, "B" at index 1 is passed over.
    EXPECT_TRUE(list.find(L"b", index, true));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(list.find(L"A", index, false));
    EXPECT_EQ(index, 0);
    // A failed search must leave the caller's index alone.
    index = 7;
    EXPECT_FALSE(list.find(L"c", index, false));
    EXPECT_EQ(index, 7);
    EXPECT_TRUE(list.contains(L"A", false));
    EXPECT_FALSE(list.contains(L"A", true));
}

} // namespace
