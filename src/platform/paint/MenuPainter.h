#pragma once
// Painting and geometry of popup menus: the raised frame, command items with
// their tick or radio mark, shortcut text after a tab, submenu arrows,
// separators, greyed items and the highlighted item. The item rectangles
// that hit testing needs come from the same layout.

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"

#include <string>
#include <vector>

namespace paint {

class Canvas;

enum class MenuItemKind { Command, Submenu, Separator };

struct MenuItem {
    // "&" marks the mnemonic; a tab separates the shortcut shown at the right.
    std::wstring text;
    MenuItemKind kind = MenuItemKind::Command;
    bool checked = false;
    bool radio = false; // a checked radio item shows a dot instead of a tick
    bool grayed = false;
};

struct MenuState {
    std::vector<MenuItem> items;
    Font font;
    int highlighted = -1;
    bool showPrefixes = true; // mnemonic underlines shown
};

base::Size menuSize(const MenuState& state);
// Item rectangles relative to the menu's top-left corner.
std::vector<base::Rect> menuItemRects(const MenuState& state);
// The item under a point (relative to the menu's corner) that can be
// highlighted, or -1 (separators and the frame give -1).
int menuItemAt(const MenuState& state, base::Point point);

// Paints the menu with its top-left corner at rect's; rect should be
// menuSize large.
void paintMenu(Canvas& canvas, const base::Rect& rect, const MenuState& state);

} // namespace paint
