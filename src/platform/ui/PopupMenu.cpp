/*
 * Shows popup menus and waits for a choice. PopupMenu::track makes a session, opens the first
 * level and stays in the modal loop until the session is done. Each level is a window that passes
 * its mouse and key events to the session, which highlights items, opens and closes levels and
 * records the chosen id. The session keeps the open levels as a stack, deepest last, and gives
 * that one the capture. The owner gets its command only after the loop has ended.
 */
#include "platform/ui/PopupMenu.h"

#include "platform/paint/Metrics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Metrics.h"

#include <algorithm>

namespace ui {

// The open menu levels of one tracking loop and its outcome.
class MenuSession {
public:
    explicit MenuSession(const FontDesc& font) : m_font(font) {}
    // Closes levels still open when the loop ends without a choice, since their windows hold a
    // reference to this session.
    ~MenuSession() { closeFrom(0); }

    const FontDesc& font() const { return m_font; }
    bool done() const { return m_done; }
    int chosen() const { return m_chosen; }

    void open(const PopupMenu& menu, Point at) {
        // The level is the number of menus already open, so the first menu is level 0. A caller
        // that replaces a submenu must therefore close the old one first.
        auto* w = new MenuWindow(menu, *this, static_cast<int>(m_levels.size()));
        // The object goes away together with its window, so the stack keeps a handle, and its
        // users check for null before they touch the window.
        w->setDeleteWithWindow(true);
        Size s = MenuWindow::measure(menu, m_font);
        // Moves the menu back onto the screen: one 200 wide asked for at x 1800 opens at 1720. The
        // inner max keeps the upper bound from dropping below 0 for a menu larger than the screen,
        // as std::clamp needs ordered bounds.
        int x = std::clamp(at.x, 0, std::max(0, metrics::screenWidth - s.width));
        int y = std::clamp(at.y, 0, std::max(0, metrics::screenHeight - s.height));
        // The menu painter draws the frame too: the window has no edges of its own.
        CreateParams p;
        p.className = L"#32768";
        p.style = ws::Popup;
        p.exStyle = wsx::NoActivate | wsx::Topmost;
        p.rect = Rect::fromSize(x, y, s.width, s.height);
        w->create(p);
        w->setFont(m_font);
        w->show(true);
        app().pushPopup(w);
        m_levels.push_back(w->handle());
        // With the capture, mouse events outside the menu arrive too, which routeMouse needs to
        // notice a press elsewhere.
        app().setCapture(w);
    }

    // Closes the deepest level first until `level` levels are left; the new top then takes the
    // capture, or it is released when none remains.
    void closeFrom(int level) {
        while (static_cast<int>(m_levels.size()) > level) {
            Window* w = m_levels.back().get();
            // The entry leaves the stack before its window is destroyed, so anything that runs
            // during destroy sees the shorter stack.
            m_levels.pop_back();
            if (w) {
                app().popPopup(w);
                w->destroy();
            }
        }
        if (!m_levels.empty())
            if (Window* top = m_levels.back().get())
                app().setCapture(top);
        if (m_levels.empty())
            app().releaseCapture();
    }

    // Closes every level, the one whose event is being handled included, so callers must not use
    // their menu window afterwards.
    void choose(int id) {
        m_chosen = id;
        m_done = true;
        closeFrom(0);
    }
    void cancel() { choose(0); }

    // Routes a mouse event to the level under the cursor; a press outside
    // every level dismisses the menu.
    void routeMouse(const MouseEvent& e, MenuWindow& from) {
        // The position is relative to the window that received the event, which need not be the
        // one under the cursor, so it goes through screen coordinates.
        Point screen = from.clientToScreen(e.pos);
        // Deepest level first, because a submenu overlaps the menu it came from.
        for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it) {
            auto* w = dynamic_cast<MenuWindow*>(it->get());
            if (!w || !w->screenRect().contains(screen))
                continue;
            handleOn(*w, e.kind, w->itemAt(w->screenToClient(screen)));
            return;
        }
        // Only a press dismisses. Releasing the button outside, as after the click that opened the
        // menu, changes nothing.
        if (e.kind == MouseEvent::Kind::Down || e.kind == MouseEvent::Kind::DoubleClick)
            cancel();
    }

