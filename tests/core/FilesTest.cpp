/*
 * Checks the file layer against a real temporary folder: splitting paths, reading and writing text
 * lines, searching, copying, deleting and matching patterns. The later tests are about replacing a
 * file: a write has to end with either the complete new contents or the untouched old ones, and
 * with no temporary file beside them. Failures are provoked through core::FileFaults, whose
 * planned faults outlive a single call and are therefore cleared after each test of that fixture.
 * Several checks fill an output argument beforehand to show that a failed call leaves it alone.
 */
#include "core/FileFaults.h"
#include "core/Files.h"

#include "TempFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(FileNames, ExtensionsAndPartsOfPaths) {
    struct Case {
        const wchar_t* path;
        const wchar_t* withBmp;
        const wchar_t* withoutExtension;
        const wchar_t* name; // null: no name
        const wchar_t* folder; // null: no folder
    };
    // A dot counts as the start of an extension only after the last separator: /lib/a.b/c has
    // none, so bmp is appended. Both slash and backslash separate. A path that ends in a separator
    // has a folder but no name, and a bare name has no folder.
    const Case cases[] = {
        {L"c:\\lib\\Base.txt", L"c:\\lib\\Base.bmp", L"c:\\lib\\Base", L"Base.txt", L"c:\\lib\\"},
        {L"/lib/a.b/c", L"/lib/a.b/c.bmp", L"/lib/a.b/c", L"c", L"/lib/a.b/"},
        {L"root\\.txt", L"root\\.bmp", L"root\\", L".txt", L"root\\"},
        {L"stock11.SHP", L"stock11.bmp", L"stock11", L"stock11.SHP", nullptr},
        {L"/lib/prof/", L"/lib/prof/.bmp", L"/lib/prof/", nullptr, L"/lib/prof/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(changeExtension(c.path, L"bmp").str(), c.withBmp) << c.path;
        EXPECT_EQ(removeExtension(c.path).str(), c.withoutExtension) << c.path;
        // Both outputs start as "keep", so a call that returns false but still writes its output
        // is noticed.
        Qvx_String name(L"keep"), folder(L"keep");
        EXPECT_EQ(getFileName(c.path, name), c.name != nullptr) << c.path;
        EXPECT_EQ(name.str(), c.name ? c.name : L"keep") << c.path;
        EXPECT_EQ(getPath(c.path, folder), c.folder != nullptr) << c.path;
        EXPECT_EQ(folder.str(), c.folder ? c.folder : L"keep") << c.path;
    }
}

TEST(TextFiles, LinesRoundTripAndEveryEncodingReads) {
    TempFolder temp;
    Qvx_StringArray lines{L"Stock¿6000¿2", L"", L"Überlänge ✓"};
    ASSERT_TRUE(ObjectExportWriteFile(temp.folder() + L"a.shp", lines));
    // The literals are split because a hex escape takes in all hex digits that follow: without the
    // break, the 6 of 6000 and the b of berl would become part of the escape. The expected bytes
    // are UTF-8 without a byte order mark, with a line feed after each line, the empty one
    // included.
    EXPECT_EQ(temp.read("a.shp"), "Stock\xc2\xbf" "6000\xc2\xbf" "2\n\n\xc3\x9c" "berl\xc3\xa4nge \xe2\x9c\x93\n");
    Qvx_StringArray read;
    // Written as a.shp and asked for as A.SHP: letter case in a file name does not matter to the
    // reader, even on a file system where it does.
    ASSERT_TRUE(ObjectExportReadFile(temp.folder() + L"A.SHP", read));
    EXPECT_EQ(read, lines);

    // All four hold the same two lines, aÜ and b, with CRLF, LF or a lone CR between them. The
    // UTF-16 entries contain zero bytes, so their lengths, 12 and 10, are given; otherwise the
    // string would end at the first zero. The last entry has no mark, and its byte DC followed by
    // CR is not valid UTF-8, so it has to be read as code page 1252.
    const std::pair<const char*, std::string> encodings[] = {
        {"utf16le", std::string("\xff\xfe" "a\0\xdc\0\r\0\n\0b\0", 12)},
        {"utf16be", std::string("\xfe\xff\0a\0\xdc\0\n\0b", 10)},
        {"bom", "\xef\xbb\xbf" "a\xc3\x9c\r\nb"},
        {"cp1252", "a\xdc\rb"},
    };
    for (const auto& [name, bytes] : encodings) {
        temp.write(name, bytes);
        // The name is widened byte by byte, which is enough because these names are plain ASCII.
        // The list is reused between rounds, so a read must replace its contents rather than
        // append.
        ASSERT_TRUE(ObjectExportReadFile(temp.folder() + Qvx_String(std::wstring(name, name + strlen(name))), read));
        EXPECT_EQ(read, (Qvx_StringArray{L"aÜ", L"b"})) << name;
    }
    Qvx_StringArray untouched{L"x"};
    EXPECT_FALSE(ObjectExportReadFile(temp.folder() + L"none", untouched));
    EXPECT_EQ(untouched, (Qvx_StringArray{L"x"}));
    // No lines give an existing file of zero bytes, not a file with one empty line.
    ASSERT_TRUE(ObjectExportWriteFile(temp.folder() + L"empty.dat", {}));
    EXPECT_EQ(temp.read("empty.dat"), "");
}

