#pragma once
// Popup menus: items with command ids, separators, submenus, ticked, radio
// and greyed items. Showing a menu runs a loop until an item is chosen or
// the menu is dismissed; the chosen id then reaches the owner as a command.

#include "platform/paint/MenuPainter.h"
#include "platform/ui/Window.h"

#include <memory>
#include <vector>

namespace ui {

namespace mf {
inline constexpr unsigned String = 0x0;
inline constexpr unsigned Grayed = 0x1;
inline constexpr unsigned Checked = 0x8;
inline constexpr unsigned Popup = 0x10;
inline constexpr unsigned Separator = 0x800;
inline constexpr unsigned Radio = 0x200;
} // namespace mf

namespace tpm {
inline constexpr unsigned ReturnCmd = 0x100;
inline constexpr unsigned NoNotify = 0x80;
} // namespace tpm

class PopupMenu {
public:
    struct Item {
        std::wstring text;
        int id = 0;
        unsigned flags = mf::String;
        std::shared_ptr<PopupMenu> submenu;
        bool isSeparator() const { return (flags & mf::Separator) != 0; }
        bool isGrayed() const { return (flags & mf::Grayed) != 0; }
        bool canChoose() const { return !isSeparator() && !isGrayed(); }
    };

    void appendItem(unsigned flags, int id, const std::wstring& text);
    void appendSeparator();
    void appendSubmenu(std::shared_ptr<PopupMenu> submenu, const std::wstring& text, unsigned flags = 0);
    bool checkItem(int id, bool checked);
    bool enableItem(int id, bool enabled);
    // Marks `id` as the chosen radio item among first..last.
    bool checkRadioItem(int first, int last, int id);
    const std::vector<Item>& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    void clear() { m_items.clear(); }

    // Shows the menu at a screen point for `owner` and waits for a choice.
    // Returns the chosen id (0 when dismissed). Unless ReturnCmd is given,
    // the id is also sent to the owner as a command.
    int track(unsigned flags, Point screenPos, Window* owner);

private:
    std::vector<Item> m_items;
};

// The window of an open menu level; exposed for scripted input and painting.
class MenuWindow : public Window {
public:
    MenuWindow(const PopupMenu& menu, class MenuSession& session, int level);
    const PopupMenu& menu() const { return m_menu; }
    int highlighted() const { return m_highlight; }
    int level() const { return m_level; }
    // What the menu painter draws over the whole window; the geometry below
    // comes from it.
    static paint::MenuState menuState(const PopupMenu& menu, const FontDesc& font, int highlighted = -1);
    paint::MenuState paintState() const { return menuState(m_menu, font(), m_highlight); }
    Rect itemRect(int index) const;
    int itemAt(Point clientPos) const;
    static Size measure(const PopupMenu& menu, const FontDesc& font);
    void setHighlight(int index);

protected:
    void onMouse(const MouseEvent& e) override;
    void onKey(const KeyEvent& e) override;
    void onPaint(paint::Canvas& canvas) override;

private:
    const PopupMenu& m_menu;
    MenuSession& m_session;
    int m_level;
    int m_highlight = -1;
};

} // namespace ui