    void handleOn(MenuWindow& w, MouseEvent::Kind kind, int index) {
        if (kind == MouseEvent::Kind::Move) {
            w.setHighlight(index);
            // Called for plain items as well, since openSubmenu also closes a submenu left open by
            // another item. Between items the open submenu stays.
            if (index >= 0)
                openSubmenu(w, index, false);
            return;
        }
        if (index < 0)
            return;
        const auto& item = w.menu().items()[index];
        // Commands are chosen on release and submenus open on press, so the user can press, drag
        // to an item and let go.
        if (kind == MouseEvent::Kind::Up && item.canChoose() && !item.submenu)
            choose(item.id);
        else if (kind == MouseEvent::Kind::Down && item.submenu && item.canChoose())
            openSubmenu(w, index, true);
    }

    void openSubmenu(MenuWindow& w, int index, bool highlightFirst) {
        const auto& item = w.menu().items()[index];
        int next = w.level() + 1;
        // A submenu that is already open for this item stays as it is, so moving the mouse along
        // the item does not rebuild it. Any other deeper level is closed, even if nothing opens in
        // its place.
        if (next < static_cast<int>(m_levels.size())) {
            auto* open = dynamic_cast<MenuWindow*>(m_levels[next].get());
            if (open && &open->menu() == item.submenu.get())
                return;
            closeFrom(next);
        }
        if (!item.submenu || !item.canChoose())
            return;
        Rect r = w.clientToScreen(w.itemRect(index));
        // The submenu's first item beside the item that opened it.
        open(*item.submenu, {w.screenRect().right - paint::metrics::kMenuFrame, r.top - paint::metrics::kMenuFrame});
        if (highlightFirst)
            if (auto* sub = dynamic_cast<MenuWindow*>(m_levels.back().get()))
                sub->setHighlight(firstChoosable(sub->menu(), -1, 1));
    }

    static int firstChoosable(const PopupMenu& m, int from, int step) {
        int n = m.count();
        for (int k = 1; k <= n; ++k) {
            // Steps from `from` with wrap-around; adding n corrects the negative remainder. With 4
            // items, from 0 and step -1, the first index tried is (-1 + 4) % 4 = 3. `from` itself
            // comes last, and an empty menu skips the loop and gives -1.
            int i = ((from + k * step) % n + n) % n;
            if (m.items()[i].canChoose())
                return i;
        }
        return -1;
    }

    void key(MenuWindow& w, int key) {
        const auto& items = w.menu().items();
        int h = w.highlighted();
        switch (key) {
        // Without a highlight, Up starts from 0 so that the last item is tried first; starting
        // from -1 would skip it. Down can start from -1, which leads to item 0.
        case vk::Up: w.setHighlight(firstChoosable(w.menu(), h < 0 ? 0 : h, -1)); break;
        case vk::Down: w.setHighlight(firstChoosable(w.menu(), h, 1)); break;
        case vk::Right:
            if (h >= 0 && items[h].submenu)
                openSubmenu(w, h, true);
            break;
        case vk::Left:
        case vk::Escape:
            // In a submenu both keys close this level and go back to its parent; on the first
            // level they dismiss the whole menu.
            if (w.level() > 0)
                closeFrom(w.level());
            else
                cancel();
            break;
        case vk::Return:
            if (h >= 0 && items[h].canChoose()) {
                if (items[h].submenu)
                    openSubmenu(w, h, true);
                else
                    choose(items[h].id);
            }
            break;
        default: break;
        }
    }

private:
    FontDesc m_font;
    std::vector<WindowHandle> m_levels;
    bool m_done = false;
    int m_chosen = 0;
};

void PopupMenu::appendItem(unsigned flags, int id, const std::wstring& text) {
    // The separator flag wins: the id and text passed with it are dropped.
    if (flags & mf::Separator) {
        appendSeparator();
        return;
    }
    m_items.push_back({text, id, flags, nullptr});
}

void PopupMenu::appendSeparator() { m_items.push_back({L"", 0, mf::Separator, nullptr}); }

