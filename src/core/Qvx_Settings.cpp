/*
 * Finds the folders the core module works with, trying explicit settings first, then environment
 * variables, then folders bundled under "demo". The library folder is looked up once and kept, so
 * a later change of QVX_LIBRARY shows only after reset(). The add-on and drive folders are looked
 * up again on each call unless they were set, and both fall back on libDir().
 */
#include "core/Qvx_Settings.h"

#include "core/PathMapper.h"
#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

Qvx_Settings gSettings;

namespace {

namespace fs = std::filesystem;

// An empty folder stays empty; a separator added to it would turn it into the root folder.
Qvx_String withSeparator(const Qvx_String& folder) {
    return folder.isEmpty() ? folder : core::withTrailingSeparator(folder);
}

std::optional<Qvx_String> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the search goes on.
    if (!value || !*value)
        return std::nullopt;
    return withSeparator(Qvx_String(base::fromUtf8(value)));
}

std::optional<Qvx_String> bundledIn(const fs::path& root, const char* folder = "library") {
    std::error_code error;
    fs::path candidate = root / "demo" / folder;
    // The error_code overload makes a missing or unreadable folder a plain "not found" instead of
    // an exception.
    if (!fs::is_directory(candidate, error))
        return std::nullopt;
    return withSeparator(Qvx_String(base::fromUtf8(fs::canonical(candidate, error).string())));
}

std::optional<Qvx_String> besideExecutable(const char* folder = "library") {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    // Climbs from the executable's folder to the root: /opt/a/bin/tool tries /opt/a/bin, /opt/a,
    // /opt and then /.
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (auto found = bundledIn(dir, folder))
            return found;
        // The parent of the root is the root itself, so without this stop the loop would not end.
        if (dir == dir.root_path())
            break;
    }
    return std::nullopt;
}

Qvx_String findLibrary() {
    if (auto env = fromEnvironment("QVX_LIBRARY"))
        return *env;
    if (auto found = besideExecutable())
        return *found;
    if (const char* source = std::getenv("QVX_SOURCE_DIR")) {
        if (auto found = bundledIn(source))
            return *found;
    }
    if (auto found = bundledIn(QVX_CORE_SOURCE_DIR))
        return *found;
    // The last resort is returned without a check that it exists.
    return withSeparator(Qvx_String(base::fromUtf8(QVX_CORE_SOURCE_DIR "/demo/library")));
}

} // namespace

Qvx_String Qvx_Settings::libDir() const {
    if (!m_libDir)
        m_libDir = findLibrary();
    return *m_libDir;
}

Qvx_String Qvx_Settings::qvxDir() const {
    if (m_qvxDir)
        return *m_qvxDir;
    if (auto env = fromEnvironment("QVX_DIR"))
        return *env;
    if (auto found = besideExecutable("install"))
        return *found;
    if (auto found = bundledIn(QVX_CORE_SOURCE_DIR, "install"))
        return *found;
    return libDir();
}

void Qvx_Settings::setLibDir(const Qvx_String& folder) {
    // An empty folder still counts as set, so libDir() then returns it and does no search.
    m_libDir = withSeparator(folder);
}

void Qvx_Settings::setQvxDir(const Qvx_String& folder) {
    m_qvxDir = withSeparator(folder);
}

Qvx_String Qvx_Settings::driveFolder(wchar_t drive) const {
    wchar_t letter = base::foldCase(drive);
    if (auto it = m_drives.find(letter); it != m_drives.end())
        return it->second;
    std::string variable = "QVX_DRIVE_";
    // The map key is the folded letter and the variable name has the upper-case one: both 'C' and
    // 'c' lead to QVX_DRIVE_C and then to "drives/c/".
    variable += static_cast<char>(base::upperCase(letter));
    if (auto env = fromEnvironment(variable.c_str()))
        return *env;
    return libDir() + L"drives/" + Qvx_String(std::wstring(1, letter)) + L"/";
}

void Qvx_Settings::setDriveFolder(wchar_t drive, const Qvx_String& folder) {
    m_drives[base::foldCase(drive)] = withSeparator(folder);
}

void Qvx_Settings::reset() {
    m_libDir.reset();
    m_qvxDir.reset();
    m_drives.clear();
}
