#pragma once
// The stored window rectangles and per-dialog flags of the dialogs, kept
// under names such as "DLG_EDIT_MACRO" in one small file of the user's
// configuration folder: $QVX_CONFIG_DIR when set, else $XDG_CONFIG_HOME or
// ~/.config, subfolder "quorvex-dialogs", file "dialogs.txt". Under tests
// (QVX_TEST=1) without QVX_CONFIG_DIR nothing is read or written: the store
// lives in memory, so tests never touch the real home. A damaged file counts
// as empty. Every change is saved at once, atomically; a save that fails
// leaves the file as it was and is printed on the command line.

#include "core/Qvx_String.h"
#include "platform/base/Geometry.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace core {

class DlgSizeStore {
public:
    // An empty file keeps the store in memory only.
    explicit DlgSizeStore(std::filesystem::path file = {});
    static DlgSizeStore& instance();
    static std::filesystem::path defaultFile();

    bool getRect(const Qvx_String& name, base::Rect& rect) const;
    bool setRect(const Qvx_String& name, const base::Rect& rect);
    bool getFlag(const Qvx_String& dialog, const Qvx_String& flag, bool& value) const;
    bool setFlag(const Qvx_String& dialog, const Qvx_String& flag, bool value);

    // Uses another file from now on (its contents replace the store's).
    void setFile(std::filesystem::path file);
    const std::filesystem::path& file() const { return m_file; }
    bool save() const;

private:
    void load();

    std::filesystem::path m_file;
    std::map<std::wstring, base::Rect> m_rects;
    std::map<std::pair<std::wstring, std::wstring>, bool> m_flags; // (dialog, flag)
};

} // namespace core

// The stored flag `flag` of dialog `dialog`; false and value unchanged when none is stored.
bool readDlgRegBool(const Qvx_String& dialog, const Qvx_String& flag, bool& value);
// Stores the flag; false when it could not be saved.
bool writeDlgRegBool(const Qvx_String& dialog, const Qvx_String& flag, bool value);
