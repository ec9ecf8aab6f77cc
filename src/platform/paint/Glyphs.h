#pragma once
// The small pictures the classic controls are made of: arrows, the check
// mark, the radio button, the close cross, menu marks, and the embossed
// look of disabled pictures.

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace paint {

class Bitmap;
class Canvas;

enum class ArrowDirection { Up, Down, Left, Right };

enum class GlyphLook {
    Normal,
    Disabled, // embossed: highlight one pixel down and right, shadow on top
};

// A filled triangle centred in box, sized as on the desktop's scroll bar
// buttons (7 by 4 pixels in a 16-pixel box).
void drawArrow(Canvas& canvas, const base::Rect& box, ArrowDirection direction, base::Color color,
               GlyphLook look = GlyphLook::Normal);

// The 7 by 7 tick of check boxes and menus, top-left corner at at.
void drawCheckMark(Canvas& canvas, base::Point at, base::Color color);

// The 12 by 12 radio button: sunken ring around interior, with its dot.
void drawRadioGlyph(Canvas& canvas, base::Point at, base::Color interior, bool checked,
                    base::Color dot);

// The 8 by 7 cross of the caption's close button.
void drawCloseCross(Canvas& canvas, base::Point at, base::Color color);

// The 5 by 5 dot of a menu's radio item.
void drawMenuBullet(Canvas& canvas, base::Point at, base::Color color);

// A picture as the desktop shows it disabled: every opaque pixel that is not
// white (and not transparent, when given) becomes part of an embossed grey
// shape.
void drawDisabledImage(Canvas& canvas, base::Point at, const Bitmap& image,
                       std::optional<base::Color> transparent = std::nullopt);

} // namespace paint
