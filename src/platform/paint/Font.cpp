/*
 * Builds Font values from a point size or the defaults.
 */
#include "platform/paint/Font.h"

#include <utility>

namespace paint {

Font Font::fromPoints(std::wstring face, int points, int weight) {
    Font font;
    font.face = std::move(face);
    // Adding 36 rounds to nearest: 10 points give 996 / 72 = 13.
    font.height = -((points * 96 + 36) / 72);
    font.weight = weight;
    return font;
}

Font Font::dialog(int weight) {
    Font font;
    font.weight = weight;
    return font;
}

} // namespace paint
