// Profile table reader: any table file gives a table whose row and name
// operations keep their promises, and whose file rows read back as the
// same table.

#include "core/TableFile.h"
#include "sections/Qvx_ProfValuesTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

Qvx_ProfValuesTable readBack(const Qvx_ProfValuesTable& table) {
    Qvx_ProfValuesTable back;
    back.prefix = table.prefix;
    back.setFileRows(core::parseTableFile(core::formatTableFile(table.fileRows())));
    return back;
}

void checkNames(const Qvx_ProfValuesTable& table) {
    Qvx_StringArray all, active;
    table.getSysNames(all);
    table.getFilteredSysNames(active);
    check(active.length() <= all.length());
    check(all.isEmpty() || all.length() == table.rows.length());
    int lastFiltered = 0;
    for (int i = 0; i < table.rows.length(); ++i) {
        int filtered = table.getfilteredIdx(i);
        check(filtered >= lastFiltered && filtered <= i);
        lastFiltered = filtered;
    }
    check(table.getfilteredIdx(table.rows.length()) == -1);
}

// The inserted row's system name is one no other row has.
void checkInsert(Qvx_ProfValuesTable table, int index) {
    int before = table.rows.length();
    check(table.insertRow(index));
    check(table.rows.length() == before + 1);
    const Qvx_String& name = table.rows[index + 1][0];
    for (int i = 0; i < table.rows.length(); ++i)
        check(i == index + 1 || table.rows[i].isEmpty() || !table.rows[i][0].equal(name, false));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Qvx_ProfValuesTable table;
    table.prefix = L"T";
    table.setFileRows(core::parseTableFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    check(readBack(table) == table);
    checkNames(table);
    checkInsert(table, -1);
    if (!table.rows.isEmpty())
        checkInsert(table, table.rows.length() - 1);
    table.removeInactiveEntries();
    for (int i = 0; i < table.rows.length(); ++i)
        check(table.rows[i].length() < 2 || table.rows[i][1] != L"0");
    checkNames(table);
    return 0;
}
