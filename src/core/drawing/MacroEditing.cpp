/*
 * Carries out the macro definition editor's commands on the macros of the drawing. The usual path
 * is that targetOf() finds the macro and module the editor's record names, the command changes the
 * module, and fill() writes the record anew; the record is thus a copy and the macro instance
 * holds the lasting state. A module's constraints and geometries are spread over parallel arrays
 * in which one row index stands for one constraint or one geometry, so the arrays have to change
 * together.
 */
#include "core/drawing/MacroEditing.h"

#include "core/Qvx_Settings.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingCommands.h"
#include "core/drawing/Expression.h"
#include "core/drawing/MacroInstance.h"
#include "core/drawing/Pick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using namespace core;

// Empty until setMacroCutEditor() sets it; StartEditMacroCutDlg() tests it before the call.
MacroCutEditor g_cutEditor;

// The index of a name is its command number, so another order here would also change kDistance,
// kAngle and kRadius below.
const std::array<const wchar_t*, 10> kConstraintKinds = {L"Parallel",   L"Perpendicular", L"Coincident",   L"Symmetric",
                                                         L"Tangent",    L"Concentric",    L"Equal radius", L"Distance",
                                                         L"Angle",      L"Radius"};
constexpr int kDistance = 7, kAngle = 8, kRadius = 9, kAddModule = 11, kBoltPattern = 12, kCoordSys = 13;

// The macro and module a record describes; both null when the drawing has no such macro.
struct Target {
    MacroInstance* macro = nullptr;
    // Points into the macro's vector and dangles once modules are added or erased. It is null on
    // its own when the macro has no modules.
    ModuleDefinition* module = nullptr;
};

// Finding the target has side effects: it notes a use of the drawing and makes the module the
// record names current. When no module has that name, the current one is taken. A null record
// gives two nulls, so callers may read *data once they have seen a macro.
Target targetOf(const EditConstrData* data) {
    Drawing& d = drawing();
    d.noteUse();
    Target t;
    if (!data || !(t.macro = d.macro(data->macroId)))
        return t;
    // The module the record names is the one the editor shows.
    t.module = t.macro->module(data->moduleName);
    if (t.module)
        t.macro->currentModule = static_cast<int>(t.module - t.macro->modules.data());
    else if (!t.macro->modules.empty())
        t.module = &t.macro->modules[static_cast<std::size_t>(t.macro->currentModule)];
    return t;
}

std::wstring macroName(const MacroInstance& m) { return drawing().find(m.id)->describe(); }

// An object the editor names: a part of the macro, else any object of the drawing.
AcDbObjectId objectNamed(const MacroInstance& m, const std::wstring& name) {
    if (name.empty())
        return {};
    // The macro's own parts come first, since an object elsewhere in the drawing may have the same
    // name.
    for (AcDbObjectId id : drawing().partsOf(m.id))
        if (drawing().find(id)->name == name)
            return id;
    for (const DrawingObject& o : drawing().objects())
        if (o.name == name)
            return o.id;
    return {};
}

// Writes the record from the macro: its modules and the current module's fields.
void fill(EditConstrData& data, MacroInstance& m) {
    // Without modules the record keeps only the macro's id, so nothing of a module shown before
    // stays behind.
    if (m.modules.empty()) {
        EditConstrData empty;
        empty.macroId = m.id;
        data = empty;
        return;
    }
    m.currentModule = std::clamp(m.currentModule, 0, static_cast<int>(m.modules.size()) - 1);
    ModuleDefinition& mod = m.modules[static_cast<std::size_t>(m.currentModule)];
    // The record is built in a copy and assigned last, because choosing the current constraint
    // below still reads the old `data`.
    EditConstrData filled = mod.editor;
    filled.macroId = m.id;
    filled.moduleName = mod.name;
    for (const ModuleDefinition& other : m.modules)
        filled.modules.append(other.name);
    // Enumeration pictures named under "icons\" are the installation's.
    for (int r = 0; r < filled.enumBitmaps.length(); ++r)
        for (int i = 0; i < filled.enumBitmaps[r].length(); ++i)
            if (filled.enumBitmaps[r][i].startsWith(L"icons\\", /*matchCase=*/false))
                filled.enumBitmaps[r][i] = gSettings.qvxDir() + filled.enumBitmaps[r][i];
    filled.geometryIds.removeAll();
    for (int i = 0; i < filled.geometryRows.length(); ++i)
        filled.geometryIds.append(objectNamed(m, i < static_cast<int>(mod.geometryParts.size()) ? mod.geometryParts[static_cast<std::size_t>(i)]
                                                                                              : std::wstring()));
    // The dimension values are the macro's number cells, as its dialog shows them.
    filled.dimNames.removeAll();
    filled.dimValues.removeAll();
    for (int t = 0; t < m.record.tabs.length(); ++t)
        for (int c = 0; c < m.record.tabs[t].cells.length(); ++c)
            if (m.record.tabs[t].cells[c].cellKind == MacroCell::NumberEdit) {
                filled.dimNames.append(m.record.tabs[t].cells[c].name);
                filled.dimValues.append(m.record.tabs[t].cells[c].value);
            }
    if (!filled.constraintIds.isEmpty() && filled.constraintIds.length() > 0) {
        // The constraint that was current stays so if the module has it; otherwise the first is
        // chosen. With ids 4, 7 and 9, a current 7 stays and a 5 becomes 4.
        bool known = false;
        for (int i = 0; i < filled.constraintIds.length(); ++i)
            known |= filled.constraintIds[i] == data.currentConstraintId;
        filled.currentConstraintId = known ? data.currentConstraintId : filled.constraintIds[0];
    }
    data = filled;
}

