/*
 * Walks an untyped table up to the entry whose name is null; a null table gives an empty list.
 */
#include "platform/base/Embedded.h"

namespace base {

namespace {
// The memory behind the void pointer must have exactly this layout.
struct Entry {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};
} // namespace

std::vector<EmbeddedFile> embeddedFiles(const void* table) {
    std::vector<EmbeddedFile> out;
    for (auto* e = static_cast<const Entry*>(table); e && e->name; ++e)
        out.push_back({e->name, {e->data, e->size}});
    return out;
}

} // namespace base
