#pragma once
// The items of a list-like control (list box, combo box, tab control, list
// view) and its selection, as the `select` and `expect` steps read them.

#include <optional>
#include <string>
#include <vector>

namespace ui {
class Window;
}

namespace automation {

std::vector<std::wstring> itemsOf(ui::Window& control);
// The selected index (-1 for none); nullopt when the control has no items.
std::optional<int> selectionOf(ui::Window& control);

} // namespace automation