// The module's editor fields take what the record holds (geometry ids and
// dimensions are the drawing's and are not taken).
void take(ModuleDefinition& mod, const EditConstrData& data) {
    // Saved before the whole editor record is overwritten and put back after it, because fill()
    // derives the record's copies of these from the drawing.
    const Qvx_Array<AcDbObjectId> ids = mod.editor.geometryIds;
    const Qvx_StringArray names = mod.editor.dimNames, values = mod.editor.dimValues;
    mod.editor = data;
    mod.editor.macroId = {};
    mod.editor.moduleName = Qvx_String();
    mod.editor.modules.removeAll();
    mod.editor.geometryIds = ids;
    mod.editor.dimNames = names;
    mod.editor.dimValues = values;
}

int rowCount(const ModuleDefinition& mod) { return mod.editor.constraintRows.length(); }

template <class A>
void removeEntry(A& a, int r) {
    // An array too short to have the row is left alone, so a module with arrays of unequal length
    // can still lose a row.
    if (r >= 0 && r < a.length())
        a.removeAt(r);
}

// The arrays with one entry per constraint must lose the same index, or later rows would mix the
// data of two constraints. An array added to this set also belongs in reorderRows() and
// addConstraint().
void removeRow(ModuleDefinition& mod, int r) {
    EditConstrData& e = mod.editor;
    removeEntry(e.constraintIds, r);
    removeEntry(e.cutEditorFlags, r);
    removeEntry(e.constraintRows, r);
    removeEntry(e.enumBitmaps, r);
    removeEntry(e.editKinds, r);
    removeEntry(e.constraintValues, r);
    removeEntry(e.constraintVarNames, r);
    removeEntry(e.optionIndex, r);
    removeEntry(e.firstFlags, r);
    removeEntry(e.secondFlags, r);
    removeEntry(e.optionLists, r);
    removeEntry(e.enumSelections, r);
    if (r >= 0 && r < static_cast<int>(mod.constraintParts.size()))
        mod.constraintParts.erase(mod.constraintParts.begin() + r);
}

// `order` lists the old positions in their new sequence: {2, 0, 1} turns a, b, c into c, a, b.
template <class A>
void reorder(A& a, const std::vector<int>& order) {
    if (a.length() != static_cast<int>(order.size()))
        return; // an array of another length is left as it is: rows beyond it were never valid
    A sorted;
    for (int i : order)
        sorted.append(a[i]);
    a = sorted;
}

// Moves the parallel arrays by one common order. `inactive` is not among them because it holds
// constraint ids, which do not change with the position.
void reorderRows(ModuleDefinition& mod, const std::vector<int>& order) {
    EditConstrData& e = mod.editor;
    reorder(e.constraintIds, order);
    reorder(e.cutEditorFlags, order);
    reorder(e.constraintRows, order);
    reorder(e.enumBitmaps, order);
    reorder(e.editKinds, order);
    reorder(e.constraintValues, order);
    reorder(e.constraintVarNames, order);
    reorder(e.optionIndex, order);
    reorder(e.firstFlags, order);
    reorder(e.secondFlags, order);
    reorder(e.optionLists, order);
    reorder(e.enumSelections, order);
    if (mod.constraintParts.size() == order.size()) {
        std::vector<std::vector<std::wstring>> parts;
        for (int i : order)
            parts.push_back(mod.constraintParts[static_cast<std::size_t>(i)]);
        mod.constraintParts = parts;
    }
}

