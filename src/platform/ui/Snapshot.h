#pragma once
// Pictures of windows: a top-level window with its children, and the open
// popups (dropped lists, menus, tooltips) that lie over it.

#include "platform/paint/Canvas.h"
#include "platform/ui/Window.h"

#include <optional>
#include <string>

namespace ui {

// The window at its own size, at the screen's scale unless another is
// given (a picture at scale 2 is twice as wide and high); popups above it
// are painted where they overlap.
paint::Canvas renderWindow(Window& window, std::optional<double> scale = std::nullopt);
bool writeSnapshot(Window& window, const std::string& path, std::string* error = nullptr,
                   std::optional<double> scale = std::nullopt);

} // namespace ui
