#pragma once
// Text measurement for the sheet with the fonts the grid window paints with
// (the painting layer's bundled fonts, whose measurements it caches), and
// the conversion of a sheet font to a painting font.

#include "platform/grid/TextMeasure.h"
#include "platform/paint/Font.h"

namespace grid {

// A cell font as the painting layer draws it (height in pixels).
paint::Font toPaintFont(const Font& font);

class GridTextMeasure : public TextMeasure {
public:
    double textWidth(const Font& font, std::wstring_view text) const override;
    double lineHeight(const Font& font) const override;
};

} // namespace grid
