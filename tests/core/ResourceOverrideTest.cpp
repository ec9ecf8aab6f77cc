// Switching the current resources to one library's and back.

#include "core/MkTempResourceOverride.h"
#include "platform/ui/ResourceSet.h"

#include <gtest/gtest.h>

namespace {

// The host's resources are current; the library's are remembered by the override.
class HostAndLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared by the whole process, so the previous set is kept and put back in
        // TearDown(), before host and module are destroyed.
        before = registry().setCurrent(&host);
        // This only tells the override which set is the library's. The host's stays current until
        // SetDefaultResource().
        library.SaveDefaultResource(&module);
    }
    void TearDown() override { registry().setCurrent(before); }
    static ui::ResourceRegistry& registry() { return ui::ResourceRegistry::instance(); }

    ui::ResourceSet host{"host"};
    ui::ResourceSet module{"module"};
    ui::ResourceSet* before = nullptr;
    MkTempResourceOverride library;
};

TEST_F(HostAndLibrary, NestedSwitchesComeBackInReverseOrder) {
    library.SetDefaultResource();
    EXPECT_EQ(registry().current(), &module);
    ui::ResourceSet other{"other"};
    // Each switch remembers the set current at that moment, so the first restore leads back to
    // other and the second to host.
    registry().setCurrent(&other); // a nested call of another library
    library.SetDefaultResource();
    EXPECT_EQ(library.depth(), 2);
    library.RestoreOriginalResource();
    EXPECT_EQ(registry().current(), &other);
    library.RestoreOriginalResource();
    EXPECT_EQ(registry().current(), &host);
    EXPECT_EQ(library.depth(), 0);
}

TEST_F(HostAndLibrary, ARestoreWithoutASwitchChangesNothing) {
    library.RestoreOriginalResource();
    EXPECT_EQ(registry().current(), &host);
    library.SetDefaultResource();
    library.RestoreOriginalResource();
    // One restore more than there were switches must leave the host's set current.
    library.RestoreOriginalResource();
    EXPECT_EQ(registry().current(), &host);
}

} // namespace
