// Loading and unloading the dialogs library in the host, and the resource
// context around launchers.

#include "module/ModuleEntry.h"
#include "module/ModuleState.h"
#include "platform/host/HostSession.h"
#include "core/MkLevelsDlgData.h"
#include "designer/DesignerLaunchers.h"
#include "smalldlg/MkGridDlgData.h"
#include "smalldlg/MkLookUpDlgData.h"
#include "platform/host/SystemRegistry.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceSet.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

bool StartDlgGrid(MkGridDlgData& data);
bool StartDlgLevels(MkLevelsDlgData& data);
bool StartDlgLookUp(MkLookUpDlgData& data);
bool startGridDialog(const Qvx_StringArray& columnHeaders, const Qvx_StringArray& rowHeaders,
                     Qvx_Array<Qvx_StringArray>& rows, bool addRemove, Qvx_String sizeKey, Qvx_String title);
void EvaluateSS();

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

// The library's objects are linked into this test too: the launchers can
// be called directly, as the core module calls them. Whether the dialog
// ends with OK, is cancelled or is left by an exception (the input ends
// while it is open), the caller's resources are current afterwards, the
// dialog is gone and a cancelled record is as it was.
struct LauncherCase {
    const char* name;
    std::function<bool()> launch; // true when the caller's record is as it was
    bool escapeCloses = true;     // else the dialog's OK button closes it
};

const std::vector<LauncherCase>& launcherCases() {
    static const std::vector<LauncherCase> cases = {
        {"StartDlgGrid", [] {
             MkGridDlgData d;
             d.count1 = 11;
             MkGridDlgData before = d;
             StartDlgGrid(d);
             return d == before;
         }},
        {"StartDlgLevels", [] {
             MkLevelsDlgData d;
             d.levels.append({L"Ground", L"wcs", 1, 2});
             MkLevelsDlgData before = d;
             StartDlgLevels(d);
             return d == before;
         }},
        {"StartDlgLookUp", [] {
             MkLookUpDlgData d;
             d.value1 = L"x";
             MkLookUpDlgData before = d;
             StartDlgLookUp(d);
             return d == before;
         }},
        {"startGridDialog", [] {
             Qvx_Array<Qvx_StringArray> rows;
             rows.append(Qvx_StringArray({L"a"}));
             rows.append(Qvx_StringArray({L"b", L"c"}));
             Qvx_Array<Qvx_StringArray> before = rows;
             startGridDialog(Qvx_StringArray({L"Name"}), {}, rows, true, L"", L"T");
             return rows == before;
         }},
        {"StartDlgDesigner", [] { StartDlgDesigner(L""); return true; }, false},
        {"EvaluateSS", [] { EvaluateSS(); return true; }},
    };
    return cases;
}

std::vector<ui::InputEvent> closing(const LauncherCase& launcher) {
    if (launcher.escapeCloses)
        return ui::synth::key(ui::vk::Escape);
    auto* dialog = dynamic_cast<ui::Dialog*>(ui::app().activeWindow());
    return dialog && dialog->item(ui::id::Ok) ? ui::synth::click(*dialog->item(ui::id::Ok))
                                              : std::vector<ui::InputEvent>{};
}

TEST_F(ModuleLifecycleTest, LaunchersRestoreTheResourceContextOnEveryWayOut) {
    ASSERT_TRUE(DllMain(nullptr, kProcessAttach));
    ui::ResourceSet callers("caller");
    auto& registry = ui::ResourceRegistry::instance();
    registry.setCurrent(&callers);
    ui::ScriptedInput input;
    ui::app().setInputSource(&input);
    for (const LauncherCase& launcher : launcherCases()) {
        SCOPED_TRACE(launcher.name);
        for (bool exhausted : {false, true}) {
            input.clear();
            if (!exhausted)
                input.then([&launcher](ui::ScriptedInput& in) { in.push(closing(launcher)); });
            bool unchanged = false;
            if (exhausted) {
                EXPECT_THROW(launcher.launch(), ui::InputExhausted);
            } else {
                unchanged = launcher.launch();
                EXPECT_TRUE(unchanged) << "a cancelled launcher leaves the caller's record as it was";
            }
            EXPECT_EQ(registry.current(), &callers);
            EXPECT_TRUE(ui::app().topLevelWindows().size() <= 1u) << "the dialog is gone";
        }
    }
    input.clear();
    input.push(ui::synth::key(ui::vk::Return));
    MkGridDlgData data;
    EXPECT_TRUE(StartDlgGrid(data));
    EXPECT_EQ(registry.current(), &callers);
    registry.setCurrent(nullptr);
    EXPECT_TRUE(DllMain(nullptr, kProcessDetach));
}

// A dialog may open another launcher's dialog while it runs (a lookup
// inside a recalculation, a sub-dialog from a page): each launcher gives
// back the context it found, so the outer dialog keeps the library's
// resources and the caller gets its own back at the end.
TEST_F(ModuleLifecycleTest, NestedLaunchersGiveBackTheContextTheyFound) {
    ASSERT_TRUE(DllMain(nullptr, kProcessAttach));
    ui::ResourceSet callers("caller");
    auto& registry = ui::ResourceRegistry::instance();
    registry.setCurrent(&callers);
    ui::ScriptedInput input;
    ui::app().setInputSource(&input);
    bool nested = false;
    input.then([&](ui::ScriptedInput& in) {
        EXPECT_EQ(registry.current(), &module::resources());
        in.then([](ui::ScriptedInput& inner) { inner.push(ui::synth::key(ui::vk::Return)); });
        MkLookUpDlgData lookup;
        lookup.exitCode = 5;
        nested = StartDlgLookUp(lookup);
        EXPECT_EQ(lookup.exitCode, 0);
        EXPECT_EQ(registry.current(), &module::resources()) << "the grid dialog still runs";
        in.push(ui::synth::key(ui::vk::Escape));
    });
    MkGridDlgData grid;
    EXPECT_FALSE(StartDlgGrid(grid));
    EXPECT_TRUE(nested);
    EXPECT_EQ(registry.current(), &callers);
    registry.setCurrent(nullptr);
    EXPECT_TRUE(DllMain(nullptr, kProcessDetach));
}

} // namespace
