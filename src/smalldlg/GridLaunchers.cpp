// The grid dialog's launcher and its scripted form.

#include "module/Export.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "smalldlg/CDlgGrid.h"

QVX_EXPORT bool StartDlgGrid(MkGridDlgData& data) { return module::runModalOnCopy<CDlgGrid>(data); }

namespace {
const module::LauncherEntry kEntry{"StartDlgGrid", [](const nlohmann::json& args) {
    MkGridDlgData data;
    // Argument 0 is read into a record that already holds its defaults, such as count1 4 and
    // count2 3.
    module::recordArgument(args, 0, data);
    bool result = StartDlgGrid(data);
    // The record is returned even when result is false.
    return nlohmann::json::array({result, data.toJson()});
}};
} // namespace
