#pragma once
// Switches the window system's current resource source to one library's
// resources and back. Switches nest: each SetDefaultResource is undone by
// one RestoreOriginalResource, which brings back what was current before it.

#include <vector>

namespace ui {
class ResourceSet;
}

class MkTempResourceOverride {
public:
    // Remembers the resources that SetDefaultResource makes current.
    void SaveDefaultResource(ui::ResourceSet* instance) { m_instance = instance; }
    void SetDefaultResource();
    void RestoreOriginalResource();
    int depth() const { return static_cast<int>(m_previous.size()); }

private:
    ui::ResourceSet* m_instance = nullptr;
    std::vector<ui::ResourceSet*> m_previous;
};
