// Letter case without the process locale: the same answers in the "C"
// locale as anywhere, for the scripts the add-on's texts and files use.

#include "platform/base/CaseFold.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// The process locale of a test binary is "C", in which the standard library
// changes the case of ASCII letters only.
class CaseFold : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CaseFold, upperAndLowerCaseOfEveryScript) {
    struct Case {
        const wchar_t* lower;
        const wchar_t* upper;
    };
    const Case cases[] = {
        {L"profile 12", L"PROFILE 12"},
        {L"äöüéçøþ", L"ÄÖÜÉÇØÞ"},
        {L"łąćęńśźż", L"ŁĄĆĘŃŚŹŻ"},
        {L"αβγδω", L"ΑΒΓΔΩ"},
        {L"швеллер ёж", L"ШВЕЛЛЕР ЁЖ"},
        {L"ÿ", L"Ÿ"},
        {L"÷×ß", L"÷×ß"}, // no case of their own
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::upperCase(std::wstring_view(c.lower)), c.upper);
        EXPECT_EQ(base::lowerCase(std::wstring_view(c.upper)), c.lower);
        EXPECT_TRUE(base::equalsFolded(c.lower, c.upper)) << c.lower;
    }
}

TEST_F(CaseFold, comparesWithoutRegardToCase) {
    EXPECT_TRUE(base::equalsFolded(L"Träger", L"TRÄGER"));
    EXPECT_FALSE(base::equalsFolded(L"Träger", L"Trager"));
    EXPECT_FALSE(base::equalsFolded(L"ab", L"abc"));
    EXPECT_TRUE(base::startsWithFolded(L"Швеллер 10", L"шВЕЛ"));
    EXPECT_FALSE(base::startsWithFolded(L"Ш", L"шв"));
    EXPECT_EQ(base::compareFolded(L"ärger", L"ÄRGER"), 0);
    EXPECT_LT(base::compareFolded(L"Apfel", L"birne"), 0);
    EXPECT_GT(base::compareFolded(L"apfelbaum", L"APFEL"), 0);
    EXPECT_TRUE(base::charsEqual(L'é', L'É', false));
    EXPECT_FALSE(base::charsEqual(L'é', L'É', true));
}

TEST_F(CaseFold, asciiNamesChangeOnlyTheirLetters) {
    EXPECT_EQ(base::asciiUpper("fromtable_2.x"), "FROMTABLE_2.X");
    EXPECT_EQ(base::asciiUpper("\xC3\xA4"), "\xC3\xA4"); // UTF-8 bytes stay as they are
}

} // namespace
