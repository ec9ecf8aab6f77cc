#pragma once
// Writing a text into a cell of any grid window.

#include "platform/ui/WindowHandle.h"

#include <string_view>

// Types the text into the cell as a user would; a text the cell's type
// refuses (a word in a number cell) is stored as the cell's value instead,
// so that the text shows and nothing is lost; a text that begins with "="
// stays text. False for a stale handle or a cell outside the grid.
bool writeCellText(ui::WindowHandle grid, int column, int row, std::wstring_view text);
