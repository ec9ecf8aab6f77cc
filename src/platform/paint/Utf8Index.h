#pragma once
// Converts between character positions of wide text and byte positions of
// its UTF-8 form, which is what Pango indexes by.

#include <cstddef>
#include <string_view>

namespace paint {

class Utf8Index {
public:
    explicit Utf8Index(std::string_view utf8) : m_utf8(utf8) {}

    // Number of characters that start before byte (clamped to the text).
    int charIndex(std::size_t byte) const;
    // Byte where character index starts (the text's size past its end).
    std::size_t byteIndex(int index) const;

private:
    std::string_view m_utf8;
};

} // namespace paint