// The row's first text is its name. A row without texts is counted from one, so row 0 becomes
// "constraint 1".
std::wstring rowName(const ModuleDefinition& mod, int r) {
    const auto& rows = mod.editor.constraintRows;
    return r >= 0 && r < rows.length() && rows[r].length() > 0 ? rows[r][0].str() : L"constraint " + std::to_wstring(r + 1);
}

// Sets a variable of the module, making it when it is missing.
void setVariable(ModuleDefinition& mod, const Qvx_String& name, double value) {
    EditConstrData& e = mod.editor;
    for (int i = 0; i < e.varNames.length(); ++i)
        if (e.varNames[i] == name) {
            if (i < e.varValues.length())
                e.varValues[i] = value;
            return;
        }
    e.varNames.append(name);
    // Brings the values level with the older names before the append, so that the new value lands
    // at the new name's index. With four names now and one value, the values grow to three and the
    // new one becomes the fourth.
    e.varValues.resize(e.varNames.length() - 1);
    e.varValues.append(value);
    e.varKinds.resize(e.varNames.length());
}

// Old highlighting is cleared before the row is checked, so a row such as -1 just clears it and
// returns false.
bool highlightRow(MacroInstance& m, ModuleDefinition& mod, int r) {
    Drawing& d = drawing();
    d.unhighlightAll();
    if (r < 0 || r >= static_cast<int>(mod.constraintParts.size()))
        return r >= 0 && r < rowCount(mod);
    std::wstring names;
    for (const std::wstring& part : mod.constraintParts[static_cast<std::size_t>(r)])
        if (AcDbObjectId id = objectNamed(m, part); !id.isNull()) {
            d.setHighlighted(id, true);
            names += (names.empty() ? L"" : L", ") + d.find(id)->describe();
        }
    d.log(L"Highlighted " + rowName(mod, r) + (names.empty() ? L"" : L": " + names) + L".\n");
    return true;
}

// A new constraint between the picked geometries.
bool addConstraint(EditConstrData* data, MacroInstance& m, ModuleDefinition& mod, int kind) {
    Drawing& d = drawing();
    const std::vector<ObjectKind> geometries = {ObjectKind::Plate, ObjectKind::Profile, ObjectKind::Bolt, ObjectKind::Cut};
    std::vector<AcDbObjectId> picked;
    // The picks come before any change, so a cancelled pick leaves the module as it was. A radius
    // needs one geometry, the other kinds two.
    for (int i = 0; i < (kind == kRadius ? 1 : 2); ++i) {
        auto answer = pickInDrawing({i == 0 ? L"Select the first geometry" : L"Select the second geometry", PickKind::Object, geometries});
        if (!answer)
            return false;
        picked.push_back(answer->ids.front());
    }
    const int id = m.nextConstraintId++;
    const std::wstring kindName = kConstraintKinds[static_cast<std::size_t>(kind)];
    Qvx_StringArray row{Qvx_String(kindName + L" " + std::to_wstring(id)), Qvx_String(kindName)};
    std::vector<std::wstring> parts;
    for (AcDbObjectId g : picked) {
        row.append(Qvx_String(d.find(g)->name));
        parts.push_back(d.find(g)->name);
    }
    // A dimension constraint starts from what the drawing shows.
    double value = 0;
    // A distance is measured between the centres of the extents, not between the nearest edges:
    // centres at (0, 0) and (300, 400) give 500.
    const Box a = d.extentsOf(picked[0]);
    if (kind == kRadius)
        value = d.find(picked[0])->shape.radius;
    else if (kind == kDistance)
        value = (a.center() - d.extentsOf(picked[1]).center()).length();
    else if (kind == kAngle) {
        auto direction = [&](AcDbObjectId g) {
            const DrawingObject* o = d.find(g);
            return o->kind == ObjectKind::Profile ? o->axisEnd - o->axisStart : Vec2{1, 0};
        };
        const Vec2 u = direction(picked[0]), v = direction(picked[1]);
        // atan2 of the cross and dot products gives the signed angle whatever the lengths are; the
        // absolute value brings it to 0 to 180 degrees. For (1, 0) and (0, 2) the products are 2
        // and 0, thus 90.
        value = std::abs(std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y)) * 180 / std::numbers::pi;
    }
    const bool dimension = kind == kDistance || kind == kAngle || kind == kRadius;
    EditConstrData& e = mod.editor;
    // Each per-constraint array gets one entry from here on, even where there is nothing to say.
    // Leaving one out would shift that array against the others for later constraints.
    e.constraintIds.append(id);
    e.cutEditorFlags.append(0);
    e.constraintRows.append(row);
    e.enumBitmaps.append(Qvx_StringArray());
    Qvx_Array<int> kinds;
    for (int k : dimension ? std::vector<int>{0, 1} : std::vector<int>{3})
        kinds.append(k);
    e.editKinds.append(kinds);
    e.constraintValues.append(dimension ? Qvx_String(std::round(value * 100) / 100) : Qvx_String());
    e.constraintVarNames.append(Qvx_String());
    e.optionIndex.append(-1);
    e.firstFlags.append(!dimension);
    e.secondFlags.append(false);
    e.optionLists.append(Qvx_StringArray());
    Qvx_Array<int> none;
    none.append(0);
    e.enumSelections.append(none);
    mod.constraintParts.push_back(parts);
    data->currentConstraintId = id;
    d.log(L"Added " + row[0].str() + L" to module \"" + mod.name.str() + L"\" of " + macroName(m) + L".\n");
    return true;
}

