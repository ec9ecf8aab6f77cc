/*
 * Builds a popup menu from parallel lists of levels and items, shows it, and translates command
 * ids back to positions. build() resets all state and walks the lists once; targetFor() picks the
 * menu for each entry and addEntry() fills it, both sharing the current level, target and id
 * counter.
 */
#include "spreadsheet/dynMenu.h"

#include <algorithm>

int dynMenu::show(unsigned flags, int x, int y, ui::Window* owner, const AcArray<int>& levels,
                  const std::vector<Item>& items) {
    build(levels, items);
    return m_root->track(flags, {x, y}, owner);
}

void dynMenu::build(const AcArray<int>& levels, const std::vector<Item>& items) {
    m_root = std::make_shared<ui::PopupMenu>();
    m_submenus.clear();
    m_levelStack.clear();
    m_target = m_root.get();
    m_level = 1;
    // The counter is raised before use, so the first command gets index 0.
    m_counter = -1;
    const int n = std::min(levels.length(), static_cast<int>(items.size()));
    for (int i = 0; i < n; ++i) {
        const int level = levels[i];
        // A submenu's entries must follow its submenu entry: deeper levels are skipped.
        if (level < 1 || level > m_level)
            continue;
        ui::PopupMenu* target = targetFor(level);
        if (!target)
            continue;
        // The next index is m_counter + 1: with 3 ids and the counter at 2, 3 < 4 skips the entry,
        // separators and submenus included.
        if (static_cast<int>(kCommandIds.size()) < m_counter + 2)
            continue; // every command id is taken
        addEntry(*target, items[static_cast<std::size_t>(i)]);
    }
}

// The menu an entry of `level` goes to: the root for level 1, the menu in
// use for the current level, else the newest submenu opened at that level.
ui::PopupMenu* dynMenu::targetFor(int level) {
    if (level == 1) {
        m_level = 1;
        m_target = m_root.get();
        return m_target;
    }
    if (level == m_level)
        return m_target;
    auto found = std::find(m_levelStack.rbegin(), m_levelStack.rend(), level);
    if (found == m_levelStack.rend())
        return nullptr;
    // Turns the reverse iterator into a forward index; the stack 2, 3, 2 searched for 2 gives 3 -
    // 1 = 2, the newest. m_submenus grows in step with the stack.
    auto index = static_cast<std::size_t>(std::distance(found, m_levelStack.rend()) - 1);
    if (index >= m_submenus.size())
        return nullptr;
    m_level = level;
    m_target = m_submenus[index].get();
    return m_target;
}

void dynMenu::addEntry(ui::PopupMenu& target, const Item& item) {
    switch (item.type) {
    case SkipId:
        // Uses up an id without showing anything, so later commands keep their positions: command,
        // separator, SkipId, command gives indexes 0 and 2.
        ++m_counter;
        return;
    case Submenu: {
        ++m_level;
        m_levelStack.push_back(m_level);
        auto submenu = std::make_shared<ui::PopupMenu>();
        m_submenus.push_back(submenu);
        target.appendSubmenu(submenu, item.text.str());
        m_target = submenu.get();
        return;
    }
    case Separator:
        target.appendSeparator();
        return;
    default: {
        ++m_counter;
        const int id = kCommandIds[static_cast<std::size_t>(m_counter)];
        unsigned flags = ui::mf::String;
        if (item.type == Greyed)
            flags |= ui::mf::Grayed;
        if (item.type == Ticked)
            flags |= ui::mf::Checked;
        target.appendItem(flags, id, item.text.str());
        if (item.type == RadioChosen)
            target.checkRadioItem(id, id, id);
        return;
    }
    }
}

// Gives -1 for an id outside the table.
int dynMenu::commandIndex(int id) {
    auto found = std::find(kCommandIds.begin(), kCommandIds.end(), id);
    return found == kCommandIds.end() ? -1 : static_cast<int>(found - kCommandIds.begin());
}
