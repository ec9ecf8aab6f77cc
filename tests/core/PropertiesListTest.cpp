/*
 * Checks the property list as a store of typed values and as a text file. everyKind fills a list
 * with difficult values and expectEveryKind compares them, so the file tests can use the same data
 * before and after reading. Other tests cover conversions between kinds, damaged lines and text
 * encodings, where a list remembers the encoding it was read in for the next write.
 */
#include "core/Qvx_PropertiesList.h"

#include "TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// One value of every kind, with keys and texts that need escaping.
Qvx_PropertiesList everyKind() {
    Qvx_PropertiesList list;
    list.setProperty(L"nrOfControls", 3);
    // Its size is one more than the largest int, so a reader that parses the digits first and
    // negates afterwards would overflow.
    list.setProperty(L"min", std::numeric_limits<int>::min());
    list.setProperty(L"topLeftX0", 0.1);
    list.setProperty(L"tiny", 4.9e-324);
    list.setProperty(L"third", 1.0 / 3.0);
    list.setProperty(L"negZero", -0.0);
    list.setProperty(L"infinite", -HUGE_VAL);
    // The text holds real line breaks and also a backslash followed by "n". Unless the backslash
    // itself is escaped, the second would come back as a line break.
    list.setProperty(L"contents0", L"line 1\nline 2\ttab \\ back\\nslash\r");
    list.setProperty(L"key with\ttab=and\nbreak", L"Grüße ✓ 𝄞");
    list.setProperty(L"empty", L"");
    return list;
}

void expectEveryKind(const Qvx_PropertiesList& list) {
    int i = 0;
    double d = 0;
    Qvx_String s;
    EXPECT_TRUE(list.getProperty(L"nrOfControls", i));
    EXPECT_EQ(i, 3);
    EXPECT_TRUE(list.getProperty(L"min", i));
    EXPECT_EQ(i, std::numeric_limits<int>::min());
    for (auto [key, value] : {std::pair{L"topLeftX0", 0.1}, {L"tiny", 4.9e-324}, {L"third", 1.0 / 3.0},
                              {L"infinite", -HUGE_VAL}}) {
        EXPECT_TRUE(list.getProperty(key, d));
        EXPECT_EQ(d, value) << key;
    }
    EXPECT_TRUE(list.getProperty(L"negZero", d));
    // A comparison cannot tell -0.0 from 0.0, so the sign bit is checked.
    EXPECT_TRUE(std::signbit(d));
    EXPECT_TRUE(list.getProperty(L"contents0", s));
    EXPECT_EQ(s.str(), L"line 1\nline 2\ttab \\ back\\nslash\r");
    EXPECT_TRUE(list.getProperty(L"key with\ttab=and\nbreak", s));
    EXPECT_EQ(s.str(), L"Grüße ✓ 𝄞");
    EXPECT_TRUE(list.getProperty(L"empty", s));
    EXPECT_EQ(s.str(), L"");
    // everyKind sets ten different keys; a higher count would mean that reading added or kept
    // entries.
    EXPECT_EQ(list.count(), 10);
}

TEST(PropertiesList, EveryValueKindSurvivesAFileRoundTrip) {
    TempFolder temp;
    Qvx_String file = temp.folder() + L"layout.txt";
    ASSERT_TRUE(everyKind().writeToFile(file));
    Qvx_PropertiesList read;
    // An entry from before shows that reading replaces the content and does not add to it.
    read.setProperty(L"stale", 1);
    ASSERT_TRUE(read.readFromFile(file));
    EXPECT_FALSE(read.hasProperty(L"stale"));
    expectEveryKind(read);
}

TEST(PropertiesList, MissingKeyLeavesTheVariableUnchanged) {
    Qvx_PropertiesList list = everyKind();
    int i = 17;
    double d = 2.5;
    Qvx_String s(L"keep");
    EXPECT_FALSE(list.getProperty(L"type5", i));
    // Keys match by exact case, so this does not find "topLeftX0".
    EXPECT_FALSE(list.getProperty(L"TOPLEFTX0", d));
    EXPECT_FALSE(list.getProperty(L"", s));
    EXPECT_EQ(i, 17);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(s.str(), L"keep");
}

