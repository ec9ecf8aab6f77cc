#pragma once
// Pictures of windows: a top-level window with its children, and the open
// popups (dropped lists, menus, tooltips) that lie over it.

#include "platform/paint/Canvas.h"
#include "platform/ui/Window.h"

#include <string>

namespace ui {

// The window at its own size; popups above it are painted where they overlap.
paint::Canvas renderWindow(Window& window);
bool writeSnapshot(Window& window, const std::string& path, std::string* error = nullptr);

} // namespace ui
