#include "platform/paint/TextMetrics.h"

#include "platform/base/Text.h"
#include "platform/paint/FontSystem.h"
#include "platform/paint/Utf8Index.h"

#include <algorithm>
#include <pango/pango.h>

namespace paint {

base::Size textExtent(const Font& font, std::wstring_view text) {
    return FontSystem::instance().measure(font, base::toUtf8(text), -1);
}

base::Size textExtentWrapped(const Font& font, std::wstring_view text, int width) {
    return FontSystem::instance().measure(font, base::toUtf8(text), std::max(width, 1));
}

int widestText(const Font& font, std::span<const std::wstring> texts) {
    int widest = 0;
    for (const auto& text : texts)
        widest = std::max(widest, textExtent(font, text).width);
    return widest;
}

int charIndexAtX(const Font& font, std::wstring_view text, int x) {
    if (text.empty() || x <= 0)
        return 0;
    const std::string utf8 = base::toUtf8(text);
    PangoLayout* layout = FontSystem::instance().layout(font, utf8, -1).layout;
    int byteIndex = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout, x * PANGO_SCALE, 0, &byteIndex, &trailing);
    const int index = Utf8Index(utf8).charIndex(static_cast<std::size_t>(byteIndex)) + trailing;
    return std::clamp(index, 0, static_cast<int>(text.size()));
}

int xOfCharIndex(const Font& font, std::wstring_view text, int index) {
    index = std::clamp(index, 0, static_cast<int>(text.size()));
    if (index == 0)
        return 0;
    if (index == static_cast<int>(text.size()))
        return textExtent(font, text).width;
    const std::string utf8 = base::toUtf8(text);
    PangoLayout* layout = FontSystem::instance().layout(font, utf8, -1).layout;
    PangoRectangle pos;
    pango_layout_index_to_pos(layout, static_cast<int>(Utf8Index(utf8).byteIndex(index)), &pos);
    return PANGO_PIXELS(pos.x);
}

const FontMetrics& fontMetrics(const Font& font) { return FontSystem::instance().metrics(font); }

std::string resolvedFamily(const Font& font) {
    return FontSystem::instance().resolveFamily(font.face);
}

} // namespace paint
