#pragma once
// The core module's section tables: the profile values tables of the
// library's "prof\" folder as the drawing reads them. A profile name is a
// table name, "-" and a system name ("HEA-200" is row "200" of "prof\HEA.pr");
// a name under "User Sections\" is a user section drawn from a drawing file
// and has no table. Tables are read on first use and kept; reload() forgets
// them after the library changed.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

#include <map>
#include <memory>

struct Qvx_SectionTable {
    Qvx_String name;         // "HEA"
    // The standard section kind (1 to 17) the table's title names, or 0 when
    // the title names a section template drawing (templateFile).
    int type = 0;
    Qvx_String templateFile; // "Beam.dwg" for type 0
    Qvx_StringArray columnNames;
    Qvx_Array<Qvx_StringArray> rows;

    // The row of a system name ("200", letter case ignored); -1 when absent.
    int findRow(const Qvx_String& sysName) const;
    // A property of a size read as a number ("Width" of "200"); false when
    // the row or the column is missing or the cell is not a number.
    bool value(const Qvx_String& sysName, const Qvx_String& column, double& result) const;
    // The system names of the active rows, each as a full profile name ("HEA-200").
    Qvx_StringArray profileNames() const;
};

class Qvx_SectionTables {
public:
    // The table a profile name lies in; null when it cannot be read.
    const Qvx_SectionTable* findTable(const Qvx_String& profileName) const;
    // The name users see for a profile: the entry of the current language's
    // column ("HEA200"); false when the table or its row or that column is missing.
    bool getUserName(const Qvx_String& profileName, Qvx_String& userName) const;
    // The table of that name ("HEA"); null when it cannot be read.
    const Qvx_SectionTable* tableNamed(const Qvx_String& name) const { return table(name); }
    // The names of the tables in the library's "prof\" folder, sorted.
    Qvx_StringArray tableNames() const;
    void reload() { m_tables.clear(); }

    // "HEA-200" gives "HEA" and "200"; false without a "-".
    static bool splitProfileName(const Qvx_String& profileName, Qvx_String& table, Qvx_String& sysName);
    static bool isUserSection(const Qvx_String& profileName);

private:
    const Qvx_SectionTable* table(const Qvx_String& name) const;
    mutable std::map<std::wstring, std::unique_ptr<Qvx_SectionTable>> m_tables; // by folded name; null: unreadable
};

extern Qvx_SectionTables gSectionTables;
