/*
 * Looks up dialog and general texts by number in the current language and parses the source tables
 * they come from. The lookup tests share the global language setting, which the fixture resets
 * after each of them. The table tests call the parser directly and need no current language.
 */
#include "core/Qvx_MacroLangs.h"
#include "core/TextTables.h"
#include "core/Texts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Switches the current language for a test and back to English afterwards.
class CurrentLanguage : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so a test left in Dutch does not affect later
    // ones.
    void TearDown() override { gMacroLangs.SetCurLanguage(L"English"); }
};

TEST_F(CurrentLanguage, TheTextsEveryDialogUsesExistInEnglish) {
    for (int number : {1, 2, 171, 285, 695})
        EXPECT_TRUE(hasDialString(number)) << number;
    EXPECT_EQ(dialString(1).str(), L"OK");
    EXPECT_EQ(dialString(2).str(), L"Cancel");
    EXPECT_EQ(dialString(285).str(), L"Close");
    EXPECT_EQ(dialString(171).str(), L"New");
    EXPECT_EQ(dialString(695).str(), L"Auto");
}

TEST_F(CurrentLanguage, AMissingNumberShowsAPlaceholder) {
    EXPECT_FALSE(hasDialString(99999));
    EXPECT_EQ(dialString(99999).str(), L"[dialString 99999]");
    EXPECT_FALSE(hasString(-4));
    EXPECT_EQ(string(-4).str(), L"[string -4]");
}

TEST_F(CurrentLanguage, AnotherLanguageFallsBackToEnglish) {
    ASSERT_TRUE(gMacroLangs.SetCurLanguage(L"Nederlands"));
    EXPECT_EQ(dialString(2).str(), L"Annuleren");
    // Searches for a number that English has and Dutch lacks; 0 means none was found. Here find
    // must succeed through the fallback, while numbers lists the entries a language has itself.
    int englishOnly = 0;
    for (int number : core::TextTables::instance().numbers(core::TextTable::Dialog, L"English")) {
        if (!core::TextTables::instance().find(core::TextTable::Dialog, number, L"Nederlands"))
            ADD_FAILURE() << number << " lost in the fallback";
        std::vector<int> dutch = core::TextTables::instance().numbers(core::TextTable::Dialog, L"Nederlands");
        if (std::find(dutch.begin(), dutch.end(), number) == dutch.end()) {
            englishOnly = number;
            break;
        }
    }
    ASSERT_NE(englishOnly, 0) << "the Dutch table is expected to be partial";
    // The English text is fetched first, then the same number is asked for in Dutch; both must
    // agree.
    gMacroLangs.SetCurLanguage(L"English");
    Qvx_String english = dialString(englishOnly);
    gMacroLangs.SetCurLanguage(L"Nederlands");
    EXPECT_EQ(dialString(englishOnly), english);
}

TEST(TextTableFiles, EveryLineOfTheSourceTablesReads) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(QVX_SOURCE_DIR) / "resources" / "texts";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The list of languages is not a table of numbered texts, so it is skipped.
        if (entry.path().extension() != ".txt" || entry.path().filename() == "languages.txt")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::unordered_map<int, std::wstring> table;
        // parseTable returns how many lines it could not read, so 0 means the whole file was
        // understood.
        EXPECT_EQ(core::TextTables::parseTable(bytes.str(), table), 0) << entry.path();
        for (const auto& [number, text] : table)
            EXPECT_FALSE(text.empty()) << entry.path() << " " << number;
        ++files;
    }
    // Guards against a wrong folder, where the loop would check nothing and still pass.
    EXPECT_GE(files, 3);
}

TEST(TextTableFiles, TrailingSpacesAndEscapesAreWritten) {
    std::unordered_map<int, std::wstring> table;
    // Comments and blank lines are not counted as bad; "bad line" is, giving 1. The \s escape
    // keeps a trailing space visible in the source file.
    EXPECT_EQ(core::TextTables::parseTable("# comment\n\n636\tdated\\s\n7\ta\\nb\nbad line\n", table), 1);
    EXPECT_EQ(table[636], L"dated ");
    EXPECT_EQ(table[7], L"a\nb");
}

} // namespace
