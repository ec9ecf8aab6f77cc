/*
 * Runs the platform file dialog for a request and translates paths both ways: the start folder
 * becomes a host path, and the chosen host path is turned back into one spelled from the designer
 * root folder where it lies below it.
 */
#include "designer/DesignerFileDialog.h"

#include "core/PathMapper.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/ui/FileDialog.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The file dialog works on canonical host paths; a file below the root
// folder is spelled from the root folder again.
Qvx_String underRootFolder(const std::wstring& chosenPath) {
    std::wstring chosen = fs::path(chosenPath).lexically_normal().wstring();
    Qvx_String root = getDesignerRootFolder();
    std::error_code error;
    std::wstring canonicalRoot = fs::weakly_canonical(core::hostPath(root), error).wstring();
    while (!canonicalRoot.empty() && canonicalRoot.back() == L'/')
        canonicalRoot.pop_back();
    // The character after the root must be a slash, so /a/layouts2/x.txt is not taken for a file
    // below /a/layouts; such a path, or a root that cannot be resolved, leaves the chosen path as
    // it is.
    if (error || canonicalRoot.empty() || chosen.size() <= canonicalRoot.size() + 1 ||
        chosen.compare(0, canonicalRoot.size(), canonicalRoot) != 0 || chosen[canonicalRoot.size()] != L'/')
        return Qvx_String(chosen);
    std::wstring rest = chosen.substr(canonicalRoot.size() + 1);
    for (wchar_t& c : rest)
        if (c == L'/')
            c = L'\\';
    // No separator is added, so the root folder's own spelling has to end in one.
    return root + Qvx_String(rest);
}

} // namespace

bool askDesignerFile(ui::Window* owner, const DesignerFileRequest& request, Qvx_String& path) {
    ui::FileDialog::Options options;
    options.mode = request.open ? ui::FileDialog::Mode::Open : ui::FileDialog::Mode::Save;
    options.title = request.title.str();
    options.folder = core::hostPath(request.folder).wstring();
    options.defaultExtension = request.extension.str();
    options.filters = {{request.filter.str(), L"*." + request.extension.str()}};
    options.mustExist = request.open;
    ui::FileDialog dialog(options);
    if (!dialog.run(owner))
        return false;
    path = underRootFolder(dialog.path());
    return true;
}
