/*
 * Turns drawing objects into JSON and back, and reads and writes whole drawing files. On the way
 * in, ObjectReader checks the type of each member it is asked for and remembers its name, so that
 * finish() can refuse members no one asked for. objectFromJson() asks according to the object's
 * kind, and objectToJson() writes the matching set. Errors travel as exceptions up to
 * readDrawingFile(), which prints the reason, returns false and leaves the caller's contents as
 * they were.
 */
#include "core/drawing/DrawingFile.h"

#include "core/CommandLine.h"
#include "core/PathMapper.h"
#include "core/RecordJson.h"
#include "core/drawing/ProfileShape.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace core {

namespace {

using nlohmann::json;

// Written as the "drawing" member and compared on reading; a file with another number there is
// refused.
constexpr int kFormat = 1;

// The file's own spelling, used in both directions. It differs from kindWord() for coordinate
// systems ("coordsys" against "coordinate system"), so the two cannot replace each other.
const std::map<std::wstring, ObjectKind>& kinds() {
    static const std::map<std::wstring, ObjectKind> k = {
        {L"macro", ObjectKind::Macro}, {L"profile", ObjectKind::Profile}, {L"plate", ObjectKind::Plate},
        {L"bolt", ObjectKind::Bolt},   {L"cut", ObjectKind::Cut},         {L"coordsys", ObjectKind::CoordSys}};
    return k;
}

// Searches the map by value. A kind missing from kinds() would be saved as a plate, so a new kind
// must be added there too.
std::wstring fileWord(ObjectKind kind) {
    for (const auto& [word, k] : kinds())
        if (k == kind)
            return word;
    return L"plate";
}

json point(Vec2 p) { return json::array({p.x, p.y}); }

// Reads the members of one object, naming it in every error.
class ObjectReader {
public:
    // The id comes first because later errors start with it, as in "drawing object 12.radius must
    // be a number". It is not marked as read here; the caller still has to take() it.
    explicit ObjectReader(const json& j) : m_json(j) {
        if (!j.is_object())
            throw RecordError("drawing object must be an object");
        if (auto it = j.find("id"); it != j.end() && it->is_number_integer())
            m_name = "drawing object " + std::to_string(it->get<long long>());
        else
            throw RecordError("drawing object needs a whole-number id");
    }
    // Marks the member as known even when it is absent. The pointer leads into the JSON given to
    // the constructor and lasts no longer than that.
    const json* take(const char* member) {
        m_read.insert(member);
        auto it = m_json.find(member);
        return it == m_json.end() ? nullptr : &*it;
    }
    // Does not mark the member as read, so a form can be chosen by it without finish() accepting
    // it.
    bool has(const char* member) const { return m_json.contains(member); }
    // An absent member leaves out at the caller's default, as in number(), flag() and whole(); a
    // JSON null counts as a wrong type and throws.
    void text(const char* member, std::wstring& out) {
        if (const json* v = take(member)) {
            if (!v->is_string())
                wrong(member, "a text");
            out = base::fromUtf8(v->get<std::string>());
        }
    }
    void number(const char* member, double& out) {
        if (const json* v = take(member)) {
            if (!v->is_number())
                wrong(member, "a number");
            out = v->get<double>();
        }
    }
    void flag(const char* member, bool& out) {
        if (const json* v = take(member)) {
            if (!v->is_boolean())
                wrong(member, "true or false");
            out = v->get<bool>();
        }
    }
    void whole(const char* member, int& out) {
        if (const json* v = take(member)) {
            if (!isInt(*v))
                wrong(member, "a whole number");
            out = v->get<int>();
        }
    }
    // The size is tested before the elements, since v[1] on a shorter constant array is undefined.
    Vec2 at(const json& v, const char* member) const {
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            wrong(member, "a point [x, y]");
        return {v[0].get<double>(), v[1].get<double>()};
    }
    bool vec(const char* member, Vec2& out) {
        const json* v = take(member);
        if (v)
            out = at(*v, member);
        return v != nullptr;
    }
    // An absent member gives an empty list, but a list that is present needs the three points that
    // can enclose an area.
    std::vector<Vec2> points(const char* member) {
        std::vector<Vec2> out;
        const json* v = take(member);
        if (!v)
            return out;
        if (!v->is_array() || v->size() < 3)
            wrong(member, "a list of at least three points");
        for (const json& p : *v)
            out.push_back(at(p, member));
        return out;
    }
    // Has to follow the last read: a member not taken by then counts as unknown, so a misspelt
    // "raduis" stops the load instead of being dropped.
    void finish() const {
        for (const auto& [key, value] : m_json.items())
            if (!m_read.count(key))
                throw RecordError(m_name + " has no member " + key);
    }
    [[noreturn]] void wrong(const char* member, const char* kind) const {
        throw RecordError(m_name + "." + member + " must be " + kind);
    }

private:
    // A reference, not a copy, so the JSON must outlive the reader.
    const json& m_json;
    std::string m_name;
    std::set<std::string> m_read;
};

} // namespace

