#pragma once
// The window side of the stored dialog sizes (DlgSizeStore.h). A resizable
// dialog reads its size on opening as its smallest size (getDlgSize),
// applies the rectangle stored under its name once its controls are
// anchored (ChangeDlgSize), and stores its rectangle when its window is
// destroyed (WriteDlgSize).

#include "core/Qvx_String.h"

namespace ui {
class Window;
}

// The dialog's current size: the whole window, frame included, when
// `wholeWindow` (the measure of the smallest tracking size), else its
// client area. False, leaving the values, without a window.
bool getDlgSize(const ui::Window* dialog, int& width, int& height, bool wholeWindow);

// Applies the rectangle stored under `name`: its size only when
// `sizeOnly` (the dialog keeps its place), else position and size. The
// size is raised to the dialog's smallest tracking size and lowered to the
// 1920 x 1080 virtual screen, and the window is kept on that screen; a
// dialog without a sizing frame keeps its own size and takes only the
// place. False when the dialog is not a window or nothing is stored under
// the name.
bool ChangeDlgSize(ui::Window* dialog, const Qvx_String& name, bool sizeOnly);

// Stores the dialog's window rectangle (screen coordinates) under `name`;
// false without a window or a name, or when the store could not be saved.
bool WriteDlgSize(const ui::Window* dialog, const Qvx_String& name);
