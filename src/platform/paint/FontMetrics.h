#pragma once
// Vertical metrics and the average character width of a resolved font, in
// whole pixels. The average width is the desktop's dialog base unit: the
// width of the 52 Latin letters, halved and rounded as the desktop does.

namespace paint {

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0; // ascent + descent: the height of one line
    int averageCharWidth = 0;
};

} // namespace paint
