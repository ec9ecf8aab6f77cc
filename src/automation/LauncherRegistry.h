#pragma once
// The launchers and functions a script may call by name. Each takes its
// arguments as a JSON array in signature order and returns a JSON array:
// the result (null for none), then every argument after the call.

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace automation {

// Thrown by a launcher's marshalling when the arguments do not fit.
class BadArguments : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Launcher = std::function<nlohmann::json(const nlohmann::json& args)>;

class LauncherRegistry {
public:
    void add(const std::string& name, Launcher launcher) { m_launchers[name] = std::move(launcher); }
    const Launcher* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Launcher> m_launchers;
};

// The symbol a dialogs library exports to register its launchers.
using RegisterLaunchersFn = void (*)(LauncherRegistry& registry);
inline constexpr const char* kRegisterLaunchersSymbol = "qvxRegisterLaunchers";

} // namespace automation
