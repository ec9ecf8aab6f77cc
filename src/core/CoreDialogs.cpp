/*
 * Runs the report window and the profile selection on the core's own embedded templates.
 * CoreDialog finds the template by its number, and the derived classes set texts and fill lists in
 * onInitDialog. In the selection, choosing a table runs showSizes, which refills the size list and
 * m_names in step, and choosing a size runs showChosen. onOK uses the index in the size list to
 * take the profile name from m_names, so the two must keep the same order.
 */
#include "core/CoreDialogs.h"

#include "core/CommandLine.h"
#include "core/Files.h"
#include "core/Qvx_SectionTables.h"
#include "core/Qvx_Settings.h"
#include "core/Texts.h"
#include "platform/base/Embedded.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

QVX_DECLARE_EMBEDDED(core_templates);

namespace {

constexpr int kInfoTemplate = 9001;
constexpr int kSelectTemplate = 9002;
enum Ids { kLines = 1000, kTables = 1001, kSizes = 1002, kTablesLabel = 1003, kSizesLabel = 1004, kChosenLabel = 1005, kChosen = 1006 };

// A dialog on one of the core's own templates.
class CoreDialog : public ui::Dialog {
public:
    // Template 9001 is looked up as "templates/9001.dlg". If no embedded file has that name or its
    // text does not parse, setTemplate is not called.
    explicit CoreDialog(int templateId) : ui::Dialog(templateId) {
        const std::string name = "templates/" + std::to_string(templateId) + ".dlg";
        for (const base::EmbeddedFile& f : base::embeddedFiles(qvx_embedded_core_templates()))
            if (f.name == name)
                if (auto t = ui::parseDialogTemplate(f.text()))
                    setTemplate(*t);
    }
};

class CDlgInfo : public CoreDialog {
public:
    explicit CDlgInfo(const DlgInfoData& data) : CoreDialog(kInfoTemplate), m_data(data) {}

protected:
    bool onInitDialog() override {
        setText(m_data.caption.str());
        // A record without a button text gets text 285 of the core's table.
        setItemText(ui::id::Ok, m_data.buttonText.isEmpty() ? dialString(285).str() : m_data.buttonText.str());
        std::wstring text;
        for (const Qvx_String& line : m_data.lines)
            text += (text.empty() ? L"" : L"\r\n") + line.str();
        setItemText(kLines, text);
        if (ui::Window* ok = item(ui::id::Ok))
            ok->setFocus();
        // False goes with the focus set above; CDlgSelectProf sets no focus and returns true.
        return false;
    }

private:
    // Held by reference, so the record must outlive the dialog.
    const DlgInfoData& m_data;
};

// Serves both as the folder below the library folder and as the prefix of a user section's profile
// name, so libDir() plus the name gives the drawing's path.
const wchar_t* const kUserSections = L"User Sections\\";

class CDlgSelectProf : public CoreDialog {
public:
    CDlgSelectProf(DlgSelectProfData& data, bool userSections)
        : CoreDialog(kSelectTemplate), m_data(data), m_userSections(userSections) {}

protected:
    bool onInitDialog() override {
        setText(dialString(9750).str());
        setItemText(kTablesLabel, dialString(9751).str());
        setItemText(kSizesLabel, dialString(9752).str());
        setItemText(kChosenLabel, dialString(9753).str());
        setItemText(ui::id::Ok, dialString(1).str());
        setItemText(ui::id::Cancel, dialString(2).str());
        m_tables = gSectionTables.tableNames();
        ObjectExportFindFiles(gSettings.libDir() + kUserSections, L"*.dwg", m_userFiles);
        ui::ListBox* tables = itemAs<ui::ListBox>(kTables);
        for (const Qvx_String& t : m_tables)
            tables->addString(t.str());
        // The entry for user sections comes after the tables, at index m_tables.length(), which is
        // how isUserEntry recognises it. It is left out when there are no drawings to offer.
        if (m_userSections && !m_userFiles.isEmpty())
            tables->addString(dialString(9754).str());
        // Has to follow the filling of the table list, in which it selects an entry.
        startAt(m_data.initialUnknownName);
        return true;
    }

    void onCommand(const ui::CommandEvent& e) override {
        // The -1 leaves no size selected, so a new table needs a new choice of size before OK
        // works.
        if (e.id == kTables && e.code == ui::notify::SelChange)
            showSizes(itemAs<ui::ListBox>(kTables)->curSel(), -1);
        else if (e.id == kSizes && e.code == ui::notify::SelChange)
            showChosen();
        else if (e.id == kSizes && e.code == ui::notify::ListDoubleClick)
            onOK();
        else
            CoreDialog::onCommand(e);
    }

