#pragma once
// How Canvas::drawText places text in its rectangle. Text never gets an
// ellipsis and is clipped to the rectangle.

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

} // namespace paint