// Name, owner and temporary are left out at their defaults, which reading restores. The
// highlighted flag is not written at all.
json objectToJson(const DrawingObject& o) {
    json j = {{"id", o.id.asOldId()}, {"kind", base::toUtf8(fileWord(o.kind))}};
    if (!o.name.empty())
        j["name"] = base::toUtf8(o.name);
    if (!o.owner.isNull())
        j["owner"] = o.owner.asOldId();
    if (o.temporary)
        j["temporary"] = true;
    switch (o.kind) {
    // The outline is not stored, because objectFromJson() works it out again with profileShape().
    case ObjectKind::Profile:
        j["section"] = base::toUtf8(o.section);
        j["from"] = point(o.axisStart);
        j["to"] = point(o.axisEnd);
        j["rotation"] = base::toUtf8(o.rotation);
        j["offsetType"] = o.offsetType;
        return j;
    case ObjectKind::Macro:
        j["macro"] = base::toUtf8(o.macroFile);
        j["at"] = point(o.insertion);
        j["angle"] = o.angle;
        return j;
    // Breaks instead of returning, so that the bolt's shape is added below.
    case ObjectKind::Bolt:
        j["assembly"] = base::toUtf8(o.assembly);
        j["diameter"] = base::toUtf8(o.diameter);
        break;
    default:
        break;
    }
    // The form itself is not written; reading infers it from the kind and from the presence of
    // "centre".
    switch (o.shape.form) {
    case Shape::Form::Outline:
        j["corners"] = json::array();
        for (Vec2 p : o.shape.points)
            j["corners"].push_back(point(p));
        break;
    case Shape::Form::Circle:
        j["centre"] = point(o.shape.points.empty() ? Vec2{} : o.shape.points[0]);
        j["radius"] = o.shape.radius;
        break;
    case Shape::Form::Axes:
        j["origin"] = point(o.shape.points.size() > 0 ? o.shape.points[0] : Vec2{});
        // Falls back to (1, 0), the same default that reading uses.
        j["xAxis"] = point(o.shape.points.size() > 1 ? o.shape.points[1] : Vec2{1, 0});
        break;
    }
    return j;
}

