#pragma once
// The drawing operations the dialogs call that work on objects and
// coordinate systems: highlighting, erasing, zooming, and the picks of a
// plane, a coordinate system and a point on a section. Each prints what it
// did on the command line; a pick the user cancels returns false and
// changes nothing.

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/drawing/PlanGeometry.h"
#include "platform/host/AcArray.h"
#include "platform/host/AcGe.h"

bool HighlightObject(const AcDbObjectId& id);
bool UnHighlightObject(const AcDbObjectId& id);
// Removes every highlight the drawing shows (constraints highlight geometries).
bool UnHighlightConstraints();
bool EraseObject(const AcDbObjectId& id);
// Zooms the view to the macro the dialogs work on (core::setCurrentMacro),
// or to the whole drawing when there is none.
bool ZoomCommand();

// The coordinate systems of the drawing, the world's included, in id order.
bool getAllCoordSys(AcArray<AcDbObjectId>& ids, Qvx_StringArray& names);
// The user picks a coordinate system.
bool selectCoordSys(AcDbObjectId& id);
// Creates a temporary coordinate system ("UCS n") at the centre of the
// drawing's temporary objects, or of the view when there are none.
bool createCoordSys(AcDbObjectId& id);
// The user picks the plane of a plate, profile or coordinate system: id is
// that object and coordRef "plane".
bool UserSelectPlane(AcDbObjectId& id, Qvx_String& coordRef);
// Shows the section of profileName turned by angle (radians) as a temporary
// outline at the centre of the view; the user picks a point, which comes
// back in the section's own coordinates (from its centre, before turning).
bool UserChooseSectionPoint(const Qvx_String& profileName, double angle, AcGeVector2d& point);

namespace core {
// The macro the open dialog or editor works on; ZoomCommand zooms to it.
void setCurrentMacro(AcDbObjectId id);
AcDbObjectId currentMacro();
} // namespace core
