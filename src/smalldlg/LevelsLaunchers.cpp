// The levels dialog's launcher and its scripted form.

#include "module/Export.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "smalldlg/CDlgLevels.h"

QVX_EXPORT bool StartDlgLevels(MkLevelsDlgData& data) { return module::runModalOnCopy<CDlgLevels>(data); }

namespace {
// The launcher gives its values back through a reference, which a script cannot see, so the entry
// returns the pair of result and record.
const module::LauncherEntry kEntry{"StartDlgLevels", [](const nlohmann::json& args) {
    MkLevelsDlgData data;
    module::recordArgument(args, 0, data);
    bool result = StartDlgLevels(data);
    return nlohmann::json::array({result, data.toJson()});
}};
} // namespace
