/*
 * Runs an open or save dialog whose template is built in code and whose list shows one folder of
 * the disk. Moving to another folder goes through enter, which sets m_folder and calls fillList to
 * read the folder, through the chosen filter, into m_entries and the list box. These two must stay
 * in step, as a row number serves as an index into m_entries. A typed or double-clicked name goes
 * to accept, which changes folder, asks the user, or stores the final path in m_path and lets the
 * dialog end with Ok.
 */
#include "platform/ui/FileDialog.h"

#include "platform/base/CaseFold.h"
#include "platform/base/PathLookup.h"
#include "platform/base/PathText.h"
#include "platform/base/Text.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace ui {

namespace {

// A name in a folder, both host paths as text.
std::wstring joined(const std::wstring& folder, const std::wstring& name) {
    return base::textFromPath(base::pathFromText(folder) / base::pathFromText(name));
}

DialogTemplate fileDialogTemplate(const std::wstring& title) {
    DialogTemplate t;
    t.caption = title;
    t.style = ws::Popup | ws::Caption | ws::SysMenu | ws::DlgFrame;
    t.size = {420, 290};
    auto add = [&](const wchar_t* cls, int id, const wchar_t* text, int x, int y, int w, int h, Style s, Style ex = 0) {
        // The braces fill ControlTemplate in the order of its fields, so a change to that order
        // must be followed here. The last 0 is the template line, which a dialog built in code
        // does not have.
        t.controls.push_back({cls, id, text, base::Rect::fromSize(x, y, w, h), ws::Child | ws::Visible | s, ex, 0});
    };
    add(L"Static", -1, L"Look &in:", 8, 11, 60, 14, ss::Left);
    add(L"Edit", FileDialog::kFolderId, L"", 70, 8, 280, 20, es::ReadOnly | es::AutoHScroll, wsx::ClientEdge);
    add(L"Button", FileDialog::kUpId, L"&Up", 356, 7, 56, 22, bs::PushButton | ws::TabStop);
    add(L"ListBox", FileDialog::kListId, L"", 8, 36, 404, 170, lbs::Notify | ws::VScroll | ws::TabStop, wsx::ClientEdge);
    add(L"Static", -1, L"File &name:", 8, 219, 70, 14, ss::Left);
    add(L"Edit", FileDialog::kNameId, L"", 90, 216, 240, 20, es::AutoHScroll | ws::TabStop, wsx::ClientEdge);
    add(L"Static", -1, L"Files of &type:", 8, 249, 80, 14, ss::Left);
    add(L"ComboBox", FileDialog::kTypeId, L"", 90, 246, 240, 120, cbs::DropDownList | ws::VScroll | ws::TabStop);
    add(L"Button", id::Ok, L"&Open", 338, 215, 74, 23, bs::DefPushButton | ws::TabStop);
    add(L"Button", id::Cancel, L"Cancel", 338, 245, 74, 23, bs::PushButton | ws::TabStop);
    return t;
}

bool matches(const std::wstring& name, const std::vector<std::wstring>& patterns) {
    if (patterns.empty())
        return true;
    for (const auto& p : patterns)
        if (base::wildcardMatches(name, p))
            return true;
    return false;
}

} // namespace

FileDialog::FileDialog(Options options) : Dialog(0), m_options(std::move(options)) {
    std::wstring title = m_options.title.empty() ? (m_options.mode == Mode::Open ? L"Open" : L"Save As") : m_options.title;
    setTemplate(fileDialogTemplate(title));
    std::error_code ec;
    m_folder = m_options.folder.empty() ? base::textFromPath(fs::current_path(ec)) : m_options.folder;
}

bool FileDialog::run(Window* owner) { return doModal(owner) == id::Ok; }

bool FileDialog::onInitDialog() {
    if (m_options.mode == Mode::Save)
        setItemText(id::Ok, L"&Save");
    // The filter must be filled in and selected before enter runs, since fillList reads the
    // selection through currentPatterns.
    if (auto* types = itemAs<ComboBox>(kTypeId)) {
        for (const auto& f : m_options.filters)
            types->addString(f.description);
        if (m_options.filters.empty())
            types->addString(L"All files (*.*)");
        types->setCurSel(0);
    }
    setItemText(kNameId, m_options.fileName);
    enter(m_folder);
    gotoControl(item(kNameId));
    return false;
}

