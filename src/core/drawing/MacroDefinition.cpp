/*
 * Turns the JSON of a macro drawing file into a MacroDefinition and keeps the result per file.
 * macroDefinition() looks in the cache first, then reads the drawing and hands its JSON to
 * readDefinition(), which walks down through parts, presets and modules. Where the member names
 * are fixed, a Reader notes the members asked for, so its finish() must come after the last of
 * them to reject unknown ones. Mistakes in the definition are thrown as RecordError with their
 * place, and macroDefinition() prints them and remembers the failure as a null entry.
 */
#include "core/drawing/MacroDefinition.h"

#include "core/CommandLine.h"
#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "core/drawing/DrawingFile.h"
#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <set>

namespace core {

namespace {

using nlohmann::json;

// Reads one object of the definition, naming where it is in every error.
class Reader {
public:
    // Holds the object by reference, so the JSON must outlive the reader. `where` is the path that
    // starts each message.
    Reader(const json& j, std::string where) : m_json(j), m_where(std::move(where)) {
        if (!j.is_object())
            throw RecordError(m_where + " must be an object");
    }
    // Null means the member is absent. A member written as null still comes back as a pointer, so
    // it is not treated as absent.
    const json* take(const char* key) {
        m_read.insert(key);
        auto it = m_json.find(key);
        return it == m_json.end() ? nullptr : &*it;
    }
    const json& need(const char* key) {
        if (const json* v = take(key))
            return *v;
        throw RecordError(m_where + " needs " + key);
    }
    std::wstring text(const char* key, bool required = false) {
        const json* v = required ? &need(key) : take(key);
        if (!v)
            return {};
        if (!v->is_string())
            wrong(key, "a text");
        return base::fromUtf8(v->get<std::string>());
    }
    // An expression: a text, or a number written as one.
    std::wstring expression(const json& v, const std::string& what) const {
        if (v.is_number())
            return Qvx_String(v.get<double>()).str();
        if (!v.is_string())
            throw RecordError(m_where + "." + what + " must be an expression (a text or a number)");
        return base::fromUtf8(v.get<std::string>());
    }
    std::wstring expression(const char* key, bool required) {
        const json* v = required ? &need(key) : take(key);
        return v ? expression(*v, key) : std::wstring();
    }
    // Braces fix the order of evaluation, so with several sides missing the error names the first
    // of x, y, width and height.
    PartRect rect() { return {expression("x", true), expression("y", true), expression("width", true), expression("height", true)}; }
    std::pair<std::wstring, std::wstring> point(const json& v, const std::string& what) const {
        if (!v.is_array() || v.size() != 2)
            throw RecordError(m_where + "." + what + " must be a point [x, y]");
        return {expression(v[0], what), expression(v[1], what)};
    }
    [[noreturn]] void wrong(const std::string& key, const char* kind) const {
        throw RecordError(m_where + "." + key + " must be " + kind);
    }
    // A misspelt optional member, say "whn" for "when", is reported here and not silently ignored.
    void finish() const {
        for (const auto& [key, value] : m_json.items())
            if (!m_read.count(key))
                throw RecordError(m_where + " has no member " + key);
    }
    const std::string& where() const { return m_where; }

private:
    const json& m_json;
    std::string m_where;
    std::set<std::string> m_read;
};

// The spellings must match the list in readPart()'s error text, which is written out by hand.
const std::map<std::string, PartRule::Kind> kPartKinds = {
    {"plate", PartRule::Kind::Plate},   {"bolts", PartRule::Kind::Bolts}, {"profile", PartRule::Kind::Profile},
    {"segmented", PartRule::Kind::Segmented}, {"cut", PartRule::Kind::Cut}, {"array", PartRule::Kind::Array},
    {"block", PartRule::Kind::Block}};

// Reads the members common to all kinds, then those of the rule's own kind. A member of another
// kind stays unread, so finish() rejects it: a bolts rule with "width" fails with "has no member
// width".
PartRule readPart(const json& j, const std::string& where) {
    Reader r(j, where);
    PartRule p;
    std::string kind = base::toUtf8(r.text("kind", true));
    auto k = kPartKinds.find(kind);
    if (k == kPartKinds.end())
        r.wrong("kind", "plate, bolts, profile, segmented, cut, array or block");
    p.kind = k->second;
    p.name = r.text("name", true);
    p.tab = r.text("tab");
    p.when = r.expression("when", false);
    switch (p.kind) {
    case PartRule::Kind::Plate:
        p.rect = r.rect();
        break;
    case PartRule::Kind::Bolts:
        p.item = r.text("pattern", true);
        p.rect.x = r.expression("x", true);
        p.rect.y = r.expression("y", true);
        p.step1 = r.point(r.need("step1"), "step1");
        // take() both tests for the member and notes it as read, so the second lookup may go to
        // the JSON directly. Without the member the second step is 0, 0.
        p.step2 = r.take("step2") ? r.point(j.at("step2"), "step2") : std::pair<std::wstring, std::wstring>{L"0", L"0"};
        break;
    case PartRule::Kind::Profile: {
        const json& profile = r.need("profile");
        // The integer check comes first because get<int>() would cut 1.5 down to 1, and would
        // throw something other than RecordError for a text.
        if (!isInt(profile) || profile.get<int>() < 0)
            r.wrong("profile", "a position in the tab's profiles");
        p.profile = profile.get<int>();
        p.points = {r.point(r.need("from"), "from"), r.point(r.need("to"), "to")};
        break;
    }
    case PartRule::Kind::Segmented: {
        p.item = r.text("segmented", true);
        const json& pts = r.need("points");
        if (!pts.is_array() || pts.size() < 2)
            r.wrong("points", "a list of at least two points");
        for (const json& pt : pts)
            p.points.push_back(r.point(pt, "points"));
        break;
    }
    case PartRule::Kind::Cut: {
        p.item = r.text("cut", true);
        const json& variants = r.need("variants");
        if (!variants.is_array() || variants.empty())
            r.wrong("variants", "a list of rectangles (null for no cut)");
        for (std::size_t i = 0; i < variants.size(); ++i) {
            // A null keeps its place in the list so that positions still match the choices: [null,
            // {...}] means no cut for the first and a rectangle for the second.
            if (variants[i].is_null()) {
                p.variants.push_back(std::nullopt);
                continue;
            }
            // Each rectangle has its own reader and finish(), because the outer reader sees only
            // the member "variants".
            Reader v(variants[i], where + ".variants entry " + std::to_string(i + 1));
            p.variants.push_back(v.rect());
            v.finish();
        }
        break;
    }
    case PartRule::Kind::Array:
        p.item = r.text("array", true);
        p.rect = r.rect();
        p.step1 = r.point(r.need("step"), "step");
        break;
    case PartRule::Kind::Block:
        p.item = r.text("folder", true);
        p.rect.x = r.expression("x", true);
        p.rect.y = r.expression("y", true);
        break;
    }
    r.finish();
    return p;
}

// The member names are cell names and thus free, so no Reader rejects unknown ones; only the
// values are checked.
std::map<std::wstring, std::wstring> readPreset(const json& j, const std::string& where) {
    if (!j.is_object())
        throw RecordError(where + " must be an object of cell values");
    std::map<std::wstring, std::wstring> preset;
    for (const auto& [cell, value] : j.items()) {
        if (!value.is_string())
            throw RecordError(where + "." + cell + " must be a text");
        preset[base::fromUtf8(cell)] = base::fromUtf8(value.get<std::string>());
    }
    return preset;
}

Qvx_StringArray texts(Reader& r, const char* key) {
    const json* v = r.take(key);
    return v ? stringArrayFromJson(*v, r.where() + "." + key) : Qvx_StringArray();
}

} // namespace

// The inverse of moduleToJson(). Only "name" is required; an absent list stays empty.
ModuleDefinition moduleFromJson(const json& j, const std::string& where) {
    Reader r(j, where);
    ModuleDefinition m;
    m.name = Qvx_String(r.text("name", true));
    if (const json* editor = r.take("editor"))
        m.editor.fromJson(*editor);
    m.properties = texts(r, "properties");
    m.cutNames = texts(r, "cutNames");
    for (const Qvx_String& s : texts(r, "geometryParts"))
        m.geometryParts.push_back(s.str());
    // The number of rows is not compared with the editor's constraint rows, so code that indexes
    // this list has to check its length.
    if (const json* cp = r.take("constraintParts")) {
        if (!cp->is_array())
            r.wrong("constraintParts", "a list of lists of part names");
        for (const json& row : *cp) {
            std::vector<std::wstring> names;
            for (const Qvx_String& s : stringArrayFromJson(row, where + ".constraintParts entry"))
                names.push_back(s.str());
            m.constraintParts.push_back(names);
        }
    }
    if (const json* inactive = r.take("inactive")) {
        if (!inactive->is_array())
            r.wrong("inactive", "a list of constraint ids");
        for (const json& id : *inactive) {
            if (!isInt(id))
                r.wrong("inactive", "a list of constraint ids");
            m.inactive.append(id.get<int>());
        }
    }
    r.finish();
    return m;
}

// Writes each member moduleFromJson() knows, empty lists included. A member added only here would
// be rejected by the reader's finish() when the module is read back.
json moduleToJson(const ModuleDefinition& m) {
    json parts = json::array();
    for (const auto& row : m.constraintParts) {
        json names = json::array();
        for (const std::wstring& n : row)
            names.push_back(base::toUtf8(n));
        parts.push_back(names);
    }
    json geometry = json::array();
    for (const std::wstring& n : m.geometryParts)
        geometry.push_back(base::toUtf8(n));
    json inactive = json::array();
    for (int i = 0; i < m.inactive.length(); ++i)
        inactive.push_back(m.inactive[i]);
    return {{"name", toJson(m.name)},         {"editor", m.editor.toJson()}, {"properties", toJson(m.properties)},
            {"cutNames", toJson(m.cutNames)}, {"geometryParts", geometry},  {"constraintParts", parts},
            {"inactive", inactive}};
}

namespace {

MacroDefinition readDefinition(const json& j, const Qvx_String& file) {
    Reader r(j, "macro definition");
    MacroDefinition d;
    d.file = file;
    d.name = Qvx_String(r.text("name", true));
    d.record.fromJson(r.need("record"));
    if (const json* limits = r.take("limits")) {
        if (!limits->is_object())
            r.wrong("limits", "an object of [lowest, highest] pairs");
        for (const auto& [name, range] : limits->items()) {
            // Both entries are known to be numbers before they are compared. [5, 5] passes, [6, 5]
            // does not.
            if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number() ||
                range[0].get<double>() > range[1].get<double>())
                r.wrong("limits." + name, "a pair [lowest, highest]");
            d.limits[base::fromUtf8(name)] = {range[0].get<double>(), range[1].get<double>()};
        }
    }
    if (const json* parts = r.take("parts")) {
        if (!parts->is_array())
            r.wrong("parts", "a list");
        for (std::size_t i = 0; i < parts->size(); ++i)
            d.parts.push_back(readPart((*parts)[i], "macro definition.parts entry " + std::to_string(i + 1)));
    }
    // Both lists have the same form, so one loop fills either through a pointer to its member.
    for (auto [key, presets] : {std::pair{"groups", &d.groupPresets}, std::pair{"seconds", &d.secondPresets}})
        if (const json* list = r.take(key)) {
            if (!list->is_array())
                r.wrong(key, "a list of cell values");
            for (std::size_t i = 0; i < list->size(); ++i)
                presets->push_back(readPreset((*list)[i], std::string("macro definition.") + key + " entry " + std::to_string(i + 1)));
        }
    if (const json* modules = r.take("modules")) {
        if (!modules->is_array())
            r.wrong("modules", "a list");
        for (std::size_t i = 0; i < modules->size(); ++i)
            d.modules.push_back(moduleFromJson((*modules)[i], "macro definition.modules entry " + std::to_string(i + 1)));
    }
    if (const json* settings = r.take("settings"))
        d.settings.fromJson(*settings);
    r.finish();
    return d;
}

// A local static is built on first use, so it does not depend on the initialization order of other
// files. Null entries stand for files that gave no definition.
std::map<std::wstring, std::unique_ptr<MacroDefinition>>& definitions() {
    static std::map<std::wstring, std::unique_ptr<MacroDefinition>> d;
    return d;
}

} // namespace

