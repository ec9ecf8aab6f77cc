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

// The first controls cannot take the focus: a label, a hidden edit, a
// disabled edit and a button without a tab stop come before edit 104.
const char* kFirstUsable = R"(dialog 904
caption "First usable"
size 260 120
ltext 100 "Name" 10 10 60 14
edit 101 "" 80 10 100 20 hidden
edit 102 "" 80 10 100 20 disabled
pushbutton 103 "Pick" 190 10 60 22 notabstop
edit 104 "" 80 40 100 20
pushbutton 1 "OK" 110 80 60 22
pushbutton 2 "Cancel" 180 80 60 22
)";

class DialogTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kWithDefault);
        addTemplate(kWithoutDefault);
        addTemplate(kDisabledDefault);
        addTemplate(kFirstUsable);
    }
};

// A dialog whose initialise step fills edit `textId` and may put the
// focus somewhere itself.
class OpeningDialog : public RecordingDialog {
public:
    OpeningDialog(int templateId, int textId, int focusId = 0, bool focusFirst = true)
        : RecordingDialog(templateId), m_textId(textId), m_focusId(focusId), m_focusFirst(focusFirst) {}
    std::wstring textOnOk;

protected:
    bool onInitDialog() override {
        setItemText(m_textId, L"old text");
        if (m_focusId)
            gotoControl(item(m_focusId));
        return m_focusFirst;
    }
    void onOK() override {
        textOnOk = itemText(m_textId);
        RecordingDialog::onOK();
    }

private:
    int m_textId, m_focusId;
    bool m_focusFirst;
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

// --- Focus on opening ------------------------------------------------------------

struct OpeningCase {
    const char* name;
    int templateId;
    int textId;
    int focusId;     // set by the dialog itself; 0: none
    bool focusFirst; // what the initialise step returns
    int expectFocus;
    const wchar_t* textOnOk; // after typing "new" and Enter
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class OpeningFocusTest : public DialogTest, public ::testing::WithParamInterface<OpeningCase> {};

// The keys typed right after the dialog opens reach the control that has
// the focus; an edit's text is selected, so typing replaces it.
TEST_P(OpeningFocusTest, KeysTypedRightAfterOpeningReachTheFocusedControl) {
    const OpeningCase& c = GetParam();
    OpeningDialog d(c.templateId, c.textId, c.focusId, c.focusFirst);
    then([&](ScriptedInput& in) {
        Window* focus = app().focusWindow();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->id(), c.expectFocus);
        in.push(synth::text(L"new"));
        in.push(synth::key(vk::Return));
    });
    // Enter presses a focused push button, else the default one.
    EXPECT_EQ(d.doModal(), c.expectFocus == id::Cancel ? id::Cancel : id::Ok);
    EXPECT_EQ(d.textOnOk, c.textOnOk);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningFocusTest,
    ::testing::Values(OpeningCase{"FirstTabStop", 901, 100, 0, true, 100, L"new"},
                      OpeningCase{"HiddenDisabledAndNoTabStopSkipped", 904, 104, 0, true, 104, L"new"},
                      // The dialog's own choice stands when it says so.
                      OpeningCase{"SetByTheDialog", 901, 100, 2, false, 2, L""},
                      OpeningCase{"SetByTheDialogButFirstAskedFor", 901, 100, 2, true, 100, L"new"},
                      // Left alone without a focus, the window's activation gives it to
                      // the first tab stop, as activation does: the caret at the start.
                      OpeningCase{"LeftAloneWithoutAFocus", 901, 100, 0, false, 100, L"newold text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, TheFirstEditOnOpeningHasItsWholeTextSelected) {
    OpeningDialog d(901, 100);
    then([&](ScriptedInput& in) {
        auto* e = d.itemAs<Edit>(100);
        EXPECT_TRUE(e->hasFocus());
        EXPECT_EQ(e->selStart(), 0);
        EXPECT_EQ(e->selEnd(), 8);
        in.push(synth::key(vk::Escape));
    });
    d.doModal();
}

// Without a default push button in the template, OK becomes the default
// and shows its frame; a new default id moves the frame.
TEST_F(DialogTest, TheDefaultButtonIsMarkedOnOpeningAndMovesWithTheDefaultId) {
    RecordingDialog d(904);
    then([&](ScriptedInput& in) {
        EXPECT_TRUE(d.itemAs<Button>(1)->isDefault());
        EXPECT_TRUE(d.itemAs<Button>(1)->pushButtonState().isDefault) << "drawn with the default frame";
        EXPECT_FALSE(d.itemAs<Button>(2)->isDefault());
        d.setDefaultId(2);
        EXPECT_FALSE(d.itemAs<Button>(1)->isDefault());
        EXPECT_TRUE(d.itemAs<Button>(2)->pushButtonState().isDefault);
        in.push(synth::key(vk::Return));
    });
    EXPECT_EQ(d.doModal(), id::Cancel);
}

// A modeless window gets the focus on its first tab stop when it opens and,
// activated again, on the control that had it last.
TEST_F(DialogTest, AModelessWindowFocusesItsFirstTabStopAndGetsItsFocusBack) {
    RecordingDialog modal(902), modeless(904);
    then([&](ScriptedInput& in) {
        ASSERT_TRUE(modeless.createModeless(&modal));
        modeless.move(400, 0);
        EXPECT_EQ(app().focusWindow(), modeless.item(104));
        in.push(synth::text(L"typed"));
        in.push(synth::key(vk::Tab));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(modeless.itemText(104), L"typed");
        EXPECT_EQ(app().focusWindow(), modeless.item(1));
        in.push(synth::click(modal.clientToScreen(Point{150, 5})));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().focusWindow(), modal.item(100));
        in.push(synth::click(modeless.clientToScreen(Point{230, 50})));
    });
    then([&](ScriptedInput& in) {
        EXPECT_EQ(app().focusWindow(), modeless.item(1));
        modeless.destroy();
        in.push(synth::key(vk::Escape));
    });
    EXPECT_EQ(modal.doModal(), id::Cancel);
}

} // namespace
