#pragma once
// The host's system registry: named services that applications look up,
// among them the dynamic linker (which loads, unlocks and tracks
// applications) and the command stack with its command groups.

#include "platform/host/Arx.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class AcRxObject {
public:
    virtual ~AcRxObject() = default;
    virtual const char* className() const = 0;
};

class AcRxDictionary : public AcRxObject {
public:
    const char* className() const override { return "AcRxDictionary"; }
    AcRxObject* at(const std::string& key) const;
    // Stores an object under key (the registry owns it); replaces any old one.
    void atPut(const std::string& key, std::unique_ptr<AcRxObject> object);
    bool remove(const std::string& key);

private:
    std::map<std::string, std::unique_ptr<AcRxObject>> m_entries;
};

// Applications the host has been told about, as the dynamic linker records them.
class AcRxDynamicLinker : public AcRxObject {
public:
    const char* className() const override { return "AcRxDynamicLinker"; }
    bool unlockApplication(AcRxAppId appId);
    bool lockApplication(AcRxAppId appId);
    bool isApplicationLocked(AcRxAppId appId) const;
    bool registerAppMDIAware(AcRxAppId appId);
    bool isAppMDIAware(AcRxAppId appId) const;

private:
    std::set<AcRxAppId> m_unlocked;
    std::set<AcRxAppId> m_mdiAware;
};

// The host's registered commands, in named groups.
class AcEdCommandStack : public AcRxObject {
public:
    const char* className() const override { return "AcEdCommandStack"; }
    Acad::ErrorStatus addCommand(const std::string& group, const std::string& name);
    Acad::ErrorStatus removeGroup(const std::string& group);
    bool hasGroup(const std::string& group) const;
    std::vector<std::string> commands(const std::string& group) const;

private:
    std::map<std::string, std::vector<std::string>> m_groups;
};

inline constexpr const char* kDynamicLinkerServiceName = "DynamicLinker";
inline constexpr const char* kRegisteredCommandsName = "ACAD_REGISTERED_COMMANDS";

// The process-wide registry; the host fills it at start.
AcRxDictionary* acrxSysRegistry();
// The dynamic linker from the registry, or null when it is missing.
AcRxDynamicLinker* acrxDynamicLinker();
