/*
 * Wraps std::vector behind int indexes and success flags, and pairs it with a 64-bit identifier
 * whose zero value means null. The editing calls check their index and return false without
 * touching the array, while subscripting trusts the caller. Both types compare by value, so
 * records holding them can be compared member by member.
 */
#pragma once
// The host's array template and drawing-object identifier, as records of
// the core module carry them.

#include <cstdint>
#include <vector>

template <class T>
class AcArray {
public:
    AcArray() = default;
    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return m_items.empty(); }
    AcArray& append(const T& value) {
        m_items.push_back(value);
        return *this;
    }
    // An index equal to the length is accepted and appends: with three items, insertAt(3, v)
    // succeeds while removeAt(3) returns false.
    bool insertAt(int index, const T& value) {
        if (index < 0 || index > length())
            return false;
        m_items.insert(m_items.begin() + index, value);
        return true;
    }
    bool removeAt(int index) {
        if (index < 0 || index >= length())
            return false;
        m_items.erase(m_items.begin() + index);
        return true;
    }
    void removeAll() { m_items.clear(); }
    // Shrinking drops items from the end; growing adds value-initialised ones, such as zeros for
    // numbers. A negative length empties the array.
    void setLogicalLength(int n) { m_items.resize(n < 0 ? 0 : n); }
    // Linear search for the first equal item, so a duplicate further on is not reported; -1 means
    // absent.
    int find(const T& value) const {
        for (int i = 0; i < length(); ++i)
            if (m_items[i] == value)
                return i;
        return -1;
    }
    bool contains(const T& value) const { return find(value) >= 0; }
    // The storage's own reference types, so that AcArray<bool> (packed
    // bits) hands out values and proxies instead of references to temporaries.
    typename std::vector<T>::reference operator[](int i) { return m_items[i]; }
    typename std::vector<T>::const_reference operator[](int i) const { return m_items[i]; }
    // Checked, unlike operator[]: an index out of range throws std::out_of_range, and a negative
    // one does too because it converts to a huge unsigned value.
    typename std::vector<T>::reference at(int i) { return m_items.at(i); }
    typename std::vector<T>::const_reference at(int i) const { return m_items.at(i); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    friend bool operator==(const AcArray&, const AcArray&) = default;

private:
    std::vector<T> m_items;
};

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(std::int64_t value) : m_value(value) {}
    bool isNull() const { return m_value == 0; }
    std::int64_t asOldId() const { return m_value; }
    friend bool operator==(const AcDbObjectId&, const AcDbObjectId&) = default;
    static const AcDbObjectId kNull;

private:
    std::int64_t m_value = 0;
};

// Defined after the class because its type must be complete here; inline lets several sources
// include the header and share one object.
inline const AcDbObjectId AcDbObjectId::kNull{};
