/*
 * Turns a text picture into a bitmap with a line-driven state machine. decodeIcon cuts the text
 * into lines and feeds them in order to a Parser, which moves from size to palette to pixel rows
 * to done, and stops at the first line that fails. The size line creates the bitmap, palette lines
 * fill a table indexed by key, and row lines look their pixels up in it.
 */
#include "platform/paint/IconDecoder.h"

#include "platform/paint/Argb.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace paint {

namespace {

// Stripping '\r' lets text with CRLF line ends parse like text with plain newlines.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The whole text must be digits with an optional minus; trailing characters or a value too big for
// int give nullopt.
std::optional<int> number(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> colour(std::string_view s) {
    if (s == "none")
        return 0u;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || end != s.data() + s.size() || (s.size() != 6 && s.size() != 8))
        return std::nullopt;
    if (s.size() == 6)
        return kOpaque | v;
    // For example FF000080 becomes 80FF0000: the last byte moves to the top and the rest shifts
    // down by 8 bits.
    return (v << 24) | (v >> 8); // RRGGBBAA to AARRGGBB
}

class Parser {
public:
    explicit Parser(std::string* error) : m_error(error) {}

    bool line(std::string_view text);
    Bitmap finish();

private:
    bool fail(const std::string& reason) {
        if (m_error)
            *m_error = "line " + std::to_string(m_line) + ": " + reason;
        return false;
    }
    bool size(std::string_view text);
    bool paletteEntry(std::string_view text);
    bool row(std::string_view text);

    enum class Stage { Size, Palette, Rows, Done };
    Stage m_stage = Stage::Size;
    std::string* m_error;
    int m_line = 0;
    int m_row = 0;
    // The optional tells an undefined key from one defined as "none", whose value is 0.
    std::array<std::optional<std::uint32_t>, 128> m_palette{};
    Bitmap m_bitmap;
};

bool Parser::line(std::string_view raw) {
    ++m_line;
    const std::string_view text = trimmed(raw);
    // Skipped lines still count in m_line, so errors give the real line number. As this applies at
    // each stage, '#' can never be defined as a key.
    if (text.empty() || text.front() == '#')
        return true;
    switch (m_stage) {
    case Stage::Size:
        return size(text);
    case Stage::Palette:
        if (text == "pixels") {
            m_stage = Stage::Rows;
            return true;
        }
        return paletteEntry(text);
    case Stage::Rows:
        return row(text);
    case Stage::Done:
        break;
    }
    return fail("text after the last pixel row");
}

bool Parser::size(std::string_view text) {
    const auto a = text.find(' ');
    const auto b = text.rfind(' ');
    // Equal positions mean one space or none at all, where both are npos. For "size 16 24" a is 4
    // and b is 7, which leaves " 16" and "24".
    if (text.substr(0, a) != "size" || a == b)
        return fail("expected \"size WIDTH HEIGHT\"");
    const auto w = number(trimmed(text.substr(a, b - a)));
    const auto h = number(text.substr(b + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxIconSide || *h > kMaxIconSide)
        return fail("size must be two numbers from 1 to " + std::to_string(kMaxIconSide));
    m_bitmap = Bitmap::color(*w, *h, {}, 0);
    m_stage = Stage::Palette;
    return true;
}

bool Parser::paletteEntry(std::string_view text) {
    const auto key = static_cast<unsigned char>(text.front());
    // The key range keeps the index below inside the 128 entries. The space required after the key
    // also keeps "pixels" distinct from an entry for 'p'.
    if (text.size() < 3 || text[1] != ' ' || key < 0x21 || key > 0x7E)
        return fail("expected a palette entry \"KEY COLOUR\" or \"pixels\"");
    const auto value = colour(trimmed(text.substr(2)));
    if (!value)
        return fail("colour must be RRGGBB, RRGGBBAA or none");
    if (m_palette[key])
        return fail(std::string("key '") + char(key) + "' defined twice");
    m_palette[key] = value;
    return true;
}

bool Parser::row(std::string_view text) {
    if (static_cast<int>(text.size()) != m_bitmap.width())
        return fail("row must have " + std::to_string(m_bitmap.width()) + " keys");
    std::uint32_t* out = m_bitmap.colorRow(m_row);
    for (std::size_t x = 0; x < text.size(); ++x) {
        const auto key = static_cast<unsigned char>(text[x]);
        // The range test must come first, since a byte of 128 or more would index past the
        // palette.
        if (key >= m_palette.size() || !m_palette[key])
            return fail(std::string("key '") + text[x] + "' is not in the palette");
        out[x] = *m_palette[key];
    }
    // Moving to Done after the last row keeps m_row below the height whenever row() runs.
    if (++m_row == m_bitmap.height())
        m_stage = Stage::Done;
    return true;
}

// Moves the bitmap out, so it is to be called once, after the last line.
Bitmap Parser::finish() {
    if (m_stage != Stage::Done) {
        fail(m_stage == Stage::Rows ? "fewer pixel rows than the height" : "no pixel rows");
        return {};
    }
    return std::move(m_bitmap);
}

} // namespace

Bitmap decodeIcon(std::string_view text, std::string* error) {
    Parser parser(error);
    std::size_t start = 0;
    // The <= gives empty text one empty line, and text ending in a newline a last empty one; both
    // are skipped by line(). Without a further newline, end becomes text.size() and the loop stops
    // after that piece.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!parser.line(text.substr(start, end - start)))
            return {};
        start = end + 1;
    }
    return parser.finish();
}

} // namespace paint
