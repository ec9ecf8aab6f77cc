/*
 * Edits and searches a list of strings held in a std::vector. Searches run from the front and
 * compare with Qvx_String::equal, so case is treated as it is for single strings.
 */
#include "core/Qvx_StringArray.h"

void Qvx_StringArray::append(const Qvx_StringArray& other) {
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

bool Qvx_StringArray::insertAt(int index, const Qvx_String& text) {
    if (index < 0 || index > length())
        return false;
    m_items.insert(m_items.begin() + index, text);
    return true;
}

bool Qvx_StringArray::removeAt(int index) {
    if (index < 0 || index >= length())
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

void Qvx_StringArray::setLogicalLength(int count) {
    // A negative count empties the list; cast directly, -1 would ask for a huge size.
    m_items.resize(static_cast<std::size_t>(std::max(count, 0)));
}

bool Qvx_StringArray::find(const Qvx_String& text, int& index, bool matchCase) const {
    for (int i = 0; i < length(); ++i) {
        if (m_items[static_cast<std::size_t>(i)].equal(text, matchCase)) {
            index = i;
            return true;
        }
    }
    return false;
}

bool Qvx_StringArray::contains(const Qvx_String& text, bool matchCase) const {
    // find() needs somewhere to put the position, which is dropped here.
    int index = 0;
    return find(text, index, matchCase);
}
