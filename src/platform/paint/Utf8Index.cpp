/*
 * Maps positions by scanning the UTF-8 text from its start, so a call costs time linear in the
 * text. In "aéb", byte 3 is character 2 and back.
 */
#include "platform/paint/Utf8Index.h"

#include <algorithm>

namespace paint {

namespace {
// Continuation bytes have the top bits 10; other bytes begin a character.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }
} // namespace

int Utf8Index::charIndex(std::size_t byte) const {
    byte = std::min(byte, m_utf8.size());
    return static_cast<int>(std::count_if(m_utf8.begin(), m_utf8.begin() + static_cast<long>(byte),
                                          startsCharacter));
}

std::size_t Utf8Index::byteIndex(int index) const {
    int seen = 0;
    for (std::size_t i = 0; i < m_utf8.size(); ++i) {
        if (startsCharacter(m_utf8[i]) && seen++ == index)
            return i;
    }
    return m_utf8.size();
}

} // namespace paint
