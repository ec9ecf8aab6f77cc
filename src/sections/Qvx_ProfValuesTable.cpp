/*
 * Holds a table of section values as rows of strings and moves it between table files, a
 * spreadsheet grid and JSON records. Files and grid are read into local arrays that replace the
 * rows only after the reading succeeded. Rows may differ in length, so the methods test a row's
 * length before they use a cell. The lookups by column and system name are also the base of
 * insertRow(), which derives a new row from an existing one, and of the name lists for all or only
 * active rows.
 */
#include "sections/Qvx_ProfValuesTable.h"

#include "core/FileNameCheck.h"
#include "core/Qvx_MacroLangs.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "core/StringHelpers.h"
#include "core/TableFile.h"
#include "spreadsheet/Qvx_Spread.h"

#include <algorithm>

namespace {

const Qvx_String kActive = L"1";
const Qvx_String kInactive = L"0";
// The grid column that shows the active flag as a check box.
constexpr int kActiveColumn = 2;
// The base of a new system name when the row gives none.
const Qvx_String kFirstSysName = L"1";

// Only the text "1" counts as active; a missing flag or any other text does not.
bool isActive(const Qvx_StringArray& row) { return row.length() > 1 && row[1] == kActive; }

} // namespace

bool Qvx_ProfValuesTable::filePath(const Qvx_String& name, Qvx_String& path) {
    // The check comes before the path is built, so a refused name leaves path untouched.
    if (core::checkFileName(name) != core::FileNameProblem::None)
        return false;
    path = gSettings.libDir() + L"prof\\" + name;
    return true;
}

bool Qvx_ProfValuesTable::readFromFile(const Qvx_String& name) {
    Qvx_String path;
    Qvx_Array<Qvx_StringArray> read;
    // The rows arrive in a local array, so a failed read leaves title, column names and rows as
    // they were.
    if (!filePath(name, path) || !readFile(path, prefix, read))
        return false;
    setFileRows(std::move(read));
    return true;
}

bool Qvx_ProfValuesTable::writeToFile(const Qvx_String& name) const {
    Qvx_String path;
    return filePath(name, path) && writeFile(path, fileRows());
}

void Qvx_ProfValuesTable::setFileRows(Qvx_Array<Qvx_StringArray> fileRows) {
    if (fileRows.length() > 1) {
        // An empty first row leaves the old title in place.
        if (fileRows[0].length() > 0)
            title = fileRows[0][0];
        columnNames = fileRows[1];
        fileRows.removeAt(0);
        // The first removal moved the column names to index 0, so the same index is removed twice.
        fileRows.removeAt(0);
    }
    rows = std::move(fileRows);
}

Qvx_Array<Qvx_StringArray> Qvx_ProfValuesTable::fileRows() const {
    Qvx_Array<Qvx_StringArray> out;
    // Title and column names are written even when empty. The result thus has at least two rows,
    // and setFileRows() recognises them as headings and not as data.
    out.append(Qvx_StringArray{title});
    out.append(columnNames);
    for (int i = 0; i < rows.length(); ++i)
        out.append(rows[i]);
    return out;
}

bool Qvx_ProfValuesTable::getRow(Qvx_StringArray& row, int index) const {
    const Qvx_StringArray* found = rows.at(index);
    if (!found)
        return false;
    row = *found;
    return true;
}

bool Qvx_ProfValuesTable::deleteRow(int index) {
    if (index < 0 || index >= rows.length())
        return false;
    return rows.removeAt(index);
}

