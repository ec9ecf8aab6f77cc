// Profile values tables in the library's "prof\" folder.

#include "ProfTables.h"

#include "core/FileFaults.h"
#include "core/Qvx_Settings.h"
#include "core/TableFile.h"
#include "core/TempFolder.h"
#include "platform/base/Text.h"

#include <cerrno>
#include <filesystem>

namespace {

// A library folder of its own with an empty "prof" folder.
class LibraryFolder : public EnglishNames {
protected:
    // The base call comes first, so that the current language is English. The placeholder file
    // makes the "prof" folder exist before a test writes a table into it.
    void SetUp() override {
        EnglishNames::SetUp();
        temp.write("prof/.keep", "");
        // Tables are read and written by bare name, so this global setting alone decides which
        // folder they land in.
        gSettings.setLibDir(temp.folder());
    }
    // The armed fault and the library folder are both global. They are reset here rather than in
    // the tests, so that a test stopped by a failed ASSERT leaves nothing behind for the next one.
    void TearDown() override {
        core::FileFaults::clear();
        gSettings.reset();
    }
    // A table that has been read before: its title and column names must
    // survive reads that do not replace them.
    static Qvx_ProfValuesTable readBefore() {
        Qvx_ProfValuesTable t;
        t.prefix = L"OLD";
        t.title = L"old title";
        t.columnNames = {L"Old"};
        t.rows = rowsOf({{L"old"}});
        return t;
    }
    TempFolder temp;
};

TEST_F(LibraryFolder, ReadsTitleColumnNamesAndRowsWithTheTableNameAsPrefix) {
    // The first line marks the format and is not data; the title, the column names and the sizes
    // follow. The last size has two cells for three columns and must stay that short after
    // reading.
    temp.write("prof/HEA.pr", "QVX-TABLE 1\n1\nSysName\tI/O\tEnglish\n100\t1\tHEA100\n120\t0\n");
    Qvx_ProfValuesTable t = readBefore();
    ASSERT_TRUE(t.readFromFile(L"HEA.pr"));
    EXPECT_EQ(t.prefix.str(), L"HEA");
    EXPECT_EQ(t.title.str(), L"1");
    EXPECT_EQ(t.columnNames, (Qvx_StringArray{L"SysName", L"I/O", L"English"}));
    EXPECT_EQ(t.rows, rowsOf({{L"100", L"1", L"HEA100"}, {L"120", L"0"}}));
    // The prefix is taken from the name as the caller spells it, not from the file on disk:
    // "hea.PR" finds HEA.pr but gives "hea".
    ASSERT_TRUE(t.readFromFile(L"hea.PR")) << "found without regard to case";
    EXPECT_EQ(t.prefix.str(), L"hea");
}

TEST_F(LibraryFolder, ShortFilesKeepTitleAndColumnNames) {
    // A first row counts as the title only when another row follows it: "Title" alone becomes
    // data, while "T" above the column names becomes the title. The last three cases also show
    // that the format line may be absent.
    struct Case {
        const char* what;
        const char* bytes;
        const wchar_t* title;
        Qvx_StringArray columns;
        Qvx_Array<Qvx_StringArray> rows;
    } cases[] = {
        {"a title row only is one data row", "QVX-TABLE 1\nTitle\n", L"old title", {L"Old"}, rowsOf({{L"Title"}})},
        {"an empty file has no rows", "", L"old title", {L"Old"}, {}},
        {"title and column names without sizes", "T\nSysName\tI/O\n", L"T", {L"SysName", L"I/O"}, {}},
        {"an empty title row keeps the title", "\nSysName\n100\n", L"old title", {L"SysName"}, rowsOf({{L"100"}})},
    };
    for (const Case& c : cases) {
        temp.write("prof/T.pr", c.bytes);
        Qvx_ProfValuesTable t = readBefore();
        // Even the empty file is a successful read: the old row goes, while the title and column
        // names stay.
        ASSERT_TRUE(t.readFromFile(L"T.pr")) << c.what;
        EXPECT_EQ(t.prefix.str(), L"T") << c.what;
        EXPECT_EQ(t.title.str(), c.title) << c.what;
        EXPECT_EQ(t.columnNames, c.columns) << c.what;
        EXPECT_EQ(t.rows, c.rows) << c.what;
    }
}

TEST_F(LibraryFolder, NamesOutsideTheFolderAndMissingFilesChangeNothing) {
    // Both files really exist, so refusing "..\HEA.pr" and "sub\HEA.pr" shows that the name itself
    // is rejected, not that a file is missing.
    temp.write("HEA.pr", "QVX-TABLE 1\n1\nSysName\n100\n");
    temp.write("prof/sub/HEA.pr", "QVX-TABLE 1\n1\nSysName\n100\n");
    for (const wchar_t* name : {L"missing.pr", L"..\\HEA.pr", L"../HEA.pr", L"sub\\HEA.pr", L"", L"CON", L"a:b.pr"}) {
        Qvx_ProfValuesTable t = readBefore();
        EXPECT_FALSE(t.readFromFile(name)) << base::toUtf8(name);
        EXPECT_EQ(t, readBefore()) << base::toUtf8(name);
    }
    for (const wchar_t* name : {L"..\\escaped.pr", L"sub/escaped.pr", L"NUL.pr"})
        EXPECT_FALSE(threeHeaSizes().writeToFile(name)) << base::toUtf8(name);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "escaped.pr"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "prof/sub/escaped.pr"));
}

