// The designer's launchers and their scripted forms.

#include "designer/DesignerLaunchers.h"

#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"
#include "designer/CDlgDesigner.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"

bool StartDlgDesigner(const Qvx_String& file) {
    module::LaunchScope scope;
    CDlgDesigner dialog;
    dialog.setFileName(file);
    return dialog.doModal() == ui::id::Ok;
}

void GetImageDlgCtrlNames(const Qvx_String& file, Qvx_StringArray& names) {
    Qvx_DlgDesignerData layout;
    names.removeAll();
    if (layout.readFromFile(file, /*withPicture=*/false))
        layout.getAllCtrlNames(names);
}

namespace {

// Scripts name layouts relative to the library folder, as their other paths are.
Qvx_String scriptPath(const nlohmann::json& args, std::size_t index) {
    Qvx_String path = module::stringArgument(args, index);
    return core::isFullPath(path) || path.isEmpty() ? path : gSettings.libDir() + path;
}

const module::LauncherEntry kStart{"StartDlgDesigner", [](const nlohmann::json& args) {
    Qvx_String file = scriptPath(args, 0);
    bool result = StartDlgDesigner(file);
    return nlohmann::json::array({result, args[0]});
}};

// The names given are handed in, so a script sees that the call replaces them.
const module::LauncherEntry kNames{"GetImageDlgCtrlNames", [](const nlohmann::json& args) {
    Qvx_StringArray names = args.size() > 1 ? module::stringArrayArgument(args, 1) : Qvx_StringArray();
    GetImageDlgCtrlNames(scriptPath(args, 0), names);
    return nlohmann::json::array({nullptr, args[0], core::toJson(names)});
}};

} // namespace