bool Qvx_ProfValuesTable::insertRow(int index) {
    // May be -1 when no column is named after the current language; the row then gets a system
    // name but no display name.
    int language = getColumnIdx(gMacroLangs.GetCurLanguage());
    Qvx_StringArray row;
    if (const Qvx_StringArray* source = rows.at(index))
        row = *source;
    else
        row.setLogicalLength(columnNames.length());
    // Taken from the copied row before its cells are overwritten. With the display name "Beam 5"
    // and a new system name "7", the stem "Beam " leads to "Beam 7".
    Qvx_String stem = displayStem(row, language);
    Qvx_String base = row.length() > 0 && !row[0].isEmpty() ? row[0] : kFirstSysName;
    Qvx_String name = findUnusedSysName(base);
    // The system name needs a cell even when there are no column names.
    if (row.isEmpty())
        row.setLogicalLength(1);
    row[0] = name;
    if (language >= 0 && language < row.length())
        row[language] = stem + name;
    // Callers take the result as always true: a refused position is reported
    // by the array on the command line and inserts nothing.
    rows.insertAt(index + 1, row);
    return true;
}

Qvx_String Qvx_ProfValuesTable::displayStem(const Qvx_StringArray& row, int languageColumn) const {
    if (languageColumn < 0 || languageColumn >= row.length())
        return prefix;
    Qvx_String text = row[languageColumn];
    int digit = 0;
    // Everything from the first number on is cut, not just the number: "Beam 5x2" becomes "Beam ".
    if (findFirstNumbers(text, digit))
        text.removeAt(digit, text.length() - digit);
    // A text that starts with its number leaves nothing, so the prefix stands in.
    return text.isEmpty() ? prefix : text;
}

int Qvx_ProfValuesTable::getColumnIdx(const Qvx_String& name) const {
    int index = -1;
    columnNames.find(name, index, /*matchCase=*/false);
    return index;
}

bool Qvx_ProfValuesTable::getColumn(Qvx_StringArray& cells, int column) const {
    // The first row alone decides which columns exist, even if later rows are longer.
    if (rows.isEmpty() || column < 0 || column >= rows[0].length())
        return false;
    cells.removeAll();
    for (int i = 0; i < rows.length(); ++i) {
        const Qvx_StringArray& row = rows[i];
        // Short rows give an empty cell, so that position i in cells stays row i of the table.
        cells.append(column < row.length() ? row[column] : Qvx_String());
    }
    return true;
}

bool Qvx_ProfValuesTable::getColumn(Qvx_StringArray& cells, const Qvx_String& name) const {
    int column = getColumnIdx(name);
    return column >= 0 && getColumn(cells, column);
}

void Qvx_ProfValuesTable::getSysNames(Qvx_StringArray& names) const { collectSysNames(names, /*activeOnly=*/false); }

void Qvx_ProfValuesTable::getFilteredSysNames(Qvx_StringArray& names) const { collectSysNames(names, /*activeOnly=*/true); }

void Qvx_ProfValuesTable::collectSysNames(Qvx_StringArray& names, bool activeOnly) const {
    names.removeAll();
    Qvx_StringArray sysNames, flags;
    // The list stays empty when the first row has fewer than two cells, even if only the system
    // names are wanted.
    if (!getColumn(sysNames, 0) || !getColumn(flags, 1) || sysNames.length() != flags.length())
        return;
    for (int i = 0; i < sysNames.length(); ++i) {
        if (!activeOnly || flags[i] == kActive)
            names.append(prefix + L"-" + sysNames[i]);
    }
}

bool Qvx_ProfValuesTable::findSysName(const Qvx_String& name, int& index) const {
    for (int i = 0; i < rows.length(); ++i) {
        const Qvx_StringArray& row = rows[i];
        // Case is ignored and the first match wins; index is left alone when there is none.
        if (row.length() > 0 && row[0].equal(name, /*matchCase=*/false)) {
            index = i;
            return true;
        }
    }
    return false;
}

Qvx_String Qvx_ProfValuesTable::findUnusedSysName(const Qvx_String& base) const {
    Qvx_StringArray taken;
    for (int i = 0; i < rows.length(); ++i) {
        if (rows[i].length() > 0)
            taken.append(rows[i][0]);
    }
    return findNonExistingString(taken, base);
}

