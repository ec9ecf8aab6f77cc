/*
 * Estimates text size from the font's height and weight alone, so a width follows the number of
 * wchar_t units and not which characters they are.
 */
#include "platform/grid/FallbackTextMeasure.h"

#include <cmath>

namespace grid {

double FallbackTextMeasure::textWidth(const Font& font, std::wstring_view text) const {
    double perChar = std::round(font.height * 0.5) + (font.weight >= 700 ? 1 : 0);
    return perChar * static_cast<double>(text.size());
}

double FallbackTextMeasure::lineHeight(const Font& font) const { return std::round(font.height * 1.25); }

const FallbackTextMeasure& FallbackTextMeasure::instance() {
    static const FallbackTextMeasure measure;
    return measure;
}

} // namespace grid