// A geometry the editor made: a bolt pattern or a coordinate system at a picked point.
bool addGeometry(MacroInstance& m, ModuleDefinition& mod, int command) {
    Drawing& d = drawing();
    auto answer = pickInDrawing({command == kBoltPattern ? L"Pick the first bolt of the pattern" : L"Pick the origin of the coordinate system",
                                 PickKind::Point, {}});
    if (!answer)
        return false;
    DrawingObject o;
    o.owner = m.id;
    // The number is one more than the count of such parts in the macro: with two bolt patterns the
    // next is "Bolt pattern 3".
    int n = 1;
    for (AcDbObjectId id : d.partsOf(m.id))
        n += d.find(id)->kind == (command == kBoltPattern ? ObjectKind::Bolt : ObjectKind::CoordSys);
    if (command == kBoltPattern) {
        o.kind = ObjectKind::Bolt;
        o.name = L"Bolt pattern " + std::to_wstring(n);
        o.shape = Shape::circle(*answer->point, 10);
    } else {
        o.kind = ObjectKind::CoordSys;
        o.name = L"UCS " + std::to_wstring(n) + L" of " + d.find(m.id)->name;
        o.shape = Shape::axes(*answer->point, {1, 0});
    }
    const AcDbObjectId id = d.add(o);
    EditConstrData& e = mod.editor;
    e.geometryRows.append(Qvx_StringArray{Qvx_String(o.name), Qvx_String(kindWord(o.kind)), L"Free"});
    // Flexibility 0 is the first choice, and the 1 at the end of the code below says the same.
    // UpdateGeomFlexibility() changes both together.
    e.geometryFlexibility.append(0);
    // A negative entry makes UpdateConstrGeom() pass over this geometry.
    e.geometryConstrained.append(-1);
    e.geometryFlexCodes.append(command == kBoltPattern ? 3001 : 4001);
    // Pads the part names up to the new row, so that a shorter list does not give the new name to
    // an earlier geometry.
    mod.geometryParts.resize(static_cast<std::size_t>(e.geometryRows.length() - 1));
    mod.geometryParts.push_back(o.name);
    d.log(L"Added " + d.find(id)->describe() + L" to module \"" + mod.name.str() + L"\".\n");
    return true;
}

// Evaluates the module's equations in order; a faulty one is printed and skipped.
void solveEquations(MacroInstance& m, ModuleDefinition& mod) {
    const Qvx_StringArray equations = mod.editor.equations;
    for (int i = 0; i < equations.length(); ++i) {
        const std::wstring& text = equations[i].str();
        // Only the first '=' splits: "Gap = 2 * 5" sets Gap to 10, while in "a = b = 2" the second
        // '=' is left to the evaluator, which has no rule for it.
        const auto eq = text.find(L'=');
        Qvx_String name = eq == std::wstring::npos ? Qvx_String() : Qvx_String(text.substr(0, eq)).trimmed();
        Evaluation e = eq == std::wstring::npos ? Evaluation{std::nullopt, L"it has no \"=\""}
                                                : evaluate(text.substr(eq + 1), [&](const std::wstring& n) { return macroValue(m, n); });
        if (name.isEmpty() && e.value)
            e = {std::nullopt, L"no variable stands before \"=\""};
        if (!e.value) {
            drawing().log(L"*Error* Equation " + std::to_wstring(i + 1) + L" \"" + text + L"\": " + e.error + L".\n");
            continue;
        }
        // Stored before the next equation runs, so when two equations set the same name the later
        // one stands.
        setVariable(mod, name, *e.value);
    }
}

} // namespace

