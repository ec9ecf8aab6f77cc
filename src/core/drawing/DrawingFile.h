#pragma once
// The drawing file of the simulated drawing: a JSON text holding the
// drawing's objects (docs/drawing-model.md). The library's drawings and
// macro drawing files (".dwg") are in this form.

#include "core/Qvx_String.h"
#include "core/drawing/DrawingObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace core {

// One object as the file holds it, and back. Reading throws
// core::RecordError naming the object and the member that is wrong.
nlohmann::json objectToJson(const DrawingObject& object);
DrawingObject objectFromJson(const nlohmann::json& json);

// False when the file cannot be read or is not a drawing; the reason is
// printed on the command line and the outputs are unchanged. `macro`
// receives the macro definition of a macro drawing file (null otherwise).
bool readDrawingFile(const Qvx_String& path, std::vector<DrawingObject>& objects, nlohmann::json* macro = nullptr);
bool writeDrawingFile(const Qvx_String& path, const std::vector<DrawingObject>& objects);

} // namespace core