// A folder tree: a.txt, B.TXT, c.bmp, sub/d.txt, sub/deeper/e.txt, zz/f.txt.
class FileTree : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"a.txt", "B.TXT", "c.bmp", "sub/d.txt", "sub/deeper/e.txt", "zz/f.txt"})
            m_temp.write(file, "x");
    }
    TempFolder m_temp;
};

TEST_F(FileTree, FindsMatchingFilesWithFullPaths) {
    Qvx_String root = m_temp.folder();
    Qvx_StringArray paths;
    ASSERT_TRUE(ObjectExportFindFiles(root, L"*.txt", paths));
    // The order ignores letter case; by character code B.TXT would come before a.txt.
    EXPECT_EQ(paths, (Qvx_StringArray{root + L"a.txt", root + L"B.TXT"}));
    ASSERT_TRUE(ObjectExportFindFilesRecursive(root, L"*.txt", paths));
    // The same list is filled again, so the search starts it afresh. The files of a folder come
    // before those of its subfolders.
    EXPECT_EQ(paths, (Qvx_StringArray{root + L"a.txt", root + L"B.TXT", root + L"sub/d.txt",
                                      root + L"sub/deeper/e.txt", root + L"zz/f.txt"}));
    ASSERT_TRUE(ObjectExportFindFiles(root + L"SUB\\", L"?.*", paths));
    // The folder on disk is sub, yet the result keeps the spelling of the caller, backslash
    // included.
    EXPECT_EQ(paths, (Qvx_StringArray{root + L"SUB\\d.txt"}));
    Qvx_StringArray untouched{L"x"};
    EXPECT_FALSE(ObjectExportFindFiles(root + L"none", L"*.*", untouched));
    EXPECT_EQ(untouched, (Qvx_StringArray{L"x"}));
}

TEST_F(FileTree, CreatesFoldersDeletesFilesAndTellsTheirTime) {
    Qvx_String root = m_temp.folder();
    // Both levels are created in one call, from a path with backslashes and a trailing separator.
    EXPECT_TRUE(ObjectExportCreateDirectory(root + L"Cutting Stock\\Group 1\\"));
    EXPECT_TRUE(fs::is_directory(m_temp.path() / "Cutting Stock/Group 1"));
    std::time_t time = 0;
    EXPECT_TRUE(ObjectExportGetFileTime(root + L"A.TXT", time));
    EXPECT_GT(time, 0);
    // A value no real file here has, to show that the failed call does not touch it.
    time = 5;
    EXPECT_FALSE(ObjectExportGetFileTime(root + L"none.txt", time));
    EXPECT_EQ(time, 5);
    EXPECT_TRUE(deleteFile(root + L"sub\\D.txt"));
    EXPECT_FALSE(fs::exists(m_temp.path() / "sub/d.txt"));
    // The file was deleted just above, so a second attempt reports failure; the next line shows
    // that a folder is not deleted either.
    EXPECT_FALSE(deleteFile(root + L"sub\\d.txt"));
    EXPECT_FALSE(deleteFile(root + L"sub"));
    EXPECT_TRUE(core::copyFile(root + L"c.bmp", root + L"sub/c.bmp", false));
    // The target exists since the line before, and without overwrite the copy is refused.
    EXPECT_FALSE(core::copyFile(root + L"a.txt", root + L"sub/c.bmp", false));
    EXPECT_EQ(m_temp.read("sub/c.bmp"), "x");
}

