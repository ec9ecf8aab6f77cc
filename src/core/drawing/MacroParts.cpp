// The parts of a macro made from its rules and values (MacroInstance.h).

#include "core/drawing/MacroInstance.h"

#include "core/RecordJson.h"
#include "core/Texts.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingFile.h"
#include "core/drawing/Expression.h"
#include "core/drawing/ProfileShape.h"
#include "core/ProfOffsetTypes.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace core {

namespace {

// The most parts one rule may make: a count typed by mistake ("2000") must
// not fill the drawing.
constexpr int kMostRepeats = 100;

// Gives a number only when the whole trimmed text is one: "12.5" gives 12.5, while "12 mm", an
// empty text, "nan" and a value too large for a double give nothing. wcstod takes its decimal sign
// from the C locale in force.
std::optional<double> numberOf(const Qvx_String& text) {
    const Qvx_String t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    wchar_t* end = nullptr;
    const double v = std::wcstod(t.c_str(), &end);
    if (*end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The pointer leads into the record's own tab list, so it must not be kept across a change of that
// list. Null means that no tab has the name.
const MacroTabData* tabNamed(const MacroData& record, const std::wstring& name) {
    int index = -1;
    return record.findTab(Qvx_String(name), index) ? &record.tabs[index] : nullptr;
}

// The tabs to search for an item: the named tab first, then every tab.
std::vector<const MacroTabData*> searchOrder(const MacroData& record, const std::wstring& tab) {
    // A named tab that exists stands in the list twice. The second look can only repeat a miss, so
    // it does not change what macroValue finds.
    std::vector<const MacroTabData*> order;
    if (const MacroTabData* t = tabNamed(record, tab))
        order.push_back(t);
    for (int i = 0; i < record.tabs.length(); ++i)
        order.push_back(&record.tabs[i]);
    return order;
}

// Looks up one "item.member" name in a single tab. Nothing found here sends macroValue on to the
// next tab, and so does a text that is no number.
std::optional<double> itemValue(const MacroTabData& t, const std::wstring& item, const std::wstring& member) {
    const Qvx_String name(item);
    int i = -1;
    // On a tab of kind 1 the name "bolt" is taken by the bolt record, and an unknown member ends
    // the look there, so a pattern or array called "bolt" on such a tab is not reached.
    if (item == L"bolt" && t.kind == 1) {
        const MacroBoltData& b = t.bolt;
        if (member == L"diameter")
            return numberOf(b.diameter);
        if (member == L"holeTolerance")
            return numberOf(b.holeTolerance);
        if (member == L"penetrationLength")
            return numberOf(b.penetrationLength);
        if (member == L"addedLength")
            return numberOf(b.addedLength);
        return std::nullopt;
    }
    // When the member is neither count, the search falls through to the arrays and cuts, as an
    // item of another list may bear the same name.
    if (t.findPatternWithName(name, i)) {
        const MacroPatternProps& p = t.patterns[i];
        if (member == L"count1")
            return numberOf(p.count1);
        // A pattern without two directions counts as one row the other way, whatever count2 holds:
        // with count1 4 makeBolts then makes 4 x 1 bolts.
        if (member == L"count2")
            return p.directions == 2 ? numberOf(p.count2) : std::optional<double>(1);
    }
    if (t.findArrayWithName(name, i)) {
        const DynArrayData& a = t.arrays[i];
        const std::map<std::wstring, const Qvx_String*> values = {{L"value1", &a.value1},
                                                                   {L"pairValue1", &a.pairValue1},
                                                                   {L"pairValue2", &a.pairValue2},
                                                                   {L"extraValue1", &a.extraValue1},
                                                                   {L"extraValue2", &a.extraValue2}};
        if (auto it = values.find(member); it != values.end())
            return numberOf(*it->second);
    }
    // The choice comes back as a number counted from 0, the same index makeCut uses for the
    // variants of its rule.
    if (t.findCutWithName(name, i) && member == L"selected")
        return t.cuts[i].selected;
    return std::nullopt;
}

// Turns the point about the macro's own origin first and moves it to the insertion point after;
// the other order would turn the insertion as well.
Vec2 placed(const DrawingObject& macro, Vec2 local) { return macro.insertion + local.rotated(macro.angle); }

Shape placedShape(const DrawingObject& macro, const Shape& local) {
    Shape s = local;
    // The second point of an Axes shape is a direction, so it is turned but not moved. With the
    // macro inserted at (100, 0) and turned by half a circle, a position (10, 0) lands at (90, 0),
    // while a direction (1, 0) becomes (-1, 0).
    for (std::size_t i = 0; i < s.points.size(); ++i)
        s.points[i] = s.form == Shape::Form::Axes && i == 1 ? local.points[i].rotated(macro.angle)
                                                            : macro.insertion + local.points[i].rotated(macro.angle);
    return s;
}

// Works out the rules of one macro into parts, by key.
class PartMaker {
public:
    // Keeps references only, so the drawing, the instance and the macro object must all outlive
    // the maker.
    PartMaker(Drawing& d, MacroInstance& m, const DrawingObject& macro) : m_drawing(d), m_macro(m), m_object(macro) {}

    // Works out every part without touching the objects of the drawing; makeParts compares the
    // result with the old parts by key. The list is moved out at the end, so a maker serves for
    // one call.
    std::vector<std::pair<std::wstring, DrawingObject>> make() {
        const MacroDefinition* def = m_macro.definition();
        if (!def)
            return {};
        for (std::size_t i = 0; i < def->parts.size(); ++i) {
            // The key number is the rule's place in the definition, counted for skipped rules too,
            // so switching one rule off leaves the keys of the others alone. Moving rules about in
            // a definition does change the keys, and parts are then matched to other rules.
            m_key = L"p" + std::to_wstring(i);
            m_rule = &def->parts[i];
            // A rule without a condition is always worked out. A condition that is 0 or has no
            // value skips the rule, and makeParts then erases the parts it made before.
            if (!m_rule->when.empty()) {
                auto on = value(m_rule->when);
                if (!on || *on == 0)
                    continue;
            }
            makeRule();
        }
        return std::move(m_parts);
    }

private:
    // Names are looked up in the rule's own tab first, so m_rule must be set before the call.
    // m_failed holds back further messages once one is printed: a plate with four bad expressions
    // gives a single line.
    std::optional<double> value(const std::wstring& expression) {
        Evaluation e = evaluate(expression, [this](const std::wstring& name) { return macroValue(m_macro, name, m_rule->tab); });
        if (!e.value && !m_failed) {
            m_failed = true;
            m_drawing.log(m_object.describe() + L": the part \"" + m_rule->name + L"\" is not drawn: " + e.error + L".\n");
        }
        return e.value;
    }
    // The shift dx, dy is in the macro's own coordinates and is added before the turn, so the
    // copies of an array follow the macro's angle.
    std::optional<Shape> rectangle(const PartRect& r, double dx = 0, double dy = 0) {
        auto x = value(r.x), y = value(r.y), w = value(r.width), h = value(r.height);
        if (!x || !y || !w || !h)
            return std::nullopt;
        double left = *x + dx, bottom = *y + dy, width = *w, height = *h;
        // A negative size means the rectangle reaches the other way from its corner: x 50 with
        // width -20 becomes left 30 with width 20, which covers the same area.
        if (width < 0) {
            left += width;
            width = -width;
        }
        if (height < 0) {
            bottom += height;
            height = -height;
        }
        return placedShape(m_object, Shape::rectangle({left, bottom}, {1, 0}, width, height));
    }
    // The owner ties the part to its macro. The id stays unset here, since only makeParts knows
    // whether the part replaces an old one.
    DrawingObject part(ObjectKind kind, std::wstring name, Shape shape) {
        DrawingObject o;
        o.kind = kind;
        o.name = std::move(name);
        o.shape = std::move(shape);
        o.owner = m_object.id;
        return o;
    }
    // A rule that makes a single part passes an empty suffix, and linkProfiles relies on this to
    // find a profile by the bare rule key. Rules with several parts must pass a different suffix
    // for each.
    void add(const std::wstring& suffix, DrawingObject o) { m_parts.emplace_back(m_key + suffix, std::move(o)); }
    const MacroTabData* tab() const { return tabNamed(m_macro.record, m_rule->tab); }

    void makeRule() {
        // Reset for each rule, so that a failure in one does not silence the message of the next.
        m_failed = false;
        switch (m_rule->kind) {
        case PartRule::Kind::Plate:
            if (auto s = rectangle(m_rule->rect))
                add(L"", part(ObjectKind::Plate, m_rule->name, *s));
            break;
        case PartRule::Kind::Bolts: makeBolts(); break;
        case PartRule::Kind::Profile: makeProfile(); break;
        case PartRule::Kind::Segmented: makeSegmented(); break;
        case PartRule::Kind::Cut: makeCut(); break;
        case PartRule::Kind::Array: makeArray(); break;
        case PartRule::Kind::Block: makeBlock(); break;
        }
    }

    std::optional<Vec2> point(const std::pair<std::wstring, std::wstring>& p) {
        auto x = value(p.first), y = value(p.second);
        if (!x || !y)
            return std::nullopt;
        return Vec2{*x, *y};
    }
    void makeBolts() {
        // The values are all worked out before the test, and the bolts are drawn only when none is
        // missing, so a half-known pattern leaves no bolts at all.
        auto n1 = value(m_rule->item + L".count1"), n2 = value(m_rule->item + L".count2");
        auto first = point({m_rule->rect.x, m_rule->rect.y});
        auto step1 = point(m_rule->step1), step2 = point(m_rule->step2);
        auto diameter = value(L"bolt.diameter");
        if (!n1 || !n2 || !first || !step1 || !step2 || !diameter)
            return;
        const MacroTabData* t = tab();
        // Fractions are cut off, so 3.9 gives 3, and a negative count gives no bolts. The limit
        // holds for each direction by itself.
        const int c1 = std::clamp(static_cast<int>(*n1), 0, kMostRepeats), c2 = std::clamp(static_cast<int>(*n2), 0, kMostRepeats);
        for (int a = 0; a < c1; ++a)
            for (int b = 0; b < c2; ++b) {
                // With first (50, 40), step1 (0, 70) and step2 (60, 0), the bolt a = 2, b = 1 has
                // its centre at (110, 180) before the macro's placement is applied.
                Shape s = placedShape(m_object, Shape::circle(*first + *step1 * a + *step2 * b, *diameter / 2));
                // Names count from 1 and keys from 0: the bolt ending in "1.1" has the key suffix
                // ".0.0".
                DrawingObject o = part(ObjectKind::Bolt, m_rule->name + L" " + std::to_wstring(a + 1) + L"." + std::to_wstring(b + 1), s);
                if (t) {
                    o.assembly = t->bolt.assembly.str();
                    o.diameter = t->bolt.diameter.str();
                }
                add(L"." + std::to_wstring(a) + L"." + std::to_wstring(b), o);
            }
    }

    // A profile part along from-to with the section, rotation and offset type of its record.
    DrawingObject profilePart(const std::wstring& name, Vec2 from, Vec2 to, const Qvx_String& section,
                              const Qvx_String& rotation, int offsetType) {
        // The fields come first because profileShape works from the filled object. The axis is
        // already placed in the drawing here, so the shape must not go through placedShape again.
        DrawingObject o = part(ObjectKind::Profile, name, {});
        o.section = section.str();
        o.rotation = rotation.str();
        o.offsetType = offsetType;
        o.axisStart = placed(m_object, from);
        o.axisEnd = placed(m_object, to);
        o.shape = profileShape(o);
        return o;
    }
    // The ends of the segment from point i to point i + 1, in the macro's own coordinates. The
    // caller must make sure that the rule has both points, as the index is not checked.
    std::optional<std::pair<Vec2, Vec2>> fromTo(std::size_t i) {
        auto x1 = value(m_rule->points[i].first), y1 = value(m_rule->points[i].second);
        auto x2 = value(m_rule->points[i + 1].first), y2 = value(m_rule->points[i + 1].second);
        if (!x1 || !y1 || !x2 || !y2)
            return std::nullopt;
        return std::pair{Vec2{*x1, *y1}, Vec2{*x2, *y2}};
    }
    void makeProfile() {
        const MacroTabData* t = tab();
        // A missing tab or a profile record beyond the tab's list makes no part and prints
        // nothing.
        if (!t || m_rule->profile >= t->profiles.length())
            return;
        const MacroProfData& p = t->profiles[m_rule->profile];
        auto ends = fromTo(0);
        if (!ends)
            return;
        const Qvx_String automatic = dialString(695);
        // The dialog's word for automatic and an empty text are no angles, so both are drawn with
        // rotation 0. The record itself keeps its text.
        const Qvx_String rotation = p.rotation == automatic || p.rotation.isEmpty() ? Qvx_String(L"0") : p.rotation;
        add(L"", profilePart(m_rule->name, ends->first, ends->second, p.profileName, rotation,
                             p.offsetTypeAuto ? kOffsetCentre : p.offsetType));
    }
    void makeSegmented() {
        const MacroTabData* t = tab();
        if (!t)
            return;
        const MacroProfSegmentedData* seg = nullptr;
        // The loop runs to the end, so of several records with the same name the last is used.
        for (int i = 0; i < t->segmentedProfs.length(); ++i)
            if (t->segmentedProfs[i].segName.str() == m_rule->item)
                seg = &t->segmentedProfs[i];
        if (!seg)
            return;
        // Points make one segment fewer than their number: 4 points give the keys ".0" to ".2".
        // Writing the test as j + 1 keeps an empty list from wrapping the unsigned size. A point
        // that cannot be worked out stops the rule, but the segments before it stay.
        for (std::size_t j = 0; j + 1 < m_rule->points.size(); ++j) {
            auto ends = fromTo(j);
            if (!ends)
                return;
            // Broken at every point, each segment keeps the clearance from the
            // next at both ends; a segment's value adds to it.
            double clear = seg->breakAtPoints ? seg->clearance : 0;
            // The numbers and values are parallel lists, read up to the end of the shorter.
            // Segment numbers count from 1, and a number listed twice adds both values.
            for (int k = 0; k < seg->segNumbers.length() && k < seg->segValues.length(); ++k)
                if (seg->segNumbers[k] == static_cast<int>(j) + 1)
                    clear += seg->segValues[k];
            // The clearance is taken off along the segment at each end: with clearance 5 and a
            // value of 3, a segment from (0, 0) to (100, 0) runs from (8, 0) to (92, 0).
            const Vec2 u = (ends->second - ends->first).unit();
            add(L"." + std::to_wstring(j),
                profilePart(m_rule->name + L" " + std::to_wstring(j + 1), ends->first + u * clear, ends->second - u * clear,
                            seg->segProfile, L"90", kOffsetCentre));
        }
    }
    void makeCut() {
        const MacroTabData* t = tab();
        int i = -1;
        if (!t || !t->findCutWithName(Qvx_String(m_rule->item), i))
            return;
        // A choice out of range takes the nearest variant: 5 with three variants gives index 2,
        // and -1 gives 0. The rule needs at least one variant, as std::clamp requires a lower
        // limit no greater than the upper.
        const int choice = std::clamp(t->cuts[i].selected, 0, static_cast<int>(m_rule->variants.size()) - 1);
        // A variant may be empty, which means that this choice has no cut. The key is then missing
        // from the result, and a cut drawn for an earlier choice is erased.
        if (const auto& v = m_rule->variants[static_cast<std::size_t>(choice)])
            if (auto s = rectangle(*v))
                add(L"", part(ObjectKind::Cut, m_rule->name, *s));
    }
    void makeArray() {
        auto count = value(m_rule->item + L".value1");
        auto step = point(m_rule->step1);
        if (!count || !step)
            return;
        // A count below 1 makes no plates, and lowering it erases only the plates with the highest
        // numbers, as the others keep their keys.
        const int n = std::clamp(static_cast<int>(*count), 0, kMostRepeats);
        for (int k = 0; k < n; ++k)
            if (auto s = rectangle(m_rule->rect, k * step->x, k * step->y))
                add(L"." + std::to_wstring(k), part(ObjectKind::Plate, m_rule->name + L" " + std::to_wstring(k + 1), *s));
    }
    // The drawing the tab's list chose (swapBlockRefs), else its block name in the rule's folder.
    void makeBlock() {
        const MacroTabData* t = tab();
        auto it = m_macro.blocks.find(m_rule->tab);
        auto x = value(m_rule->rect.x), y = value(m_rule->rect.y);
        if (!t || !x || !y || (it == m_macro.blocks.end() && t->blockName.isEmpty()))
            return;
        // A chosen drawing is used as it stands. For the other path, nothing is put between
        // libDir() and the folder, so the directory must end with its own separator.
        const Qvx_String file = it != m_macro.blocks.end() ? it->second
                                                           : gSettings.libDir() + Qvx_String(m_rule->item) + L"\\" + t->blockName + L".dwg";
        DrawingFileContents block;
        // A file that cannot be read makes no parts, so those made earlier from the block go when
        // makeParts compares the keys.
        if (!readDrawingFile(file, block))
            return;
        int k = 0;
        for (DrawingObject o : block.objects) {
            if (o.kind == ObjectKind::Macro || o.kind == ObjectKind::CoordSys)
                continue;
            // The rule's x and y are in the macro's own coordinates, so the shift must come before
            // placedShape turns and moves the shape.
            for (Vec2& p : o.shape.points)
                p = p + Vec2{*x, *y};
            o.shape = placedShape(m_object, o.shape);
            // An id read from the block belongs to that file, not to this drawing. makeParts gives
            // the part the id of its predecessor or adds it as new.
            o.id = {};
            o.owner = m_object.id;
            o.temporary = false;
            // k grows only for objects that are kept, so the keys follow their order in the file
            // without gaps for the skipped kinds.
            add(L"." + std::to_wstring(k++), o);
        }
    }

    Drawing& m_drawing;
    MacroInstance& m_macro;
    const DrawingObject& m_object;
    const PartRule* m_rule = nullptr;
    std::wstring m_key;
    bool m_failed = false;
    std::vector<std::pair<std::wstring, DrawingObject>> m_parts;
};

// The profile records of the tabs learn the ids of the parts their rules made.
void linkProfiles(MacroInstance& m) {
    const MacroDefinition* def = m.definition();
    if (!def)
        return;
    for (std::size_t i = 0; i < def->parts.size(); ++i) {
        const PartRule& rule = def->parts[i];
        MacroTabData* t = m.record.tab(Qvx_String(rule.tab));
        // This must be the key that make() builds for a rule with an empty suffix. It is looked up
        // in m.parts, so that map has to be up to date first.
        auto part = m.parts.find(L"p" + std::to_wstring(i));
        if (rule.kind == PartRule::Kind::Profile && t && rule.profile < t->profiles.length())
            t->profiles[rule.profile].profileId = part == m.parts.end() ? AcDbObjectId() : part->second;
    }
}

} // namespace

// Searches the tabs first and the module variables last, so a cell hides a variable of the same
// name. A name is split at its first dot: "Pattern.count1" asks for the member "count1" of the
// item "Pattern".
std::optional<double> macroValue(const MacroInstance& m, const std::wstring& name, const std::wstring& tab) {
    const auto dot = name.find(L'.');
    for (const MacroTabData* t : searchOrder(m.record, tab)) {
        if (dot != std::wstring::npos) {
            if (auto v = itemValue(*t, name.substr(0, dot), name.substr(dot + 1)))
                return v;
            continue;
        }
        int i = -1;
        // The first cell with the name decides: if its text is no number, the search ends without
        // a value and does not go on to other tabs or variables.
        if (t->findCellWithName(Qvx_String(name), i))
            return numberOf(t->cells[i].value);
    }
    // The variables of all modules are searched in order, not just those of the current one, and
    // the first match is taken.
    for (const ModuleDefinition& module : m.modules)
        for (int i = 0; i < module.editor.varNames.length() && i < module.editor.varValues.length(); ++i)
            if (module.editor.varNames[i].str() == name)
                return module.editor.varValues[i];
    return std::nullopt;
}

// Needs the macro object itself in the drawing; without it the instance and its parts are left as
// they are.
void makeParts(Drawing& d, MacroInstance& m) {
    const DrawingObject* macro = d.find(m.id);
    if (!macro)
        return;
    // A copy, so that working out the parts does not depend on a pointer into the drawing's own
    // storage.
    const DrawingObject placement = *macro;
    std::map<std::wstring, AcDbObjectId> kept;
    // make() finishes before the first object is changed, so the loop works on a complete list.
    for (auto& [key, object] : PartMaker(d, m, placement).make()) {
        auto old = m.parts.find(key);
        // A key can be known while its object is gone from the drawing; the part is then added
        // again under a new id.
        DrawingObject* existing = old == m.parts.end() ? nullptr : d.find(old->second);
        if (existing) {
            // The assignment below overwrites the whole object, so the id and the highlighting are
            // carried over first. Everything else comes from the rules, including what was changed
            // on the part by hand.
            object.id = existing->id;
            object.highlighted = existing->highlighted;
            *existing = object;
            kept[key] = object.id;
        } else {
            kept[key] = d.add(object);
        }
    }
    // Goes through the old list, so it must run before m.parts is replaced. If the count of rule
    // 2's array drops from 4 to 3, "p2.3" is erased here.
    for (const auto& [key, id] : m.parts)
        if (!kept.count(key))
            d.erase(id);
    m.parts = kept;
    linkProfiles(m);
    d.changed();
}

// The pointer leads into the modules vector and does not survive adding, removing or replacing
// modules. Null means that no module has the name.
ModuleDefinition* MacroInstance::module(const Qvx_String& name) {
    for (ModuleDefinition& mod : modules)
        if (mod.name == name)
            return &mod;
    return nullptr;
}

MacroInstance newInstance(const MacroDefinition& def, AcDbObjectId id, const std::wstring& objectName) {
    MacroInstance m;
    m.id = id;
    m.file = def.file;
    m.record = def.record;
    // The definition's record is only a pattern; the copy must name this macro alone.
    m.record.macroIds.removeAll();
    m.record.macroIds.append(id);
    m.record.macroNames = Qvx_StringArray{def.name};
    if (m.record.caption.isEmpty())
        m.record.caption = Qvx_String(objectName.empty() ? def.name.str() : objectName);
    m.modules = def.modules;
    m.settings = def.settings;
    // The next id must lie above every one the modules use: ids 1, 4 and 2 give 5, and without
    // constraints it stays 1.
    for (const ModuleDefinition& mod : m.modules)
        for (int i = 0; i < mod.editor.constraintIds.length(); ++i)
            m.nextConstraintId = std::max(m.nextConstraintId, mod.editor.constraintIds[i] + 1);
    return m;
}

// Each member written here needs its branch in fromJson, which throws on a name it does not know.
// Part keys and tab names are turned into UTF-8, as the JSON library expects.
nlohmann::json MacroInstance::toJson() const {
    nlohmann::json mods = nlohmann::json::array();
    for (const ModuleDefinition& mod : modules)
        mods.push_back(moduleToJson(mod));
    nlohmann::json partIds = nlohmann::json::object(), blockFiles = nlohmann::json::object();
    for (const auto& [key, pid] : parts)
        partIds[base::toUtf8(key)] = pid.asOldId();
    for (const auto& [tabName, file] : blocks)
        blockFiles[base::toUtf8(tabName)] = core::toJson(file);
    return {{"id", id.asOldId()},       {"record", record.toJson()}, {"modules", mods},
            {"currentModule", currentModule}, {"settings", settings.toJson()}, {"parts", partIds},
            {"blocks", blockFiles}};
}

// The instance should come from newInstance, as members missing from the JSON keep the values they
// have. An exception leaves the members read before it changed, so the instance is not to be used
// after one.
void MacroInstance::fromJson(const nlohmann::json& j) {
    const std::string where = "macro " + std::to_string(id.asOldId());
    if (!j.is_object())
        throw RecordError(where + " must be an object");
    for (const auto& [key, value] : j.items()) {
        // The id is accepted but not taken over; the instance must already have its own, which
        // also appears in the error texts.
        if (key == "id") {
            continue;
        } else if (key == "record") {
            record.fromJson(value);
        } else if (key == "settings") {
            settings.fromJson(value);
        } else if (key == "currentModule") {
            if (!isInt(value))
                throw RecordError(where + ".currentModule must be a whole number");
            currentModule = value.get<int>();
        } else if (key == "modules") {
            if (!value.is_array())
                throw RecordError(where + ".modules must be a list");
            // The list is read aside first, so a bad entry leaves the old modules whole.
            std::vector<ModuleDefinition> read;
            for (const auto& mod : value)
                read.push_back(moduleFromJson(mod, where + ".modules entry"));
            modules = std::move(read);
        } else if (key == "parts" || key == "blocks") {
            if (!value.is_object())
                throw RecordError(where + "." + key + " must be an object");
            // The entries are added to the maps or replace those with the same name; others
            // already there remain.
            for (const auto& [name, v] : value.items()) {
                if (key == "parts" && v.is_number_integer())
                    parts[base::fromUtf8(name)] = AcDbObjectId(v.get<std::int64_t>());
                else if (key == "blocks" && v.is_string())
                    blocks[base::fromUtf8(name)] = Qvx_String(base::fromUtf8(v.get<std::string>()));
                else
                    throw RecordError(where + "." + key + "." + name + " is of the wrong kind");
            }
        } else {
            throw RecordError(where + " has no member " + key);
        }
    }
    // Done after the loop, as the index can be read before the modules it refers to. Index 4 with
    // two modules becomes 1, and without modules the inner max keeps the upper limit at 0.
    currentModule = std::clamp(currentModule, 0, std::max(0, static_cast<int>(modules.size()) - 1));
}

} // namespace core
