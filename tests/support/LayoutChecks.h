#pragma once
// What a person sees of a dialog's layout, checked on real windows: every
// caption fits the room its painter gives it at the bundled font, every
// visible control lies inside its parent's client area, and no two visible
// controls overlap unless one holds the other (a group box, a tab control,
// a placeholder, a page), and every picture button shows its picture. Each
// problem is one line that names the window, the controls and their texts.

#include <string>
#include <vector>

namespace ui {
class Window;
}

// The captions of the static and button children of `parent` that do not
// fit; `name` begins each line.
void checkCaptions(const ui::Window& parent, const std::string& name, std::vector<std::string>& problems);

// The problems of a window as it is on screen: its visible descendants at
// every depth, their places and their captions.
std::vector<std::string> liveLayoutProblems(const ui::Window& window, const std::string& name);

// The lines one after another, each ending with a line break.
std::string joinedLines(const std::vector<std::string>& lines);
