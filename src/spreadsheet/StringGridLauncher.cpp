// The string grid dialog's launcher and its scripted form.

#include "module/Export.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "platform/grid/CellRef.h"
#include "spreadsheet/CDlgStringArray.h"

namespace {
const wchar_t* const kDefaultSizeKey = L"DLG_SS_STRINGARRAY";
}

QVX_EXPORT bool startGridDialog(const Qvx_StringArray& columnHeaders, const Qvx_StringArray& rowHeaders,
                                Qvx_Array<Qvx_StringArray>& rows, bool addRemove, Qvx_String sizeKey,
                                Qvx_String title) {
    // A table the grid cannot hold is refused before anything is shown, so
    // that the caller's rows never come back cut or empty.
    if (columnHeaders.isEmpty() || columnHeaders.length() > grid::kMaxColumns || rows.length() > grid::kMaxRows)
        return false;
    module::LaunchScope scope;
    CDlgStringArray dialog;
    dialog.columnHeaders = columnHeaders;
    dialog.rowHeaders = rowHeaders;
    // Only rows with one text per column reach the grid.
    for (int i = 0; i < rows.length(); ++i)
        if (rows[i].length() == columnHeaders.length())
            dialog.rows.append(rows[i]);
    dialog.addRemove = addRemove;
    dialog.sizeKey = sizeKey.isEmpty() ? Qvx_String(kDefaultSizeKey) : sizeKey;
    dialog.title = title;
    if (dialog.doModal() != ui::id::Ok)
        return false;
    rows = dialog.rows;
    return true;
}

namespace {
const module::LauncherEntry kEntry{"startGridDialog", [](const nlohmann::json& args) {
    const Qvx_StringArray columnHeaders = module::stringArrayArgument(args, 0);
    const Qvx_StringArray rowHeaders = module::stringArrayArgument(args, 1);
    Qvx_Array<Qvx_StringArray> rows = module::rowsArgument(args, 2);
    const bool addRemove = module::boolArgument(args, 3);
    const Qvx_String sizeKey = module::stringArgument(args, 4);
    const Qvx_String title = module::stringArgument(args, 5);
    const bool result = startGridDialog(columnHeaders, rowHeaders, rows, addRemove, sizeKey, title);
    return nlohmann::json::array({result, core::toJson(columnHeaders), core::toJson(rowHeaders), core::toJson(rows),
                                  addRemove, core::toJson(sizeKey), core::toJson(title)});
}};
} // namespace
