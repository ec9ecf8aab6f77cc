#pragma once
// The widths of texts and the line heights of fonts as a TextMeasure gives
// them, remembered per distinct font and text: fitting a column or a row to
// its texts measures each distinct text once, however many cells show it,
// and every later fitting finds it. Fonts are known by small numbers, so
// that a lookup hashes the text and nothing else.

#include "platform/grid/CellStyle.h"
#include "platform/grid/TextMeasure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace grid {

class TextWidthCache {
public:
    // Forgets every width when the measure changes.
    void setMeasure(const TextMeasure* measure);
    const TextMeasure& measure() const;

    int fontId(const Font& font);
    // Width in pixels of one line of UTF-8 text in the font.
    double width(int font, std::string_view text);
    double lineHeight(int font);
    // The distinct texts measured since the measure was set (tests count them).
    std::uint64_t measured() const { return m_measured; }

private:
    struct Key {
        int font;
        std::string_view text;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct FontHash {
        std::size_t operator()(const Font& f) const;
    };
    void clear();

    const TextMeasure* m_measure = nullptr;
    std::vector<Font> m_fonts;
    std::vector<double> m_lineHeights;
    std::unordered_map<Font, int, FontHash> m_fontIds;
    // Keys view texts kept in m_texts, whose nodes never move.
    std::unordered_map<Key, double, KeyHash> m_widths;
    std::vector<std::unique_ptr<std::string>> m_texts;
    std::uint64_t m_measured = 0;
};

} // namespace grid
