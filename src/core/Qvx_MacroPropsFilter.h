#pragma once
// The filter of the macro selection dialog. The library's macros are
// drawing files made of modules (a plate, a cleat, ...), each module with
// properties (bolted, welded, ...); the caller names the modules to offer
// and which are on. A macro passes when one of its modules is on and none
// of that module's properties in the macro is switched off; with no
// modules named every macro passes. Properties start on. The macros and
// their modules come from the drawing model (core/DrawingLink.h).

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

class Qvx_MacroPropsFilter {
public:
    Qvx_MacroPropsFilter() = default;
    Qvx_MacroPropsFilter(const Qvx_MacroPropsFilter&) = default;
    Qvx_MacroPropsFilter& operator=(const Qvx_MacroPropsFilter&) = default;
    virtual ~Qvx_MacroPropsFilter() = default;

    Qvx_StringArray modules;
    AcArray<bool> moduleStates; // parallel to modules
    int thumbWidth = 64;
    int thumbHeight = 64;
    // Per module the properties switched off: the module's name, then the properties.
    Qvx_Array<Qvx_StringArray> propertiesOff;

    // A module without a state starts on; properties start on.
    void initialize(const Qvx_StringArray& moduleNames, const AcArray<bool>& states, int width, int height);
    // The full paths of the library's macro drawing files.
    bool getAllDwgFiles(Qvx_StringArray& files) const;
    bool getFilteredMacros(Qvx_StringArray& files) const;
    // One row per module: the module, then every property that module has
    // in any macro of the library (in the order found); texts are the
    // translations shown, states the module's and each property's state.
    // False when there are no modules.
    bool getMergedProperties(Qvx_Array<Qvx_StringArray>& rows, Qvx_Array<Qvx_StringArray>& texts,
                             Qvx_Array<AcArray<bool>>& states) const;
    // False, and no change, for a module the filter does not offer.
    bool setModuleStatus(const Qvx_String& module, bool on);
    bool setModulePropStatus(const Qvx_String& module, const Qvx_String& property, bool on);

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const Qvx_MacroPropsFilter&, const Qvx_MacroPropsFilter&) = default;

private:
    int moduleIndex(const Qvx_String& module) const;
    bool moduleOn(const Qvx_String& module) const;
    bool propertyOff(const Qvx_String& module, const Qvx_String& property) const;
    bool passes(const Qvx_Array<Qvx_StringArray>& macroModules) const;
};
