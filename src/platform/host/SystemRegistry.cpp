/*
 * Keeps the host's services in one process-wide dictionary that owns them and hands out plain
 * pointers. The dynamic linker tracks applications as sets of ids, and the command stack maps
 * upper-case group names to command lists. Dictionary keys, unlike group names, are
 * case-sensitive.
 */
#include "platform/host/SystemRegistry.h"

#include "platform/base/CaseFold.h"

#include <algorithm>

AcRxObject* AcRxDictionary::at(const std::string& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : it->second.get();
}

// Replacing or removing an entry destroys the old object, so pointers obtained earlier from at()
// become invalid.
void AcRxDictionary::atPut(const std::string& key, std::unique_ptr<AcRxObject> object) {
    m_entries[key] = std::move(object);
}

bool AcRxDictionary::remove(const std::string& key) { return m_entries.erase(key) > 0; }

bool AcRxDynamicLinker::unlockApplication(AcRxAppId appId) {
    if (!appId)
        return false;
    m_unlocked.insert(appId);
    return true;
}

// Succeeds for any non-null id, even one that was never unlocked.
bool AcRxDynamicLinker::lockApplication(AcRxAppId appId) {
    if (!appId)
        return false;
    m_unlocked.erase(appId);
    return true;
}

// Locked is the default: an id the linker has never seen counts as locked, and so does null.
bool AcRxDynamicLinker::isApplicationLocked(AcRxAppId appId) const { return !m_unlocked.count(appId); }

bool AcRxDynamicLinker::registerAppMDIAware(AcRxAppId appId) {
    if (!appId)
        return false;
    m_mdiAware.insert(appId);
    return true;
}

bool AcRxDynamicLinker::isAppMDIAware(AcRxAppId appId) const { return m_mdiAware.count(appId) > 0; }

// Group and command names compare without regard to case, as the host's
// commands do: they are kept in upper case.
Acad::ErrorStatus AcEdCommandStack::addCommand(const std::string& group, const std::string& name) {
    if (group.empty() || name.empty())
        return Acad::eInvalidInput;
    // The first command creates its group. A repeated name is appended again, and commands()
    // returns names in the order added.
    m_groups[base::asciiUpper(group)].push_back(base::asciiUpper(name));
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const std::string& group) {
    return m_groups.erase(base::asciiUpper(group)) ? Acad::eOk : Acad::eKeyNotFound;
}

bool AcEdCommandStack::hasGroup(const std::string& group) const { return m_groups.count(base::asciiUpper(group)) > 0; }

// Returns a copy, so later changes to the stack do not affect it; an unknown group gives an empty
// list.
std::vector<std::string> AcEdCommandStack::commands(const std::string& group) const {
    auto it = m_groups.find(base::asciiUpper(group));
    return it == m_groups.end() ? std::vector<std::string>{} : it->second;
}

AcRxDictionary* acrxSysRegistry() {
    static AcRxDictionary registry;
    return &registry;
}

AcRxDynamicLinker* acrxDynamicLinker() {
    // The cast also gives null when a different kind of object is stored under the name.
    return dynamic_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at(kDynamicLinkerServiceName));
}
