#pragma once
// Drawing pieces of the classic grey 3D look that several controls share:
// edges, the window frame, glyphs of check boxes, radio buttons and arrows.

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"

#include <string>

namespace paint {
class Canvas;
}

namespace ui {
class Window;

namespace look {

void raisedEdge(paint::Canvas& c, const base::Rect& r, bool pressed = false);
void sunkenEdge(paint::Canvas& c, const base::Rect& r);
void staticEdge(paint::Canvas& c, const base::Rect& r);
void etchedFrame(paint::Canvas& c, const base::Rect& r);
void paintFrame(paint::Canvas& c, const Window& w, bool active);
// A 13 x 13 check box glyph; state 0, 1 or 2 (indeterminate).
void checkGlyph(paint::Canvas& c, base::Point at, int state, bool enabled, bool pressed);
void radioGlyph(paint::Canvas& c, base::Point at, bool checked, bool enabled, bool pressed);
// A push button face with a down-pointing arrow (combo boxes, scroll bars).
void arrowButton(paint::Canvas& c, const base::Rect& r, bool down, bool enabled, bool pressed = false);
void vScrollBar(paint::Canvas& c, const base::Rect& r, int first, int visible, int total);
// Text as a disabled control shows it: grey with a white shadow.
void disabledText(paint::Canvas& c, const base::Rect& r, const std::wstring& text, const paint::Font& font,
                  int halign, bool wrap, bool mnemonics);
void text(paint::Canvas& c, const base::Rect& r, const std::wstring& text, const paint::Font& font,
          int halign, bool wrap, bool mnemonics, bool enabled, bool vcenter = true);
void resourceImage(paint::Canvas& c, const base::Rect& r, int number, bool enabled, bool center = true);

} // namespace look
} // namespace ui
