/*
 * Tells which properties of a style are set, clears them one by one, lays one style over another
 * and hashes the whole. A property counts as set when its optional holds a value, so a colour of 0
 * or a lock of false still counts. The hash reads only some of the fields that == compares, so
 * unequal styles may share a hash and a lookup must still compare them.
 */
#include "platform/grid/CellStyle.h"

#include <functional>

namespace grid {

namespace {

// The seed is shifted into itself, so the order of the mixed values matters as well as the values.
void mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }

std::size_t hashType(const CellType& t) {
    std::size_t h = static_cast<std::size_t>(t.kind);
    mix(h, t.style);
    mix(h, static_cast<std::size_t>(t.maxLength));
    mix(h, static_cast<std::size_t>(t.decimals));
    mix(h, std::hash<double>()(t.minimum));
    mix(h, std::hash<double>()(t.maximum));
    for (const auto& item : t.items)
        mix(h, std::hash<std::wstring>()(item));
    mix(h, std::hash<std::wstring>()(t.caption));
    for (const auto& p : t.pictures)
        mix(h, static_cast<std::size_t>(p.id));
    return h;
}

} // namespace

bool CellStyle::has(StyleProperty p) const {
    switch (p) {
    case StyleProperty::Type:
        return type.has_value();
    case StyleProperty::Locked:
        return locked.has_value();
    case StyleProperty::Font:
        return font.has_value();
    case StyleProperty::BackColor:
        return backColor.has_value();
    case StyleProperty::ForeColor:
        return foreColor.has_value();
    case StyleProperty::Border:
        return border.has_value();
    }
    return false;
}

void CellStyle::reset(StyleProperty p) {
    switch (p) {
    case StyleProperty::Type:
        type.reset();
        break;
    case StyleProperty::Locked:
        locked.reset();
        break;
    case StyleProperty::Font:
        font.reset();
        break;
    case StyleProperty::BackColor:
        backColor.reset();
        break;
    case StyleProperty::ForeColor:
        foreColor.reset();
        break;
    case StyleProperty::Border:
        border.reset();
        break;
    }
}

// A property is replaced whole: a patch meant to change only the font's weight also brings its own
// face and height. A property the patch leaves unset stays as it is, so clearing one takes reset.
void CellStyle::merge(const CellStyle& patch) {
    if (patch.type)
        type = patch.type;
    if (patch.locked)
        locked = patch.locked;
    if (patch.font)
        font = patch.font;
    if (patch.backColor)
        backColor = patch.backColor;
    if (patch.foreColor)
        foreColor = patch.foreColor;
    if (patch.border)
        border = patch.border;
}

bool CellStyle::isEmpty() const { return !type && !locked && !font && !backColor && !foreColor && !border; }

std::size_t CellStyle::hash() const {
    std::size_t h = 0;
    mix(h, type ? hashType(*type) : 1);
    // Unset, false and true become 1, 2 and 3, which keeps an unset lock apart from a false one.
    mix(h, locked ? (*locked ? 3 : 2) : 1);
    mix(h, font ? std::hash<std::wstring>()(font->face) ^ static_cast<std::size_t>(font->height * 31 + font->weight)
                : 1);
    // With a 64-bit size_t the marker for unset lies above every 32-bit colour, so unset is not
    // taken for black, which is 0.
    mix(h, backColor ? *backColor : 0x1000000000ull);
    mix(h, foreColor ? *foreColor : 0x1000000000ull);
    mix(h, border ? static_cast<std::size_t>(border->edges * 97 + border->style) ^ border->color : 1);
    return h;
}

} // namespace grid
