/*
 * Checks how path texts in desktop form, with backslashes, drive letters and names in any case,
 * become paths of the host file system. The fixture builds a small library folder, and the tests
 * compare mapped paths with ones joined directly below it. The drive tests also go through the
 * global gSettings, which holds the library and drive folders.
 */
#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A library folder with "Dialog Templates/Dialog Design/Base.txt" and a
// file in "prof".
class LibraryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_temp.write("Dialog Templates/Dialog Design/Base.txt", "x");
        m_temp.write("prof/HEA.pr", "y");
    }
    // The tests append relative paths straight to this text, so it has to end with a separator.
    Qvx_String lib() const { return m_temp.folder(); }
    fs::path host(const std::string& relative) const { return m_temp.path() / relative; }

    TempFolder m_temp;
};

TEST_F(LibraryFolder, BackslashAndSlashFormsNameTheSameFile) {
    fs::path expected = host("Dialog Templates/Dialog Design/Base.txt");
    EXPECT_EQ(core::hostPath(lib() + L"Dialog Templates\\Dialog Design\\Base.txt"), expected);
    EXPECT_EQ(core::hostPath(lib() + L"Dialog Templates/Dialog Design/Base.txt"), expected);
    EXPECT_EQ(core::hostPath(lib() + L"Dialog Templates\\\\Dialog Design//Base.txt"), expected);
}

TEST_F(LibraryFolder, AComponentInAnotherCaseIsFound) {
    EXPECT_EQ(core::hostPath(lib() + L"dialog templates\\DIALOG DESIGN\\base.TXT"),
              host("Dialog Templates/Dialog Design/Base.txt"));
    EXPECT_EQ(core::hostPath(lib() + L"PROF\\hea.PR"), host("prof/HEA.pr"));
}

TEST_F(LibraryFolder, MissingComponentsKeepTheCaseTheCallerGave) {
    // "PROF" exists as "prof" and takes the case on disk; from "New" on nothing exists, so the
    // caller's spelling stays.
    EXPECT_EQ(core::hostPath(lib() + L"PROF\\New\\Table.pr"), host("prof/New/Table.pr"));
    // The final separator is kept: std::filesystem treats "prof/" and "prof" as different paths.
    EXPECT_EQ(core::hostPath(lib() + L"prof\\"), host("prof/"));
}

TEST_F(LibraryFolder, DriveLettersMapToTheirFolder) {
    // The drive is set with a capital letter and used in both cases below.
    gSettings.setDriveFolder(L'C', lib() + L"prof");
    EXPECT_EQ(core::hostPath(L"c:\\hea.pr"), host("prof/HEA.pr"));
    EXPECT_EQ(core::hostPath(L"C:/HEA.pr"), host("prof/HEA.pr"));
    gSettings.reset();
    // After the reset no folder is set for "d", so the path falls to "drives/d" in the library
    // folder.
    EXPECT_EQ(core::normalizePath(L"d:\\a\\t3.sss"), core::normalizePath(gSettings.libDir() + L"drives/d/a/t3.sss"));
}

// ".." in a drive path goes up as on the desktop and stops at the drive's
// root: no path that starts with a drive leaves the drive's folder.
TEST_F(LibraryFolder, DrivePathsStayInTheirDriveFolder) {
    // This has no separator at its end, so each expected remainder starts with one.
    const std::wstring drive = core::normalizePath(gSettings.libDir() + L"drives/c");
    // In the fourth row two ".." undo "a" and "b", and the third finds itself at the root and has
    // no effect. "c:..\x" counts from the root too.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"c:\\..\\c\\a\\t3.sss", L"/c/a/t3.sss"},
        {L"c:\\..\\..\\..\\..\\etc\\passwd", L"/etc/passwd"},
        {L"c:..\\x", L"/x"},
        {L"c:\\a\\b\\..\\..\\..\\t3.sss", L"/t3.sss"},
        {L"c:\\a\\.\\b\\..\\t3.sss", L"/a/t3.sss"},
        {L"c:/a/../", L"/"},
        {L"c:\\..", L"/"},
    };
    for (const auto& [path, inside] : cases)
        EXPECT_EQ(core::normalizePath(path), drive + inside) << path;
    EXPECT_TRUE(core::pathStartsWith(L"c:\\..\\..\\x", gSettings.libDir() + L"drives\\c", true));
}

TEST(PathComparison, NormalisesSeparatorsAndCaseWhereAsked) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool matchCase;
        bool same;
    };
    const Case cases[] = {
        {L"/lib/prof\\HEA.pr", L"/lib//prof/HEA.pr", true, true},
        {L"/lib/prof/", L"/lib\\prof", true, true},
        {L"/lib/Prof/HEA.pr", L"/lib/prof/hea.PR", false, true},
        {L"/lib/Prof/HEA.pr", L"/lib/prof/hea.PR", true, false},
        {L"/lib/prof/HEA.pr", L"/lib/prof/HEB.pr", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::samePath(c.a, c.b, c.matchCase), c.same) << c.a << L" / " << c.b;
    EXPECT_TRUE(core::pathStartsWith(L"/Lib\\Dialog Design\\sub\\a.txt", L"/lib/dialog design/", false));
    EXPECT_FALSE(core::pathStartsWith(L"/Lib\\Dialog Design\\sub\\a.txt", L"/lib/dialog design/", true));
    // The prefix has to end where a component ends: "Dialog Designs" begins with the same letters
    // but is another folder.
    EXPECT_FALSE(core::pathStartsWith(L"/lib/Dialog Designs/a.txt", L"/lib/Dialog Design", false));
}

} // namespace
