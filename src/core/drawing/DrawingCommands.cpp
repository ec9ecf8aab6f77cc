/*
 * Carries out the dialogs' drawing commands on the one shared drawing and reports them on the
 * command line. Object commands take an id, let Drawing do the change and log the outcome, using
 * named() to describe the object or its absence. The picking commands wait in pickInDrawing and
 * write their output arguments only after an answer. g_currentMacro is shared state that
 * setCurrentMacro sets and ZoomCommand reads.
 */
#include "core/drawing/DrawingCommands.h"

#include "core/drawing/Drawing.h"
#include "core/drawing/Pick.h"
#include "core/drawing/ProfileShape.h"

namespace {

using namespace core;

// Kept as an id rather than a pointer, so a macro erased meanwhile is simply not found.
AcDbObjectId g_currentMacro;

// Names an object on the command line, or says that there is none.
std::wstring named(AcDbObjectId id) {
    const DrawingObject* o = drawing().find(id);
    return o ? o->describe() : L"no object " + std::to_wstring(id.asOldId());
}

bool setHighlight(AcDbObjectId id, bool on) {
    Drawing& d = drawing();
    d.noteUse();
    if (!d.setHighlighted(id, on)) {
        d.log(std::wstring(on ? L"Highlight" : L"Unhighlight") + L": the drawing has " + named(id) + L".\n");
        return false;
    }
    d.log(std::wstring(on ? L"Highlighted " : L"Unhighlighted ") + named(id) + L".\n");
    return true;
}

// Falls back step by step: the box around the temporary objects, then the box in view, then the
// extents of the whole drawing, and the origin when that is empty too.
Vec2 centreOfTemporaries() {
    const Drawing& d = drawing();
    Box b;
    for (const DrawingObject& o : d.objects())
        if (o.temporary)
            b.add(o.shape.bounds());
    if (b.isEmpty())
        b = d.viewBox().isEmpty() ? d.extents() : d.viewBox();
    return b.isEmpty() ? Vec2{} : b.center();
}

} // namespace

bool HighlightObject(const AcDbObjectId& id) { return setHighlight(id, true); }

bool UnHighlightObject(const AcDbObjectId& id) { return setHighlight(id, false); }

bool UnHighlightConstraints() {
    Drawing& d = drawing();
    d.noteUse();
    if (int n = d.unhighlightAll())
        d.log(L"Unhighlighted " + std::to_wstring(n) + L" objects.\n");
    return true;
}

bool EraseObject(const AcDbObjectId& id) {
    Drawing& d = drawing();
    d.noteUse();
    // The description is taken before erasing, as the object cannot be looked up afterwards.
    const std::wstring what = named(id);
    if (!d.erase(id)) {
        d.log(L"Erase: the drawing has " + what + L".\n");
        return false;
    }
    d.log(L"Erased " + what + L".\n");
    return true;
}

bool ZoomCommand() {
    Drawing& d = drawing();
    d.noteUse();
    // Finds nothing for a null id and for a macro that no longer exists; both cases zoom to the
    // whole drawing.
    const DrawingObject* macro = d.find(g_currentMacro);
    if (!macro) {
        d.setView({}, {});
        d.log(L"Zoomed to the whole drawing.\n");
        return true;
    }
    d.setView(d.extentsOf(macro->id).inflated(200), macro->name);
    d.log(L"Zoomed to " + macro->describe() + L".\n");
    return true;
}

bool getAllCoordSys(AcArray<AcDbObjectId>& ids, Qvx_StringArray& names) {
    Drawing& d = drawing();
    d.noteUse();
    AcArray<AcDbObjectId> foundIds;
    Qvx_StringArray foundNames;
    for (const DrawingObject& o : d.objects())
        if (o.kind == ObjectKind::CoordSys) {
            foundIds.append(o.id);
            foundNames.append(Qvx_String(o.name));
        }
    // Replaces both lists rather than appending to them; ids and names match by index.
    ids = foundIds;
    names = foundNames;
    return true;
}

bool selectCoordSys(AcDbObjectId& id) {
    auto answer = pickInDrawing({L"Select a coordinate system", PickKind::Object, {ObjectKind::CoordSys}});
    if (!answer)
        return false;
    // Relies on an answered object pick holding at least one id.
    id = answer->ids.front();
    return true;
}

bool createCoordSys(AcDbObjectId& id) {
    Drawing& d = drawing();
    d.noteUse();
    int n = 1;
    // Adds one for each temporary coordinate system already there: with two of them the new one is
    // "UCS 3". Permanent ones, such as the world's, do not count.
    for (const DrawingObject& o : d.objects())
        n += o.kind == ObjectKind::CoordSys && o.temporary;
    DrawingObject cs;
    cs.kind = ObjectKind::CoordSys;
    cs.name = L"UCS " + std::to_wstring(n);
    cs.temporary = true;
    cs.shape = Shape::axes(centreOfTemporaries(), {1, 0});
    id = d.add(cs);
    d.log(L"Created " + named(id) + L".\n");
    return true;
}

bool UserSelectPlane(AcDbObjectId& id, Qvx_String& coordRef) {
    auto answer = pickInDrawing({L"Select a plane: a plate, a profile or a coordinate system", PickKind::Object,
                                 {ObjectKind::Plate, ObjectKind::Profile, ObjectKind::CoordSys}});
    if (!answer)
        return false;
    id = answer->ids.front();
    coordRef = L"plane";
    return true;
}

bool UserChooseSectionPoint(const Qvx_String& profileName, double angle, AcGeVector2d& point) {
    Drawing& d = drawing();
    const SectionSize size = sectionSize(profileName.str());
    // Taken before the outline is added, because the outline is itself temporary and would
    // otherwise count towards the centre.
    const Vec2 centre = centreOfTemporaries();
    const Vec2 across = Vec2{1, 0}.rotated(angle);
    DrawingObject section;
    section.kind = ObjectKind::Plate;
    section.name = L"section " + profileName.str();
    section.temporary = true;
    // The rectangle starts at a corner, so half the width along the section and half the depth
    // across it are taken off to centre it.
    section.shape = Shape::rectangle(centre - across * (size.width / 2) - across.normal() * (size.depth / 2), across,
                                     size.width, size.depth);
    const AcDbObjectId shown = d.add(section);
    auto answer = pickInDrawing({L"Pick a point on the section " + profileName.str(), PickKind::Point, {}});
    // Erased before the answer is examined, so a cancelled pick leaves no outline behind.
    d.erase(shown);
    if (!answer)
        return false;
    // Undoes the placing in reverse, first the shift to the centre and then the turn. A point
    // picked 30 from the centre in the direction of across comes back as (30, 0), whatever the
    // angle.
    const Vec2 onSection = (*answer->point - centre).rotated(-angle);
    point = {onSection.x, onSection.y};
    return true;
}

namespace core {

void setCurrentMacro(AcDbObjectId id) { g_currentMacro = id; }

AcDbObjectId currentMacro() { return g_currentMacro; }

} // namespace core