bool MacroGetModules(EditConstrData* data, Qvx_StringArray& names) {
    Target t = targetOf(data);
    if (!t.macro)
        return false;
    Qvx_StringArray found;
    for (const ModuleDefinition& mod : t.macro->modules)
        found.append(mod.name);
    names = found;
    return true;
}

// `name` is a copy, so it stays intact for the log even if the caller passed a field of *data that
// fill() overwrites.
bool SetCurrentModule(EditConstrData* data, Qvx_String name) {
    Target t = targetOf(data);
    if (!t.macro)
        return false;
    for (std::size_t i = 0; i < t.macro->modules.size(); ++i)
        if (t.macro->modules[i].name == name) {
            t.macro->currentModule = static_cast<int>(i);
            fill(*data, *t.macro);
            drawing().log(L"Module \"" + name.str() + L"\" of " + macroName(*t.macro) + L" is current.\n");
            return true;
        }
    return false;
}

bool RenameModule(EditConstrData* data, const Qvx_String& name) {
    Target t = targetOf(data);
    const Qvx_String newName = name.trimmed();
    // t.module is tested first because the macro may be null too. Another module with the new name
    // blocks the change; finding the module itself does not, so renaming it to its own name
    // passes.
    if (!t.module || newName.isEmpty() || (t.macro->module(newName) && t.macro->module(newName) != t.module)) {
        drawing().log(L"*Error* The module cannot be named \"" + name.str() + L"\".\n");
        return false;
    }
    const Qvx_String old = t.module->name;
    t.module->name = newName;
    fill(*data, *t.macro);
    drawing().log(L"Module \"" + old.str() + L"\" renamed to \"" + newName.str() + L"\".\n");
    return true;
}

bool RemoveModule(EditConstrData* data, Qvx_String name) {
    Target t = targetOf(data);
    if (!t.macro)
        return false;
    auto& mods = t.macro->modules;
    auto it = std::find_if(mods.begin(), mods.end(), [&](const ModuleDefinition& m) { return m.name == name; });
    if (it == mods.end())
        return false;
    const int index = static_cast<int>(it - mods.begin());
    // From here on t.module can no longer be used; the macro pointer still can.
    mods.erase(it);
    // Keeps the index on the same module when one before it goes: with C current at 2 of A, B, C,
    // removing A moves the index to 1. Removing the current module selects its predecessor, or the
    // new first one.
    if (t.macro->currentModule >= index && t.macro->currentModule > 0)
        --t.macro->currentModule;
    fill(*data, *t.macro);
    drawing().log(L"Module \"" + name.str() + L"\" removed from " + macroName(*t.macro) + L".\n");
    return true;
}

bool SelectOtherMacro(EditConstrData* data) {
    if (!data)
        return false;
    auto answer = pickInDrawing({L"Select a macro", PickKind::Object, {ObjectKind::Macro}});
    if (!answer)
        return false;
    MacroInstance* m = drawing().macro(answer->ids.front());
    if (!m) {
        drawing().log(L"*Invalid selection*: the macro has no definition in the library.\n");
        return false;
    }
    fill(*data, *m);
    setCurrentMacro(m->id);
    return true;
}

bool StartMacroCommand(EditConstrData* data, const int& command) {
    Target t = targetOf(data);
    if (!t.macro)
        return false;
    // Handled before the module check because a macro without modules must be able to get its
    // first.
    if (command == kAddModule) {
        // Starts after the count and skips names in use: with "A" and "Module 3" present, 3 is
        // taken and the new one is "Module 4".
        int n = static_cast<int>(t.macro->modules.size()) + 1;
        while (t.macro->module(Qvx_String(L"Module " + std::to_wstring(n))))
            ++n;
        ModuleDefinition mod;
        mod.name = Qvx_String(L"Module " + std::to_wstring(n));
        t.macro->modules.push_back(mod);
        // The append may move the vector's elements, so the new module is reached through its
        // index and t.module is not used again.
        t.macro->currentModule = static_cast<int>(t.macro->modules.size()) - 1;
        fill(*data, *t.macro);
        drawing().log(L"Added module \"" + mod.name.str() + L"\" to " + macroName(*t.macro) + L".\n");
        return true;
    }
    if (!t.module)
        return false;
    bool done = false;
    if (command >= 0 && command < static_cast<int>(kConstraintKinds.size()))
        done = addConstraint(data, *t.macro, *t.module, command);
    else if (command == kBoltPattern || command == kCoordSys)
        done = addGeometry(*t.macro, *t.module, command);
    else
        drawing().log(L"*Error* There is no drawing command " + std::to_wstring(command) + L".\n");
    if (done)
        fill(*data, *t.macro);
    return done;
}