TEST(PropertiesList, ValuesConvertBetweenKindsWhereTheyFit) {
    Qvx_PropertiesList list;
    list.setProperty(L"real", -2.75);
    list.setProperty(L"big", 1e20);
    list.setProperty(L"number", L" 42 ");
    list.setProperty(L"word", L"abc");
    list.setProperty(L"int", 7);
    int i = 0;
    double d = 0;
    Qvx_String s;
    EXPECT_TRUE(list.getProperty(L"real", i));
    // The fraction is cut off towards zero: -2.75 gives -2, not -3.
    EXPECT_EQ(i, -2);
    i = 5;
    // 1e20 does not fit an int, so the call fails and i keeps its 5 instead of receiving a cut-off
    // number.
    EXPECT_FALSE(list.getProperty(L"big", i));
    EXPECT_FALSE(list.getProperty(L"word", i));
    EXPECT_EQ(i, 5);
    EXPECT_TRUE(list.getProperty(L"number", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(list.getProperty(L"int", d));
    EXPECT_EQ(d, 7);
    EXPECT_TRUE(list.getProperty(L"real", s));
    EXPECT_EQ(s.str(), L"-2.75");
}

TEST(PropertiesList, SettingAKeyAgainReplacesItsValueInPlace) {
    Qvx_PropertiesList list;
    list.setProperty(L"a", 1);
    list.setProperty(L"b", 2);
    list.setProperty(L"a", L"one");
    EXPECT_EQ(list.writeToText(), "QVX-PROPERTIES 1\nS\ta\tone\nI\tb\t2\n");
}

TEST(PropertiesList, DamagedTextKeepsEveryReadableLine) {
    Qvx_PropertiesList list;
    std::string damaged = "QVX-PROPERTIES 1\r\n"
                          "I\tgood\t5\r\n"
                          "I\tbadint\t5x\n"
                          "R\tbadreal\t1,5\n"
                          "X\tkind\t1\n"
                          "S\t\tno key\n"
                          "just garbage\n"
                          "S\ttoo\tmany\tfields\n"
                          "\n"
                          "S\tlast\tno line break";
    // The result counts the lines that could not be read: the bad int, the bad real, the unknown
    // kind, the empty key, the garbage and the line with too many fields. The header and the blank
    // line do not count, and the last line is read although it has no line break.
    EXPECT_EQ(list.readFromText(damaged), 6);
    int i = 0;
    Qvx_String s;
    EXPECT_TRUE(list.getProperty(L"good", i));
    EXPECT_EQ(i, 5);
    EXPECT_TRUE(list.getProperty(L"last", s));
    EXPECT_EQ(s.str(), L"no line break");
    EXPECT_EQ(list.count(), 2);
}

TEST(PropertiesList, BytesThatAreNotUtf8ReadAsWindows1252) {
    Qvx_PropertiesList list;
    // The literal is split after \xfc because the "f" that follows would otherwise be read as
    // another hex digit. The text also shows that the header line may be absent without counting
    // as damage.
    EXPECT_EQ(list.readFromText("S\tname\tPr\xfc" "fung \x80"), 0);
    Qvx_String s;
    EXPECT_TRUE(list.getProperty(L"name", s));
    EXPECT_EQ(s.str(), L"Prüfung €");
}

// A stray byte in a UTF-8 file costs one character: the rest stays UTF-8.
TEST(PropertiesList, AStrayByteLeavesTheRestOfAUtf8FileIntact) {
    Qvx_PropertiesList list;
    EXPECT_EQ(list.readFromText("S\tname\tTr\xc3\xa4ger \xe2\x9c\x93\nS\tdamaged\tx\xe9y\n"), 0);
    Qvx_String s;
    EXPECT_TRUE(list.getProperty(L"name", s));
    EXPECT_EQ(s.str(), L"Tr\u00e4ger \u2713");
    EXPECT_TRUE(list.getProperty(L"damaged", s));
    EXPECT_EQ(s.str(), L"x\u00e9y");
    // The stray byte was read as one character, so it is written as proper UTF-8, two bytes in
    // place of one.
    EXPECT_EQ(list.writeToText(), "QVX-PROPERTIES 1\nS\tname\tTr\xc3\xa4ger \xe2\x9c\x93\nS\tdamaged\tx\xc3\xa9y\n");
}

// A list is written in the encoding it was read in: an older file stays an
// older file, a marked one keeps its mark, a UTF-16 one stays UTF-16; only
// a character the encoding cannot hold makes it UTF-8.
TEST(PropertiesList, WritingKeepsTheEncodingOfTheFileRead) {
    // The byte order mark comes first, then each character with its low byte before its high byte.
    // Two bytes are enough because no character here lies above 0xFFFF.
    std::string utf16 = "\xff\xfe";
    for (wchar_t c : std::wstring(L"QVX-PROPERTIES 1\nS\tn\t\u00fc\u2713\n")) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    const std::string files[] = {
        "QVX-PROPERTIES 1\nS\tname\tPr\xfc" "fung \x80\n",
        "\xef\xbb\xbfQVX-PROPERTIES 1\nS\tname\tPr\xc3\xbc" "fung\n",
        utf16,
    };
    for (const std::string& bytes : files) {
        Qvx_PropertiesList list;
        ASSERT_EQ(list.readFromText(bytes), 0);
        // Nothing was changed after reading, so the output must match the input byte for byte.
        EXPECT_EQ(list.writeToText(), bytes);
    }
    Qvx_PropertiesList older;
    older.readFromText(files[0]);
    // Windows-1252 has no check mark, so the whole list changes to UTF-8, and the characters read
    // earlier are written in their longer forms as well.
    older.setProperty(L"more", L"\u2713");
    EXPECT_EQ(older.writeToText(), "QVX-PROPERTIES 1\nS\tname\tPr\xc3\xbc" "fung \xe2\x82\xac\nS\tmore\t\xe2\x9c\x93\n");
}

TEST(PropertiesList, MissingFileFailsAndKeepsTheList) {
    TempFolder temp;
    Qvx_PropertiesList list = everyKind();
    EXPECT_FALSE(list.readFromFile(temp.folder() + L"none.txt"));
    // A failed read leaves the earlier entries in place, unlike a successful one, which replaces
    // them.
    expectEveryKind(list);
    // Writing does not create the missing folder; it fails.
    EXPECT_FALSE(list.writeToFile(temp.folder() + L"missing folder/x.txt"));
}

TEST(PropertiesList, LargeListsReadBackCompletely) {
    Qvx_PropertiesList list;
    const int n = 50000;
    for (int i = 0; i < n; ++i)
        list.setProperty(Qvx_String(L"contents").append(i), Qvx_String(L"value ").append(i));
    Qvx_PropertiesList read;
    EXPECT_EQ(read.readFromText(list.writeToText()), 0);
    EXPECT_EQ(read.count(), n);
    Qvx_String s;
    // The last key set is looked up to show that the end of the text was read too.
    EXPECT_TRUE(read.getProperty(L"contents49999", s));
    EXPECT_EQ(s.str(), L"value 49999");
}

} // namespace
