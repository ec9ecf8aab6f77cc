/*
 * Checks how names are translated through the global gMacroLangs, using a small library written to
 * a temporary folder. The fixture writes the tables, points gSettings at the folder, reloads the
 * translations and then selects the language; teardown undoes this, because both globals outlive a
 * test. The last test runs without the fixture and expects English to be current.
 */
#include "core/Qvx_MacroLangs.h"
#include "core/Qvx_Settings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A library whose translation table knows two names.
class TranslatedLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        m_temp.write("Languages/General.txt", "QVX-TABLE 1\nKey\tEnglish\tNederlands\n"
                                              "Base plate\tBase plate\tVoetplaat\n"
                                              "Length\t\tLengte\n");
        m_temp.write("Languages/Prof.txt", "Key\tNederlands\nDepth\tHoogte\n");
        gSettings.setLibDir(m_temp.folder());
        gMacroLangs.reloadTranslations();
        gMacroLangs.SetCurLanguage(L"Nederlands");
    }
    void TearDown() override {
        gMacroLangs.SetCurLanguage(L"English");
        // The reset comes before the reload, so that the reload no longer reads the temporary
        // folder's tables.
        gSettings.reset();
        gMacroLangs.reloadTranslations();
    }
    TempFolder m_temp;
};

TEST_F(TranslatedLibrary, NamesTranslateByCategoryIgnoringCase) {
    EXPECT_EQ(gMacroLangs.GetString(L"", L"base PLATE").str(), L"Voetplaat");
    EXPECT_EQ(gMacroLangs.GetString(L"Prof", L"Depth").str(), L"Hoogte");
    // A name missing from its table, or a category without a file, gives the name back unchanged.
    EXPECT_EQ(gMacroLangs.GetString(L"Prof", L"Width").str(), L"Width");
    EXPECT_EQ(gMacroLangs.GetString(L"Missing", L"Depth").str(), L"Depth");
    gMacroLangs.SetCurLanguage(L"English");
    // The English column of this row is empty, so the key itself is the result.
    EXPECT_EQ(gMacroLangs.GetString(L"", L"Length").str(), L"Length");
}

TEST_F(TranslatedLibrary, ChopSymbolsTranslatesTheNameBetweenThem) {
    struct Case {
        const wchar_t* text;
        bool keep;
        const wchar_t* result;
    };
    // The extra symbol is "x". With keep, the symbols around a translated name stay; without it
    // they go. "Length (mm)" has no table entry, so its whole text returns, outer spaces included.
    const Case cases[] = {
        {L"Length:", true, L"Lengte:"},   {L"  Length (mm): ", true, L"  Length (mm): "},
        {L"x Length", true, L"x Lengte"}, {L"x Length", false, L"Lengte"},
        {L"*Base plate*", false, L"Voetplaat"}, {L"Box", true, L"Box"},
        {L"", true, L""},                 {L" : ", true, L" : "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gMacroLangs.GetStringChopSymbols(L"", c.text, c.keep, L"x").str(), c.result) << c.text;
}

TEST(MacroLanguages, LanguagesComeInTheLibraryOrder) {
    Qvx_StringArray names;
    gMacroLangs.GetAllLanguages(names);
    EXPECT_EQ(names, (Qvx_StringArray{L"Nederlands", L"English", L"Français", L"Deutsch"}));
    EXPECT_EQ(gMacroLangs.GetCurLanguage().str(), L"English");
    EXPECT_FALSE(gMacroLangs.SetCurLanguage(L"Klingon"));
    EXPECT_EQ(gMacroLangs.GetCurLanguage().str(), L"English");
}

} // namespace
