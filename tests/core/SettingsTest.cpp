/*
 * Checks where the settings look for the library, the installation and the drive folders. A folder
 * set by the host wins over an environment variable, which wins over the bundled demo folder. Both
 * sources outlive a single test, so the fixture clears them around each one.
 */
#include "core/Qvx_Settings.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Forgets every folder setting and the library variables before and after a test.
class FreshSettings : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        ::unsetenv("QVX_LIBRARY");
        ::unsetenv("QVX_DIR");
        ::unsetenv("QVX_DRIVE_D");
        gSettings.reset();
    }
};

TEST_F(FreshSettings, TheBundledLibraryIsFoundAndEndsInASeparator) {
    Qvx_String lib = gSettings.libDir();
    EXPECT_TRUE(lib.endsWith(L"/"));
    EXPECT_TRUE(lib.endsWith(L"demo/library/"));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(lib.str())));
    EXPECT_TRUE(gSettings.qvxDir().endsWith(L"demo/install/")) << "the bundled installation folder";
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(gSettings.qvxDir().str()) / "icons"));
    EXPECT_EQ(gSettings.driveFolder(L'C'), lib + L"drives/c/");
}

TEST_F(FreshSettings, EnvironmentAndTheHostChooseOtherFolders) {
    ::setenv("QVX_LIBRARY", "/data/lib", 1);
    ::setenv("QVX_DIR", "/opt/addon/", 1);
    ::setenv("QVX_DRIVE_D", "/mnt/d", 1);
    // A missing separator is added at the end, and one already there is not doubled.
    EXPECT_EQ(gSettings.libDir().str(), L"/data/lib/");
    EXPECT_EQ(gSettings.qvxDir().str(), L"/opt/addon/");
    EXPECT_EQ(gSettings.driveFolder(L'd').str(), L"/mnt/d/");
    gSettings.setLibDir(L"C:\\Quorvex\\Library");
    gSettings.setQvxDir(L"/opt/q");
    gSettings.setDriveFolder(L'd', L"/elsewhere/");
    // A path written with backslashes gets a backslash at its end.
    EXPECT_EQ(gSettings.libDir().str(), L"C:\\Quorvex\\Library\\");
    EXPECT_EQ(gSettings.qvxDir().str(), L"/opt/q/");
    // The folder was set for 'd' and is found under 'D': the case of a drive letter does not
    // matter.
    EXPECT_EQ(gSettings.driveFolder(L'D').str(), L"/elsewhere/");
}

} // namespace
