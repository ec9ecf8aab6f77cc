#pragma once
// The scripted forms of the library's launchers. Each launcher file holds a
// static LauncherEntry; the host asks for all of them through the exported
// registration function when it runs a script.

#include "automation/LauncherRegistry.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordJson.h"

#include <nlohmann/json.hpp>

namespace module {

struct LauncherEntry {
    LauncherEntry(const char* name, automation::Launcher launcher);
};

// Argument `index` of a launch, checked: a missing or mistyped argument is
// the script's error.
const nlohmann::json& argument(const nlohmann::json& args, std::size_t index);
Qvx_String stringArgument(const nlohmann::json& args, std::size_t index);
Qvx_StringArray stringArrayArgument(const nlohmann::json& args, std::size_t index);
Qvx_Array<Qvx_StringArray> rowsArgument(const nlohmann::json& args, std::size_t index);
int intArgument(const nlohmann::json& args, std::size_t index);
bool boolArgument(const nlohmann::json& args, std::size_t index);

// A record argument: a JSON object, or a text naming a JSON file in the
// library folder that holds the object ("Records\\Plate connection.json"),
// for records too large to write inline. The name must stay inside the
// library folder: no drive, no leading separator, no "..".
nlohmann::json recordJson(const nlohmann::json& args, std::size_t index);

// Reads a record argument into `record` (which keeps the members left out).
template <class Record>
void recordArgument(const nlohmann::json& args, std::size_t index, Record& record) {
    const nlohmann::json json = recordJson(args, index);
    try {
        record.fromJson(json);
    } catch (const core::RecordError& e) {
        throw automation::BadArguments(e.what());
    }
}

} // namespace module

extern "C" __attribute__((visibility("default"))) void qvxRegisterLaunchers(automation::LauncherRegistry& registry);
