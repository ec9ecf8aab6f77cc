/*
 * Checks the store that keeps dialog rectangles and flags under names in a text file. A store is
 * built on a file path, reads what is there and writes its changes back; a second store on the
 * same path stands for the next session. A get call reports whether the entry exists and fills the
 * caller's variable only then. The last two tests cover the default path, which depends on
 * environment variables, and the shared instance behind the registry-style functions, which has to
 * be pointed at a file first and released again.
 */
#include "core/DlgSizeStore.h"

#include "TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(DlgSizeStore, SizesAndFlagsSurviveASessionChange) {
    TempFolder temp;
    fs::path file = temp.path() / "config" / "dialogs.txt";
    {
        // This store ends with the block, so what the next one returns can only come from the
        // file.
        core::DlgSizeStore store(file);
        EXPECT_TRUE(store.setRect(L"DLG_EDIT_MACRO", {10, 20, 410, 320}));
        // The tab in this name is also the file's separator, and the left edge is negative. Both
        // have to survive the round trip.
        EXPECT_TRUE(store.setRect(L"DLG_MACRO_EDITVARS_Base\tplate", {-5, 0, 100, 50}));
        EXPECT_TRUE(store.setFlag(L"DLG_SELECT_MACRO", L"LARGE_DLG", true));
        EXPECT_TRUE(store.setFlag(L"DLG_SELECT_MACRO", L"OTHER", false));
    }
    core::DlgSizeStore store(file);
    base::Rect rect;
    EXPECT_TRUE(store.getRect(L"DLG_EDIT_MACRO", rect));
    EXPECT_EQ(rect, (base::Rect{10, 20, 410, 320}));
    EXPECT_TRUE(store.getRect(L"DLG_MACRO_EDITVARS_Base\tplate", rect));
    EXPECT_EQ(rect, (base::Rect{-5, 0, 100, 50}));
    bool flag = false;
    EXPECT_TRUE(store.getFlag(L"DLG_SELECT_MACRO", L"LARGE_DLG", flag));
    EXPECT_TRUE(flag);
    // A stored false is an entry of its own: the call succeeds and sets the flag, still true from
    // above, to false.
    EXPECT_TRUE(store.getFlag(L"DLG_SELECT_MACRO", L"OTHER", flag));
    EXPECT_FALSE(flag);
}

TEST(DlgSizeStore, UnknownNamesLeaveTheCallersValues) {
    core::DlgSizeStore store;
    base::Rect rect{1, 2, 3, 4};
    bool flag = true;
    EXPECT_FALSE(store.getRect(L"DLG_FINDREPLACE", rect));
    EXPECT_FALSE(store.getFlag(L"DLG_SELECT_MACRO", L"LARGE_DLG", flag));
    EXPECT_EQ(rect, (base::Rect{1, 2, 3, 4}));
    EXPECT_TRUE(flag);
}

// Lines are judged one by one. B has a letter among its numbers and C a flag that is not a digit,
// so both are dropped, but the entry after the garbage line is read even without a final newline.
TEST(DlgSizeStore, ADamagedFileReadsWhatItCan) {
    TempFolder temp;
    temp.write("dialogs.txt", "QVX-DIALOGS 1\nsize\tA\t1\t2\t3\t4\nsize\tB\t1\tx\t3\t4\nflag\tC\tD\tyes\n"
                              "\xff\xfe\x01garbage\nflag\tE\tF\t1");
    core::DlgSizeStore store(temp.path() / "dialogs.txt");
    base::Rect rect;
    bool flag = false;
    EXPECT_TRUE(store.getRect(L"A", rect));
    EXPECT_FALSE(store.getRect(L"B", rect));
    EXPECT_FALSE(store.getFlag(L"C", L"D", flag));
    EXPECT_TRUE(store.getFlag(L"E", L"F", flag));
    // The length is given because the text starts with a zero byte and would otherwise end there.
    temp.write("binary.txt", std::string("\0\x01\x02\xff", 4));
    core::DlgSizeStore binary(temp.path() / "binary.txt");
    EXPECT_FALSE(binary.getRect(L"A", rect));
}

TEST(DlgSizeStore, TestsNeverWriteIntoTheRealHome) {
    const char* own = std::getenv("QVX_CONFIG_DIR");
    // Copied at once, since the pointer from getenv may not stay valid when the environment is
    // changed below.
    std::string saved = own ? own : "";
    ::unsetenv("QVX_CONFIG_DIR");
    ::setenv("QVX_TEST", "1", 1);
    EXPECT_TRUE(core::DlgSizeStore::defaultFile().empty());
    ::setenv("QVX_CONFIG_DIR", "/tmp/qvx-config", 1);
    // The configured folder takes precedence even while QVX_TEST is set.
    EXPECT_EQ(core::DlgSizeStore::defaultFile(), fs::path("/tmp/qvx-config/dialogs.txt"));
    if (own)
        ::setenv("QVX_CONFIG_DIR", saved.c_str(), 1);
    else
        ::unsetenv("QVX_CONFIG_DIR");
}

TEST(DlgSizeStore, RegistryFlagsGoThroughTheSharedStore) {
    TempFolder temp;
    core::DlgSizeStore::instance().setFile(temp.path() / "dialogs.txt");
    bool flag = false;
    EXPECT_FALSE(readDlgRegBool(L"DLG_SELECT_MACRO", L"LARGE_DLG", flag));
    EXPECT_TRUE(writeDlgRegBool(L"DLG_SELECT_MACRO", L"LARGE_DLG", true));
    EXPECT_TRUE(readDlgRegBool(L"DLG_SELECT_MACRO", L"LARGE_DLG", flag));
    EXPECT_TRUE(flag);
    // The file is read while the store is still alive, so a change is written at once and not
    // first on exit.
    EXPECT_NE(temp.read("dialogs.txt").find("LARGE_DLG\t1"), std::string::npos);
    // Detaches the shared instance from the file before the temporary folder goes, since the
    // instance outlives this test.
    core::DlgSizeStore::instance().setFile({});
}

} // namespace
