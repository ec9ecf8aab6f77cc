/*
 * Finds the rows and cells of profile tables by profile name. splitProfileName cuts the name in
 * two, table() loads or recalls the table for the first part, and findRow and columnOf locate the
 * cell for the second. In a table file the first row is the title, the second the column names and
 * the rest are sizes, with the system name in cell 0 and the active mark in cell 1. Loaded tables
 * are shared through the mutable cache until reload().
 */
#include "core/Qvx_SectionTables.h"

#include "core/Files.h"
#include "core/Qvx_MacroLangs.h"
#include "core/Qvx_Settings.h"
#include "core/TableFile.h"
#include "platform/base/CaseFold.h"

#include <cwchar>

Qvx_SectionTables gSectionTables;

namespace {

// The closing backslash is part of the prefix, so a name such as "User Sections2" does not count
// as a user section.
const wchar_t* const kUserSections = L"User Sections\\";

// The table's title names its template: a standard kind as a number, or a drawing.
void readTemplate(Qvx_SectionTable& table, const Qvx_String& title) {
    if (title.endsWith(L".dwg", /*matchCase=*/false)) {
        table.type = 0;
        table.templateFile = title;
    } else {
        table.type = title.trimmed().toInt();
    }
}

// The column of a name, letter case ignored; -1 when absent.
int columnOf(const Qvx_StringArray& names, const Qvx_String& name) {
    for (int i = 0; i < names.length(); ++i)
        if (names[i].equal(name, /*matchCase=*/false))
            return i;
    return -1;
}

} // namespace

int Qvx_SectionTable::findRow(const Qvx_String& sysName) const {
    for (int i = 0; i < rows.length(); ++i)
        if (rows[i].length() > 0 && rows[i][0].equal(sysName, /*matchCase=*/false))
            return i;
    return -1;
}

bool Qvx_SectionTable::value(const Qvx_String& sysName, const Qvx_String& column, double& result) const {
    int row = findRow(sysName);
    const int col = columnOf(columnNames, column);
    // A row can be shorter than the list of column names, so the column is checked against this
    // row too.
    if (row < 0 || col < 0 || col >= rows[row].length())
        return false;
    // wcstod skips leading blanks but stops at trailing ones, which the *end test would then
    // refuse. Trimmed, "120 " reads as 120, while "120mm" still fails and leaves result untouched.
    const Qvx_String text = rows[row][col].trimmed();
    wchar_t* end = nullptr;
    double v = std::wcstod(text.c_str(), &end);
    if (text.isEmpty() || end == text.c_str() || *end)
        return false;
    result = v;
    return true;
}

Qvx_StringArray Qvx_SectionTable::profileNames() const {
    Qvx_StringArray names;
    for (int i = 0; i < rows.length(); ++i)
        if (rows[i].length() > 1 && rows[i][1] == L"1")
            names.append(name + L"-" + rows[i][0]);
    return names;
}

bool Qvx_SectionTables::splitProfileName(const Qvx_String& profileName, Qvx_String& table, Qvx_String& sysName) {
    int dash = profileName.find(L"-");
    // User sections are refused even when they contain a dash, and so is a name that starts with
    // one.
    if (dash <= 0 || isUserSection(profileName))
        return false;
    profileName.getSubStringAt(0, dash, table);
    // The split is at the first dash. In "HEA-200" it is at 3, so 7 - 3 - 1 = 3 characters follow
    // from position 4; "HEA-200-A" gives "200-A", and "HEA-" gives an empty system name and still
    // true.
    profileName.getSubStringAt(dash + 1, profileName.length() - dash - 1, sysName);
    return true;
}

bool Qvx_SectionTables::isUserSection(const Qvx_String& profileName) {
    return profileName.startsWith(kUserSections, /*matchCase=*/false);
}

const Qvx_SectionTable* Qvx_SectionTables::table(const Qvx_String& name) const {
    const Qvx_String path = gSettings.libDir() + L"prof\\" + name + L".pr";
    // The key is the folded full path, so "hea" and "HEA" share an entry, while a changed library
    // folder leads to new ones.
    const std::wstring key = base::foldCase(path.str());
    if (auto it = m_tables.find(key); it != m_tables.end())
        return it->second.get();
    Qvx_String prefix;
    Qvx_Array<Qvx_StringArray> rows;
    std::unique_ptr<Qvx_SectionTable> t;
    if (readFile(path, prefix, rows) && rows.length() >= 2) {
        t = std::make_unique<Qvx_SectionTable>();
        t->name = prefix;
        readTemplate(*t, rows[0].length() > 0 ? rows[0][0] : Qvx_String());
        t->columnNames = rows[1];
        for (int i = 2; i < rows.length(); ++i)
            t->rows.append(rows[i]);
    }
    // A failed read is stored as null and not tried again before reload(). Tables are held by
    // pointer, so later loads leave earlier results valid, but reload() destroys them.
    return m_tables.emplace(key, std::move(t)).first->second.get();
}

const Qvx_SectionTable* Qvx_SectionTables::findTable(const Qvx_String& profileName) const {
    Qvx_String name, sysName;
    if (!splitProfileName(profileName, name, sysName))
        return nullptr;
    return table(name);
}

bool Qvx_SectionTables::getUserName(const Qvx_String& profileName, Qvx_String& userName) const {
    Qvx_String name, sysName;
    if (!splitProfileName(profileName, name, sysName))
        return false;
    const Qvx_SectionTable* t = table(name);
    if (!t)
        return false;
    const int row = t->findRow(sysName);
    // The language name doubles as a column name. An empty cell counts as missing, and userName is
    // then left as it was.
    const int language = columnOf(t->columnNames, gMacroLangs.GetCurLanguage());
    if (row < 0 || language < 0 || language >= t->rows[row].length() || t->rows[row][language].isEmpty())
        return false;
    userName = t->rows[row][language];
    return true;
}

Qvx_StringArray Qvx_SectionTables::tableNames() const {
    Qvx_StringArray paths, names;
    // Files are listed without being opened, so a returned name can still give null from
    // tableNamed. The order is the one the search delivers.
    ObjectExportFindFiles(gSettings.libDir() + L"prof\\", L"*.pr", paths);
    for (const Qvx_String& p : paths) {
        Qvx_String file;
        if (getFileName(p, file))
            names.append(removeExtension(file));
    }
    return names;
}
