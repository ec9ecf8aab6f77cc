#pragma once
// A fixed-pitch text measure: every character is half the font height wide
// (rounded, one pixel more when bold), a line is 1.25 font heights high.

#include "platform/grid/TextMeasure.h"

namespace grid {

class FallbackTextMeasure : public TextMeasure {
public:
    double textWidth(const Font& font, std::wstring_view text) const override;
    double lineHeight(const Font& font) const override;
    static const FallbackTextMeasure& instance();
};

} // namespace grid
