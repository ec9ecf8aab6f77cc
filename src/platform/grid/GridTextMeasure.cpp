/*
 * Copies a sheet font field by field into a painting font before each measurement, so the sheet's
 * text widths and line heights go through the same single conversion.
 */
#include "platform/grid/GridTextMeasure.h"

#include "platform/paint/TextMetrics.h"

namespace grid {

paint::Font toPaintFont(const Font& font) {
    paint::Font f;
    f.face = font.face;
    f.height = font.height;
    f.weight = font.weight;
    f.italic = font.italic;
    f.underline = font.underline;
    return f;
}

double GridTextMeasure::textWidth(const Font& font, std::wstring_view text) const {
    return paint::textExtent(toPaintFont(font), text).width;
}

double GridTextMeasure::lineHeight(const Font& font) const { return paint::fontMetrics(toPaintFont(font)).height; }

} // namespace grid
