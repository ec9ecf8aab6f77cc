// Loading and unloading the dialogs library in the host, and the resource
// context around launchers.

#include "module/ModuleEntry.h"
#include "module/ModuleState.h"
#include "platform/host/HostSession.h"
#include "smalldlg/MkGridDlgData.h"
#include "platform/host/SystemRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

bool StartDlgGrid(MkGridDlgData& data);

namespace {

class ModuleLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().clock().setMode(ui::Clock::Mode::Virtual);
        host::startSession(false);
    }
    void TearDown() override {
        if (dialogs.isLoaded())
            dialogs.unload();
        host::endSession();
        ui::app().setInputSource(nullptr);
    }
    AcEdCommandStack* commands() {
        return dynamic_cast<AcEdCommandStack*>(acrxSysRegistry()->at(kRegisteredCommandsName));
    }
    host::LoadedApplication dialogs;
};

TEST_F(ModuleLifecycleTest, InitialiseUnlocksAndRegistersUnloadRemovesTheCommandGroup) {
    std::string error;
    ASSERT_TRUE(dialogs.load(QVX_DIALOGS_LIBRARY, &error)) << error;
    EXPECT_FALSE(acrxDynamicLinker()->isApplicationLocked(dialogs.appId()));
    EXPECT_TRUE(acrxDynamicLinker()->isAppMDIAware(dialogs.appId()));
    EXPECT_EQ(dialogs.apiVersion(), kArxApiVersion);
    ASSERT_TRUE(commands()->hasGroup("QUORVEX_SS"));
    EXPECT_EQ(dialogs.unload(), AcRx::kRetOK);
    EXPECT_FALSE(commands()->hasGroup("QUORVEX_SS"));
}

TEST_F(ModuleLifecycleTest, UnloadWithoutACommandStackStillCompletes) {
    std::string error;
    ASSERT_TRUE(dialogs.load(QVX_DIALOGS_LIBRARY, &error)) << error;
    acrxSysRegistry()->remove(kRegisteredCommandsName);
    EXPECT_EQ(dialogs.unload(), AcRx::kRetOK);
    EXPECT_FALSE(dialogs.isLoaded());
}

// Unloading closes the open modeless windows, newest first, also when the
// host has no command stack to remove the group from.
TEST_F(ModuleLifecycleTest, UnloadClosesModelessWindowsNewestFirst) {
    for (bool withStack : {true, false}) {
        if (!withStack)
            acrxSysRegistry()->remove(kRegisteredCommandsName);
        std::vector<int> closed;
        module::registerModelessCloser([&closed] { closed.push_back(1); });
        int second = module::registerModelessCloser([&closed] { closed.push_back(2); });
        module::registerModelessCloser([&closed] { closed.push_back(3); });
        module::unregisterModelessCloser(second);
        EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
        EXPECT_EQ(closed, (std::vector<int>{3, 1})) << "with a command stack: " << withStack;
    }
}

// The check-box pictures come with the initialise message and go with the
// library; messages the module does not know change nothing and succeed.
TEST_F(ModuleLifecycleTest, BoxPicturesLiveFromInitialiseToDetach) {
    ASSERT_TRUE(DllMain(nullptr, kProcessAttach));
    EXPECT_EQ(module::tickedBoxBitmap(), nullptr);
    EXPECT_EQ(acrxEntryPoint(static_cast<AcRx::AppMsgCode>(3), nullptr), AcRx::kRetOK);
    EXPECT_EQ(module::tickedBoxBitmap(), nullptr);
    ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
    for (const paint::Bitmap* box : {module::tickedBoxBitmap(), module::emptyBoxBitmap()}) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size(), (base::Size{13, 13}));
    }
    EXPECT_NE(module::tickedBoxBitmap()->pixel(7, 5), module::emptyBoxBitmap()->pixel(7, 5)) << "the tick";
    EXPECT_TRUE(DllMain(nullptr, 2)) << "other reasons succeed";
    EXPECT_NE(module::tickedBoxBitmap(), nullptr);
    EXPECT_TRUE(DllMain(nullptr, kProcessDetach));
    EXPECT_EQ(module::tickedBoxBitmap(), nullptr);
    EXPECT_EQ(module::emptyBoxBitmap(), nullptr);
}

// The library's objects are linked into this test too: the launcher can
// be called directly, as the core module calls it.
TEST_F(ModuleLifecycleTest, LaunchersRestoreTheResourceContextOnEveryWayOut) {
    ASSERT_TRUE(DllMain(nullptr, kProcessAttach));
    ui::ResourceSet callers("caller");
    auto& registry = ui::ResourceRegistry::instance();
    registry.setCurrent(&callers);
    ui::ScriptedInput input;
    ui::app().setInputSource(&input);
    struct Case {
        std::vector<ui::InputEvent> keys;
        bool result;
        bool throws;
    } cases[] = {
        {ui::synth::key(ui::vk::Return), true, false},
        {ui::synth::key(ui::vk::Escape), false, false},
        {{}, false, true}, // the input ends while the dialog is open
    };
    for (const auto& c : cases) {
        input.clear();
        input.push(c.keys);
        MkGridDlgData data;
        data.count1 = 11;
        if (c.throws) {
            EXPECT_THROW(StartDlgGrid(data), ui::InputExhausted);
        } else {
            EXPECT_EQ(StartDlgGrid(data), c.result);
        }
        EXPECT_EQ(registry.current(), &callers);
        EXPECT_EQ(data.count1, 11);
        EXPECT_TRUE(ui::app().topLevelWindows().size() <= 1u) << "the dialog is gone";
    }
    registry.setCurrent(nullptr);
    EXPECT_TRUE(DllMain(nullptr, kProcessDetach));
}

} // namespace
