#pragma once
// Measures text for column fitting and the width unit. The window layer
// implements it with real fonts; FallbackTextMeasure is a deterministic
// stand-in for tests and for sheets without a window.

#include "platform/grid/CellStyle.h"

#include <string_view>

namespace grid {

// A cell shows its text inside margins of kCellMarginX pixels left and
// right and kCellMarginY above and below; its grid line takes one more
// pixel on the right and at the bottom.
inline constexpr int kCellMarginX = 2;
inline constexpr int kCellMarginY = 1;
inline constexpr int kCellLine = 1;

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width of one line of text in pixels.
    virtual double textWidth(const Font& font, std::wstring_view text) const = 0;
    // Height of one line of text in pixels.
    virtual double lineHeight(const Font& font) const = 0;
};

} // namespace grid
