/*
 * Finds out by dynamic_cast which list-like kind a window is, then reads its items or its selected
 * index through that kind's own interface. Both functions test the same four kinds and must stay
 * in step: `expect ID items` refuses a control that selectionOf does not know, even if itemsOf
 * could list it.
 */
#include "automation/ControlItems.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"

namespace automation {

// A control of another kind gives an empty list, just as an empty list box does; only selectionOf
// tells the two apart.
std::vector<std::wstring> itemsOf(ui::Window& w) {
    std::vector<std::wstring> out;
    if (auto* c = dynamic_cast<ui::ComboBox*>(&w))
        for (int i = 0; i < c->count(); ++i)
            out.push_back(c->itemText(i));
    else if (auto* l = dynamic_cast<ui::ListBox*>(&w))
        for (const auto& i : l->items())
            out.push_back(i.text);
    else if (auto* t = dynamic_cast<ui::TabControl*>(&w))
        for (int i = 0; i < t->count(); ++i)
            out.push_back(t->itemText(i));
    else if (auto* v = dynamic_cast<ui::ListView*>(&w))
        for (int i = 0; i < v->count(); ++i)
            out.push_back(v->item(i)->text);
    return out;
}

std::optional<int> selectionOf(ui::Window& w) {
    if (auto* c = dynamic_cast<ui::ComboBox*>(&w))
        return c->curSel();
    if (auto* l = dynamic_cast<ui::ListBox*>(&w))
        return l->curSel();
    if (auto* t = dynamic_cast<ui::TabControl*>(&w))
        return t->curSel();
    if (auto* v = dynamic_cast<ui::ListView*>(&w))
        return v->selected();
    return std::nullopt;
}

} // namespace automation
