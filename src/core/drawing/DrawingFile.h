#pragma once
// The drawing file of the simulated drawing: a JSON text holding the
// drawing's objects (docs/drawing-model.md). The library's drawings and
// macro drawing files (".dwg") are in this form.

#include "core/Qvx_String.h"
#include "core/drawing/DrawingObject.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace core {

// One object as the file holds it, and back. Reading throws
// core::RecordError naming the object and the member that is wrong.
nlohmann::json objectToJson(const DrawingObject& object);
DrawingObject objectFromJson(const nlohmann::json& json);

struct DrawingFileContents {
    std::vector<DrawingObject> objects;
    nlohmann::json macros;          // the macros' own state (MacroInstance), a list; null when none
    nlohmann::json macroDefinition; // of a macro drawing file; null in other drawings
};

// False when the file cannot be read or is not a drawing; the reason is
// printed on the command line and `contents` is unchanged.
bool readDrawingFile(const Qvx_String& path, DrawingFileContents& contents);
bool writeDrawingFile(const Qvx_String& path, const std::vector<DrawingObject>& objects,
                      const nlohmann::json& macros = nlohmann::json());

} // namespace core
