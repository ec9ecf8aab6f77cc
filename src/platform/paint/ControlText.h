#pragma once
// Text of a control in its enabled or disabled look: disabled text is
// embossed (highlight one pixel down and right, shadow on top), as the
// classic desktop draws the captions of disabled buttons and statics.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"
#include "platform/paint/TextFormat.h"

#include <string_view>

namespace paint {

class Canvas;

enum class TextLook { Enabled, Disabled };

void drawControlText(Canvas& canvas, const base::Rect& rect, std::wstring_view text,
                     const Font& font, base::Color color, const TextFormat& format,
                     TextLook look);

// Size of text as drawControlText lays it out in a box width wide (the
// width matters only for word-broken text), prefixes removed as format says.
base::Size controlTextExtent(std::wstring_view text, const Font& font, const TextFormat& format,
                             int width);

} // namespace paint
