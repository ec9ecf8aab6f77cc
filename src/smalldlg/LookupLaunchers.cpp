// The lookup dialog's launcher and its scripted form.

#include "module/Export.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "smalldlg/CDlgLookup.h"

QVX_EXPORT bool StartDlgLookUp(MkLookUpDlgData& data) { return module::runModalOnCopy<CDlgLookup>(data); }

namespace {
// A script gets the launcher's bool first and the record second; the record's exitCode then tells
// which confirming button was used.
const module::LauncherEntry kEntry{"StartDlgLookUp", [](const nlohmann::json& args) {
    MkLookUpDlgData data;
    module::recordArgument(args, 0, data);
    bool result = StartDlgLookUp(data);
    return nlohmann::json::array({result, data.toJson()});
}};
} // namespace
