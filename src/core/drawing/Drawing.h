#pragma once
// The simulated drawing of the core module: the objects with their ids,
// highlighting and temporary objects, the part of the drawing in view, and
// the user's picks. Every change bumps the revision and tells the observers
// (the drawing view repaints); every operation that changes the drawing or
// waits for the user prints a line on the command line.
//
// One drawing per process, as the CAD host has one open drawing: drawing()
// opens the library's "Drawings\Demo.dwg" on first use (an empty drawing
// with the world coordinate system when it is missing). installDrawing()
// lets the records reach it (core::DrawingLink); the host program does so.

#include "core/Qvx_String.h"
#include "core/drawing/DrawingObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace core {

class PendingPick;
struct MacroInstance;

class Drawing {
public:
    Drawing();
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // Objects, in the order of their ids.
    const std::vector<DrawingObject>& objects() const { return m_objects; }
    DrawingObject* find(AcDbObjectId id);
    const DrawingObject* find(AcDbObjectId id) const;
    // Adds the object under a new id (or its own, when that is free) and returns the id.
    AcDbObjectId add(DrawingObject object);
    // Removes the object and the parts it owns; false when there is none.
    bool erase(AcDbObjectId id);
    // The parts of a macro, in id order.
    std::vector<AcDbObjectId> partsOf(AcDbObjectId macro) const;
    // The object a part belongs to: the owning macro, or the object itself.
    AcDbObjectId ownerOf(AcDbObjectId id) const;
    // The objects under a point, topmost (highest id) first.
    std::vector<AcDbObjectId> objectsAt(Vec2 p, double tolerance) const;
    // Extents of the objects (of all, or of one and its parts).
    Box extents() const;
    Box extentsOf(AcDbObjectId id) const;

    // Macros: the macro object's own state (values, modules, parts).
    MacroInstance* macro(AcDbObjectId id);
    std::vector<MacroInstance*> macros();
    // Places a macro made from a macro drawing file and makes its parts;
    // null id, with the reason printed, when the file defines no macro.
    // Quiet leaves the command line out (previews).
    AcDbObjectId insertMacro(const Qvx_String& file, Vec2 at, double angle, const std::wstring& name, bool quiet = false);

    // Highlighting: an object and its parts are drawn highlighted.
    bool setHighlighted(AcDbObjectId id, bool on);
    // Removes every highlight; the number of objects that had one.
    int unhighlightAll();

    // Objects found clashing by the last clash check; drawn in red.
    const std::set<std::int64_t>& clashing() const { return m_clashing; }
    void setClashing(std::set<std::int64_t> ids);

    // The part of the drawing in view: empty shows the extents of everything.
    const Box& viewBox() const { return m_view; }
    const std::wstring& viewTitle() const { return m_viewTitle; }
    void setView(const Box& box, std::wstring title);

    // Changes. Callers that changed objects through find() call changed().
    int revision() const { return m_revision; }
    void changed();
    // How often the drawing was asked anything since it opened: a picture of
    // it is worth taking after a script that used it.
    int useCount() const { return m_useCount; }
    void noteUse() { ++m_useCount; }
    int addObserver(std::function<void()> observer);
    void removeObserver(int token);

    // Prints on the command line; lines end in "\n".
    void log(const std::wstring& text) const;

    // Files: the drawing file format is docs/drawing-model.md's.
    bool open(const Qvx_String& path);
    bool save(const Qvx_String& path) const;
    const Qvx_String& path() const { return m_path; }
    // An empty drawing holding only the world coordinate system.
    void clear();

    // The pick the drawing waits for, or null.
    PendingPick* pendingPick() const { return m_pick; }
    void setPendingPick(PendingPick* pick);

private:
    void takeMacros(const nlohmann::json& states);

    std::vector<DrawingObject> m_objects;
    std::map<std::int64_t, std::unique_ptr<MacroInstance>> m_macros;
    std::int64_t m_nextId = 1;
    std::set<std::int64_t> m_clashing;
    Box m_view;
    std::wstring m_viewTitle;
    int m_revision = 0;
    int m_useCount = 0;
    std::map<int, std::function<void()>> m_observers;
    int m_nextObserver = 1;
    Qvx_String m_path;
    PendingPick* m_pick = nullptr;
};

Drawing& drawing();
// Makes the simulated drawing the one records reach through core::DrawingLink.
void installDrawing();

} // namespace core
