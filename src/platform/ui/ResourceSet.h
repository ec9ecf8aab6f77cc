#pragma once
// The resources a library provides: dialog templates, icons and bitmaps,
// each by number. Libraries register their set in the resource chain; a
// current set, which callers switch and restore, is searched first.

#include "platform/ui/DialogTemplate.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ui {

class ResourceSet {
public:
    explicit ResourceSet(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

    // Adds files named "<folder>/<number>.<ext>": templates (".dlg"), icons
    // (".icon") and bitmaps (".bmp" or ".bitmap"). Returns the file names
    // that could not be used, with the reason.
    std::vector<std::string> addFile(const std::string& path, std::span<const unsigned char> data);

    const DialogTemplate* dialogTemplate(int number) const;
    std::span<const unsigned char> icon(int number) const;
    std::span<const unsigned char> bitmap(int number) const;
    std::vector<int> templateNumbers() const;
    std::vector<int> iconNumbers() const;
    std::vector<int> bitmapNumbers() const;

private:
    std::string m_name;
    std::map<int, DialogTemplate> m_templates;
    std::map<int, std::span<const unsigned char>> m_icons;
    std::map<int, std::span<const unsigned char>> m_bitmaps;
};

class ResourceRegistry {
public:
    static ResourceRegistry& instance();

    void addToChain(ResourceSet* set);
    void removeFromChain(ResourceSet* set);
    bool inChain(const ResourceSet* set) const;

    ResourceSet* current() const { return m_current; }
    // Makes `set` the current source and returns the previous one.
    ResourceSet* setCurrent(ResourceSet* set);

    // Searches the current set first, then the chain in order.
    const DialogTemplate* dialogTemplate(int number) const;
    std::span<const unsigned char> icon(int number) const;
    std::span<const unsigned char> bitmap(int number) const;

private:
    std::vector<const ResourceSet*> searchOrder() const;
    std::vector<ResourceSet*> m_chain;
    ResourceSet* m_current = nullptr;
};

} // namespace ui
