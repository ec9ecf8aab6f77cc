#pragma once
// What the dialogs library keeps from load to unload: its resources, the
// resource override that launchers switch, the two check-box pictures and
// the closers of its modeless windows.

#include "platform/paint/Bitmap.h"

#include <functional>
#include <string>

namespace ui {
class ResourceSet;
}
class MkTempResourceOverride;

namespace module {

ui::ResourceSet& resources();
MkTempResourceOverride& resourceOverride();

// The ticked-box (8134) and empty-box (8136) pictures of check-box cells;
// null before the application is initialised and after the library is gone.
const paint::Bitmap* tickedBoxBitmap();
const paint::Bitmap* emptyBoxBitmap();
void loadBoxBitmaps();
void releaseBoxBitmaps();

// Modeless windows register how to close them; unloading closes them all,
// newest first. Returns a token for unregistering.
int registerModelessCloser(std::function<void()> closer);
void unregisterModelessCloser(int token);
void closeAllModeless();

inline constexpr int kTickedBoxBitmap = 8134;
inline constexpr int kEmptyBoxBitmap = 8136;

} // namespace module
