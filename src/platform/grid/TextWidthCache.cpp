/*
 * Answers width queries by hashing a small font number together with the text, and calls the
 * measure only on a miss. A font must get its number from fontId before width or lineHeight is
 * asked about it, since both index the font vectors with it unchecked. Setting a measure drops
 * these numbers too, so callers have to ask for them anew.
 */
#include "platform/grid/TextWidthCache.h"

#include "platform/base/Text.h"
#include "platform/grid/FallbackTextMeasure.h"

#include <functional>

namespace grid {

namespace {

// Enough for every distinct text of a large table; beyond it the cache
// starts again rather than grow without end.
constexpr std::size_t kMaxTexts = 1 << 20;

} // namespace

std::size_t TextWidthCache::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string_view>()(k.text) * 31 + static_cast<std::size_t>(k.font);
}

std::size_t TextWidthCache::FontHash::operator()(const Font& f) const {
    return std::hash<std::wstring>()(f.face) ^ (std::size_t(f.height) << 1) ^ (std::size_t(f.weight) << 11) ^
           (std::size_t(f.italic) << 21) ^ (std::size_t(f.underline) << 22) ^ (std::size_t(f.charSet) << 23);
}

void TextWidthCache::setMeasure(const TextMeasure* measure) {
    m_measure = measure;
    clear();
    m_fonts.clear();
    m_fontIds.clear();
    m_lineHeights.clear();
    m_measured = 0;
}

const TextMeasure& TextWidthCache::measure() const {
    return m_measure ? *m_measure : FallbackTextMeasure::instance();
}

void TextWidthCache::clear() {
    // The widths go first, because their keys view the strings that m_texts owns.
    m_widths.clear();
    m_texts.clear();
}

int TextWidthCache::fontId(const Font& font) {
    auto [it, added] = m_fontIds.try_emplace(font, static_cast<int>(m_fonts.size()));
    if (added) {
        m_fonts.push_back(font);
        m_lineHeights.push_back(measure().lineHeight(font));
    }
    return it->second;
}

double TextWidthCache::width(int font, std::string_view text) {
    if (text.empty())
        return 0;
    if (auto it = m_widths.find(Key{font, text}); it != m_widths.end())
        return it->second;
    // Clearing comes before the new text is stored, so its own entry survives; font numbers stay
    // valid because clear() leaves the fonts alone.
    if (m_texts.size() >= kMaxTexts)
        clear();
    const double pixels = measure().textWidth(m_fonts[font], base::fromUtf8(text));
    ++m_measured;
    // The key must view this stored copy, since the caller's text may be gone before the map is.
    m_texts.push_back(std::make_unique<std::string>(text));
    m_widths.emplace(Key{font, *m_texts.back()}, pixels);
    return pixels;
}

double TextWidthCache::lineHeight(int font) { return m_lineHeights[font]; }

} // namespace grid