// Splits the chosen filter at semicolons: "*.cfg;*.txt" is cut at 5, read on from 6, and gives two
// patterns. A lone "*.*" gives an empty list, which matches takes as every file; so does the "All
// files" row shown when there are no filters.
std::vector<std::wstring> FileDialog::currentPatterns() const {
    auto* types = itemAs<ComboBox>(kTypeId);
    int sel = types ? types->curSel() : -1;
    std::vector<std::wstring> out;
    if (sel < 0 || sel >= static_cast<int>(m_options.filters.size()))
        return out;
    std::wstring p = m_options.filters[sel].patterns;
    std::size_t start = 0;
    while (start <= p.size()) {
        std::size_t end = p.find(L';', start);
        std::wstring one = p.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        if (!one.empty() && one != L"*.*")
            out.push_back(one);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return out;
}

// Changes nothing if the folder cannot be resolved or is not a directory, so the dialog stays
// where it was. The argument may be m_folder itself, so p is complete before m_folder is assigned.
void FileDialog::enter(const std::wstring& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(base::pathFromText(folder), ec);
    if (ec || !fs::is_directory(p, ec))
        return;
    m_folder = base::textFromPath(p);
    setItemText(kFolderId, m_folder);
    fillList();
}

void FileDialog::fillList() {
    m_entries.clear();
    std::error_code ec;
    auto patterns = currentPatterns();
    std::vector<std::wstring> folders, files;
    // increment clears ec when it succeeds, so the loop ends on a failure to open or advance, not
    // on one entry whose type cannot be read; that one is treated like a file.
    for (fs::directory_iterator it(base::pathFromText(m_folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::wstring name = base::textFromPath(it->path().filename());
        if (name.empty() || name[0] == L'.')
            continue;
        if (it->is_directory(ec))
            folders.push_back(name);
        else if (matches(name, patterns))
            files.push_back(name);
    }
    auto byName = [](const std::wstring& a, const std::wstring& b) { return base::compareFolded(a, b) < 0; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    auto* list = itemAs<ListBox>(kListId);
    if (!list)
        return;
    // Rows and entries are added in the same order, folders first. A sort style on the list box
    // would break this match. The brackets are only for show; m_entries keeps the bare name.
    list->resetContent();
    for (const auto& f : folders) {
        m_entries.emplace_back(f, true);
        list->addString(L"[" + f + L"]");
    }
    for (const auto& f : files) {
        m_entries.emplace_back(f, false);
        list->addString(f);
    }
}

bool FileDialog::accept(const std::wstring& typed) {
    fs::path p = base::pathFromText(m_options.mapTypedPath ? m_options.mapTypedPath(m_folder, typed) : typed);
    // A relative name belongs to the folder on show, not to the current directory of the process.
    if (p.is_relative())
        p = base::pathFromText(m_folder) / p;
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
        enter(base::textFromPath(p));
        setItemText(kNameId, L"");
        return false;
    }
    // With the default extension "txt", report becomes report.txt and report.cfg stays. This comes
    // after the folder test, so that a folder's name still opens it, and before exists, so that
    // the prompts concern the name that is finally returned.
    if (!m_options.defaultExtension.empty() && !p.has_extension())
        p += base::pathFromText(L"." + m_options.defaultExtension).native();
    bool exists = fs::exists(p, ec);
    std::wstring shown = base::textFromPath(p.filename());
    if (m_options.mode == Mode::Open && m_options.mustExist && !exists) {
        messageBox(this, shown + L"\nFile not found.\nCheck the file name and try again.", text(), mb::Ok | mb::IconWarning);
        return false;
    }
    if (m_options.mode == Mode::Save && exists && m_options.overwritePrompt &&
        messageBox(this, shown + L" already exists.\nDo you want to replace it?", text(), mb::YesNo | mb::IconWarning) != id::Yes)
        return false;
    m_path = base::textFromPath(p);
    return true;
}

void FileDialog::onOK() {
    std::wstring name = itemText(kNameId);
    // With no name typed, Ok opens the selected folder, if there is one, and the dialog stays open
    // either way.
    if (name.empty()) {
        auto* list = itemAs<ListBox>(kListId);
        int sel = list ? list->curSel() : -1;
        if (sel >= 0 && sel < static_cast<int>(m_entries.size()) && m_entries[sel].second)
            enter(joined(m_folder, m_entries[sel].first));
        return;
    }
    if (accept(name))
        endDialog(id::Ok);
}

void FileDialog::onCommand(const CommandEvent& e) {
    if (e.id == kUpId && e.code == notify::Clicked) {
        // At the root, parent_path returns the root itself, so Up stays there.
        enter(base::textFromPath(base::pathFromText(m_folder).parent_path()));
        return;
    }
    if (e.id == kTypeId && e.code == notify::SelChange) {
        fillList();
        return;
    }
    if (e.id == kListId) {
        auto* list = itemAs<ListBox>(kListId);
        int sel = list ? list->curSel() : -1;
        if (sel < 0 || sel >= static_cast<int>(m_entries.size()))
            return;
        // name refers into m_entries, which enter refills. joined builds a new string before that
        // happens, and accept reads its argument only in its first statement; both must stay so.
        const auto& [name, isFolder] = m_entries[sel];
        if (e.code == notify::SelChange && !isFolder)
            setItemText(kNameId, name);
        if (e.code == notify::ListDoubleClick) {
            if (isFolder)
                enter(joined(m_folder, name));
            else if (accept(name))
                endDialog(id::Ok);
        }
        return;
    }
    Dialog::onCommand(e);
}

} // namespace ui