TEST(PatternMatching, StarsAndQuestionMarksIgnoreCase) {
    struct Case {
        const wchar_t* name;
        const wchar_t* pattern;
        bool matches;
    };
    // The pattern has to cover the whole name, which is why Stock10.shpx fails. As on Windows, *.*
    // also accepts a name without a dot. A star may span dots, as in a.b.c, or stand for nothing
    // at all.
    const Case cases[] = {
        {L"Stock10.shp", L"Stock*.shp", true}, {L"stock10.SHP", L"Stock*.shp", true},
        {L"Stock10.shpx", L"Stock*.shp", false}, {L"noext", L"*.*", true},
        {L"a.txt", L"?.txt", true},            {L"ab.txt", L"?.txt", false},
        {L"a.b.c", L"*.c", true},              {L"", L"*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::matchesPattern(c.name, c.pattern), c.matches) << c.name << L" " << c.pattern;
}

// A folder holding one file whose old contents a failed write must keep.
class ExistingFile : public ::testing::Test {
protected:
    void SetUp() override { m_temp.write("list.buy", "old\n"); }
    void TearDown() override { core::FileFaults::clear(); }
    Qvx_String file() const { return m_temp.folder() + L"list.buy"; }
    // Counting the folder's entries catches a temporary file that a failed write did not remove,
    // whatever its name.
    void expectOldFileAlone() const {
        EXPECT_EQ(m_temp.read("list.buy"), "old\n");
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_temp.path()))
            ++entries;
        EXPECT_EQ(entries, 1) << "a temporary file was left behind";
    }
    TempFolder m_temp;
};

TEST_F(ExistingFile, AnInjectedFaultFailsTheWriteAndKeepsTheOldFile) {
    // One fault for each step at which the replacement can fail, up to the final rename. The old
    // file must survive them all, since nothing but the rename may touch it.
    const std::pair<core::FileOp, int> faults[] = {
        {core::FileOp::Write, ENOSPC}, {core::FileOp::Sync, EIO}, {core::FileOp::Close, EIO},
        {core::FileOp::Rename, EIO}};
    for (const auto& [op, error] : faults) {
        core::FileFaults::failNth(op, 1, error);
        EXPECT_FALSE(ObjectExportWriteFile(file(), {L"new"})) << static_cast<int>(op);
        expectOldFileAlone();
    }
    // Succeeds without clearing the faults first, so each one is used up when it strikes.
    EXPECT_TRUE(ObjectExportWriteFile(file(), {L"new"}));
    EXPECT_EQ(m_temp.read("list.buy"), "new\n");
}

TEST_F(ExistingFile, TheNthOperationFailsNotAnEarlierOne) {
    // Each successful write takes one rename: the first write uses the first, the second write
    // meets the fault, and the third is free again.
    core::FileFaults::failNth(core::FileOp::Rename, 2, EIO);
    EXPECT_TRUE(ObjectExportWriteFile(file(), {L"first"}));
    EXPECT_FALSE(ObjectExportWriteFile(file(), {L"second"}));
    EXPECT_EQ(m_temp.read("list.buy"), "first\n");
    EXPECT_TRUE(ObjectExportWriteFile(file(), {L"third"}));
}

