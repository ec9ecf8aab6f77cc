/*
 * Holds the drawing's objects in one vector sorted by id, with the macros' state in a map under
 * the same ids. Lookup, insertion and the topmost-first order of hits all rely on that sorting.
 * Changes such as add, erase and setView end in changed(), which raises the revision and runs the
 * observers. Macros get their state and parts either from insertMacro or, when a file is opened,
 * from takeMacros. Pointers from find() last only until the next add or erase, because the vector
 * may move its elements.
 */
#include "core/drawing/Drawing.h"

#include "core/CommandLine.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "core/drawing/DrawingFile.h"
#include "core/drawing/MacroInstance.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <string>

namespace core {

Drawing::Drawing() { clear(); }

Drawing::~Drawing() = default;

// Binary search, valid only while m_objects stays sorted by id. lower_bound gives the first id not
// below the wanted one, so equality still has to be tested.
DrawingObject* Drawing::find(AcDbObjectId id) {
    auto it = std::lower_bound(m_objects.begin(), m_objects.end(), id.asOldId(),
                               [](const DrawingObject& o, std::int64_t v) { return o.id.asOldId() < v; });
    return it != m_objects.end() && it->id == id && !id.isNull() ? &*it : nullptr;
}

const DrawingObject* Drawing::find(AcDbObjectId id) const { return const_cast<Drawing*>(this)->find(id); }

AcDbObjectId Drawing::add(DrawingObject object) {
    // An object keeps its own id only when that is set and free. With ids 1, 2 and 7 and m_nextId
    // 8, an object with id 5 goes between 2 and 7 and m_nextId stays 8; one with id 7 is
    // renumbered to 8.
    if (object.id.isNull() || find(object.id))
        object.id = AcDbObjectId(m_nextId);
    m_nextId = std::max(m_nextId, object.id.asOldId() + 1);
    auto at = std::upper_bound(m_objects.begin(), m_objects.end(), object.id.asOldId(),
                               [](std::int64_t v, const DrawingObject& o) { return v < o.id.asOldId(); });
    AcDbObjectId id = object.id;
    m_objects.insert(at, std::move(object));
    changed();
    return id;
}

bool Drawing::erase(AcDbObjectId id) {
    if (!find(id))
        return false;
    // Does nothing when the id is not a macro's.
    m_macros.erase(id.asOldId());
    std::erase_if(m_objects, [&](const DrawingObject& o) { return o.id == id || o.owner == id; });
    // Runs after the objects are gone, so that find() fails for the erased object and its parts
    // and their clash marks go too.
    std::erase_if(m_clashing, [&](std::int64_t c) { return !find(AcDbObjectId(c)); });
    changed();
    return true;
}

std::vector<AcDbObjectId> Drawing::partsOf(AcDbObjectId macro) const {
    std::vector<AcDbObjectId> parts;
    // Objects without an owner have a null owner, so a null macro id would otherwise match them
    // all.
    for (const DrawingObject& o : m_objects)
        if (o.owner == macro && !macro.isNull())
            parts.push_back(o.id);
    return parts;
}

AcDbObjectId Drawing::ownerOf(AcDbObjectId id) const {
    const DrawingObject* o = find(id);
    return o && !o->owner.isNull() ? o->owner : id;
}

std::vector<AcDbObjectId> Drawing::objectsAt(Vec2 p, double tolerance) const {
    std::vector<AcDbObjectId> hits;
    // Walks backwards through the id order, which puts the highest id first.
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        if (it->shape.hits(p, tolerance))
            hits.push_back(it->id);
    return hits;
}

Box Drawing::extents() const {
    Box b;
    for (const DrawingObject& o : m_objects)
        b.add(o.shape.bounds());
    return b;
}

Box Drawing::extentsOf(AcDbObjectId id) const {
    Box b;
    for (const DrawingObject& o : m_objects)
        if (o.id == id || (o.owner == id && !id.isNull()))
            b.add(o.shape.bounds());
    return b;
}

MacroInstance* Drawing::macro(AcDbObjectId id) {
    auto it = m_macros.find(id.asOldId());
    return it == m_macros.end() ? nullptr : it->second.get();
}

std::vector<MacroInstance*> Drawing::macros() {
    std::vector<MacroInstance*> all;
    for (auto& [id, m] : m_macros)
        all.push_back(m.get());
    return all;
}

AcDbObjectId Drawing::insertMacro(const Qvx_String& file, Vec2 at, double angle, const std::wstring& name, bool quiet) {
    const MacroDefinition* def = macroDefinition(file);
    if (!def)
        return {};
    DrawingObject o;
    o.kind = ObjectKind::Macro;
    o.name = name.empty() ? def->name.str() : name;
    o.macroFile = file.str();
    o.insertion = at;
    o.angle = angle;
    // add() stores a copy and picks the id; the local o keeps its null id, so the log line below
    // looks the stored object up again.
    const AcDbObjectId id = add(o);
    auto& m = m_macros[id.asOldId()] = std::make_unique<MacroInstance>(newInstance(*def, id, o.name));
    makeParts(*this, *m);
    if (!quiet)
        log(L"Inserted " + find(id)->describe() + L" from " + file.str() + L".\n");
    return id;
}

// The macros' state from the drawing file, over their definitions'
// defaults; a macro without parts in the file gets them made.
void Drawing::takeMacros(const nlohmann::json& states) {
    m_macros.clear();
    std::map<std::int64_t, const nlohmann::json*> byId;
    if (states.is_array())
        for (const auto& s : states)
            if (s.is_object() && s.contains("id") && s["id"].is_number_integer())
                byId[s["id"].get<std::int64_t>()] = &s;
    // The ids are collected before any parts are made: makeParts works on this drawing, and adding
    // objects would invalidate a running loop over m_objects.
    std::vector<std::int64_t> ids;
    for (const DrawingObject& o : m_objects)
        if (o.kind == ObjectKind::Macro)
            ids.push_back(o.id.asOldId());
    for (std::int64_t id : ids) {
        const DrawingObject& o = *find(AcDbObjectId(id));
        const MacroDefinition* def = macroDefinition(Qvx_String(o.macroFile));
        // A macro whose definition is not found stays in the drawing as an object, but macro()
        // returns null for it.
        if (!def)
            continue;
        auto m = std::make_unique<MacroInstance>(newInstance(*def, o.id, o.name));
        if (auto it = byId.find(id); it != byId.end()) {
            try {
                m->fromJson(*it->second);
            } catch (const RecordError& e) {
                log(L"The state of " + o.describe() + L" cannot be read: " + base::fromUtf8(e.what()) + L"; it takes its macro's values.\n");
                // Starts again from a new instance, since fromJson may have filled part of the old
                // one before it threw.
                m = std::make_unique<MacroInstance>(newInstance(*def, o.id, o.name));
            }
        }
        MacroInstance& made = *(m_macros[id] = std::move(m));
        if (made.parts.empty())
            makeParts(*this, made);
    }
}

bool Drawing::setHighlighted(AcDbObjectId id, bool on) {
    DrawingObject* object = find(id);
    if (!object)
        return false;
    // Highlighting reaches down from a macro to its parts, not up: given a part's id, it leaves
    // the owning macro and the other parts as they are.
    for (DrawingObject& o : m_objects)
        if (o.id == id || o.owner == id)
            o.highlighted = on;
    changed();
    return true;
}

int Drawing::unhighlightAll() {
    int count = 0;
    for (DrawingObject& o : m_objects) {
        count += o.highlighted;
        o.highlighted = false;
    }
    if (count)
        changed();
    return count;
}

void Drawing::setClashing(std::set<std::int64_t> ids) {
    // An unchanged set returns early, which spares the observers a needless call.
    if (ids == m_clashing)
        return;
    m_clashing = std::move(ids);
    changed();
}

void Drawing::setView(const Box& box, std::wstring title) {
    m_view = box;
    m_viewTitle = std::move(title);
    changed();
}

void Drawing::changed() {
    ++m_revision;
    // An observer may remove itself while it runs.
    auto observers = m_observers;
    // Iterates over the copy so that observers can be added or removed meanwhile. The count test
    // skips one that an earlier observer has just removed; one added during the run is first
    // called at the next change.
    for (auto& [token, fn] : observers)
        if (m_observers.count(token))
            fn();
}

int Drawing::addObserver(std::function<void()> observer) {
    m_observers[m_nextObserver] = std::move(observer);
    return m_nextObserver++;
}

void Drawing::removeObserver(int token) { m_observers.erase(token); }

void Drawing::log(const std::wstring& text) const { commandLine().write(text); }

bool Drawing::open(const Qvx_String& path) {
    DrawingFileContents contents;
    // Reads into a local first, so a failure leaves the current drawing untouched.
    if (!readDrawingFile(path, contents))
        return false;
    m_objects = std::move(contents.objects);
    m_clashing.clear();
    m_nextId = 1;
    // m_nextId must lie above the loaded ids before takeMacros runs, because making parts may add
    // objects.
    for (const DrawingObject& o : m_objects)
        m_nextId = std::max(m_nextId, o.id.asOldId() + 1);
    m_path = path;
    m_view = {};
    m_viewTitle.clear();
    takeMacros(contents.macros);
    changed();
    return true;
}

bool Drawing::save(const Qvx_String& path) const {
    std::vector<DrawingObject> kept;
    // Temporary objects are left out of the file.
    for (const DrawingObject& o : m_objects)
        if (!o.temporary)
            kept.push_back(o);
    nlohmann::json macros = nlohmann::json::array();
    for (const auto& [id, m] : m_macros)
        macros.push_back(m->toJson());
    return writeDrawingFile(path, kept, macros);
}

// Observers, the pending pick and the revision survive. The world axes go in through add(), which
// also notifies the observers, and they take id 1 because m_nextId was just reset.
void Drawing::clear() {
    m_objects.clear();
    m_macros.clear();
    m_clashing.clear();
    m_nextId = 1;
    m_path = Qvx_String();
    m_view = {};
    m_viewTitle.clear();
    DrawingObject world;
    world.kind = ObjectKind::CoordSys;
    world.name = L"World";
    world.shape = Shape::axes({0, 0}, {1, 0});
    add(world);
}

// The pick is held as a plain pointer and not owned: whoever sets it must reset it to null before
// the pick is destroyed.
void Drawing::setPendingPick(PendingPick* pick) {
    m_pick = pick;
    changed();
}

Drawing& drawing() {
    static Drawing* d = [] {
        auto* created = new Drawing(); // lives for the process, as the host's open drawing
        // The constructor has already made the world coordinate system, so the result of open()
        // can be ignored.
        created->open(gSettings.libDir() + L"Drawings\\Demo.dwg");
        return created;
    }();
    return *d;
}

} // namespace core
