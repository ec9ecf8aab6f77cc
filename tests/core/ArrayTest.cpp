/*
 * Exercises Qvx_Array with refused indices, copies, growth and resizing. The tests run on the
 * CommandLineTranscript fixture, so a message printed by a refused insert or removal lands in a
 * transcript that the test reads back. twoRows builds the same value anew on each call and so
 * serves both as the starting point and as the reference that shows a refused call, or a change to
 * a copy, left the array alone.
 */
#include "core/Qvx_Array.h"
#include "core/Qvx_StringArray.h"

#include "CommandLineTranscript.h"

#include <gtest/gtest.h>

namespace {

Qvx_Array<Qvx_StringArray> twoRows() {
    Qvx_Array<Qvx_StringArray> rows;
    rows.append({L"a", L"b"});
    rows.append({L"c"});
    return rows;
}

using QvxArray = CommandLineTranscript;

TEST_F(QvxArray, InvalidInsertPrintsItsMessageAndChangesNothing) {
    Qvx_Array<Qvx_StringArray> rows = twoRows();
    // An insert may go to the end, so with two rows index 2 is valid and 3 is the first one
    // refused.
    EXPECT_FALSE(rows.insertAt(3, {L"x"}));
    EXPECT_FALSE(rows.insertAt(-1, {L"x"}));
    EXPECT_EQ(printed(), L"*Error* Invalid index passed to insert.\n*Error* Invalid index passed to insert.\n");
    EXPECT_EQ(rows, twoRows());
    EXPECT_TRUE(rows.insertAt(2, {L"end"}));
    EXPECT_EQ(rows[2], (Qvx_StringArray{L"end"}));
}

TEST_F(QvxArray, InvalidRemovePrintsItsMessageAndChangesNothing) {
    Qvx_Array<Qvx_StringArray> rows = twoRows();
    // Unlike an insert, a removal needs an existing entry, so index 2 is already out of range.
    EXPECT_FALSE(rows.removeAt(2));
    EXPECT_EQ(printed(), L"*Error* Invalid index passed to remove.\n");
    EXPECT_EQ(rows, twoRows());
    EXPECT_TRUE(rows.removeAt(0));
    EXPECT_EQ(rows.length(), 1);
    EXPECT_EQ(rows[0], (Qvx_StringArray{L"c"}));
}

TEST_F(QvxArray, CopiesOwnTheirEntries) {
    Qvx_Array<Qvx_StringArray> rows = twoRows();
    Qvx_Array<Qvx_StringArray> copy = rows;
    // Writes into a nested array, which shows that the copy goes down to the inner rows.
    copy[0][0] = L"changed";
    copy.append({L"more"});
    EXPECT_EQ(rows, twoRows());
    rows = copy;
    EXPECT_EQ(rows, copy);
    EXPECT_EQ(rows.at(5), nullptr);
    EXPECT_EQ(printed(), L"");
}

TEST_F(QvxArray, CapacityGrowsInStepsOfEightAndAtLeastDoubles) {
    Qvx_Array<int> numbers;
    int reallocations = 0;
    int lastCapacity = numbers.capacity();
    for (int i = 0; i < 10000; ++i) {
        numbers.append(i);
        if (numbers.capacity() != lastCapacity) {
            ++reallocations;
            lastCapacity = numbers.capacity();
            EXPECT_EQ(lastCapacity % Qvx_ArrayBase::growthStep, 0);
        }
    }
    // Doubling from 8 reaches 16384 at the twelfth allocation, enough for the 10000 entries.
    EXPECT_LE(reallocations, 12);
    EXPECT_EQ(numbers[9999], 9999);
}

TEST_F(QvxArray, ResizeAddsDefaultEntriesAndDropsSurplusOnes) {
    Qvx_Array<int> numbers;
    numbers.resize(3);
    EXPECT_EQ(numbers.length(), 3);
    EXPECT_EQ(numbers[2], 0);
    numbers[0] = 5;
    numbers.resize(1);
    EXPECT_EQ(numbers.length(), 1);
    EXPECT_EQ(numbers[0], 5);
}

} // namespace
