/*
 * Lets the user pick, type or delete a file name, working on names alone and joining them with
 * folder and extension only to reach the disk. The caller's lists and mode must be set before the
 * dialog opens, because onInitDialog fills the list box and chooses the captions from them. A
 * selected name is copied into the name box, and onOK takes the choice from that box, not from the
 * list. Deleting changes the dialog's own copies of the lists and then fills the list box again.
 */
#include "macrodlg/CDlgOpenSave.h"

#include "core/DialogHelpers.h"
#include "core/DlgSize.h"
#include "core/FileNameCheck.h"
#include "core/Files.h"
#include "core/Texts.h"
#include "module/DialogSupport.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

namespace {

enum : int { kNames = 1317, kName = 1043, kAllFiles = 1382, kDelete = 1087 };
constexpr int kDeleteIcon = 206;
// ChangeDlgSize on opening and WriteDlgSize on closing must use the same key, or the kept size is
// not found again.
const Qvx_String kSizeName = L"DLG_OPENSAVEFILTERED";

// A name that is not in the list leaves it unchanged, so deleteSelected can call this for both
// lists without knowing which of them holds the name.
void removeFirst(Qvx_StringArray& names, const Qvx_String& name) {
    int at = 0;
    if (names.find(name, at))
        names.removeAt(at);
}

} // namespace

bool CDlgOpenSave::onInitDialog() {
    setupIconButton(this, &m_delete, kDelete, kDeleteIcon, L"Selectie verwijderen...");
    // The smallest size is measured before ChangeDlgSize applies the kept one; measured later, an
    // enlarged window would become its own minimum. The resizer is likewise set up first, so that
    // it starts from the designed layout.
    getDlgSize(this, m_minWidth, m_minHeight, /*wholeWindow=*/true);
    using F = CResizer::Follow;
    m_resizer.setUp(this, {CResizer::anchor(kNames, F::Both, F::Both), CResizer::anchor(kName, F::Both, F::Far),
                           CResizer::anchor(kAllFiles, F::Near, F::Far), CResizer::anchor(kDelete, F::Near, F::Far),
                           CResizer::anchor(ui::id::Ok, F::Far, F::Far),
                           CResizer::anchor(ui::id::Cancel, F::Far, F::Far)});
    fillList();
    const bool save = mode == Save;
    // When opening, the name box is disabled and gets its text only from the list; when saving, a
    // new name can be typed.
    enableItem(kName, save);
    setText(dialString(save ? 1127 : 1126).str());
    setItemText(kAllFiles, dialString(1498).str());
    setItemText(ui::id::Ok, dialString(save ? 842 : 841).str());
    setItemText(ui::id::Cancel, dialString(2).str());
    ChangeDlgSize(this, kSizeName, /*sizeOnly=*/false);
    return true;
}

const Qvx_StringArray& CDlgOpenSave::shownNames() const { return isChecked(kAllFiles) ? secondNames : firstNames; }

void CDlgOpenSave::fillList() { FillList(this, kNames, shownNames()); }

void CDlgOpenSave::onCommand(const ui::CommandEvent& e) {
    auto* list = itemAs<ui::ListBox>(kNames);
    if (e.id == kNames && e.code == ui::notify::SelChange && list->curSel() >= 0) {
        setItemText(kName, list->itemText(list->curSel()));
    } else if (e.id == kNames && e.code == ui::notify::ListDoubleClick) {
        // This relies on the selection change of the first click, which has already put the name
        // into the box that onOK reads.
        onOK();
    } else if (e.id == kAllFiles && e.code == ui::notify::Clicked) {
        fillList();
    } else if (e.id == kDelete && e.code == ui::notify::Clicked) {
        deleteSelected();
    } else {
        ui::Dialog::onCommand(e);
    }
}

void CDlgOpenSave::onOK() {
    // An empty or invalid name, or a refused replacement, returns without endDialog, so the dialog
    // stays open for another try.
    const Qvx_String chosen = itemText(kName);
    if (chosen.isEmpty())
        return;
    // Names from the list and names typed alike stay inside the folder.
    if (warnInvalidFileName(chosen))
        return;
    if (mode == Save && !mayReplace(chosen))
        return;
    name = chosen;
    endDialog(ui::id::Ok);
}

// Saving over an existing file is asked first; only Yes replaces it.
bool CDlgOpenSave::mayReplace(const Qvx_String& chosen) {
    // Nothing is put between the parts, so folder must already end with its separator.
    if (!fileExists(folder + chosen + extension))
        return true;
    Qvx_String text = dialString(1128) + L"\n";
    // The extra line appears when the existing file is not among the names of the first list.
    if (!firstNames.contains(chosen))
        text += dialString(1129) + L"\n";
    text += L"\n" + dialString(1130) + L"\n";
    return ui::messageBox(this, text.str(), dialString(1131).str(), ui::mb::YesNoCancel | ui::mb::IconWarning) ==
           ui::id::Yes;
}

void CDlgOpenSave::deleteSelected() {
    auto* list = itemAs<ui::ListBox>(kNames);
    const int sel = list->curSel();
    const Qvx_String chosen = sel >= 0 ? Qvx_String(list->itemText(sel)) : Qvx_String();
    if (chosen.isEmpty())
        return;
    const Qvx_String text = dialString(1132) + L" \"" + chosen + L"\" " + dialString(1133) + L"\n" + dialString(1134) + L"\n";
    if (ui::messageBox(this, text.str(), dialString(1135).str(), ui::mb::YesNo | ui::mb::IconQuestion) != ui::id::Yes)
        return;
    // The lists change only once the file is really deleted; after a failure the name stays
    // visible.
    if (warnInvalidFileName(chosen) || !deleteFile(folder + chosen + extension))
        return;
    removeFirst(firstNames, chosen);
    removeFirst(secondNames, chosen);
    fillList();
}

void CDlgOpenSave::onSize(const ui::SizeEvent& e) {
    ui::Dialog::onSize(e);
    // A size event can arrive before onInitDialog has set up the resizer.
    if (m_resizer.isSetUp())
        m_resizer.move();
}

void CDlgOpenSave::onDestroy() {
    // The size is written before the base class handles the destruction, while the window can
    // still be measured.
    WriteDlgSize(this, kSizeName);
    ui::Dialog::onDestroy();
}
