#pragma once
// A window of the headless window system: a node of the window tree with an
// id, a class name, styles, text, a rectangle, visibility, enabled state and
// a font. Windows receive typed events through dispatch(); subclasses answer
// them in named handlers. The object may outlive its window: destroy() ends
// the window (children first), after which its handle is stale.

#include "platform/ui/Events.h"
#include "platform/ui/FontDesc.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WindowHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace paint {
class Bitmap;
class Canvas;
}

namespace ui {

class WindowHook;

enum class HitArea { Client, Transparent, Caption, CloseBox, BorderLeft, BorderRight, BorderTop,
                     BorderBottom, BorderTopLeft, BorderTopRight, BorderBottomLeft,
                     BorderBottomRight, Nowhere };

enum class Cursor { Arrow, IBeam, SizeWE, SizeNS, SizeNWSE, SizeNESW, SizeAll, Hand, Wait };

// What a control wants of the dialog's keyboard handling.
namespace dlgc {
inline constexpr int WantArrows = 0x1;
inline constexpr int WantTab = 0x2;
inline constexpr int WantAllKeys = 0x4; // Enter and Escape go to the control
inline constexpr int WantEnter = 0x1000; // only Enter goes to the control
inline constexpr int HasSetSel = 0x8;
inline constexpr int DefPushButton = 0x10;
inline constexpr int UndefPushButton = 0x20;
inline constexpr int RadioButton = 0x40;
inline constexpr int WantChars = 0x80;
inline constexpr int Static = 0x100;
inline constexpr int Button = 0x2000;
} // namespace dlgc

struct CreateParams {
    std::wstring className;
    std::wstring text;
    Style style = 0;
    Style exStyle = 0;
    Rect rect;          // parent's client coordinates; screen coordinates for top-level windows
    int id = 0;
    Window* parent = nullptr; // child windows
    Window* owner = nullptr;  // top-level windows
};

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creates the window. A child window needs a parent; a window without
    // ws::Child is top-level. Returns false when the parent is gone.
    bool create(const CreateParams& params);
    // Ends the window and its children; the handle becomes stale. Children
    // created by the window system are deleted, others only lose their window.
    void destroy();
    bool isCreated() const { return !m_handle.isNull() && m_handle.isValid(); }
    WindowHandle handle() const { return m_handle; }

    // Children created by the window system (templates, factories) are
    // deleted with their window; objects owned by callers are not.
    void setDeleteWithWindow(bool on) { m_deleteWithWindow = on; }
    bool deleteWithWindow() const { return m_deleteWithWindow; }

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    const std::wstring& className() const { return m_className; }
    Style style() const { return m_style; }
    Style exStyle() const { return m_exStyle; }
    void setStyle(Style style);
    void modifyStyle(Style remove, Style add) { setStyle((m_style & ~remove) | add); }
    void setExStyle(Style exStyle);

    const std::wstring& text() const { return m_text; }
    void setText(const std::wstring& text);
    // The small icon of a top-level window's caption; not owned (icons of
    // the resources live as long as the process).
    const paint::Bitmap* icon() const { return m_icon; }
    void setIcon(const paint::Bitmap* icon);

    // Tree.
    Window* parent() const { return m_parent; }
    Window* owner() const { return m_owner; }
    bool isTopLevel() const { return m_parent == nullptr; }
    Window* topLevel();
    // Children in z-order, front to back (template order: the first created is in front).
    const std::vector<Window*>& children() const { return m_children; }
    Window* child(int id) const;        // direct child with that id
    Window* descendant(int id) const;   // any depth, depth first
    bool isAncestorOf(const Window* other) const;
    // Moves this window to the front or the back of its siblings.
    void bringToFront();
    void sendToBack();
    // Moves this window just in front of a sibling, taking its place in the
    // tab order (a control made at run time in place of a placeholder).
    void placeInFrontOf(const Window& sibling);

    // Geometry. windowRect() is in the parent's client coordinates (screen
    // for top-level windows); clientRect() starts at (0, 0).
    Rect windowRect() const { return m_rect; }
    Rect screenRect() const;
    Rect clientRect() const;
    Point clientOrigin() const; // client origin in window coordinates
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;
    Rect clientToScreen(const Rect& r) const;
    Rect screenToClient(const Rect& r) const;
    void setWindowRect(const Rect& rect);
    void move(int x, int y) { setWindowRect(Rect::fromSize(x, y, m_rect.width(), m_rect.height())); }
    void resize(int w, int h) { setWindowRect(Rect::fromSize(m_rect.left, m_rect.top, w, h)); }
    // Non-client insets: frame and caption of top-level windows, borders of controls.
    virtual Rect nonClientInsets() const;

