// The formula dialog's launchers and their scripted forms.

#include "module/Export.h"
#include "module/LaunchScope.h"
#include "module/LauncherTable.h"
#include "spreadsheet/CFormula.h"

namespace {
// The file the formula dialog opens; the core module's path mapping decides
// where drive C lies (docs/paths.md).
const wchar_t* const kEvaluatedFile = L"c:\\a\\t3.sss";
} // namespace

QVX_EXPORT void EvaluateSS() {
    module::LaunchScope scope;
    CFormula dialog(kEvaluatedFile, 1, 1);
    dialog.doModal();
}

QVX_EXPORT void ReadSSFile(const Qvx_String& fileName, Qvx_String& title, Qvx_StringArray& columnNames,
                           Qvx_Array<Qvx_StringArray>& rows) {
    module::LaunchScope scope;
    CFormula dialog(fileName, &columnNames, &rows);
    dialog.doModal();
    title = dialog.title();
}

namespace {
const module::LauncherEntry kEvaluate{"EvaluateSS", [](const nlohmann::json&) {
    EvaluateSS();
    return nlohmann::json::array({nullptr});
}};

// The title, names and rows are only written: a script may leave them out.
const module::LauncherEntry kRead{"ReadSSFile", [](const nlohmann::json& args) {
    const Qvx_String fileName = module::stringArgument(args, 0);
    Qvx_String title = args.size() > 1 ? module::stringArgument(args, 1) : Qvx_String();
    Qvx_StringArray columnNames = args.size() > 2 ? module::stringArrayArgument(args, 2) : Qvx_StringArray();
    Qvx_Array<Qvx_StringArray> rows = args.size() > 3 ? module::rowsArgument(args, 3) : Qvx_Array<Qvx_StringArray>();
    ReadSSFile(fileName, title, columnNames, rows);
    return nlohmann::json::array(
        {nullptr, core::toJson(fileName), core::toJson(title), core::toJson(columnNames), core::toJson(rows)});
}};
} // namespace