TEST_F(ExistingFile, AReadOnlyFolderFailsTheWriteAndKeepsTheOldFile) {
    // Permission bits do not hold back the superuser, so the write would succeed and the test
    // would fail for no reason.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into read-only folders";
    fs::permissions(m_temp.path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(ObjectExportWriteFile(file(), {L"new"}));
    // Given back before anything else is checked, because entries cannot be removed from a folder
    // without write permission.
    fs::permissions(m_temp.path(), fs::perms::owner_write, fs::perm_options::add);
    expectOldFileAlone();
}

// A read-only file in a writable folder is the desktop's read-only
// attribute: no one replaces it, the superuser included, and its mode stays.
TEST_F(ExistingFile, AReadOnlyFileIsNotReplaced) {
    // A rename asks only for write permission on the folder, so the file's own mode has to be
    // examined separately before it is replaced.
    fs::permissions(m_temp.path() / "list.buy", fs::perms(0444));
    EXPECT_FALSE(ObjectExportWriteFile(file(), {L"new"}));
    EXPECT_FALSE(core::copyFile(file(), file(), /*overwrite=*/true));
    expectOldFileAlone();
    EXPECT_EQ(fs::status(m_temp.path() / "list.buy").permissions(), fs::perms(0444));
}

TEST_F(ExistingFile, AWriteKeepsTheFilesPermissions) {
    // The replacement is a new file that takes over the name, so the old mode survives only if it
    // is carried across.
    fs::permissions(m_temp.path() / "list.buy", fs::perms(0640));
    EXPECT_TRUE(ObjectExportWriteFile(file(), {L"new"}));
    EXPECT_EQ(fs::status(m_temp.path() / "list.buy").permissions(), fs::perms(0640));
}

// Names up to the file system's longest: the temporary file beside them is
// shortened so that it fits too.
TEST(FileWrites, NamesOfEveryLengthCanBeWritten) {
    TempFolder temp;
    // The lengths include the four characters of .shp. At 255, the usual limit for one name,
    // nothing can be appended to form a temporary name. Each name is written twice, once to create
    // the file and once to replace it.
    for (std::size_t length : {200u, 236u, 246u, 250u, 255u}) {
        std::wstring name(length - 4, L'n');
        name += L".shp";
        ASSERT_TRUE(ObjectExportWriteFile(temp.folder() + Qvx_String(name), {L"x"})) << length;
        ASSERT_TRUE(ObjectExportWriteFile(temp.folder() + Qvx_String(name), {L"y"})) << length;
        Qvx_StringArray back;
        ASSERT_TRUE(ObjectExportReadFile(temp.folder() + Qvx_String(name), back));
        EXPECT_EQ(back, (Qvx_StringArray{L"y"}));
    }
    // Several bytes a character: the shortened name stays whole characters.
    std::wstring wide(84, L'\u00e9'); // 168 bytes
    // 168 bytes plus 83 plus 4 make 255 again, now with two-byte characters at the front, where a
    // cut by bytes could split one.
    wide += std::wstring(83, L'a') + L".txt";
    EXPECT_TRUE(ObjectExportWriteFile(temp.folder() + Qvx_String(wide), {L"x"}));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(temp.path()))
        ++entries;
    // Five names from the loop and the wide one.
    EXPECT_EQ(entries, 6) << "a temporary file was left behind";
}

// Pipes, devices and folders are neither read nor replaced; a pipe without
// a writer is refused at once instead of blocking.
TEST(FileWrites, OnlyRegularFilesAreReadOrReplaced) {
    ::alarm(60); // a read that blocks fails the run instead of hanging it
    TempFolder temp;
    const fs::path pipe = temp.path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directories(temp.path() / "folder.txt");
    Qvx_StringArray lines{L"untouched"};
    // Opening the pipe for reading would wait for a writer, /dev/zero never ends, and the folder
    // has no contents to read as text. All three exist, so the refusal is due to their kind.
    for (const Qvx_String& path : {temp.folder() + L"pipe.txt", Qvx_String(L"/dev/zero"), temp.folder() + L"folder.txt"}) {
        EXPECT_FALSE(ObjectExportReadFile(path, lines)) << path.str();
        EXPECT_FALSE(ObjectExportWriteFile(path, {L"x"})) << path.str();
        EXPECT_FALSE(core::copyFile(path, temp.folder() + L"copy.txt", /*overwrite=*/true)) << path.str();
    }
    EXPECT_EQ(lines, (Qvx_StringArray{L"untouched"}));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(temp.path() / "copy.txt"));
    ::alarm(0);
}

} // namespace
