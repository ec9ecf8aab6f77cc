#pragma once
// The dialog templates, icons and bitmaps embedded into the library.

namespace ui {
class ResourceSet;
}

namespace module {

// Fills the set from the embedded files; false (with the reasons on
// standard error) when a file cannot be used.
bool loadModuleResources(ui::ResourceSet& set);

} // namespace module
