#pragma once
// Builds a popup menu, with submenus, from a flat list of entries and shows
// it. Each entry has a level (1 is the top menu) and an item (text and item
// type); the commands take the ten fixed ids in order, so a caller turns a
// chosen id back into the position of its command with commandIndex().

#include "core/Qvx_String.h"
#include "platform/host/AcArray.h"
#include "platform/ui/PopupMenu.h"

#include <array>
#include <memory>
#include <vector>

class dynMenu {
public:
    enum ItemType : int {
        Normal = 1,
        Ticked = 2,
        RadioChosen = 3,
        Greyed = 4,
        Separator = 5,
        Submenu = 6,
        SkipId = 7, // takes up a command id without showing anything
    };
    struct Item {
        Qvx_String text;
        int type = Normal;
    };

    static constexpr std::array<int, 10> kCommandIds{32811, 32812, 32816, 32817, 32818,
                                                     32800, 32801, 32802, 32803, 32804};

    // Builds a new menu from the two parallel lists (the previous one is
    // released) and shows it at the screen point for `owner`; returns what
    // the popup returns (the chosen id, 0 when dismissed).
    int show(unsigned flags, int x, int y, ui::Window* owner, const AcArray<int>& levels,
             const std::vector<Item>& items);
    // Builds the menu without showing it.
    void build(const AcArray<int>& levels, const std::vector<Item>& items);

    // Position of a command id in the id list, -1 for another id.
    static int commandIndex(int id);

    const ui::PopupMenu* rootMenu() const { return m_root.get(); }
    int submenuCount() const { return static_cast<int>(m_submenus.size()); }

private:
    ui::PopupMenu* targetFor(int level);
    void addEntry(ui::PopupMenu& target, const Item& item);

    std::shared_ptr<ui::PopupMenu> m_root;
    std::vector<std::shared_ptr<ui::PopupMenu>> m_submenus;
    std::vector<int> m_levelStack; // the level of each submenu, in creation order
    ui::PopupMenu* m_target = nullptr;
    int m_level = 1;
    int m_counter = -1;
};
