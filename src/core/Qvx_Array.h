#pragma once
// The core module's owning array: every entry is a heap copy owned by the
// array; copying the array copies the entries. Inserting outside
// 0..length() or removing outside 0..length()-1 prints
// "*Error* Invalid index passed to insert." (or "remove.") on the command
// line and changes nothing.

#include "core/Qvx_ArrayBase.h"

template <typename T>
class Qvx_Array : public Qvx_ArrayBase {
public:
    Qvx_Array() : Qvx_ArrayBase(&copyOne, &destroyOne) {}

    int append(const T& value) {
        appendCopy(&value);
        return length() - 1;
    }
    bool insertAt(int index, const T& value) { return insertCopy(index, &value); }

    // Grows with default values or shrinks from the end.
    void resize(int count) {
        truncate(count);
        reserveFor(static_cast<std::size_t>(count > 0 ? count : 0));
        const T fresh{};
        while (length() < count)
            appendCopy(&fresh);
    }

    // The entry at index, or null outside the array.
    T* at(int index) { return static_cast<T*>(itemOrNull(index)); }
    const T* at(int index) const { return static_cast<const T*>(itemOrNull(index)); }

    T& operator[](int index) { return *static_cast<T*>(item(index)); }
    const T& operator[](int index) const { return *static_cast<const T*>(item(index)); }

    // Range-for over the entries, in order; adding or removing entries ends
    // an iteration.
    template <class V>
    class Iterator {
    public:
        explicit Iterator(void* const* at) : m_at(at) {}
        V& operator*() const { return *static_cast<V*>(*m_at); }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        void* const* m_at;
    };
    Iterator<T> begin() { return Iterator<T>(firstItem()); }
    Iterator<T> end() { return Iterator<T>(pastLastItem()); }
    Iterator<const T> begin() const { return Iterator<const T>(firstItem()); }
    Iterator<const T> end() const { return Iterator<const T>(pastLastItem()); }

    friend bool operator==(const Qvx_Array& a, const Qvx_Array& b) {
        if (a.length() != b.length())
            return false;
        for (int i = 0; i < a.length(); ++i) {
            if (!(a[i] == b[i]))
                return false;
        }
        return true;
    }

private:
    static void* copyOne(const void* object) { return new T(*static_cast<const T*>(object)); }
    static void destroyOne(void* object) { delete static_cast<T*>(object); }
};