int Qvx_ProfValuesTable::getfilteredIdx(int index) const {
    if (index < 0 || index >= rows.length())
        return -1;
    // With the flags "1", "0", "1", row 2 has one inactive row before it and gets position 1. The
    // inactive row 1 also gets 1, the position of the next active row.
    int inactiveBefore = 0;
    for (int i = 0; i < index; ++i) {
        if (!isActive(rows[i]))
            ++inactiveBefore;
    }
    return index - inactiveBefore;
}

void Qvx_ProfValuesTable::removeInactiveEntries() {
    Qvx_Array<Qvx_StringArray> kept;
    for (int i = 0; i < rows.length(); ++i) {
        const Qvx_StringArray& row = rows[i];
        // Stricter than isActive(): a row whose flag is neither "1" nor "0" is missing from the
        // filtered names but stays in the table.
        if (row.length() < 2 || row[1] != kInactive)
            kept.append(row);
    }
    rows = std::move(kept);
}

int Qvx_ProfValuesTable::gridColumnCount() const {
    int count = columnNames.length();
    for (int i = 0; i < rows.length(); ++i)
        count = std::max(count, rows[i].length());
    return count;
}

bool Qvx_ProfValuesTable::setToSS(Qvx_Spread& spread) const {
    if (!spread.isAttached())
        return false;
    // Painting is off while the rows are written, then on again.
    spread.setBool(grid::kOptRedraw, false);
    // Emptying the grid first ensures that no cells of an earlier table remain, also when there
    // are no rows to show.
    spread.setRowCount(0);
    spread.setColumnCount(0, /*copyNew=*/false);
    if (rows.isEmpty()) {
        // Each way out after this point has to switch painting on again, or the grid would stay
        // frozen.
        spread.setBool(grid::kOptRedraw, true);
        return false;
    }
    spread.setRowCount(rows.length());
    spread.setColumnCount(gridColumnCount(), /*copyNew=*/false);
    spread.setColumnHeaders(columnNames);
    Qvx_StringArray rowHeaders;
    for (int i = 0; i < rows.length(); ++i)
        rowHeaders.append(prefix);
    spread.setRowHeaders(rowHeaders);
    // Grid rows count from 1, table rows from 0.
    for (int i = 0; i < rows.length(); ++i)
        spread.setRowTexts(i + 1, rows[i]);
    // The check boxes come after the texts: a check-box cell refuses any
    // text but "0" and "1", and a flag of another text is kept as it is.
    spread.setCheckColumn(kActiveColumn, /*spanHeader=*/false, /*border=*/false);
    spread.fitAllToText();
    // Cleared last, so that filling the grid does not itself count as a change.
    spread.setBool(grid::kOptChanged, false);
    spread.setBool(grid::kOptRedraw, true);
    return true;
}

bool Qvx_ProfValuesTable::getFromSS(const Qvx_Spread& spread) {
    int rowCount = spread.rowCount(), columnCount = spread.columnCount();
    if (rowCount <= 0 || columnCount <= 0)
        return false;
    Qvx_StringArray headers;
    Qvx_String rowHeader;
    spread.getColumnHeaders(headers);
    spread.getCellText(Qvx_Spread::kHeader, 1, rowHeader, grid::kValueText);
    Qvx_Array<Qvx_StringArray> read;
    for (int row = 1; row <= rowCount; ++row) {
        Qvx_StringArray cells;
        spread.getRowTexts(row, cells);
        read.append(cells);
    }
    // The members are replaced only here, after everything has been read from the grid.
    columnNames = std::move(headers);
    prefix = rowHeader;
    rows = std::move(read);
    return true;
}

// These names are the keys of the JSON record, so renaming one breaks records already written.
void Qvx_ProfValuesTable::fields(core::RecordFields& f) {
    f.field("prefix", prefix);
    f.field("title", title);
    f.field("columnNames", columnNames);
    f.field("rows", rows);
}

nlohmann::json Qvx_ProfValuesTable::toJson() const { return core::recordToJson(*this); }

void Qvx_ProfValuesTable::fromJson(const nlohmann::json& json) {
    core::recordFromJson(*this, json, "Qvx_ProfValuesTable");
}
