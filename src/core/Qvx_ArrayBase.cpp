/*
 * Keeps a vector of raw pointers to objects that the array owns, creating them through m_copy and
 * freeing them through m_destroy. Since the vector frees only the pointers, whatever drops an
 * entry must destroy its object first.
 */
#include "core/Qvx_ArrayBase.h"

#include "core/CommandLine.h"

#include <cstdio>
#include <cstdlib>

Qvx_ArrayBase::Qvx_ArrayBase(const Qvx_ArrayBase& other) : m_copy(other.m_copy), m_destroy(other.m_destroy) {
    reserveFor(other.m_items.size());
    for (void* object : other.m_items)
        m_items.push_back(m_copy(object));
}

Qvx_ArrayBase& Qvx_ArrayBase::operator=(const Qvx_ArrayBase& other) {
    if (this != &other) {
        // Copies first, so if copying an entry throws, this array still has its old entries.
        Qvx_ArrayBase copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Qvx_ArrayBase::Qvx_ArrayBase(Qvx_ArrayBase&& other) noexcept
    : m_items(std::move(other.m_items)), m_copy(other.m_copy), m_destroy(other.m_destroy) {
    other.m_items.clear();
}

Qvx_ArrayBase& Qvx_ArrayBase::operator=(Qvx_ArrayBase&& other) noexcept {
    if (this != &other) {
        removeAll();
        // The two functions are not taken over, so both arrays must hold the same element type.
        m_items.swap(other.m_items);
    }
    return *this;
}

Qvx_ArrayBase::~Qvx_ArrayBase() {
    removeAll();
}

void* Qvx_ArrayBase::item(int index) const {
    void* object = itemOrNull(index);
    if (!object) {
        // Indexing outside the array is a programming error; continuing would
        // read or write memory that belongs to nobody.
        std::fprintf(stderr, "Qvx_Array: index %d outside 0..%d\n", index, length() - 1);
        std::abort();
    }
    return object;
}

void* Qvx_ArrayBase::itemOrNull(int index) const {
    if (index < 0 || index >= length())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

void Qvx_ArrayBase::reserveFor(std::size_t count) {
    if (count <= m_items.capacity())
        return;
    std::size_t step = growthStep;
    // With 8 entries full, a ninth asks for max(9, 16) = 16. An empty array asked for 9 rounds up
    // to 16.
    std::size_t wanted = std::max(count, m_items.capacity() * 2);
    m_items.reserve((wanted + step - 1) / step * step);
}

void Qvx_ArrayBase::appendCopy(const void* object) {
    reserveFor(m_items.size() + 1);
    m_items.push_back(m_copy(object));
}

bool Qvx_ArrayBase::insertCopy(int index, const void* object) {
    if (index < 0 || index > length()) {
        core::commandLine().write(L"*Error* Invalid index passed to insert.\n");
        return false;
    }
    // Reserving before copying means that storing the new pointer cannot fail and lose the copy.
    // Growth moves pointers, not objects, so the value may be an entry of this same array.
    reserveFor(m_items.size() + 1);
    m_items.insert(m_items.begin() + index, m_copy(object));
    return true;
}

bool Qvx_ArrayBase::removeAt(int index) {
    if (index < 0 || index >= length()) {
        core::commandLine().write(L"*Error* Invalid index passed to remove.\n");
        return false;
    }
    m_destroy(m_items[static_cast<std::size_t>(index)]);
    m_items.erase(m_items.begin() + index);
    return true;
}

void Qvx_ArrayBase::truncate(int count) {
    // A negative count empties the array.
    while (length() > std::max(count, 0)) {
        m_destroy(m_items.back());
        m_items.pop_back();
    }
}

void Qvx_ArrayBase::removeAll() {
    truncate(0);
}
