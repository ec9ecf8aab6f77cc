#pragma once
// A macro as its macro drawing file defines it (docs/drawing-model.md): the
// record its dialog starts from, the limits of its values, the rules that
// make its parts from those values, the presets of its groups, and its
// modules for the macro definition editor. Definitions are read once per
// file and kept.

#include "core/EditConstrData.h"
#include "core/MacroData.h"
#include "core/MacroSettingsData.h"
#include "core/Qvx_String.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace core {

// A rectangle of a part, each side an expression over the macro's values.
struct PartRect {
    std::wstring x, y, width, height;
};

// One rule of the definition's "parts": what it draws and from which item.
struct PartRule {
    enum class Kind { Plate, Bolts, Profile, Segmented, Cut, Array, Block };
    Kind kind = Kind::Plate;
    std::wstring name;
    std::wstring tab;  // the tab whose item the rule reads
    std::wstring item; // bolts: the pattern; cut, array, segmented: their names; block: the folder of its drawings
    std::wstring when; // an expression; the part is drawn only when it is not 0
    PartRect rect;     // plate; array: the first element; block: where its drawing goes
    // Bolts: the steps of the pattern's first and second direction; array:
    // the step from one element to the next (points as expressions).
    std::pair<std::wstring, std::wstring> step1, step2;
    int profile = -1;    // profile: the position in the tab's profiles
    std::vector<std::pair<std::wstring, std::wstring>> points; // profile: from, to; segmented: the polyline
    std::vector<std::optional<PartRect>> variants; // cut: one per choice, none for "no cut"
};

// A module of the macro for the editor: its constraints, geometries,
// variables and equations in the editor record's form, the parts its
// geometries and constraints stand for, its properties and cut names.
struct ModuleDefinition {
    Qvx_String name;
    EditConstrData editor; // macroId, moduleName and modules are left empty
    Qvx_StringArray properties;
    Qvx_StringArray cutNames;
    std::vector<std::wstring> geometryParts;                 // a part's name, per geometry row
    std::vector<std::vector<std::wstring>> constraintParts; // the parts' names, per constraint row
    Qvx_Array<int> inactive; // ids of the constraints switched off
};

struct MacroDefinition {
    Qvx_String file; // as the drawing names it, "Macros\EndPlate.dwg"
    Qvx_String name; // "EndPlate"
    MacroData record;
    std::map<std::wstring, std::pair<double, double>> limits; // by value name ("PlateThickness", "Bolts.count1")
    std::vector<PartRule> parts;
    // Cell values the group selector's entries (parallel to groupTitles) and
    // the second selector's entries set, by cell name.
    std::vector<std::map<std::wstring, std::wstring>> groupPresets;
    std::vector<std::map<std::wstring, std::wstring>> secondPresets;
    std::vector<ModuleDefinition> modules;
    MacroSettingsData settings;
};

// A module in the form definitions and drawing files give it, and back;
// reading throws RecordError naming `where`.
ModuleDefinition moduleFromJson(const nlohmann::json& json, const std::string& where);
nlohmann::json moduleToJson(const ModuleDefinition& module);

// A file of the library as the drawing names it: a relative path is under
// the library folder.
Qvx_String libraryFile(const Qvx_String& file);

// The definition of a macro drawing file (a path relative to the library
// folder, or a full one); null, with the reason printed, when it cannot be read.
const MacroDefinition* macroDefinition(const Qvx_String& file);
// Forgets the definitions read (the library changed).
void forgetMacroDefinitions();

} // namespace core
