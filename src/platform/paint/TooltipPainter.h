#pragma once
// Painting of tooltips: a thin black border around the info colour, the
// text in one line or word-wrapped to a maximum width.

#include "platform/base/Geometry.h"
#include "platform/paint/Font.h"

#include <string>

namespace paint {

class Canvas;

struct TooltipState {
    std::wstring text;
    Font font;
    int maxWidth = 0; // text wider than this wraps; 0: one line
};

base::Size tooltipSize(const TooltipState& state);
void paintTooltip(Canvas& canvas, const base::Rect& rect, const TooltipState& state);

} // namespace paint
