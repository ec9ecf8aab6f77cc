#pragma once
// A macro placed in the drawing: the macro object, the values it was last
// applied with (a record of this macro alone, as its dialog gets it), its
// modules as the definition editor changes them, its settings, and the
// parts made from its rules, each under a key that stays the same while
// the values change, so that a part keeps its id.

#include "core/EditConstrData.h"
#include "core/MacroData.h"
#include "core/MacroSettingsData.h"
#include "core/drawing/MacroDefinition.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace core {

class Drawing;

struct MacroInstance {
    AcDbObjectId id;
    Qvx_String file;
    MacroData record;
    std::vector<ModuleDefinition> modules;
    int currentModule = 0;
    MacroSettingsData settings;
    std::map<std::wstring, AcDbObjectId> parts;  // by part key ("p3.1")
    std::map<std::wstring, Qvx_String> blocks;   // the drawing a tab's block list chose, by tab name
    int nextConstraintId = 1;

    const MacroDefinition* definition() const { return macroDefinition(file); }
    ModuleDefinition* module(const Qvx_String& name);

    // The instance's own state as the drawing file keeps it, and back.
    nlohmann::json toJson() const;
    // Reads what `json` gives over the definition's defaults; throws RecordError.
    void fromJson(const nlohmann::json& json);
};

// A new instance with the definition's values, for the macro object `id`.
MacroInstance newInstance(const MacroDefinition& definition, AcDbObjectId id, const std::wstring& objectName);

// Makes the parts of the macro from its rules and values: parts whose key
// stays are changed in place, new ones added, and those no rule makes any
// more erased. A rule that cannot be worked out (an unknown name, a
// division by zero) draws nothing and is printed. Also gives the profile
// records of the instance's tabs the ids of their parts.
void makeParts(Drawing& drawing, MacroInstance& macro);

// The value of a name in the macro's values (a cell, "Pattern.count1",
// "Array.value1", "bolt.diameter", a module variable); nullopt when it has none.
std::optional<double> macroValue(const MacroInstance& macro, const std::wstring& name, const std::wstring& tab = {});

} // namespace core
