// Dialog results and keyboard handling through real input.

#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"

using namespace ui;

namespace {

const char* kWithDefault = R"(dialog 901
caption "With default"
size 200 80
edit 100 "" 10 10 100 20
defpushbutton 1 "OK" 10 40 60 22
pushbutton 2 "Cancel" 80 40 60 22
)";

const char* kWithoutDefault = R"(dialog 902
caption "Without default"
size 200 80
edit 100 "" 10 10 100 20
pushbutton 5 "Other" 10 40 60 22
)";

const char* kDisabledDefault = R"(dialog 903
caption "Disabled"
size 200 80
edit 100 "" 10 10 100 20
defpushbutton 1 "OK" 10 40 60 22 disabled
pushbutton 2 "Cancel" 80 40 60 22 disabled
)";

class DialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kWithDefault);
        addTemplate(kWithoutDefault);
        addTemplate(kDisabledDefault);
    }
};

struct KeyCase {
    int templateId;
    int key;
    int expectedResult; // -2: still open when input ends
};

class EnterEscapeTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EnterEscapeTest, KeyEndsTheDialogAsTheDesktopDoes) {
    KeyCase c = GetParam();
    RecordingDialog d(c.templateId);
    key(c.key);
    int result = -2;
    try {
        result = d.doModal();
    } catch (const InputExhausted&) {
        result = -2;
    }
    EXPECT_EQ(result, c.expectedResult);
    EXPECT_FALSE(d.isCreated());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterEscapeTest,
                         ::testing::Values(KeyCase{901, vk::Return, id::Ok}, KeyCase{901, vk::Escape, id::Cancel},
                                           // Without a default button Enter still means OK, Escape Cancel.
                                           KeyCase{902, vk::Return, id::Ok}, KeyCase{902, vk::Escape, id::Cancel},
                                           // Disabled buttons swallow the keys.
                                           KeyCase{903, vk::Return, -2}, KeyCase{903, vk::Escape, -2}));

TEST_F(DialogTest, CloseBoxCancels) {
    RecordingDialog d(901);
    then([&](ScriptedInput& in) {
        Rect box = d.windowRect();
        // The close box sits at the right end of the caption.
        in.push(synth::click(Point{box.right - 10, box.top + 12}));
    });
    EXPECT_EQ(d.doModal(), id::Cancel);
    EXPECT_EQ(d.cancelCount, 1);
}

TEST_F(DialogTest, EnterOnAFocusedButtonPressesThatButton) {
    RecordingDialog d(901);
    then([&](ScriptedInput& in) {
        d.gotoControl(d.item(2));
        in.push(synth::key(vk::Return));
    });
    EXPECT_EQ(d.doModal(), id::Cancel);
}

TEST_F(DialogTest, NestedModalDialogsReturnToTheRightLoop) {
    RecordingDialog outer(901), inner(902);
    int innerResult = 0;
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().activeWindow(), &outer);
        app().postTask([&] { innerResult = inner.doModal(&outer); });
        in.push(TimeInput{0}); // back to the loop, which runs the posted task
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().activeWindow(), &inner);
        EXPECT_FALSE(outer.isEnabled()) << "the owner is disabled while the inner dialog runs";
        in.push(synth::click(*outer.item(2))); // ignored: the owner is disabled
        in.push(synth::key(vk::Escape));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(innerResult, id::Cancel);
        EXPECT_TRUE(outer.isEnabled());
        EXPECT_EQ(app().activeWindow(), &outer);
        in.push(synth::key(vk::Return));
    });
    EXPECT_EQ(outer.doModal(), id::Ok);
    EXPECT_EQ(outer.cancelCount, 0);
}

TEST_F(DialogTest, ModelessDialogKeepsWorkingBesideAModalOne) {
    // As in a session: both dialogs belong to the main window, which the
    // modal one disables.
    Window main;
    main.create({L"Main", L"Main", ws::Popup | ws::Caption | ws::Visible, 0, Rect::fromSize(0, 0, 600, 400)});
    app().setMainWindow(&main);
    RecordingDialog modeless(902), modal(901);
    ASSERT_TRUE(modeless.createModeless());
    modeless.move(700, 100);
    then([&](ScriptedInput& in) {
        in.push(synth::click(*modeless.item(5)));
        in.push(synth::click(*modal.item(1)));
    });
    EXPECT_EQ(modal.doModal(), id::Ok);
    EXPECT_NE(std::find(modeless.commands.begin(), modeless.commands.end(), std::make_pair(5, 0)),
              modeless.commands.end());
}

// A window activated again gives the focus back to the control that had
// it, as a find window closing returns the keys to its grid.
TEST_F(DialogTest, ActivationGivesTheFocusBackToTheLastFocusedControl) {
    RecordingDialog modal(901), modeless(902);
    then([&](ScriptedInput& in) {
        modal.gotoControl(modal.item(2));
        ASSERT_TRUE(modeless.createModeless(&modal));
        modeless.move(400, 0);
        in.push(synth::click(*modeless.item(100)));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().focusWindow(), modeless.item(100));
        in.push(synth::click(modal.clientToScreen(Point{150, 5})));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().activeWindow(), &modal);
        EXPECT_EQ(app().focusWindow(), modal.item(2)) << "a click on the dialog's face";
        in.push(synth::click(*modeless.item(5)));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().focusWindow(), modeless.item(5));
        modeless.destroy();
        EXPECT_EQ(app().focusWindow(), modal.item(2)) << "the owner activated as the window closes";
        in.push(synth::key(vk::Escape));
    });
    EXPECT_EQ(modal.doModal(), id::Cancel);
}

TEST_F(DialogTest, InputEndingWhileModalUnwindsAndDestroys) {
    RecordingDialog d(901);
    EXPECT_THROW(d.doModal(), InputExhausted);
    EXPECT_FALSE(d.isCreated());
    EXPECT_EQ(app().modalDepth(), 0);
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
    Dialog d(4242);
    EXPECT_EQ(d.doModal(), -1);
}

TEST_F(DialogTest, TabIntoAnEditSelectsItsText) {
    RecordingDialog d(901);
    then([&](ScriptedInput& in) {
        d.setItemText(100, L"abc");
        d.gotoControl(d.item(2));
        in.push(synth::key(vk::Tab));
    });
    then([&](ScriptedInput& in) {
        auto* e = d.itemAs<Edit>(100);
        EXPECT_TRUE(e->hasFocus());
        EXPECT_EQ(e->selStart(), 0);
        EXPECT_EQ(e->selEnd(), 3);
        in.push(synth::key(vk::Escape));
    });
    d.doModal();
}

} // namespace