bool UpdateConstraint(EditConstrData* data, int& row) {
    Target t = targetOf(data);
    // The row is checked against the record, not the module, because take() is about to replace
    // the module's rows with the record's.
    if (!t.module || row < 0 || row >= data->constraintRows.length())
        return false;
    // fill() switches to the first constraint when the module does not know the current id, so the
    // editor's choice is put back afterwards.
    const int keep = data->currentConstraintId;
    take(*t.module, *data);
    // The value is evaluated below with an empty lookup: "2 * 50" sets the variable to 100, while
    // a text with a name in it has no value and leaves the variable as it was.
    const EditConstrData& e = t.module->editor;
    // A dimension with a variable sets the variable.
    if (row < e.constraintValues.length() && row < e.constraintVarNames.length() && !e.constraintVarNames[row].isEmpty())
        if (auto v = evaluate(e.constraintValues[row].str(), {}); v.value)
            setVariable(*t.module, e.constraintVarNames[row], *v.value);
    makeParts(drawing(), *t.macro);
    fill(*data, *t.macro);
    data->currentConstraintId = keep;
    drawing().log(L"Updated " + rowName(*t.module, row) + L" of module \"" + t.module->name.str() + L"\".\n");
    return true;
}

bool DeleteConstraint(EditConstrData* data, int& row) {
    Target t = targetOf(data);
    if (!t.module || row < 0 || row >= rowCount(*t.module))
        return false;
    // Taken before the removal, after which the index belongs to the next constraint.
    const std::wstring name = rowName(*t.module, row);
    removeRow(*t.module, row);
    fill(*data, *t.macro);
    drawing().log(L"Deleted " + name + L" of module \"" + t.module->name.str() + L"\".\n");
    return true;
}

bool SortConstraints(EditConstrData* data, const int& column, const int& secondColumn) {
    Target t = targetOf(data);
    if (!t.module)
        return false;
    const auto& rows = t.module->editor.constraintRows;
    // Columns count from one. A column that is 0 or lies beyond the row's texts reads as empty and
    // sorts to the front.
    auto text = [&](int r, int c) { return c >= 1 && c <= rows[r].length() ? rows[r][c - 1].str() : std::wstring(); };
    std::vector<int> order(static_cast<std::size_t>(rows.length()));
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not rows, so that reorderRows() can apply one order to the parallel arrays.
    // Values compare as texts, so "10" comes before "9", and rows equal in both columns keep their
    // sequence.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (text(a, column) != text(b, column))
            return text(a, column) < text(b, column);
        return text(a, secondColumn) < text(b, secondColumn);
    });
    reorderRows(*t.module, order);
    fill(*data, *t.macro);
    drawing().log(L"Constraints of module \"" + t.module->name.str() + L"\" sorted by column " + std::to_wstring(column) + L".\n");
    return true;
}

bool HighlightConstraint(EditConstrData* data, int& row) {
    Target t = targetOf(data);
    return t.module && highlightRow(*t.macro, *t.module, row);
}

bool ConstrContextMenu(EditConstrData* data, const int& row, Qvx_StringArray& items, AcArray<int>& actionIds,
                       AcArray<int>& checkedItems) {
    Target t = targetOf(data);
    if (!t.module || row < 0 || row >= rowCount(*t.module))
        return false;
    items = Qvx_StringArray{L"Highlight the geometries", L"Zoom to the geometries", L"%BREAK%", L"Active", L"Delete"};
    actionIds.removeAll();
    // Four ids for five entries: the break has none. The numbers are the cases of
    // ContextMenuAction().
    for (int id : {1, 2, 3, 4})
        actionIds.append(id);
    checkedItems.removeAll();
    const int id = t.module->editor.constraintIds.length() > row ? t.module->editor.constraintIds[row] : 0;
    bool inactive = false;
    for (int i = 0; i < t.module->inactive.length(); ++i)
        inactive |= t.module->inactive[i] == id;
    if (!inactive)
        checkedItems.append(3);
    return true;
}