void PopupMenu::appendSubmenu(std::shared_ptr<PopupMenu> submenu, const std::wstring& text, unsigned flags) {
    m_items.push_back({text, 0, flags | mf::Popup, std::move(submenu)});
}

bool PopupMenu::checkItem(int id, bool checked) {
    for (auto& i : m_items)
        if (!i.isSeparator() && !i.submenu && i.id == id) {
            i.flags = checked ? (i.flags | mf::Checked) : (i.flags & ~mf::Checked);
            return true;
        }
    return false;
}

bool PopupMenu::enableItem(int id, bool enabled) {
    for (auto& i : m_items)
        if (!i.isSeparator() && !i.submenu && i.id == id) {
            i.flags = enabled ? (i.flags & ~mf::Grayed) : (i.flags | mf::Grayed);
            return true;
        }
    return false;
}

// Items in the range lose their marks even if `id` is not among them, and the result is then
// false. For 10..12 with id 11, items 10 and 12 are cleared and 11 is ticked as radio.
bool PopupMenu::checkRadioItem(int first, int last, int id) {
    bool found = false;
    for (auto& i : m_items) {
        if (i.isSeparator() || i.submenu || i.id < first || i.id > last)
            continue;
        bool on = i.id == id;
        found |= on;
        i.flags = on ? (i.flags | mf::Checked | mf::Radio) : (i.flags & ~(mf::Checked | mf::Radio));
    }
    return found;
}

int PopupMenu::track(unsigned flags, Point screenPos, Window* owner) {
    if (m_items.empty())
        return 0;
    // The owner may be destroyed while the loop runs, so it is looked up again through its handle
    // before the command is sent.
    WindowHandle ownerHandle = owner ? owner->handle() : WindowHandle{};
    MenuSession session(owner ? owner->font() : FontDesc{});
    session.open(*this, screenPos);
    // The open windows refer to this menu and the highlight is an index into its items, so items
    // must not be removed while the loop runs.
    app().runModalLoop([&] { return session.done(); });
    int id = session.chosen();
    if (id && !(flags & tpm::ReturnCmd) && !(flags & tpm::NoNotify))
        if (Window* o = ownerHandle.get())
            o->sendCommand(id, 0);
    return id;
}

MenuWindow::MenuWindow(const PopupMenu& menu, MenuSession& session, int level)
    : m_menu(menu), m_session(session), m_level(level) {}

paint::MenuState MenuWindow::menuState(const PopupMenu& menu, const FontDesc& font, int highlighted) {
    paint::MenuState s;
    s.items.reserve(menu.items().size());
    for (const auto& i : menu.items()) {
        paint::MenuItem item;
        item.text = i.text;
        item.kind = i.isSeparator() ? paint::MenuItemKind::Separator
                    : i.submenu     ? paint::MenuItemKind::Submenu
                                    : paint::MenuItemKind::Command;
        item.checked = (i.flags & mf::Checked) != 0;
        item.radio = (i.flags & mf::Radio) != 0;
        item.grayed = i.isGrayed();
        s.items.push_back(std::move(item));
    }
    s.font = font;
    s.highlighted = highlighted;
    return s;
}

// Needs no window, so a menu can be measured before it is created, from the same description that
// is painted later.
Size MenuWindow::measure(const PopupMenu& menu, const FontDesc& font) { return paint::menuSize(menuState(menu, font)); }

Rect MenuWindow::itemRect(int index) const {
    const std::vector<Rect> rects = paint::menuItemRects(paintState());
    return index >= 0 && index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(index)] : Rect{};
}

int MenuWindow::itemAt(Point p) const { return paint::menuItemAt(paintState(), p); }

void MenuWindow::setHighlight(int index) {
    // Mouse moves within one item arrive often, so only a real change repaints.
    if (index != m_highlight) {
        m_highlight = index;
        invalidate();
    }
}

void MenuWindow::onMouse(const MouseEvent& e) { m_session.routeMouse(e, *this); }

void MenuWindow::onKey(const KeyEvent& e) {
    if (e.kind == KeyEvent::Kind::Down)
        m_session.key(*this, e.key);
}

void MenuWindow::onPaint(paint::Canvas& canvas) { paint::paintMenu(canvas, clientRect(), paintState()); }

} // namespace ui
