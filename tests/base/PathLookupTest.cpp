// Files found as the desktop's file system finds them: letter case aside,
// the same entry whatever the order of the directory listing.

#include "platform/base/PathLookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// Builds a small tree under a random name for each test, so that runs side by side do not share
// files, and removes it afterwards.
class Folder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qvx_base_" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "Prof" / "Tables");
        touch(root / "Prof" / "Tables" / "HEA.pr");
    }
    void TearDown() override { fs::remove_all(root); }
    static void touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path root;
};

TEST_F(Folder, findsEachComponentInAnotherCase) {
    EXPECT_EQ(base::lookUpFolded(root, "prof/TABLES/hea.PR"), root / "Prof" / "Tables" / "HEA.pr");
    // Paths compare component by component without being normalised, so the dots must come back in
    // their places.
    EXPECT_EQ(base::lookUpFolded(root, "Prof/./Tables/../Tables/HEA.pr"), root / "Prof" / "." / "Tables" / ".." /
                                                                            "Tables" / "HEA.pr");
}

TEST_F(Folder, keepsWhatDoesNotExistAsWritten) {
    // Once New Folder is not found, the rest is kept as written: the last prof stays in lower case
    // although a Prof exists further up.
    EXPECT_EQ(base::lookUpFolded(root, "prof/New Folder/prof"), root / "Prof" / "New Folder" / "prof");
    EXPECT_EQ(base::findFolded(root / "Prof", "missing"), std::nullopt);
}

TEST_F(Folder, takesTheExactNameFirstThenTheFirstInByteOrder) {
    touch(root / "Prof" / "b.txt");
    touch(root / "Prof" / "B.TXT");
    touch(root / "Prof" / "B.txt");
    EXPECT_EQ(base::lookUpFolded(root, "Prof/b.txt"), root / "Prof" / "b.txt");
    // No entry is spelled b.Txt, so byte order decides: B.TXT comes before B.txt because 'T'
    // (0x54) is below 't' (0x74), and b.txt comes last.
    EXPECT_EQ(base::findFolded(root / "Prof", "b.Txt"), root / "Prof" / "B.TXT");
}

TEST(Wildcards, matchStarsAndQuestionMarksWithoutRegardToCase) {
    struct Case {
        const wchar_t* name;
        const wchar_t* pattern;
        bool matches;
    };
    // The dot is an ordinary character here, so hea does not match *.*. A star may stand for
    // nothing, but a question mark takes one character: a?b needs three and ab has two.
    const Case cases[] = {
        {L"HEA.pr", L"*.PR", true},    {L"hea.pr", L"h?a.*", true},  {L"Träger.txt", L"TRÄ*", true},
        {L"hea.pr", L"*.txt", false},  {L"hea", L"*.*", false},      {L"a.b.c", L"*.c", true},
        {L"", L"*", true},             {L"ab", L"a?b", false},       {L"aXbXc", L"a*b*c", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(base::wildcardMatches(c.name, c.pattern), c.matches) << c.name << L" " << c.pattern;
}

} // namespace