bool ContextMenuAction(EditConstrData* data, const int& row, int& actionId) {
    Target t = targetOf(data);
    if (!t.module || row < 0 || row >= rowCount(*t.module))
        return false;
    Drawing& d = drawing();
    ModuleDefinition& mod = *t.module;
    switch (actionId) {
    case 1: return highlightRow(*t.macro, mod, row);
    case 2: {
        Box box;
        if (row < static_cast<int>(mod.constraintParts.size()))
            for (const std::wstring& part : mod.constraintParts[static_cast<std::size_t>(row)])
                box.add(d.extentsOf(objectNamed(*t.macro, part)));
        if (box.isEmpty())
            return false;
        d.setView(box.inflated(100), rowName(mod, row));
        d.log(L"Zoomed to " + rowName(mod, row) + L".\n");
        return true;
    }
    case 3: {
        const int id = mod.editor.constraintIds.length() > row ? mod.editor.constraintIds[row] : 0;
        // A toggle: an id in the list is removed and the constraint is on again, an absent one is
        // added and it is off. The record does not carry this list, so no fill() follows.
        int found = -1;
        for (int i = 0; i < mod.inactive.length(); ++i)
            if (mod.inactive[i] == id)
                found = i;
        if (found >= 0)
            mod.inactive.removeAt(found);
        else
            mod.inactive.append(id);
        d.log(rowName(mod, row) + (found >= 0 ? L" switched on.\n" : L" switched off.\n"));
        return true;
    }
    case 4: {
        int r = row;
        return DeleteConstraint(data, r);
    }
    default: return false;
    }
}

bool VarNameInUse(EditConstrData* data, Qvx_String& name, bool& inUse) {
    Target t = targetOf(data);
    if (!t.module)
        return false;
    const EditConstrData& e = t.module->editor;
    int current = -1;
    for (int i = 0; i < e.constraintIds.length(); ++i)
        if (e.constraintIds[i] == data->currentConstraintId)
            current = i;
    bool used = false;
    for (int i = 0; i < e.constraintVarNames.length(); ++i)
        used |= i != current && e.constraintVarNames[i] == name;
    // The current constraint's own variable does not count as taken. If it uses W, a W among the
    // variables is no clash unless another constraint uses it too, while a listed H is in use.
    const bool own = current >= 0 && current < e.constraintVarNames.length() && e.constraintVarNames[current] == name;
    used |= !own && e.varNames.contains(name);
    inUse = used;
    return true;
}

bool StartEditMacroCutDlg(const AcDbObjectId& macroId, const Qvx_String& moduleName, const long& constraintId, bool& flag) {
    Drawing& d = drawing();
    d.noteUse();
    MacroInstance* m = d.macro(macroId);
    ModuleDefinition* mod = m ? m->module(moduleName) : nullptr;
    if (!mod)
        return false;
    int row = -1;
    for (int i = 0; i < mod->editor.constraintIds.length(); ++i)
        if (mod->editor.constraintIds[i] == constraintId)
            row = i;
    if (row < 0)
        return false;
    if (!g_cutEditor) {
        d.log(L"*Error* The macro cut editor is not available.\n");
        return false;
    }
    DlgMacroCutsData cut;
    cut.editExisting = true;
    cut.cutName = Qvx_String(rowName(*mod, row));
    DlgMacroCutsData::GetDefaultValues(cut.cutType, cut.paramNames, cut.paramValues, cut.paramFlags);
    cut.target.moduleName = moduleName;
    cut.target.targetMode = 1;
    if (!g_cutEditor(cut, flag))
        return false;
    // The name is looked at after the editor has run, and one already listed is not added twice.
    if (!mod->cutNames.contains(cut.cutName))
        mod->cutNames.append(cut.cutName);
    d.log(L"Cut \"" + cut.cutName.str() + L"\" of module \"" + moduleName.str() + L"\" stored.\n");
    return true;
}

bool GetGeomFlexibility(EditConstrData* data) {
    Target t = targetOf(data);
    if (!t.macro)
        return false;
    fill(*data, *t.macro);
    return true;
}

