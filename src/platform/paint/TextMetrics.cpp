/*
 * Measures text through FontSystem and converts between the wide-character positions callers use
 * and the UTF-8 byte positions Pango uses. Text is encoded to UTF-8, laid out or measured for a
 * font and a wrap width, and byte results go back through Utf8Index. A wrap width of -1 asks for
 * one unwrapped line. Line breaking first splits at line feeds and then lets Pango wrap each
 * paragraph.
 */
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

// The width is raised to at least 1, so that a zero or negative value is not taken for the -1 that
// means unwrapped.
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
    // Pango takes its own units, hence the scaling. It returns the byte where the character under
    // x starts, and in trailing how many characters to step on when x lies in its further half.
    pango_layout_xy_to_index(layout, x * PANGO_SCALE, 0, &byteIndex, &trailing);
    const int index = Utf8Index(utf8).charIndex(static_cast<std::size_t>(byteIndex)) + trailing;
    return std::clamp(index, 0, static_cast<int>(text.size()));
}

int xOfCharIndex(const Font& font, std::wstring_view text, int index) {
    index = std::clamp(index, 0, static_cast<int>(text.size()));
    if (index == 0)
        return 0;
    // The end position has no character of its own to ask Pango about, so the width of the whole
    // text stands for it.
    if (index == static_cast<int>(text.size()))
        return textExtent(font, text).width;
    const std::string utf8 = base::toUtf8(text);
    PangoLayout* layout = FontSystem::instance().layout(font, utf8, -1).layout;
    PangoRectangle pos;
    pango_layout_index_to_pos(layout, static_cast<int>(Utf8Index(utf8).byteIndex(index)), &pos);
    return PANGO_PIXELS(pos.x);
}

namespace {

// Appends the lines of one paragraph (no line feeds) starting at start.
void wrapParagraph(const Font& font, std::wstring_view paragraph, int start, int width,
                   std::vector<TextLine>& lines) {
    // An empty paragraph still yields one line of length 0, which keeps blank lines in the result.
    if (width <= 0 || paragraph.empty()) {
        lines.push_back({start, static_cast<int>(paragraph.size())});
        return;
    }
    const std::string utf8 = base::toUtf8(paragraph);
    PangoLayout* layout = FontSystem::instance().layout(font, utf8, width).layout;
    // Line starts only grow, so characters are counted once over the text.
    std::size_t byte = 0;
    int chars = 0;
    // Counts only the bytes since the previous call and adds them to the running total. Calls must
    // therefore come with growing byte positions.
    auto charsBefore = [&](int toByte) {
        const std::size_t to = std::min(static_cast<std::size_t>(toByte), utf8.size());
        chars += Utf8Index(std::string_view(utf8).substr(byte, to - byte)).charIndex(to - byte);
        byte = to;
        return chars;
    };
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        const int first = charsBefore(line->start_index);
        const int end = charsBefore(line->start_index + line->length);
        lines.push_back({start + first, end - first});
    }
}

} // namespace

std::vector<TextLine> wrapLines(const Font& font, std::wstring_view text, int width) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    // "ab\r\ncd" gives the lines {0, 2} and {4, 2}. A text ending in a line feed gets a last empty
    // line, because the loop only ends once no further feed is found.
    while (true) {
        const std::size_t feed = text.find(L'\n', start);
        std::size_t end = feed == std::wstring_view::npos ? text.size() : feed;
        if (feed != std::wstring_view::npos && end > start && text[end - 1] == L'\r')
            --end;
        wrapParagraph(font, text.substr(start, end - start), static_cast<int>(start), width, lines);
        if (feed == std::wstring_view::npos)
            return lines;
        start = feed + 1;
    }
}

const FontMetrics& fontMetrics(const Font& font) { return FontSystem::instance().metrics(font); }

std::string resolvedFamily(const Font& font) {
    return FontSystem::instance().resolveFamily(font.face);
}

} // namespace paint
