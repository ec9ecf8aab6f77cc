#pragma once
// The window system's process-wide state: top-level windows and their
// z-order, activation, keyboard focus, mouse capture, posted messages,
// timers, the clock and the input source, and the nested event loops that
// modal windows run. One instance per process, on the one UI thread.

#include "platform/ui/Clock.h"
#include "platform/ui/InputSource.h"
#include "platform/ui/TimerQueue.h"
#include "platform/ui/Window.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Clipboard;
class TooltipTracker;

class Application {
public:
    static Application& instance();

    Clock& clock() { return m_clock; }
    TimerQueue& timers() { return m_timers; }
    Clipboard& clipboard();
    TooltipTracker& tooltips();

    // Input. Without a source, a loop that needs input throws InputExhausted.
    void setInputSource(InputSource* source) { m_input = source; }
    InputSource* inputSource() const { return m_input; }
    // Applies one input event to the windows (hit testing, focus, capture,
    // key translation), as if it came from the source.
    void dispatchInput(const InputEvent& input);

    // Loops. processOne runs posted messages and due timers, or else waits
    // for one input event and dispatches it.
    void processOne();
    // Runs posted messages and due timers without waiting for input.
    void processPending();
    // Runs one piece of the user's work: an input event, a posted message or
    // task, a timer, a dialog's set-up. An allocation that fails inside it
    // ends that piece of work, not the session: the user is told in a
    // message box and the windows stay as they are. False after a failure.
    bool runGuarded(const std::function<void()>& work);
    // A nested loop that runs until `done` holds. Throws InputExhausted
    // when the input ends first, QuitRequested on quit.
    void runModalLoop(const std::function<bool()>& done);
    int modalDepth() const { return m_modalDepth; }

    // Posted messages and tasks run in order before further input.
    void post(WindowHandle target, const MessageEvent& message);
    void postTask(std::function<void()> task);

    // Timers on the platform clock.
    void setTimer(Window& window, int id, int intervalMs);
    bool killTimer(Window& window, int id);
    int setTimer(int intervalMs, TimerQueue::Callback callback);
    bool killTimer(int id);

    // Top-level windows, front to back (topmost windows first).
    std::vector<Window*> topLevelWindows() const;
    Window* activeWindow() const { return m_active.get(); }
    void activate(Window* window);
    Window* focusWindow() const { return m_focus.get(); }
    void setFocus(Window* window);
    Window* captureWindow() const { return m_capture.get(); }
    void setCapture(Window* window);
    void releaseCapture();
    Point cursorPos() const { return m_cursorPos; }
    Cursor cursor() const { return m_cursor; }
    Modifiers keyState() const { return m_keyState; }

    // The window under a screen point: hidden and disabled windows are
    // skipped, transparent ones let the point through.
    Window* windowFromPoint(Point screenPos, HitArea* area = nullptr) const;

    // Screen pixels per window pixel (ScreenScale.h); 1 until set. A new
    // scale repaints every window.
    double screenScale() const { return m_screenScale; }
    void setScreenScale(double scale);

    // The main window of the session, owner of dialogs without a parent.
    Window* mainWindow() const { return m_mainWindow.get(); }
    void setMainWindow(Window* window);

    // A window that takes all keyboard and mouse input while it is open
    // (a popup menu, a dropped list). The innermost one receives input.
    void pushPopup(Window* popup);
    void popPopup(Window* popup);
    Window* topPopup() const;

    // Called by windows.
    void windowCreated(Window& window);
    void windowShown(Window& window, bool visible);
    void windowDestroyed(Window& window);
    void deleteLater(Window* window);
    // Receives AppInput events; returns false when nothing was waiting for it.
    // `waitingFor` says what waits, for messages ("the drawing waits for a pick").
    using AppInputHandler = std::function<bool(const AppInput&)>;
    void setAppInputHandler(AppInputHandler handler, std::string waitingFor = {}) {
        m_appInput = std::move(handler);
        m_appInputWaiting = m_appInput ? std::move(waitingFor) : std::string();
    }
    bool hasAppInputHandler() const { return static_cast<bool>(m_appInput); }
    const std::string& appInputWaitingFor() const { return m_appInputWaiting; }
    // Hook for the interactive front end: top-level windows to repaint.
    std::function<void(Window&)> onTopLevelChanged;

private:
    Application() = default;
    void dispatchMouse(const MouseInput& input);
    void dispatchKey(const KeyInput& input);
    void dispatchText(const TextInput& input);
    void advanceTime(std::int64_t ms);
    void deliverKey(Window& target, const KeyEvent& key);
    bool preTranslate(Window& target, const KeyEvent& key);
    void handleNonClient(Window& top, HitArea area, const MouseInput& input);
    void mouseToWindow(Window& target, MouseEvent::Kind kind, const MouseInput& input);
    void raiseTopLevel(Window& window);
    void restoreActivation(Window& leaving);
    // The control that last had the focus in a top-level window, which gets
    // it back when the window is activated again.
    Window* lastFocusIn(const Window& top) const;
    void rememberFocus(Window& focus);
    bool runOnePending();
    bool fireOneTimer();
    void dispatchOne(const InputEvent& input);
    void flushDeleted();

    Clock m_clock;
    TimerQueue m_timers;
    std::unique_ptr<Clipboard> m_clipboard;
    std::unique_ptr<TooltipTracker> m_tooltips;
    InputSource* m_input = nullptr;
    AppInputHandler m_appInput;
    std::string m_appInputWaiting;
    std::vector<WindowHandle> m_topLevels; // front to back
    std::vector<WindowHandle> m_activationHistory;
    std::vector<std::pair<WindowHandle, WindowHandle>> m_lastFocus; // top-level window, its focus
    WindowHandle m_active;
    WindowHandle m_focus;
    WindowHandle m_capture;
    WindowHandle m_mainWindow;
    std::vector<WindowHandle> m_popups;
    struct Posted {
        WindowHandle target;
        MessageEvent message;
        std::function<void()> task;
    };
    std::deque<Posted> m_posted;
    std::vector<Window*> m_graveyard;
    Point m_cursorPos;
    Cursor m_cursor = Cursor::Arrow;
    Modifiers m_keyState;
    int m_modalDepth = 0;
    double m_screenScale = 1.0;
    // Non-client drag in progress (moving or sizing a top-level window).
    struct FrameDrag {
        WindowHandle window;
        HitArea area = HitArea::Nowhere;
        Point start;
        Rect startRect;
    } m_frameDrag;
};

inline Application& app() { return Application::instance(); }

} // namespace ui