TEST_F(LibraryFolder, WritesTitleAndColumnNamesInFrontButNotThePrefix) {
    Qvx_ProfValuesTable written = threeHeaSizes();
    ASSERT_TRUE(written.writeToFile(L"Copy.pr"));
    Qvx_String name;
    Qvx_Array<Qvx_StringArray> fileRows;
    ASSERT_TRUE(readFile(temp.folder() + L"prof\\Copy.pr", name, fileRows));
    // Title, column names and three sizes make five rows, so the last size, rows[2], is at index
    // 4. The prefix has no row.
    ASSERT_EQ(fileRows.length(), 5);
    EXPECT_EQ(fileRows[0], (Qvx_StringArray{L"1"}));
    EXPECT_EQ(fileRows[1], written.columnNames);
    EXPECT_EQ(fileRows[4], written.rows[2]);

    Qvx_ProfValuesTable read;
    ASSERT_TRUE(read.readFromFile(L"Copy.pr"));
    // Reading derives the prefix from "Copy.pr", so the expected table needs "Copy" in place of
    // "HEA" before the two can be equal.
    written.prefix = L"Copy";
    EXPECT_EQ(read, written);
}

TEST_F(LibraryFolder, AFailedWriteKeepsThePreviousFile) {
    ASSERT_TRUE(threeHeaSizes().writeToFile(L"HEA.pr"));
    Qvx_ProfValuesTable emptied = threeHeaSizes();
    // The replacement has no sizes, so had it reached the file, the three rows expected below
    // would be gone.
    emptied.rows.removeAll();
    core::FileFaults::failNth(core::FileOp::Write, 1, ENOSPC);
    EXPECT_FALSE(emptied.writeToFile(L"HEA.pr"));
    Qvx_ProfValuesTable read;
    ASSERT_TRUE(read.readFromFile(L"HEA.pr"));
    EXPECT_EQ(read.rows, threeHeaSizes().rows);
}

// The bundled library's tables load with their sizes and active flags.
TEST(DemoProfileTables, LoadWithNamesInEveryLanguage) {
    gSettings.setLibDir(Qvx_String(base::fromUtf8(QVX_SOURCE_DIR "/demo/library/")));
    Qvx_StringArray languages;
    gMacroLangs.GetAllLanguages(languages);
    for (const wchar_t* name : {L"HEA.pr", L"IPE.pr", L"UPN.pr", L"PL.pr"}) {
        Qvx_ProfValuesTable t;
        ASSERT_TRUE(t.readFromFile(name)) << base::toUtf8(name);
        Qvx_StringArray all, active;
        t.getSysNames(all);
        t.getFilteredSysNames(active);
        EXPECT_GE(all.length(), 5) << base::toUtf8(name);
        EXPECT_GT(active.length(), 0) << base::toUtf8(name);
        // Columns 0 and 1 hold the system name and the active flag, so a language's names can
        // start at index 2 at the earliest.
        for (const Qvx_String& language : languages)
            EXPECT_GE(t.getColumnIdx(language), 2) << base::toUtf8(name) << " " << base::toUtf8(language.str());
        for (int i = 0; i < t.rows.length(); ++i)
            EXPECT_EQ(t.rows[i].length(), t.columnNames.length()) << base::toUtf8(name) << " row " << i;
    }
    gSettings.reset();
}

} // namespace
