/*
 * Runs the platform's file dialog for callers that write paths in Windows style. The incoming path
 * is split into a start folder and a name, the folder is mapped to one that exists on the host,
 * and the filter text is turned into name and pattern pairs. While the dialog runs, typed names
 * come back through a callback that adds the extension and maps them. The chosen host path is
 * finally written back in Windows style, relative to the first base folder that contains it.
 */
#include "core/DlgOpenSave.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"
#include "platform/base/CaseFold.h"
#include "platform/base/PathText.h"
#include "platform/ui/FileDialog.h"

#include <cwctype>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Start {
    Qvx_String folder; // Windows-style, ending in a separator
    Qvx_String name;   // empty for a folder or a pattern
};

// Two characters are enough, so "c:x.txt" counts as having a drive too, and isAbsolute then keeps
// it from being joined to the shown folder.
bool hasDrive(const Qvx_String& path) { return path.length() >= 2 && std::iswalpha(path[0]) && path[1] == L':'; }

bool isAbsolute(const Qvx_String& path) { return hasDrive(path) || (!path.isEmpty() && core::isSeparator(path[0])); }

bool isFolder(const Qvx_String& path) {
    std::error_code error;
    // With the error code the test does not throw on a file system error; such a path counts as no
    // folder.
    return fs::is_directory(core::hostPath(path), error);
}

Start startOf(const Qvx_String& path) {
    if (path.isEmpty())
        return {gSettings.libDir(), {}};
    // A final separator settles the matter without the disk. Otherwise an existing "C:\Layouts" is
    // taken as the folder to open, not as a file called "Layouts" in "C:\".
    if (core::isSeparator(path[path.length() - 1]) || isFolder(path))
        return {core::withTrailingSeparator(path), {}};
    Start start;
    if (!getPath(path, start.folder))
        start.folder = gSettings.libDir();
    getFileName(path, start.name);
    // "C:\Shapes\*.shp" starts in "C:\Shapes\" with an empty name, because a pattern is no file
    // name to propose.
    if (start.name.str().find_first_of(L"*?") != std::wstring::npos)
        start.name = {};
    return start;
}

// The folder the dialog opens: the start folder, or the nearest folder
// above it that exists, or the library folder.
std::wstring shownFolder(const Qvx_String& folder) {
    std::error_code error;
    for (fs::path p = core::hostPath(folder); !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p, error))
            return base::textFromPath(p);
        // A root is its own parent, so without this test the climb would never end when the root
        // is not a directory either.
        if (p == p.parent_path())
            break;
    }
    return base::textFromPath(core::hostPath(gSettings.libDir()));
}

