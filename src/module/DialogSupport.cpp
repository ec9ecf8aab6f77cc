/*
 * Wraps dialog and file calls with checks on their input, so callers get false instead of having
 * to test for a null dialog, a null button or an empty path themselves.
 */
#include "module/DialogSupport.h"

#include "core/CButtonST.h"
#include "core/Files.h"
#include "core/PathMapper.h"
#include "platform/base/PathText.h"
#include "platform/ui/Dialog.h"

#include <filesystem>

bool setupIconButton(ui::Dialog* dialog, CButtonST* button, int id, int icon, const Qvx_String& tooltip) {
    if (!dialog || !button)
        return false;
    // The button object must be attached to the control before the styling below can act on it.
    if (!button->SubclassDlgItem(id, dialog))
        return false;
    button->SetFlat(/*flat=*/false, /*repaint=*/false);
    button->DrawFlatFocus(/*draw=*/false, /*repaint=*/false);
    button->Invalidate();
    if (!tooltip.isEmpty()) {
        button->SetTooltipText(tooltip);
        button->ActivateTooltip(true);
    }
    button->SetIcon(icon);
    return true;
}

bool enableDlgItem(ui::Dialog* dialog, int id, bool enable) {
    if (!dialog)
        return false;
    return dialog->enableItem(id, enable);
}

bool fileExists(const Qvx_String& path) {
    if (path.isEmpty())
        return false;
    int star = path.find(L"*"), question = path.find(L"?");
    if (star < 0 && question < 0)
        return core::fileOrFolderExists(path);
    Qvx_String folder, name;
    getPath(path, folder);
    getFileName(path, name);
    std::error_code ec;
    // The error code overloads do not throw: a folder that cannot be opened or read further ends
    // the loop, and the result is false. Wildcards are matched against entry names alone, not in
    // the folder part.
    for (std::filesystem::directory_iterator it(core::hostPath(folder), ec), end; !ec && it != end; it.increment(ec))
        if (core::matchesPattern(Qvx_String(base::textFromPath(it->path().filename())), name))
            return true;
    return false;
}
