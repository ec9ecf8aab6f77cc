// The event loop: timers on the virtual clock and posted messages.

#include "UiFixture.h"

#include "platform/ui/MessageBox.h"

#include <new>

using namespace ui;

namespace {

// Runs the event loop on a clock that moves only when a test pushes a TimeInput, and checks what
// arrives, when and in what order. This window logs each timer with the clock's time at delivery,
// and each message by its wparam. The later part throws bad_alloc from different kinds of work and
// expects the loop to turn each into a message box.
class TimerWindow : public Window {
public:
    std::vector<std::pair<int, std::int64_t>> fired;
    std::vector<std::intptr_t> messages;

protected:
    void onTimer(const TimerEvent& e) override { fired.emplace_back(e.id, app().clock().now()); }
    std::intptr_t onMessage(const MessageEvent& m) override {
        messages.push_back(m.wparam);
        return 0;
    }
};

class LoopTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.create({L"T", L"", ws::Popup, 0, Rect::fromSize(0, 0, 10, 10)});
    }
    TimerWindow window;
};

TEST_F(LoopTest, TimersFireInVirtualTimeInOrderOfTheirDueTime) {
    std::int64_t start = app().clock().now();
    app().setTimer(window, 1, 50);
    app().setTimer(window, 2, 30);
    std::vector<std::int64_t> callbackTimes;
    int cb = app().setTimer(40, [&](int) { callbackTimes.push_back(app().clock().now() - start); });
    input.push(TimeInput{100});
    runQueued();
    // Up to 100, the period of 30 is due at 30, 60 and 90, and the period of 50 at 50 and 100. A
    // timer due exactly at the end of the step still fires.
    std::vector<std::pair<int, std::int64_t>> expected{{2, start + 30}, {1, start + 50}, {2, start + 60}, {2, start + 90},
                                                        {1, start + 100}};
    EXPECT_EQ(window.fired, expected);
    EXPECT_EQ(callbackTimes, (std::vector<std::int64_t>{40, 80}));
    EXPECT_EQ(app().clock().now(), start + 100);
    // Killed timers stay quiet.
    app().killTimer(window, 2);
    app().killTimer(cb);
    // Emptied so that the next comparison sees only new firings. Timer 1 last fired at 100, so 50
    // more brings it to 150.
    window.fired.clear();
    input.push(TimeInput{50});
    runQueued();
    EXPECT_EQ(window.fired, (std::vector<std::pair<int, std::int64_t>>{{1, start + 150}}));
}

TEST_F(LoopTest, NoTimeMeansNoTimers) {
    app().setTimer(window, 1, 10);
    // Handles what is pending without any TimeInput, so the clock stands still and the timer never
    // comes due.
    app().processPending();
    EXPECT_TRUE(window.fired.empty());
    app().killTimer(window, 1);
}

TEST_F(LoopTest, PostedMessagesArriveInOrderAndNotAfterTheWindowIsGone) {
    app().post(window.handle(), {msg::User, 1, 0});
    app().post(window.handle(), {msg::User, 2, 0});
    app().processPending();
    EXPECT_EQ(window.messages, (std::vector<std::intptr_t>{1, 2}));
    app().post(window.handle(), {msg::User, 3, 0});
    // Message 3 is already queued here; it must be dropped at delivery, since the handle's window
    // no longer exists.
    window.destroy();
    app().processPending();
    EXPECT_EQ(window.messages.size(), 2u);
}

TEST_F(LoopTest, TimerOfADestroyedWindowDies) {
    app().setTimer(window, 7, 10);
    window.destroy();
    input.push(TimeInput{50});
    runQueued();
    EXPECT_TRUE(window.fired.empty());
    // The timer must also leave the application's list, not merely stay silent.
    EXPECT_TRUE(app().timers().empty());
}

// Work that runs out of memory: a key, a posted task, a timer, a dialog's
// set-up. Each ends that piece of work with a message to the user; the
// session and its windows go on.
class Exhausting : public Window {
protected:
    void onChar(const CharEvent&) override { throw std::bad_alloc(); }
};

class ExhaustingDialog : public Dialog {
public:
    ExhaustingDialog() : Dialog(981) {}

protected:
    bool onInitDialog() override { throw std::bad_alloc(); }
};

TEST_F(LoopTest, AnAllocationThatFailsEndsThatWorkNotTheSession) {
    addTemplate("dialog 981\ncaption \"Big\"\nsize 200 100\npushbutton 1 \"OK\" 10 10 80 24\n");
    Exhausting field;
    field.create({L"E", L"", ws::Popup | ws::Visible, 0, Rect::fromSize(0, 0, 50, 20)});
    std::vector<std::wstring> told;
    // Runs as a queued step while the box is open, notes its text and clicks OK to let the
    // interrupted call return.
    auto answer = [&told](ScriptedInput& in) {
        auto* box = dynamic_cast<MessageBoxDialog*>(app().activeWindow());
        ASSERT_NE(box, nullptr);
        told.push_back(box->message());
        in.push(synth::click(*box->item(id::Ok)));
    };
    field.setFocus();
    type(L"x");
    // Queued before runQueued, because the box opens inside that call and waits there for its
    // answer.
    then(answer);
    runQueued();
    app().postTask([] { throw std::bad_alloc(); });
    then(answer);
    runQueued();
    const int timer = app().setTimer(10, [](int) { throw std::bad_alloc(); });
    // 15 units cover one firing, at 10, but not the second at 20, so a single answer is enough.
    input.push(TimeInput{15});
    then(answer);
    runQueued();
    app().killTimer(timer);
    ExhaustingDialog dialog;
    then(answer);
    // The exception does not reach the caller: doModal returns -1 and leaves no window behind.
    EXPECT_EQ(dialog.doModal(), -1);
    EXPECT_FALSE(dialog.isCreated());
    // One message each for the key, the task, the timer and the dialog.
    ASSERT_EQ(told.size(), 4u);
    for (const std::wstring& t : told)
        EXPECT_EQ(t, L"There is not enough memory to finish the operation.");
    EXPECT_TRUE(field.isCreated());
}

} // namespace
