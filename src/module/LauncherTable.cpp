/*
 * Collects named launchers while static LauncherEntry objects are constructed, and passes them to
 * the host's registry on request. The argument functions turn a launch's JSON values into typed
 * ones. They build on `argument`, which checks the position, and report bad input as BadArguments,
 * counting positions from 1 in the messages.
 */
#include "module/LauncherTable.h"

#include "core/FileNameCheck.h"
#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"
#include "core/StringHelpers.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

#include <vector>

namespace module {

namespace {
std::vector<std::pair<const char*, automation::Launcher>>& entries() {
    // A local static is built on first use. The LauncherEntry statics of different source files
    // are constructed in no fixed order, so a plain global might not exist yet. The names are kept
    // as pointers and must stay valid; string literals do.
    static std::vector<std::pair<const char*, automation::Launcher>> e;
    return e;
}

template <class F>
auto converted(F f) {
    // RecordError becomes BadArguments with the same text; other exceptions pass through
    // unchanged.
    try {
        return f();
    } catch (const core::RecordError& e) {
        throw automation::BadArguments(e.what());
    }
}
} // namespace

LauncherEntry::LauncherEntry(const char* name, automation::Launcher launcher) {
    entries().emplace_back(name, std::move(launcher));
}

const nlohmann::json& argument(const nlohmann::json& args, std::size_t index) {
    // Anything but an array counts as a missing argument. Index 0 is reported as "argument 1".
    if (!args.is_array() || index >= args.size())
        throw automation::BadArguments("argument " + std::to_string(index + 1) + " is missing");
    return args[index];
}

Qvx_String stringArgument(const nlohmann::json& args, std::size_t index) {
    return converted([&] { return core::stringFromJson(argument(args, index), "argument " + std::to_string(index + 1)); });
}

Qvx_StringArray stringArrayArgument(const nlohmann::json& args, std::size_t index) {
    return converted([&] { return core::stringArrayFromJson(argument(args, index), "argument " + std::to_string(index + 1)); });
}

Qvx_Array<Qvx_StringArray> rowsArgument(const nlohmann::json& args, std::size_t index) {
    return converted([&] { return core::rowsFromJson(argument(args, index), "argument " + std::to_string(index + 1)); });
}

namespace {

// Every component of a library-relative name is a plain file or folder name.
bool insideLibrary(const Qvx_String& name) {
    // Both separators are treated alike: "Records/Plate.json" becomes "Records\Plate.json" and is
    // checked as "Records" and "Plate.json". One refused part refuses the whole name, and so does
    // an empty name.
    Qvx_String slashes = name;
    replaceSubString(slashes, L"/", L"\\", /*matchCase=*/true);
    if (slashes.isEmpty())
        return false;
    for (const Qvx_String& part : strToArr(slashes, L"\\"))
        if (core::checkFileName(part) != core::FileNameProblem::None)
            return false;
    return true;
}

} // namespace

nlohmann::json recordJson(const nlohmann::json& args, std::size_t index) {
    const nlohmann::json& a = argument(args, index);
    // A value that is not a text is returned as it is, with no check that it is an object;
    // `recordArgument` leaves that to the record's `fromJson`.
    if (!a.is_string())
        return a;
    const std::string what = "argument " + std::to_string(index + 1) + ": the record file \"" + a.get<std::string>() + "\"";
    const Qvx_String name(base::fromUtf8(a.get<std::string>()));
    // This has to come before the read, because the name is simply appended to the library folder.
    if (!insideLibrary(name))
        throw automation::BadArguments(what + " must be a file name inside the library folder");
    std::string bytes;
    std::error_code error;
    if (!base::readFileBytes(core::hostPath(gSettings.libDir() + name), bytes, error))
        throw automation::BadArguments(what + " cannot be read: " + error.message());
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& e) {
        throw automation::BadArguments(what + " is not JSON: " + e.what());
    }
}

int intArgument(const nlohmann::json& args, std::size_t index) {
    const auto& a = argument(args, index);
    // The check comes first because `get<int>` would convert silently, turning 2.5 into 2.
    if (!core::isInt(a))
        throw automation::BadArguments("argument " + std::to_string(index + 1) +
                                       " must be a whole number from -2147483648 to 2147483647");
    return a.get<int>();
}

bool boolArgument(const nlohmann::json& args, std::size_t index) {
    const auto& a = argument(args, index);
    // Numbers are not converted, so 0 and 1 are refused.
    if (!a.is_boolean())
        throw automation::BadArguments("argument " + std::to_string(index + 1) + " must be true or false");
    return a.get<bool>();
}

} // namespace module

extern "C" void qvxRegisterLaunchers(automation::LauncherRegistry& registry) {
    for (const auto& [name, fn] : module::entries())
        registry.add(name, fn);
}
