#pragma once
// How Canvas::drawText places text in its rectangle. Text never gets an
// ellipsis and is clipped to the rectangle.

#include "platform/base/Geometry.h"

namespace paint {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class TextWrap { SingleLine, WordBreak };

// What an ampersand does: None shows it as written; Show makes "&x" an
// underlined x and "&&" one ampersand; Hide removes the prefixes without
// underlining (the desktop's hidden keyboard cues).
enum class Prefix { None, Show, Hide };

struct TextFormat {
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    TextWrap wrap = TextWrap::SingleLine;
    Prefix prefix = Prefix::None;
};

// The box that text of size takes inside rect when aligned as format says.
// (Word-broken lines are each aligned inside the box by the text drawing.)
base::Rect placeText(const base::Rect& rect, base::Size size, const TextFormat& format);

} // namespace paint
