#pragma once
// The core module's list of strings. Indices outside the list make the
// operations return false and change nothing.

#include "core/Qvx_String.h"

#include <initializer_list>
#include <vector>

class Qvx_StringArray {
public:
    Qvx_StringArray() = default;
    Qvx_StringArray(std::initializer_list<Qvx_String> items) : m_items(items) {}

    int length() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    void append(const Qvx_String& text) { m_items.push_back(text); }
    void append(const Qvx_StringArray& other);
    bool insertAt(int index, const Qvx_String& text); // 0 .. length
    bool removeAt(int index);                         // 0 .. length-1
    void removeAll() { m_items.clear(); }
    // Grows with empty strings or shrinks from the end.
    void setLogicalLength(int count);

    // First entry equal to text; index unchanged when there is none.
    bool find(const Qvx_String& text, int& index, bool matchCase = true) const;
    bool contains(const Qvx_String& text, bool matchCase = true) const;

    Qvx_String& operator[](int index) { return m_items[static_cast<std::size_t>(index)]; }
    const Qvx_String& operator[](int index) const { return m_items[static_cast<std::size_t>(index)]; }

    std::vector<Qvx_String>::iterator begin() { return m_items.begin(); }
    std::vector<Qvx_String>::iterator end() { return m_items.end(); }
    std::vector<Qvx_String>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Qvx_String>::const_iterator end() const { return m_items.end(); }

    friend bool operator==(const Qvx_StringArray&, const Qvx_StringArray&) = default;

private:
    std::vector<Qvx_String> m_items;
};
