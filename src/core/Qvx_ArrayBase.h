#pragma once
// Storage of Qvx_Array: an ordered list of owned heap objects, handled
// through two functions that copy and destroy one object of the element
// type, so that the template on top of it stays a thin layer of casts.
// Capacity grows in whole steps of 8 entries and at least doubles, so that
// appending stays linear. A bad index prints the core module's invalid-index
// message on the command line and changes nothing.

#include <vector>

class Qvx_ArrayBase {
public:
    static constexpr int growthStep = 8;

    int length() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    int capacity() const { return static_cast<int>(m_items.capacity()); }
    bool removeAt(int index);
    void removeAll();

protected:
    using CopyFn = void* (*)(const void*);
    using DestroyFn = void (*)(void*);

    Qvx_ArrayBase(CopyFn copy, DestroyFn destroy) : m_copy(copy), m_destroy(destroy) {}
    Qvx_ArrayBase(const Qvx_ArrayBase& other);
    Qvx_ArrayBase& operator=(const Qvx_ArrayBase& other);
    Qvx_ArrayBase(Qvx_ArrayBase&& other) noexcept;
    Qvx_ArrayBase& operator=(Qvx_ArrayBase&& other) noexcept;
    ~Qvx_ArrayBase();

    void* item(int index) const;
    void* itemOrNull(int index) const;
    void* const* firstItem() const { return m_items.data(); }
    void* const* pastLastItem() const { return m_items.data() + m_items.size(); }
    void appendCopy(const void* object);
    bool insertCopy(int index, const void* object);
    // Shrinks, destroying the surplus entries; growth is the template's.
    void truncate(int count);
    void reserveFor(std::size_t count);

private:
    std::vector<void*> m_items;
    CopyFn m_copy;
    DestroyFn m_destroy;
};
