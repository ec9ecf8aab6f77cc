// The one-line text prompt.

#include "SpreadFixture.h"

#include "platform/ui/Application.h"
#include "spreadsheet/Qvx_DlgPromptString.h"

namespace {

// The prompt is modal too: steps are queued first and run inside doModal. The caller's object
// outlives the dialog window, so accepted and value can be read once doModal has returned.
class PromptTest : public SpreadTest {
protected:
    // Replaces the field's text by typing, then presses a button.
    void thenTypeAndPress(const std::wstring& text, int button) {
        input.then([text, button](ui::ScriptedInput& in) {
            auto* d = dynamic_cast<ui::Dialog*>(ui::app().activeWindow());
            ASSERT_NE(d, nullptr);
            d->gotoControl(d->item(8003));
            // Back deletes the selected old text first. This matters for an empty text, which
            // types nothing and would otherwise leave the old value in the field.
            in.push(ui::synth::key(ui::vk::Back));
            in.push(ui::synth::text(text));
            in.push(ui::synth::click(*d->item(button)));
        });
    }
};

TEST_F(PromptTest, ShowsTheCallersTextsWithTheValueSelected) {
    Qvx_DlgPromptString prompt;
    prompt.caption = L"Name";
    prompt.label = L"Name of the level:";
    prompt.value = L"Level 1";
    prompt.okCaption = L"Take";
    prompt.cancelCaption = L"Leave";
    input.then([](ui::ScriptedInput& in) {
        auto* d = dynamic_cast<Qvx_DlgPromptString*>(ui::app().activeWindow());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->text(), L"Name");
        EXPECT_EQ(d->itemText(8600), L"Name of the level:");
        EXPECT_EQ(d->itemText(ui::id::Ok), L"Take");
        EXPECT_EQ(d->itemText(ui::id::Cancel), L"Leave");
        // The field must have the focus from the start, as the typing below goes to it without a
        // click.
        EXPECT_EQ(ui::app().focusWindow(), d->item(8003));
        // Typing replaces the whole selected value.
        in.push(ui::synth::text(L"Roof"));
        // Return has to act as OK here; no button is clicked, yet doModal must give the OK id.
        in.push(ui::synth::key(ui::vk::Return));
    });
    EXPECT_EQ(prompt.doModal(), ui::id::Ok);
    EXPECT_TRUE(prompt.accepted);
    EXPECT_EQ(prompt.value, L"Roof");
}

TEST_F(PromptTest, AnEmptyShownFieldKeepsTheDialogOpenAndCancelKeepsTheValue) {
    Qvx_DlgPromptString prompt;
    prompt.value = L"x";
    // Empties the field and presses OK. The next step can find the prompt only if that press did
    // not close it.
    thenTypeAndPress(L"", ui::id::Ok);
    input.then([](ui::ScriptedInput& in) {
        auto* d = dynamic_cast<Qvx_DlgPromptString*>(ui::app().activeWindow());
        ASSERT_NE(d, nullptr); // still open
        in.push(ui::synth::text(L"typed"));
        in.push(ui::synth::click(*d->item(ui::id::Cancel)));
    });
    EXPECT_EQ(prompt.doModal(), ui::id::Cancel);
    EXPECT_FALSE(prompt.accepted);
    // The typed text reaches value only through OK, so after Cancel the "x" from before is still
    // there.
    EXPECT_EQ(prompt.value, L"x");
}

TEST_F(PromptTest, WithoutTheFieldOkIsAcceptedWhateverItHolds) {
    // The empty value would be refused in a visible field; with the field hidden both values pass,
    // and each comes back unchanged.
    for (const wchar_t* value : {L"", L"kept"}) {
        Qvx_DlgPromptString prompt;
        prompt.value = value;
        prompt.showEdit = false;
        input.then([](ui::ScriptedInput& in) {
            auto* d = dynamic_cast<Qvx_DlgPromptString*>(ui::app().activeWindow());
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->item(8003)->isVisible());
            in.push(ui::synth::click(*d->item(ui::id::Ok)));
        });
        EXPECT_EQ(prompt.doModal(), ui::id::Ok);
        EXPECT_TRUE(prompt.accepted);
        EXPECT_EQ(prompt.value, value);
    }
}

} // namespace
