/*
 * Checks the string class by running small tables of cases and a few direct assertions against it.
 * The edit, compare and number tables each feed one loop that builds a new string per row, so no
 * row depends on the one before. Edits, substrings and searches outside the text are expected to
 * report failure by false or -1 and to leave their target unchanged.
 */
#include "core/Qvx_String.h"

#include <gtest/gtest.h>

namespace {

// One edit on the text "abcdef". The lambdas capture nothing, so they convert to the plain
// function pointer; after is compared for refused edits too, which proves that a refusal changes
// nothing.
struct EditCase {
    const wchar_t* name;
    bool (*edit)(Qvx_String&);
    bool ok;
    const wchar_t* after;
};

// The text has length 6: inserting at 6 appends, but removing at 6 is refused because no character
// stands there. A count that runs too far is clipped, so removeAt(4, 10) takes just "ef".
const EditCase kEdits[] = {
    {L"insert at start", [](Qvx_String& s) { return s.insertAt(0, L">"); }, true, L">abcdef"},
    {L"insert at end", [](Qvx_String& s) { return s.insertAt(6, L"<"); }, true, L"abcdef<"},
    {L"insert past end", [](Qvx_String& s) { return s.insertAt(7, L"<"); }, false, L"abcdef"},
    {L"insert before start", [](Qvx_String& s) { return s.insertAt(-1, L"<"); }, false, L"abcdef"},
    {L"remove middle", [](Qvx_String& s) { return s.removeAt(2, 2); }, true, L"abef"},
    {L"remove clipped at end", [](Qvx_String& s) { return s.removeAt(4, 10); }, true, L"abcd"},
    {L"remove at length", [](Qvx_String& s) { return s.removeAt(6, 1); }, false, L"abcdef"},
    {L"remove negative count", [](Qvx_String& s) { return s.removeAt(1, -1); }, false, L"abcdef"},
    {L"append text and number", [](Qvx_String& s) { s.append(L"-").append(-42); return true; }, true, L"abcdef--42"},
};

TEST(QvxString, EditsAtValidPositionsOnlyChangeTheText) {
    for (const EditCase& c : kEdits) {
        Qvx_String s(L"abcdef");
        EXPECT_EQ(c.edit(s), c.ok) << c.name;
        EXPECT_EQ(s.str(), c.after) << c.name;
    }
}

TEST(QvxString, SubStringIsClippedAndRefusedOutsideTheText) {
    Qvx_String s(L"abcdef");
    Qvx_String out(L"keep");
    EXPECT_TRUE(s.getSubStringAt(3, 100, out));
    EXPECT_EQ(out.str(), L"def");
    out = L"keep";
    // Both refusals must leave out alone, hence the reset to "keep" before them.
    EXPECT_FALSE(s.getSubStringAt(6, 1, out));
    EXPECT_FALSE(s.getSubStringAt(-1, 1, out));
    EXPECT_EQ(out.str(), L"keep");
}

struct CompareCase {
    const wchar_t* text;
    const wchar_t* other;
    bool matchCase;
    bool equal, starts, ends;
};

// An empty other text counts as start and end but is not equal. Ignoring case maps letter by
// letter, so ß does not match SS.
const CompareCase kCompares[] = {
    {L"HEA100", L"hea100", false, true, true, true},
    {L"HEA100", L"hea100", true, false, false, false},
    {L"HEA100", L"HEA", true, false, true, false},
    {L"HEA100", L"a100", false, false, false, true},
    {L"Größe", L"GRÖSSE", false, false, false, false},
    {L"Ärger", L"äRGER", false, true, true, true},
    {L"x", L"", true, false, true, true},
};

TEST(QvxString, ComparesWithAndWithoutLetterCase) {
    for (const CompareCase& c : kCompares) {
        Qvx_String s(c.text);
        EXPECT_EQ(s.equal(c.other, c.matchCase), c.equal) << c.text << L" / " << c.other;
        EXPECT_EQ(s.startsWith(c.other, c.matchCase), c.starts) << c.text << L" / " << c.other;
        EXPECT_EQ(s.endsWith(c.other, c.matchCase), c.ends) << c.text << L" / " << c.other;
    }
}

TEST(QvxString, FindsFromAPositionWithOrWithoutCase) {
    // The matches lie at 0, 3 (capitals) and 6; starting at 1 skips the first.
    Qvx_String s(L"abcABCabc");
    EXPECT_EQ(s.find(L"abc", 1), 6);
    EXPECT_EQ(s.find(L"abc", 1, false), 3);
    EXPECT_EQ(s.find(L"x"), -1);
    EXPECT_EQ(s.find(L"a", 10), -1);
}

struct NumberCase {
    double value;
    int precision;
    bool trim;
    const wchar_t* text;
};

// Trimming drops trailing zeros and then a bare decimal point, so 3.00 becomes 3. A value that
// rounds to zero loses its minus sign.
const NumberCase kNumbers[] = {
    {2.5, 2, false, L"2.50"},  {2.5, 2, true, L"2.5"},     {3.0, 2, true, L"3"},
    {-0.001, 2, false, L"0.00"}, {-1.25, 3, false, L"-1.250"}, {1234.5678, 3, false, L"1234.568"},
    {1e6, 0, false, L"1000000"}, {0.1, 5, true, L"0.1"},     {-7.0, 2, false, L"-7.00"},
};

TEST(QvxString, NumberTextHasTheGivenDecimals) {
    for (const NumberCase& c : kNumbers)
        EXPECT_EQ(Qvx_String(c.value, c.precision, c.trim).str(), c.text) << c.value;
}

TEST(QvxString, ConstructsFromIntegersAndRealsAndReadsThemBack) {
    EXPECT_EQ(Qvx_String(-17).str(), L"-17");
    EXPECT_EQ(Qvx_String(0.1).str(), L"0.1");
    EXPECT_EQ(Qvx_String(0.1).toDouble(), 0.1);
    EXPECT_EQ(Qvx_String(L"12abc").toInt(), 12);
    EXPECT_EQ(Qvx_String(L"abc").toInt(), 0);
    // Reading stops at the first character that cannot belong to the number; the comma is not a
    // decimal sign.
    EXPECT_EQ(Qvx_String(L"2,5").toDouble(), 2.0);
}

TEST(QvxString, CaseConversionAndTrimming) {
    EXPECT_EQ(Qvx_String(L"Straße ÀÉ").toUpper().str(), L"STRAßE ÀÉ");
    EXPECT_EQ(Qvx_String(L"ŁÓDŹ").toLower().str(), L"łódź");
    EXPECT_EQ(Qvx_String(L"  a b \t").trimmed().str(), L"a b");
    EXPECT_EQ(Qvx_String(L" \t ").trimmed().str(), L"");
}

} // namespace
