#pragma once
// Creates windows by class name, as dialog templates name them. Libraries
// register further classes (the spreadsheet control registers its own).

#include "platform/ui/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

// A plain function: a library that registers a class unregisters it before
// it is unloaded, and nothing of its code is left in the table afterwards.
using WindowFactory = Window* (*)();

// Class names compare without regard to case. Returns false when the name is taken.
bool registerWindowClass(const std::wstring& className, WindowFactory factory);
void unregisterWindowClass(const std::wstring& className);
bool isWindowClassRegistered(const std::wstring& className);
// A new, not yet created window object of that class, or null.
Window* makeWindowOfClass(const std::wstring& className);
// Creates a window of a class as a child of `parent`; the window system
// owns it and deletes it with its window. Null when the class is unknown.
Window* createChildWindow(const CreateParams& params);

} // namespace ui
