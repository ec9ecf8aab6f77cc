#pragma once
// The core module's folder settings. libDir is the library folder (layouts,
// profile tables, cutting-stock files, ...), qvxDir the add-on folder whose
// "icons\" hold the pictures the dialogs load; both end in a separator.
//
// The library folder is, in this order: what the host program set (its
// --library DIR), the environment variable QVX_LIBRARY, or the bundled
// demo/library found beside or above the executable or under the source
// tree. qvxDir is what was set, QVX_DIR, or the bundled installation folder
// demo/install found the same way (it holds "icons\"), else the library folder. A drive letter
// in a Windows-style path ("c:\a\t3.sss") stands for a folder of its own,
// by default "drives/<letter>/" inside the library folder.

#include "core/Qvx_String.h"

#include <map>
#include <optional>

class Qvx_Settings {
public:
    Qvx_String libDir() const;
    Qvx_String qvxDir() const;
    void setLibDir(const Qvx_String& folder);
    void setQvxDir(const Qvx_String& folder);

    Qvx_String driveFolder(wchar_t drive) const;
    void setDriveFolder(wchar_t drive, const Qvx_String& folder);

    // Forgets every explicit setting, so the next call looks folders up again.
    void reset();

private:
    mutable std::optional<Qvx_String> m_libDir;
    std::optional<Qvx_String> m_qvxDir;
    std::map<wchar_t, Qvx_String> m_drives;
};

extern Qvx_Settings gSettings;
