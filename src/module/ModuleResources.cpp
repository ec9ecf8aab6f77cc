/*
 * Loads the embedded files into a resource set, going on after a problem so that one run reports
 * them all; a single problem makes the result false.
 */
#include "module/ModuleResources.h"

#include "platform/base/Embedded.h"
#include "platform/ui/ResourceSet.h"

#include <cstdio>

QVX_DECLARE_EMBEDDED(dialogs_resources);

namespace module {

bool loadModuleResources(ui::ResourceSet& set) {
    bool ok = true;
    for (const base::EmbeddedFile& f : base::embeddedFiles(qvx_embedded_dialogs_resources())) {
        for (const std::string& problem : set.addFile(std::string(f.name), f.data)) {
            std::fprintf(stderr, "dialogs resources: %s\n", problem.c_str());
            ok = false;
        }
    }
    return ok;
}

} // namespace module
