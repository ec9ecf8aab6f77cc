/*
 * Looks launchers up by their exact name and lists the names in sorted order, as the map keeps
 * them.
 */
#include "automation/LauncherRegistry.h"

namespace automation {

// The pointer leads into the map, so it must not outlive the registry.
const Launcher* LauncherRegistry::find(const std::string& name) const {
    auto it = m_launchers.find(name);
    return it == m_launchers.end() ? nullptr : &it->second;
}

std::vector<std::string> LauncherRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, fn] : m_launchers)
        out.push_back(name);
    return out;
}

} // namespace automation