bool UpdateGeomFlexibility(EditConstrData* data, AcDbObjectId& id, long& code, int& choice) {
    Target t = targetOf(data);
    if (!t.module || choice < 1 || choice > 3)
        return false;
    EditConstrData& e = t.module->editor;
    for (int i = 0; i < e.geometryRows.length(); ++i) {
        const std::wstring part = i < static_cast<int>(t.module->geometryParts.size()) ? t.module->geometryParts[static_cast<std::size_t>(i)] : L"";
        // A part that is not found has the null id; without the null test a null `id` would match
        // the first such row.
        if (objectNamed(*t.macro, part) != id || id.isNull() || i >= e.geometryFlexibility.length())
            continue;
        // Choices run from 1 to 3 and are stored from 0. The code keeps its thousands and takes
        // the choice as the rest: 3001 with choice 2 gives 3000 + 2 = 3002, which also goes back
        // to the caller through `code`.
        e.geometryFlexibility[i] = choice - 1;
        if (i < e.geometryFlexCodes.length())
            e.geometryFlexCodes[i] = code = code / 1000 * 1000 + choice;
        fill(*data, *t.macro);
        drawing().log(L"Flexibility of " + drawing().find(id)->describe() + L" set to choice " + std::to_wstring(choice) + L".\n");
        return true;
    }
    return false;
}

bool UpdateConstrGeom(EditConstrData* data, AcDbObjectId& id, bool constrained) {
    Target t = targetOf(data);
    if (!t.module)
        return false;
    EditConstrData& e = t.module->editor;
    for (int i = 0; i < e.geometryConstrained.length(); ++i) {
        const std::wstring part = i < static_cast<int>(t.module->geometryParts.size()) ? t.module->geometryParts[static_cast<std::size_t>(i)] : L"";
        if (id.isNull() || objectNamed(*t.macro, part) != id || e.geometryConstrained[i] < 0)
            continue;
        e.geometryConstrained[i] = constrained ? 1 : 0;
        fill(*data, *t.macro);
        drawing().log(drawing().find(id)->describe() + (constrained ? L" is a constrained geometry.\n" : L" is no constrained geometry.\n"));
        return true;
    }
    return false;
}

bool UpdateVarsEqs(EditConstrData* data) {
    Target t = targetOf(data);
    if (!t.module)
        return false;
    EditConstrData& e = t.module->editor;
    // Only the variable and equation fields are taken from the record; fill() below writes its
    // other fields from the module.
    e.varNames = data->varNames;
    e.varValues = data->varValues;
    e.varKinds = data->varKinds;
    e.equations = data->equations;
    // Gives each name a value and a kind, because setVariable() writes to an existing variable
    // only where it has a value slot.
    e.varValues.resize(e.varNames.length());
    e.varKinds.resize(e.varNames.length());
    // Solved after the typed values are stored, so an equation's result replaces the value entered
    // for the same variable.
    solveEquations(*t.macro, *t.module);
    makeParts(drawing(), *t.macro);
    const int keep = data->currentConstraintId;
    fill(*data, *t.macro);
    data->currentConstraintId = keep;
    drawing().log(L"Variables and equations of module \"" + t.module->name.str() + L"\": " + std::to_wstring(e.varNames.length()) +
                  L" variables, " + std::to_wstring(e.equations.length()) + L" equations.\n");
    return true;
}

bool GetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings) {
    drawing().noteUse();
    MacroInstance* m = drawing().macro(macroId);
    if (!m)
        return false;
    settings = m->settings;
    return true;
}

bool SetMacroSettings(const AcDbObjectId& macroId, MacroSettingsData& settings) {
    drawing().noteUse();
    MacroInstance* m = drawing().macro(macroId);
    if (!m)
        return false;
    // Replaces the settings as a whole, so a caller that changes one of them should start from
    // GetMacroSettings().
    m->settings = settings;
    drawing().log(L"Settings of " + macroName(*m) + L" stored.\n");
    return true;
}

namespace core {

// Shows the macro's current module and ignores the macro and module `data` names. Unlike the
// editor's commands it does not call noteUse().
bool editorRecordOf(AcDbObjectId macroId, EditConstrData& data) {
    MacroInstance* m = drawing().macro(macroId);
    if (!m)
        return false;
    fill(data, *m);
    return true;
}

// Passing an empty function takes the editor away again, and StartEditMacroCutDlg() then reports
// it as not available.
void setMacroCutEditor(MacroCutEditor editor) { g_cutEditor = std::move(editor); }

} // namespace core
