/*
 * Files resources under their numbers and finds them across several sets. ResourceSet::addFile
 * sorts a file into templates, icons or bitmaps by its name. The registry asks the current set
 * first and then the chained ones in the order they were added, and the first hit wins. It refers
 * to sets by pointer without owning them, so a set must leave the chain before it is destroyed.
 */
#include "platform/ui/ResourceSet.h"

#include <algorithm>
#include <charconv>

namespace ui {

namespace {

// "templates/242.dlg" gives 242 and "dlg".
bool numberAndExtension(const std::string& path, int& number, std::string& ext) {
    auto slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // The first dot counts, so "5.x.dlg" has the extension "x.dlg", which addFile does not know. A
    // name that starts with a dot has no number.
    auto dot = file.find('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    ext = file.substr(dot + 1);
    auto [p, ec] = std::from_chars(file.data(), file.data() + dot, number);
    // The digits must reach right up to the dot: "24a.dlg" stops at the a and fails, as does a
    // number too large for int.
    return ec == std::errc() && p == file.data() + dot;
}

template <class Map>
std::vector<int> keysOf(const Map& m) {
    std::vector<int> out;
    for (const auto& [k, v] : m)
        out.push_back(k);
    return out;
}

} // namespace

// Returns the problems found; an empty list means the file was stored. A file with a problem
// leaves the set unchanged, and a later file of the same kind and number replaces the earlier one.
std::vector<std::string> ResourceSet::addFile(const std::string& path, std::span<const unsigned char> data) {
    int number = 0;
    std::string ext;
    if (!numberAndExtension(path, number, ext))
        return {path + ": not named NUMBER.EXT"};
    if (ext == "dlg") {
        std::string error;
        auto t = parseDialogTemplate({reinterpret_cast<const char*>(data.data()), data.size()}, &error);
        if (!t)
            return {path + ":" + error};
        // The template carries its own id, which must agree with the file name, as lookups go by
        // the number from the name.
        if (t->id != number)
            return {path + ": template number differs from the file name"};
        t->source = path;
        m_templates[number] = std::move(*t);
    } else if (ext == "icon") {
        m_icons[number] = data;
    } else if (ext == "bmp" || ext == "bitmap") {
        m_bitmaps[number] = data;
    } else {
        return {path + ": unknown resource kind"};
    }
    return {};
}

const DialogTemplate* ResourceSet::dialogTemplate(int number) const {
    auto it = m_templates.find(number);
    return it == m_templates.end() ? nullptr : &it->second;
}

std::span<const unsigned char> ResourceSet::icon(int number) const {
    auto it = m_icons.find(number);
    return it == m_icons.end() ? std::span<const unsigned char>{} : it->second;
}

std::span<const unsigned char> ResourceSet::bitmap(int number) const {
    auto it = m_bitmaps.find(number);
    return it == m_bitmaps.end() ? std::span<const unsigned char>{} : it->second;
}

std::vector<int> ResourceSet::templateNumbers() const { return keysOf(m_templates); }
std::vector<int> ResourceSet::iconNumbers() const { return keysOf(m_icons); }
std::vector<int> ResourceSet::bitmapNumbers() const { return keysOf(m_bitmaps); }

ResourceRegistry& ResourceRegistry::instance() {
    static ResourceRegistry registry;
    return registry;
}

// A set already in the chain keeps its place, and null is ignored.
void ResourceRegistry::addToChain(ResourceSet* set) {
    if (set && !inChain(set))
        m_chain.push_back(set);
}

void ResourceRegistry::removeFromChain(ResourceSet* set) {
    std::erase(m_chain, set);
    // A removed set must not stay current either, or searches would still reach it.
    if (m_current == set)
        m_current = nullptr;
}

bool ResourceRegistry::inChain(const ResourceSet* set) const {
    return std::find(m_chain.begin(), m_chain.end(), set) != m_chain.end();
}

// Gives back the previous set so that a caller can restore it later. The new one may be null or
// outside the chain.
ResourceSet* ResourceRegistry::setCurrent(ResourceSet* set) {
    ResourceSet* previous = m_current;
    m_current = set;
    return previous;
}

std::vector<const ResourceSet*> ResourceRegistry::searchOrder() const {
    std::vector<const ResourceSet*> order;
    if (m_current)
        order.push_back(m_current);
    // The current set is left out here so that it is not searched twice: chain A, B, C with B
    // current gives B, A, C.
    for (const ResourceSet* s : m_chain)
        if (s != m_current)
            order.push_back(s);
    return order;
}

const DialogTemplate* ResourceRegistry::dialogTemplate(int number) const {
    for (const ResourceSet* s : searchOrder())
        if (const DialogTemplate* t = s->dialogTemplate(number))
            return t;
    return nullptr;
}

// Empty data counts as not found, so an empty entry in one set lets a later set supply the icon.
// Bitmaps follow the same rule.
std::span<const unsigned char> ResourceRegistry::icon(int number) const {
    for (const ResourceSet* s : searchOrder())
        if (auto d = s->icon(number); !d.empty())
            return d;
    return {};
}

std::span<const unsigned char> ResourceRegistry::bitmap(int number) const {
    for (const ResourceSet* s : searchOrder())
        if (auto d = s->bitmap(number); !d.empty())
            return d;
    return {};
}

} // namespace ui
