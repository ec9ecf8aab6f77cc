/*
 * Runs tables of texts through two families of number readers. The leading readers take as much of
 * a number as the text starts with and fall back to 0, while the strict ones accept a whole number
 * or refuse. The last test checks that formatted doubles read back unchanged.
 */
#include "core/NumberText.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct LeadingCase {
    const wchar_t* text;
    int asInt;
    double asReal;
};

// The int reader stops at the first character that is no digit, so "1e3" gives 1 where the real
// reader gives 1000. Numbers out of range end at INT_MAX, INT_MIN, an infinity or 0.
const LeadingCase kLeading[] = {
    {L"12abc", 12, 12},       {L"abc", 0, 0},           {L"  -7x", -7, -7},     {L"2,5", 2, 2},
    {L"2.5", 2, 2.5},         {L"1e3", 1, 1000},        {L"1e", 1, 1},          {L".5", 0, 0.5},
    {L"-.5e1", 0, -5},        {L"+3", 3, 3},            {L"", 0, 0},            {L"-", 0, 0},
    {L"99999999999", INT_MAX, 99999999999.0},           {L"-99999999999", INT_MIN, -99999999999.0},
    {L"\t42 7", 42, 42},      {L"0x1A", 0, 0},          {L"1e999", 1, HUGE_VAL}, {L"1e-999", 1, 0},
    // Exponents of any length reach the limits without overflowing.
    {L"4.9e33333333333333333333", 4, HUGE_VAL},          {L"-4.9e33333333333333333333", -4, -HUGE_VAL},
    {L"4.9e-33333333333333333333", 4, 0},                {L"0.000001e9223372036854775807", 0, HUGE_VAL},
};

TEST(NumberText, LeadingNumbersReadAsTheDesktopRuntimeReadsThem) {
    for (const LeadingCase& c : kLeading) {
        EXPECT_EQ(core::leadingInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(core::leadingReal(c.text), c.asReal) << c.text;
    }
}

struct StrictCase {
    const wchar_t* text;
    bool isInt;
    bool isReal;
    double value;
};

// Spaces around a number are allowed, a comma is not. 3000000000 exceeds int but is a valid real.
const StrictCase kStrict[] = {
    {L"42", true, true, 42},   {L" -3 ", true, true, -3}, {L"2.5", false, true, 2.5}, {L"2,5", false, false, 0},
    {L"", false, false, 0},    {L"1e2", false, true, 100}, {L"12abc", false, false, 0}, {L".", false, false, 0},
    {L"3000000000", false, true, 3e9},
};

TEST(NumberText, StrictReadersTakeOnlyWholeNumbers) {
    for (const StrictCase& c : kStrict) {
        // A refused text must leave the variable at this value.
        int i = -99;
        double d = -99;
        EXPECT_EQ(core::parseInt(c.text, i), c.isInt) << c.text;
        EXPECT_EQ(core::parseReal(c.text, d), c.isReal) << c.text;
        if (c.isReal)
            EXPECT_EQ(d, c.value) << c.text;
        else
            EXPECT_EQ(d, -99) << c.text;
    }
}

TEST(NumberText, ExactTextReadsBackAsTheSameDouble) {
    for (double v : {0.1, 1.0 / 3.0, -2.5e-300, 4.9e-324, 1.7976931348623157e308, 123456789.125, -0.0}) {
        double back = 0;
        ASSERT_TRUE(core::parseReal(core::formatRealExact(v), back)) << v;
        // -0.0 equals 0.0 in a comparison, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(back, v);
    }
}

} // namespace