Qvx_String libraryFile(const Qvx_String& file) {
    const std::wstring& f = file.str();
    // Absolute means a leading separator or a drive letter: "C:\Lib\a.dwg" stays as it is,
    // "Macros\EndPlate.dwg" gets the library folder in front. No separator is added here.
    const bool absolute = (!f.empty() && isSeparator(f[0])) || (f.size() > 1 && f[1] == L':');
    return absolute ? file : gSettings.libDir() + file;
}

// The pointer belongs to the cache and stays valid until forgetMacroDefinitions().
const MacroDefinition* macroDefinition(const Qvx_String& file) {
    const Qvx_String path = libraryFile(file);
    // Folding the case lets "Macros\EndPlate.dwg" and "macros\endplate.dwg" share one entry.
    const std::wstring key = base::foldCase(path.str());
    auto& all = definitions();
    if (auto it = all.find(key); it != all.end())
        return it->second.get();
    DrawingFileContents contents;
    std::unique_ptr<MacroDefinition> d;
    if (readDrawingFile(path, contents)) {
        const json& macro = contents.macroDefinition;
        if (macro.is_null()) {
            commandLine().write(L"The drawing " + path.str() + L" defines no macro.\n");
        } else {
            try {
                d = std::make_unique<MacroDefinition>(readDefinition(macro, file));
            } catch (const RecordError& e) {
                commandLine().write(L"Cannot read the macro " + path.str() + L": " + base::fromUtf8(e.what()) + L".\n");
            }
        }
    }
    // A failed read is stored too, as null, so later requests return at once without reading the
    // file or printing again.
    return all.emplace(key, std::move(d)).first->second.get();
}

// Invalidates the pointers macroDefinition() has returned. Files that failed are tried again on
// the next request.
void forgetMacroDefinitions() { definitions().clear(); }

} // namespace core
