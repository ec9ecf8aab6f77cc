/*
 * Moves three process-wide settings onto the copy and restores them in the destructor body, which
 * runs before the members, and so the temporary folder, are destroyed.
 */
#include "LibraryCopy.h"

#include "core/DlgSizeStore.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;

LibraryCopy::LibraryCopy(const fs::path& library) : m_previousWorkingFolder(fs::current_path()) {
    fs::copy(library, root(), fs::copy_options::recursive);
    gSettings.setLibDir(Qvx_String(base::fromUtf8(root().string() + "/")));
    core::DlgSizeStore::instance().setFile(m_folder.path() / "dialogs.txt");
    fs::current_path(root());
}

LibraryCopy::~LibraryCopy() {
    // With an error code, a failed folder change cannot throw out of the destructor.
    std::error_code error;
    fs::current_path(m_previousWorkingFolder, error);
    core::DlgSizeStore::instance().setFile({});
    gSettings.reset();
}