std::vector<ui::FileDialog::Filter> filtersOf(const Qvx_String& filter, const std::wstring& extension) {
    const std::wstring& text = filter.str();
    // Without a bar the text is only a display name and the pattern comes from the extension:
    // "Layouts (*.txt)" with "txt" filters by "*.txt". An empty text shows the pattern itself.
    if (text.find(L'|') == std::wstring::npos) {
        std::wstring pattern = extension.empty() ? L"*.*" : L"*." + extension;
        return {{text.empty() ? pattern : text, pattern}};
    }
    std::vector<std::wstring> parts;
    // The bound includes text.size(), so a text ending in a bar yields a last empty part; "A|*.a|"
    // gives "A", "*.a" and "". When no further bar is found, min() turns npos into the end of the
    // text.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find(L'|', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<ui::FileDialog::Filter> filters;
    // Parts are taken in twos, and a last one without a partner is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].empty() || !parts[i + 1].empty())
            filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

// Whether a file name takes the extension: one without an extension does;
// with FileExtension::Require so does one whose extension is another.
bool takesExtension(const Qvx_String& file, const std::wstring& extension, FileExtension rule) {
    // The last point decides, so "plan.v2" already has the extension "v2": AddWhenMissing leaves
    // it alone, and Require with "txt" makes it "plan.v2.txt".
    const int point = file.findLast(L'.');
    if (point < 0)
        return true;
    const Qvx_String own(file.str().substr(static_cast<std::size_t>(point) + 1));
    return rule == FileExtension::Require && !base::equalsFolded(own.str(), extension);
}

// A typed name as a host path. The extension is added here, before the
// path is mapped and before the dialog looks for the file, so that
// "column" finds "Column.txt" and the overwrite question names the file
// that will be written.
std::wstring typedToHost(const std::wstring& folder, const std::wstring& typed, const std::wstring& extension,
                         FileExtension rule) {
    Qvx_String name(typed);
    Qvx_String full = isAbsolute(name) ? name : Qvx_String(folder) + L"/" + name;
    Qvx_String file;
    // An existing folder keeps its name, so typing one does not turn it into a file name with an
    // extension.
    if (!extension.empty() && !isFolder(full) && getFileName(full, file) && takesExtension(file, extension, rule))
        full += L"." + Qvx_String(extension);
    return base::textFromPath(core::hostPath(full));
}

// The chosen host path written below `base` (Windows-style) when it lies
// there; empty otherwise.
Qvx_String below(const fs::path& chosen, const Qvx_String& base) {
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist yet. The chosen path goes through
    // the same call, so links are resolved on both sides before they are compared.
    fs::path root = fs::weakly_canonical(core::hostPath(base), error);
    if (error || base.isEmpty())
        return {};
    fs::path rest = chosen.lexically_relative(root);
    // A relative path that begins with ".." leads out of the base, and an empty one means that the
    // two have no common root.
    if (rest.empty() || *rest.begin() == "..")
        return {};
    Qvx_String out = core::withTrailingSeparator(base);
    // The host path's parts are joined with the base's own final separator, so "sub/a.txt" below
    // "C:\Lib\" becomes "C:\Lib\sub\a.txt".
    wchar_t separator = out[out.length() - 1];
    bool first = true;
    for (const fs::path& part : rest) {
        if (!first)
            out += separator;
        out += Qvx_String(base::textFromPath(part));
        first = false;
    }
    return out;
}

Qvx_String windowsStyle(const std::wstring& chosenHost, const Qvx_String& startFolder) {
    std::error_code error;
    fs::path chosen = fs::weakly_canonical(base::pathFromText(chosenHost), error);
    if (error)
        chosen = base::pathFromText(chosenHost);
    // The first base that contains the file wins. The start folder has to precede its drive, which
    // could match the same file and would lose the way the folder was written.
    std::vector<Qvx_String> bases{startFolder};
    if (hasDrive(startFolder))
        bases.push_back(Qvx_String(std::wstring{startFolder[0], L':', L'\\'}));
    bases.push_back(gSettings.libDir());
    for (const Qvx_String& base : bases)
        if (Qvx_String mapped = below(chosen, base); !mapped.isEmpty())
            return mapped;
    return Qvx_String(base::textFromPath(chosen));
}

} // namespace

bool DlgOpenSave(FileDlgMode mode, Qvx_String& path, const Qvx_String& extension, const Qvx_String& filter,
                 const Qvx_String& title, ui::Window* owner, FileExtension rule) {
    Start start = startOf(path);
    std::wstring ext = extension.str();
    // The helpers put the point in themselves, so ".txt" and "txt" must both arrive as "txt".
    if (!ext.empty() && ext[0] == L'.')
        ext.erase(0, 1);
    ui::FileDialog::Options options;
    options.mode = mode == FileDlgMode::Open ? ui::FileDialog::Mode::Open : ui::FileDialog::Mode::Save;
    options.title = title.str();
    options.folder = shownFolder(start.folder);
    options.fileName = start.name.str();
    options.defaultExtension = ext;
    options.filters = filtersOf(filter, ext);
    options.mustExist = mode == FileDlgMode::Open;
    options.overwritePrompt = mode == FileDlgMode::Save;
    // The extension and rule are captured by value, so the callback holds its own copies.
    options.mapTypedPath = [ext, rule](const std::wstring& folder, const std::wstring& typed) {
        return typedToHost(folder, typed, ext, rule);
    };
    ui::FileDialog dialog(options);
    if (!dialog.run(owner))
        return false;
    path = windowsStyle(dialog.path(), start.folder);
    return true;
}
