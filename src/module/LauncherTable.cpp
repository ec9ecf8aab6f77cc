#include "module/LauncherTable.h"

#include <vector>

namespace module {

namespace {
std::vector<std::pair<const char*, automation::Launcher>>& entries() {
    static std::vector<std::pair<const char*, automation::Launcher>> e;
    return e;
}

template <class F>
auto converted(F f) {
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

int intArgument(const nlohmann::json& args, std::size_t index) {
    const auto& a = argument(args, index);
    if (!core::isInt(a))
        throw automation::BadArguments("argument " + std::to_string(index + 1) +
                                       " must be a whole number from -2147483648 to 2147483647");
    return a.get<int>();
}

bool boolArgument(const nlohmann::json& args, std::size_t index) {
    const auto& a = argument(args, index);
    if (!a.is_boolean())
        throw automation::BadArguments("argument " + std::to_string(index + 1) + " must be true or false");
    return a.get<bool>();
}

} // namespace module

extern "C" void qvxRegisterLaunchers(automation::LauncherRegistry& registry) {
    for (const auto& [name, fn] : module::entries())
        registry.add(name, fn);
}
