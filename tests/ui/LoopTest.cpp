// The event loop: timers on the virtual clock and posted messages.

#include "UiFixture.h"

using namespace ui;

namespace {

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
    std::vector<std::pair<int, std::int64_t>> expected{{2, start + 30}, {1, start + 50}, {2, start + 60}, {2, start + 90},
                                                        {1, start + 100}};
    EXPECT_EQ(window.fired, expected);
    EXPECT_EQ(callbackTimes, (std::vector<std::int64_t>{40, 80}));
    EXPECT_EQ(app().clock().now(), start + 100);
    // Killed timers stay quiet.
    app().killTimer(window, 2);
    app().killTimer(cb);
    window.fired.clear();
    input.push(TimeInput{50});
    runQueued();
    EXPECT_EQ(window.fired, (std::vector<std::pair<int, std::int64_t>>{{1, start + 150}}));
}

TEST_F(LoopTest, NoTimeMeansNoTimers) {
    app().setTimer(window, 1, 10);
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
    EXPECT_TRUE(app().timers().empty());
}

} // namespace
