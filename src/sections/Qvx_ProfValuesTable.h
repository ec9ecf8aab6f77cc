#pragma once
// A profile values table: one row per size of a kind of steel section, the
// values of its properties in columns. Column 0 holds a row's system name,
// column 1 its active flag ("1" active, "0" inactive), and a column named
// after a language holds the display names in that language. The table
// lives in the library's "prof\" folder as a table file (title row, column
// names row, data rows); the table's name is delivered as the prefix.
// Rows may be shorter than the column names; copying copies every row.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "module/Export.h"

class Qvx_Spread;

class QVX_EXPORT Qvx_ProfValuesTable {
public:
    Qvx_ProfValuesTable() = default;
    Qvx_ProfValuesTable(const Qvx_ProfValuesTable&) = default;
    Qvx_ProfValuesTable& operator=(const Qvx_ProfValuesTable&) = default;
    virtual ~Qvx_ProfValuesTable() = default;

    Qvx_String prefix;
    Qvx_String title;
    Qvx_StringArray columnNames;
    Qvx_Array<Qvx_StringArray> rows;

    // The file `name` of the library's "prof\" folder. A name that would
    // leave that folder (separators, "..", device names) is refused: false
    // and nothing changes, as for a file that cannot be read or written.
    static bool filePath(const Qvx_String& name, Qvx_String& path);
    bool readFromFile(const Qvx_String& name);
    bool writeToFile(const Qvx_String& name) const;

    // The rows of a table file: the first is the title, the second the
    // column names. With at most one row the rows are taken as data and
    // title and column names stay as they are.
    void setFileRows(Qvx_Array<Qvx_StringArray> fileRows);
    Qvx_Array<Qvx_StringArray> fileRows() const;

    bool getRow(Qvx_StringArray& row, int index) const;
    bool deleteRow(int index);
    // Inserts after row `index` (-1: in front) a copy of that row, or an
    // empty row, with a system name no row has and the display name built
    // from it. Always true; when index + 1 lies outside 0..rows.length()
    // nothing is inserted and the core module prints its invalid-index message.
    bool insertRow(int index);

    // Position of the column name without regard to case; -1 when absent.
    int getColumnIdx(const Qvx_String& name) const;
    // Every row's cell of a column (empty for short rows); false when there
    // are no rows or the column is not a position of the first row.
    bool getColumn(Qvx_StringArray& cells, int column) const;
    bool getColumn(Qvx_StringArray& cells, const Qvx_String& name) const;

    // prefix + "-" + system name, for every row or for the active rows.
    void getSysNames(Qvx_StringArray& names) const;
    void getFilteredSysNames(Qvx_StringArray& names) const;
    bool findSysName(const Qvx_String& name, int& index) const;
    Qvx_String findUnusedSysName(const Qvx_String& base) const;
    // The row's position among the active rows (the row itself need not be
    // active); -1 outside the rows.
    int getfilteredIdx(int index) const;
    // Removes the rows of two or more cells whose active flag is "0".
    void removeInactiveEntries();

    // Shows the table in a grid: the column names as column headers, the
    // prefix as every row header, the active flag (column 2) as check boxes,
    // one grid row per row. The grid is as wide as the longest row, so that
    // no cell is lost when a row has more cells than there are column names.
    // False, with an empty grid, when there are no rows; false when the grid
    // is not attached.
    bool setToSS(Qvx_Spread& spread) const;
    // Takes the table back: column names from the column headers, the prefix
    // from the first row header, every row with a cell per grid column. The
    // title stays. False, and nothing changes, for a grid without rows or
    // columns.
    bool getFromSS(const Qvx_Spread& spread);

    // The record form of scripts: {"prefix", "title", "columnNames", "rows"}.
    // Reading keeps the members left out and changes nothing when a member
    // is unknown or of the wrong kind (core::RecordError).
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const Qvx_ProfValuesTable&, const Qvx_ProfValuesTable&) = default;

private:
    void collectSysNames(Qvx_StringArray& names, bool activeOnly) const;
    Qvx_String displayStem(const Qvx_StringArray& row, int languageColumn) const;
    int gridColumnCount() const;
};