    // State.
    bool isVisible() const { return m_visible; }
    bool isVisibleOnScreen() const; // this and every ancestor visible
    void show(bool visible = true);
    void hide() { show(false); }
    bool isEnabled() const { return m_enabled; }
    bool isEnabledOnScreen() const;
    void enable(bool enabled = true);
    const FontDesc& font() const { return m_font; }
    void setFont(const FontDesc& font);
    bool isTopmost() const { return (m_exStyle & wsx::Topmost) != 0; }
    void setTopmost(bool on);

    // Painting.
    void invalidate();
    bool needsPaint() const { return m_needsPaint; }
    void clearNeedsPaint() { m_needsPaint = false; }
    // Paints the window and its children into the canvas at the window's origin.
    void paintTree(paint::Canvas& canvas);

    // Focus.
    void setFocus();
    bool hasFocus() const;

    // Dispatch: the hook sees the event first, then the named handler runs.
    void dispatch(Event& event);
    void dispatchDefault(Event& event); // the named handler only, without the hook
    void setHook(WindowHook* hook) { m_hook = hook; }
    WindowHook* hook() const { return m_hook; }

    // Sends a numbered message synchronously and returns its answer.
    std::intptr_t sendMessage(int msg, std::intptr_t wparam = 0, std::intptr_t lparam = 0);
    // Sends a command to this window (as a child's notification does).
    void sendCommand(int id, int code, WindowHandle from = {});
    // Notifies the parent with this window's id and the given code.
    void notifyParent(int code);

    // Keyboard pre-translation on the way from the focus window to its
    // top-level window: true consumes the key.
    virtual bool preTranslateKey(const KeyEvent& key);
    virtual int dialogCode() const { return 0; }
    virtual HitArea hitTest(Point clientPos) const;
    virtual Cursor cursorAt(Point clientPos) const;
    // Whether a click on this window should take the keyboard focus.
    virtual bool takesFocusOnClick() const { return false; }
    // The part of the client area that reacts to the mouse (a combo box
    // reacts only in its closed part); scripted clicks aim at its centre.
    virtual Rect hitRect() const { return clientRect(); }
    // Where the focus goes when this top-level window is activated and no
    // control of it had the focus before.
    virtual Window* focusOnActivation() { return this; }
    // The smallest size the user may drag a resizable window to.
    virtual Size minimumTrackSize() const { return {40, 30}; }

protected:
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onMouse(const MouseEvent&) {}
    virtual void onKey(const KeyEvent&) {}
    virtual void onChar(const CharEvent&) {}
    virtual void onCommand(const CommandEvent&) {}
    virtual void onFocus(const FocusEvent&) {}
    virtual void onSize(const SizeEvent&) {}
    virtual void onTimer(const TimerEvent&) {}
    virtual std::intptr_t onMessage(const MessageEvent&) { return 0; }
    virtual void onClose() { destroy(); }
    virtual void onTextChanged() {}
    virtual void onStyleChanged() {}
    virtual void onEnabledChanged() {}
    // Fills the client background; return true when it was handled.
    virtual bool onEraseBackground(paint::Canvas& canvas);
    virtual void onPaint(paint::Canvas& canvas) {}
    // Non-client painting: frame and caption of top-level windows, edges of controls.
    virtual void onPaintNonClient(paint::Canvas& canvas);

    // Text set without notifying (controls that keep their own text model).
    void setTextSilently(const std::wstring& text) { m_text = text; }

private:
    friend class WindowTable;
    friend class Application;
    void destroyChildren();
    void detachFromTree();
    std::intptr_t deliverMessage(const MessageEvent& m);

    WindowHandle m_handle;
    std::wstring m_className;
    std::wstring m_text;
    Style m_style = 0;
    Style m_exStyle = 0;
    Rect m_rect;
    int m_id = 0;
    Window* m_parent = nullptr;
    Window* m_owner = nullptr;
    std::vector<Window*> m_children;
    FontDesc m_font;
    const paint::Bitmap* m_icon = nullptr;
    WindowHook* m_hook = nullptr;
    bool m_visible = false;
    bool m_enabled = true;
    bool m_needsPaint = true;
    bool m_deleteWithWindow = false;
    bool m_destroying = false;
};

// Takes a window's events before its own handlers, as a subclass procedure
// does: return true when the event was consumed. A hook that wants the
// default handling first calls window.dispatchDefault(event).
class WindowHook {
public:
    virtual ~WindowHook() = default;
    virtual bool hookEvent(Window& window, Event& event) = 0;
    virtual bool hookPreTranslateKey(Window& window, const KeyEvent& key) { return false; }
    virtual std::intptr_t hookMessage(Window& window, const MessageEvent& m, bool& handled) {
        return 0;
    }
};

} // namespace ui