// The kind decides which further members are taken, so one that belongs to another kind, such as
// "radius" on a macro, is refused by finish().
DrawingObject objectFromJson(const json& j) {
    ObjectReader r(j);
    DrawingObject o;
    o.id = AcDbObjectId(r.take("id")->get<long long>());
    std::wstring kind;
    r.text("kind", kind);
    auto k = kinds().find(kind);
    // An absent kind leaves the text empty, which is not in the map either, so it fails here too.
    if (k == kinds().end())
        r.wrong("kind", "macro, profile, plate, bolt, cut or coordsys");
    o.kind = k->second;
    r.text("name", o.name);
    if (const json* owner = r.take("owner")) {
        if (!owner->is_number_integer())
            r.wrong("owner", "a whole number");
        o.owner = AcDbObjectId(owner->get<long long>());
    }
    r.flag("temporary", o.temporary);
    if (o.kind == ObjectKind::Profile) {
        r.text("section", o.section);
        if (!r.vec("from", o.axisStart) || !r.vec("to", o.axisEnd))
            r.wrong("from", "given with \"to\": the profile's axis");
        r.text("rotation", o.rotation);
        r.whole("offsetType", o.offsetType);
        // Must come after the reads above, since the outline follows from the members they fill.
        o.shape = profileShape(o);
    } else if (o.kind == ObjectKind::Macro) {
        r.text("macro", o.macroFile);
        r.vec("at", o.insertion);
        r.number("angle", o.angle);
    } else if (o.kind == ObjectKind::CoordSys) {
        Vec2 origin, x{1, 0};
        r.vec("origin", origin);
        r.vec("xAxis", x);
        o.shape = Shape::axes(origin, x);
    } else if (r.has("centre")) {
        // Plates, bolts and cuts get here. A "corners" member beside "centre" is never taken, so
        // finish() refuses the mixture.
        Vec2 c;
        double radius = 0;
        r.vec("centre", c);
        r.number("radius", radius);
        o.shape = Shape::circle(c, radius);
    } else {
        o.shape = {Shape::Form::Outline, r.points("corners"), 0};
    }
    if (o.kind == ObjectKind::Bolt) {
        r.text("assembly", o.assembly);
        r.text("diameter", o.diameter);
    }
    r.finish();
    return o;
}

bool readDrawingFile(const Qvx_String& path, DrawingFileContents& contents) {
    std::string bytes;
    std::error_code ec;
    auto fail = [&](const std::string& why) {
        commandLine().write(L"Cannot read the drawing " + path.str() + L": " + base::fromUtf8(why) + L".\n");
        return false;
    };
    if (!base::readFileBytes(hostPath(path), bytes, ec))
        return fail(ec ? ec.message() : "the file cannot be read");
    try {
        json j = json::parse(bytes);
        // contains() goes before each j[...], because indexing a non-constant object would add the
        // missing member.
        if (!j.is_object() || !j.contains("drawing") || j["drawing"] != kFormat || !j.contains("objects") || !j["objects"].is_array())
            return fail("it is not a drawing file of this program");
        std::vector<DrawingObject> read;
        std::set<long long> ids;
        for (const json& o : j["objects"]) {
            read.push_back(objectFromJson(o));
            // insert() reports false for an id already in the set: ids 5, 7, 5 fail at the third
            // object.
            if (!ids.insert(read.back().id.asOldId()).second || read.back().id.isNull())
                return fail("object id " + std::to_string(read.back().id.asOldId()) + " is used twice or is 0");
        }
        // The objects come out by rising id, whatever their order in the file.
        std::sort(read.begin(), read.end(), [](const DrawingObject& a, const DrawingObject& b) {
            return a.id.asOldId() < b.id.asOldId();
        });
        json macros = j.value("macros", json());
        if (!macros.is_null() && !macros.is_array())
            return fail("its macros must be a list");
        // First change to contents; each failure above has already returned or thrown.
        contents.objects = std::move(read);
        contents.macros = std::move(macros);
        contents.macroDefinition = j.value("macroDefinition", json());
        return true;
    } catch (const json::exception& e) {
        return fail(e.what());
    } catch (const RecordError& e) {
        return fail(e.what());
    }
}

// Null macros are left out of the file, and reading gives null for the absent member.
bool writeDrawingFile(const Qvx_String& path, const std::vector<DrawingObject>& objects, const json& macros) {
    json j = {{"drawing", kFormat}, {"objects", json::array()}};
    if (!macros.is_null())
        j["macros"] = macros;
    for (const DrawingObject& o : objects)
        j["objects"].push_back(objectToJson(o));
    std::error_code ec;
    if (base::writeFileAtomically(hostPath(path), j.dump(1, '\t') + "\n", ec))
        return true;
    commandLine().write(L"Cannot write the drawing " + path.str() + L": " + base::fromUtf8(ec.message()) + L".\n");
    return false;
}

} // namespace core
