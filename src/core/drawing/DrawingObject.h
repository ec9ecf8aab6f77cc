#pragma once
// One object of the simulated drawing: its id, kind, name and plan shape,
// the macro it belongs to, and whether it is highlighted or temporary.

#include "core/drawing/PlanGeometry.h"
#include "platform/host/AcArray.h"

#include <string>

namespace core {

enum class ObjectKind { Macro, Profile, Plate, Bolt, Cut, CoordSys };

// The word the command line and the drawing file use for a kind.
const wchar_t* kindWord(ObjectKind kind);

struct DrawingObject {
    AcDbObjectId id;
    ObjectKind kind = ObjectKind::Plate;
    std::wstring name;
    Shape shape;
    // The object this one is a part of (a macro, or the profile a cut is
    // made in); null for objects of their own.
    AcDbObjectId owner;
    bool temporary = false;
    bool highlighted = false;

    // Profiles: the section ("HEA-200", or "User Sections\Plate.dwg"), its
    // axis, rotation text and offset type (Qvx_ProfOffsetType). The outline
    // follows from them (ProfileShape.h).
    std::wstring section;
    Vec2 axisStart;
    Vec2 axisEnd;
    std::wstring rotation = L"0";
    int offsetType = 0;
    // Bolts: the assembly and the diameter text.
    std::wstring assembly;
    std::wstring diameter;
    // Macros: the macro drawing file the macro was made from
    // ("Macros\EndPlate.dwg"), its insertion point and direction.
    std::wstring macroFile;
    Vec2 insertion;
    double angle = 0; // radians

    // "macro 101 (End plate)": how the command line names the object.
    std::wstring describe() const;
};

} // namespace core