    void onOK() override {
        const int size = itemAs<ui::ListBox>(kSizes)->curSel();
        // Returning without endDialog keeps the dialog open. The upper bound guards the index into
        // m_names.
        if (size < 0 || size >= m_names.length())
            return; // nothing chosen yet
        m_data.profName = gSettings.libDir() + m_names[size];
        core::commandLine().write(L"Profile " + m_names[size].str() + L" chosen.\n");
        endDialog(ui::id::Ok);
    }

private:
    // With three tables at 0 to 2, the user sections are entry 3.
    bool isUserEntry(int table) const { return table == m_tables.length(); }

    // The table and size of the starting profile, or the first table.
    void startAt(const Qvx_String& profile) {
        int table = 0;
        Qvx_String tableName, sysName;
        if (Qvx_SectionTables::isUserSection(profile) && m_userSections && !m_userFiles.isEmpty())
            table = m_tables.length();
        else if (Qvx_SectionTables::splitProfileName(profile, tableName, sysName))
            m_tables.find(tableName, table, /*matchCase=*/false);
        int size = -1;
        showSizes(m_tables.isEmpty() && !isUserEntry(table) ? -1 : table, -1);
        // This search depends on showSizes having just filled m_names with the names of the
        // starting table. The index found is also the row in the size list.
        m_names.find(profile, size, /*matchCase=*/false);
        if (size >= 0) {
            itemAs<ui::ListBox>(kSizes)->setCurSel(size);
            showChosen();
        } else if (!profile.isEmpty()) {
            // A starting profile that is not among the sizes is still shown, followed by text
            // 9755. No size is selected, so OK does nothing until the user picks one.
            setItemText(kChosen, profile.str() + L" " + dialString(9755).str());
        }
    }

    // Empties the size list and m_names together and refills them in the same order. A table that
    // is neither the user entry nor a valid index, such as -1, leaves both empty.
    void showSizes(int table, int select) {
        ui::ListBox* sizes = itemAs<ui::ListBox>(kSizes);
        sizes->resetContent();
        m_names.removeAll();
        // Needed when startAt calls; after a click the table is already selected.
        itemAs<ui::ListBox>(kTables)->setCurSel(table);
        if (isUserEntry(table)) {
            for (const Qvx_String& path : m_userFiles) {
                Qvx_String file;
                getFileName(path, file);
                // The stored name keeps the extension that the list drops: Plate.dwg is shown as
                // Plate but chosen as User Sections\Plate.dwg.
                m_names.append(Qvx_String(kUserSections) + file);
                sizes->addString(removeExtension(file).str());
            }
        } else if (table >= 0 && table < m_tables.length()) {
            if (const Qvx_SectionTable* t = gSectionTables.tableNamed(m_tables[table]))
                m_names = t->profileNames();
            for (const Qvx_String& name : m_names) {
                Qvx_String user;
                // The list shows the user's own name for a profile where there is one, while
                // m_names keeps the profile name that onOK returns.
                sizes->addString(gSectionTables.getUserName(name, user) ? user.str() : name.str());
            }
        }
        sizes->setCurSel(select);
        // The earlier choice belonged to the previous list; startAt sets its own text after this
        // call.
        setItemText(kChosen, L"");
    }

    void showChosen() {
        const int size = itemAs<ui::ListBox>(kSizes)->curSel();
        setItemText(kChosen, size >= 0 ? itemAs<ui::ListBox>(kSizes)->itemText(size) : L"");
    }

    DlgSelectProfData& m_data;
    bool m_userSections;
    Qvx_StringArray m_tables;
    Qvx_StringArray m_userFiles;
    Qvx_StringArray m_names; // the profile names of the sizes shown
};

} // namespace

bool ExportStartDlgInfo(DlgInfoData& data) {
    CDlgInfo dialog(data);
    // -1 is the failure result of doModal; however else the window was closed, the report counts
    // as shown.
    return dialog.doModal() != -1;
}

bool DlgSelectProf(DlgSelectProfData& data, bool userSections) {
    // The dialog writes into a copy, so the caller's record stays as it was unless the user
    // confirms with OK.
    DlgSelectProfData copy = data;
    CDlgSelectProf dialog(copy, userSections);
    if (dialog.doModal() != ui::id::Ok)
        return false;
    data = copy;
    return true;
}
