/*
 * Wraps the drawing operations as functions that take a JSON array and return one. The readers at
 * the top turn single arguments into C++ values and throw RecordError with the argument's position
 * when one is missing or of the wrong type. A wrapper then calls its operation and answers with
 * the result, followed by the arguments and outputs. Values that the call may change sit in locals
 * and are converted back afterwards, while the rest are repeated from the input. The editor
 * helpers build such wrappers for operations that share a signature.
 */
#include "core/drawing/DrawingScripts.h"

#include "core/CoreDialogs.h"
#include "core/ProfOffsetTypes.h"
#include "core/Qvx_SectionTables.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "core/drawing/BoltAssemblies.h"
#include "core/drawing/ClashCheck.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingCommands.h"
#include "core/drawing/MacroDefinition.h"
#include "core/drawing/MacroEditing.h"
#include "core/drawing/PreviewPictures.h"
#include "core/drawing/ModelUpdate.h"

namespace core {

namespace {

using nlohmann::json;

// Positions count from 0 in the code and from 1 in messages: arg(args, 2) on a list of two throws
// "argument 3 is missing". The bounds are tested first because indexing a constant JSON array past
// its end is undefined. The reference returned is valid only as long as args is.
const json& arg(const json& args, std::size_t i) {
    if (!args.is_array() || i >= args.size())
        throw RecordError("argument " + std::to_string(i + 1) + " is missing");
    return args[i];
}

// The check has to come before get<int>(), which by itself would turn 2.7 into 2 without
// complaint.
int intArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!isInt(v))
        throw RecordError("argument " + std::to_string(i + 1) + " must be a whole number");
    return v.get<int>();
}

// Numbers do not stand in for truth values: 0 and 1 throw.
bool boolArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!v.is_boolean())
        throw RecordError("argument " + std::to_string(i + 1) + " must be true or false");
    return v.get<bool>();
}

// Whole numbers pass as well and become doubles, so an angle may be given as 1 or 1.0.
double numberArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!v.is_number())
        throw RecordError("argument " + std::to_string(i + 1) + " must be a number");
    return v.get<double>();
}

Qvx_String textArg(const json& args, std::size_t i) { return stringFromJson(arg(args, i), "argument " + std::to_string(i + 1)); }

// Read as 64 bits instead of through intArg(), so a large id is not cut to an int here. Only the
// JSON type is checked, not whether the drawing has such an object.
AcDbObjectId idArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!v.is_number_integer())
        throw RecordError("argument " + std::to_string(i + 1) + " must be an object id");
    return AcDbObjectId(v.get<std::int64_t>());
}

// One bad element fails the whole argument, and the message names the argument, not the element.
// An empty list passes.
AcArray<AcDbObjectId> idsArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    AcArray<AcDbObjectId> ids;
    if (!v.is_array())
        throw RecordError("argument " + std::to_string(i + 1) + " must be a list of object ids");
    for (const json& id : v) {
        if (!id.is_number_integer())
            throw RecordError("argument " + std::to_string(i + 1) + " must be a list of object ids");
        ids.append(AcDbObjectId(id.get<std::int64_t>()));
    }
    return ids;
}

// Gives the operation a record of its own to change. The script's arguments stay as they were, so
// a wrapper must return data.toJson() for the script to see the changes.
MacroData macroArg(const json& args, std::size_t i) {
    MacroData data;
    data.fromJson(arg(args, i));
    return data;
}

// Takes a value and its name instead of a position, so that it serves both a whole argument and
// the inner lists of codeListsArg().
AcArray<int> codesArg(const json& v, const std::string& what) {
    AcArray<int> codes;
    if (!v.is_array())
        throw RecordError(what + " must be a list of whole numbers");
    for (const json& c : v) {
        if (!isInt(c))
            throw RecordError(what + " must be a list of whole numbers");
        codes.append(c.get<int>());
    }
    return codes;
}

// The inner lists share the outer argument's name in errors: the "x" in [[1, 2], [3, "x"]] is
// reported against the argument as a whole.
AcArray<AcArray<int>> codeListsArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    const std::string what = "argument " + std::to_string(i + 1);
    AcArray<AcArray<int>> lists;
    if (!v.is_array())
        throw RecordError(what + " must be a list of lists of whole numbers");
    for (const json& list : v)
        lists.append(codesArg(list, what));
    return lists;
}

// Returned by value, so each call works on a separate record whose address the wrapper can hand to
// the operation.
EditConstrData editorArg(const json& args, std::size_t i) {
    EditConstrData data;
    data.fromJson(arg(args, i));
    return data;
}

// An editor operation that takes the record and an int (a row, a column, a command).
ScriptFunction editorWithInt(bool (*op)(EditConstrData*, int&)) {
    // op is captured by value because the parameter is gone by the time a script calls the
    // function. The int is passed by reference, so it needs a local, and the answer carries it as
    // the operation left it.
    return [op](const json& a) {
        EditConstrData data = editorArg(a, 0);
        int n = intArg(a, 1);
        bool ok = op(&data, n);
        return json::array({ok, data.toJson(), n});
    };
}

// The text goes in as a constant reference and comes back as given; changes show in the record. A
// lambda without captures converts to this pointer type, and some entries of the table pass one in
// place of the operation itself.
ScriptFunction editorWithText(bool (*op)(EditConstrData*, const Qvx_String&)) {
    return [op](const json& a) {
        EditConstrData data = editorArg(a, 0);
        Qvx_String text = textArg(a, 1);
        bool ok = op(&data, text);
        return json::array({ok, data.toJson(), toJson(text)});
    };
}

// Answers [ok, record], with the record converted after the call so that it holds the operation's
// changes.
ScriptFunction editorAlone(bool (*op)(EditConstrData*)) {
    return [op](const json& a) {
        EditConstrData data = editorArg(a, 0);
        bool ok = op(&data);
        return json::array({ok, data.toJson()});
    };
}

// Starts as an array so that no ids give [] and not null, which a script would have to treat
// separately. numbersJson() does the same.
json idsJson(const AcArray<AcDbObjectId>& ids) {
    json j = json::array();
    for (AcDbObjectId id : ids)
        j.push_back(id.asOldId());
    return j;
}

json numbersJson(const AcArray<double>& values) {
    json j = json::array();
    for (double v : values)
        j.push_back(v);
    return j;
}

} // namespace

// Elements of a braced list are evaluated from left to right, so the one-line entries run the
// operation first and then repeat the input. Arguments beyond those an entry reads are ignored.
// Reading the arguments comes before each operation, so a wrong one throws before the drawing is
// touched.
std::vector<std::pair<std::string, ScriptFunction>> drawingScriptFunctions() {
    return {
        {"OpenDrawing",
         [](const json& a) {
             // A path that starts with "/" is used as it is; others get the library folder in
             // front. The answer repeats the path as the script gave it, not the joined one.
             Qvx_String path = textArg(a, 0);
             return json::array({drawing().open(path.startsWith(L"/") ? path : gSettings.libDir() + path), toJson(path)});
         }},
        {"HighlightObject", [](const json& a) { return json::array({HighlightObject(idArg(a, 0)), arg(a, 0)}); }},
        {"UnHighlightObject", [](const json& a) { return json::array({UnHighlightObject(idArg(a, 0)), arg(a, 0)}); }},
        {"UnHighlightConstraints", [](const json&) { return json::array({UnHighlightConstraints()}); }},
        {"EraseObject", [](const json& a) { return json::array({EraseObject(idArg(a, 0)), arg(a, 0)}); }},
        {"ZoomCommand", [](const json&) { return json::array({ZoomCommand()}); }},
        {"getAllCoordSys",
         [](const json&) {
             // Both lists are outputs, so nothing is read from the script's arguments.
             AcArray<AcDbObjectId> ids;
             Qvx_StringArray names;
             bool ok = getAllCoordSys(ids, names);
             return json::array({ok, idsJson(ids), toJson(names)});
         }},
        {"selectCoordSys",
         [](const json& a) {
             // The answer is taken from this local and not from arg(a, 0), so an id that the
             // operation puts here reaches the script.
             AcDbObjectId id = idArg(a, 0);
             bool ok = selectCoordSys(id);
             return json::array({ok, id.asOldId()});
         }},
        {"createCoordSys",
         [](const json& a) {
             AcDbObjectId id = idArg(a, 0);
             bool ok = createCoordSys(id);
             return json::array({ok, id.asOldId()});
         }},
        {"UserSelectPlane",
         [](const json& a) {
             AcDbObjectId id = idArg(a, 0);
             Qvx_String ref = textArg(a, 1);
             bool ok = UserSelectPlane(id, ref);
             return json::array({ok, id.asOldId(), toJson(ref)});
         }},
        {"UserChooseSectionPoint",
         [](const json& a) {
             Qvx_String profile = textArg(a, 0);
             double angle = numberArg(a, 1);
             // An output that the script does not pass: two arguments give four values back,
             // namely ok, the profile, the angle and [x, y].
             AcGeVector2d p;
             bool ok = UserChooseSectionPoint(profile, angle, p);
             return json::array({ok, toJson(profile), angle, json::array({p.x, p.y})});
         }},
        {"GetAssemblies",
         [](const json&) {
             Qvx_StringArray names;
             bool ok = GetAssemblies(names);
             return json::array({ok, toJson(names)});
         }},
        {"GetDiameters",
         [](const json& a) {
             Qvx_String assembly = textArg(a, 0);
             AcArray<double> d;
             bool ok = GetDiameters(assembly, d);
             return json::array({ok, toJson(assembly), numbersJson(d)});
         }},
        {"getOffsetTypeStrings", [](const json& a) { return json::array({toJson(getOffsetTypeStrings(boolArg(a, 0))), arg(a, 0)}); }},
        {"getDlgOffsetType",
         [](const json& a) { return json::array({getDlgOffsetType(intArg(a, 0), boolArg(a, 1)), arg(a, 0), arg(a, 1)}); }},
        {"getProfOffsetType", [](const json& a) { return json::array({getProfOffsetType(intArg(a, 0)), arg(a, 0)}); }},
        {"getBasePlaneStrings", [](const json& a) { return json::array({toJson(getBasePlaneStrings(boolArg(a, 0))), arg(a, 0)}); }},
        {"getUserName",
         [](const json& a) {
             // Only the name comes from the script. user starts empty, is filled by the call and
             // is added as the last value of the answer.
             Qvx_String name = textArg(a, 0), user;
             bool ok = gSectionTables.getUserName(name, user);
             return json::array({ok, toJson(name), toJson(user)});
         }},
        {"UpdateModule",
         [](const json& a) {
             Qvx_String tab = textArg(a, 0);
             MacroData data = macroArg(a, 1);
             // codesArg() does not know positions, so the names are spelled out here and must
             // match the indexes: index 2 is "argument 3". The lists go in as temporaries, and the
             // answer repeats the input.
             bool ok = UpdateModule(tab, data, codesArg(arg(a, 2), "argument 3"), codesArg(arg(a, 3), "argument 4"));
             return json::array({ok, toJson(tab), data.toJson(), arg(a, 2), arg(a, 3)});
         }},
        {"setAllToMacro",
         [](const json& a) {
             MacroData data = macroArg(a, 0);
             // Both nested lists are converted before the operation starts, so a bad code in the
             // last one throws with nothing done.
             bool ok = setAllToMacro(data, codeListsArg(a, 1), codeListsArg(a, 2));
             return json::array({ok, data.toJson(), arg(a, 1), arg(a, 2)});
         }},
        {"UpdateAllFilterModified",
         [](const json& a) {
             MacroData data = macroArg(a, 0);
             bool ok = UpdateAllFilterModified(data, boolArg(a, 1));
             return json::array({ok, data.toJson(), arg(a, 1)});
         }},
        {"SelectOtherMacros",
         [](const json& a) {
             MacroData data = macroArg(a, 0);
             bool ok = SelectOtherMacros(data);
             return json::array({ok, data.toJson()});
         }},
        {"swapBlockRefs",
         [](const json& a) {
             MacroData data = macroArg(a, 0);
             Qvx_String tab = textArg(a, 1), file = textArg(a, 2);
             bool ok = swapBlockRefs(data, tab, file);
             return json::array({ok, data.toJson(), toJson(tab), toJson(file)});
         }},
        {"GetMergedDiameters",
         [](const json& a) {
             MacroData data = macroArg(a, 0);
             Qvx_String tab = textArg(a, 1);
             // Filled by the call and placed after the arguments, so the script passes two values
             // and gets four back.
             AcArray<double> d;
             bool ok = GetMergedDiameters(data, tab, d);
             return json::array({ok, data.toJson(), toJson(tab), numbersJson(d)});
         }},
        {"HoldBusyFlag",
         [](const json& a) {
             // There is no result to return, so null takes its place and the arguments still begin
             // at index 1 of the answer. The clash functions without a result do likewise.
             holdBusyFlag(intArg(a, 0));
             return json::array({nullptr, arg(a, 0)});
         }},
        {"MacroGetModules",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             Qvx_StringArray names;
             bool ok = MacroGetModules(&data, names);
             return json::array({ok, data.toJson(), toJson(names)});
         }},
        {"SetCurrentModule", editorWithText([](EditConstrData* d, const Qvx_String& n) { return SetCurrentModule(d, n); })},
        {"RenameModule", editorWithText(RenameModule)},
        {"RemoveModule", editorWithText([](EditConstrData* d, const Qvx_String& n) { return RemoveModule(d, n); })},
        {"SelectOtherMacro", editorAlone(SelectOtherMacro)},
        {"StartMacroCommand", editorWithInt([](EditConstrData* d, int& n) { return StartMacroCommand(d, n); })},
        {"UpdateConstraint", editorWithInt(UpdateConstraint)},
        {"DeleteConstraint", editorWithInt(DeleteConstraint)},
        {"HighlightConstraint", editorWithInt(HighlightConstraint)},
        {"SortConstraints",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             // The two numbers are read while the call is being prepared, so a wrong one throws
             // before any sorting. They are repeated from the input; the new order can show only
             // in the record.
             bool ok = SortConstraints(&data, intArg(a, 1), intArg(a, 2));
             return json::array({ok, data.toJson(), arg(a, 1), arg(a, 2)});
         }},
        {"ConstrContextMenu",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             Qvx_StringArray items;
             AcArray<int> actions, checked;
             bool ok = ConstrContextMenu(&data, intArg(a, 1), items, actions, checked);
             // The two number lists are copied into values that start as arrays, so an empty list
             // gives [] and not null. The script passes two arguments and gets six values back.
             json ids = json::array(), ticks = json::array();
             for (int v : actions)
                 ids.push_back(v);
             for (int v : checked)
                 ticks.push_back(v);
             return json::array({ok, data.toJson(), arg(a, 1), toJson(items), ids, ticks});
         }},
        {"ContextMenuAction",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             // Kept in a local because the answer returns it as the call leaves it, whereas the
             // second argument is repeated from the input.
             int action = intArg(a, 2);
             bool ok = ContextMenuAction(&data, intArg(a, 1), action);
             return json::array({ok, data.toJson(), arg(a, 1), action});
         }},
        {"VarNameInUse",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             Qvx_String name = textArg(a, 1);
             // Separate from ok, which is the operation's return value. Starting at false gives
             // the script a definite value even if the call does not set it.
             bool inUse = false;
             bool ok = VarNameInUse(&data, name, inUse);
             return json::array({ok, data.toJson(), toJson(name), inUse});
         }},
        {"GetGeomFlexibility", editorAlone(GetGeomFlexibility)},
        {"UpdateGeomFlexibility",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             AcDbObjectId id = idArg(a, 1);
             // Read as an int and then widened, so scripts can pass only codes within the range of
             // int.
             long code = intArg(a, 2);
             int choice = intArg(a, 3);
             bool ok = UpdateGeomFlexibility(&data, id, code, choice);
             return json::array({ok, data.toJson(), id.asOldId(), code, choice});
         }},
        {"UpdateConstrGeom",
         [](const json& a) {
             EditConstrData data = editorArg(a, 0);
             AcDbObjectId id = idArg(a, 1);
             bool ok = UpdateConstrGeom(&data, id, boolArg(a, 2));
             return json::array({ok, data.toJson(), id.asOldId(), arg(a, 2)});
         }},
        {"UpdateVarsEqs", editorAlone(UpdateVarsEqs)},
        {"GetMacroSettings",
         [](const json& a) {
             AcDbObjectId id = idArg(a, 0);
             MacroSettingsData settings;
             // The second argument is optional: [101] starts from default settings, and a second
             // value is loaded over them. idArg() has already thrown if a is not an array, so
             // size() counts arguments here.
             if (a.size() > 1)
                 settings.fromJson(arg(a, 1));
             bool ok = GetMacroSettings(id, settings);
             return json::array({ok, id.asOldId(), settings.toJson()});
         }},
        {"SetMacroSettings",
         [](const json& a) {
             AcDbObjectId id = idArg(a, 0);
             MacroSettingsData settings;
             // Required here, unlike in GetMacroSettings: a single argument throws "argument 2 is
             // missing".
             settings.fromJson(arg(a, 1));
             bool ok = SetMacroSettings(id, settings);
             return json::array({ok, id.asOldId(), settings.toJson()});
         }},
        {"ExportStartDlgInfo",
         [](const json& a) {
             DlgInfoData data;
             data.fromJson(arg(a, 0));
             bool ok = ExportStartDlgInfo(data);
             return json::array({ok, data.toJson()});
         }},
        {"DlgSelectProf",
         [](const json& a) {
             DlgSelectProfData data;
             data.fromJson(arg(a, 0));
             // The record comes back as the call leaves it, while the flag is repeated from the
             // input.
             bool ok = DlgSelectProf(data, boolArg(a, 1));
             return json::array({ok, data.toJson(), arg(a, 1)});
         }},
        {"CreatePreviewBMPs",
         [](const json& a) {
             Qvx_StringArray files = stringArrayFromJson(arg(a, 2), "argument 3");
             Qvx_StringArray full;
             // The operation gets the names after libraryFile(), but the answer repeats them as
             // the script gave them, so the script can compare them with its own list.
             for (const Qvx_String& f : files)
                 full.append(libraryFile(f));
             bool ok = CreatePreviewBMPs(intArg(a, 0), intArg(a, 1), full, textArg(a, 3));
             return json::array({ok, arg(a, 0), arg(a, 1), arg(a, 2), arg(a, 3)});
         }},
        {"clashInitDlgStarted",
         [](const json& a) {
             clashInitDlgStarted(intArg(a, 0));
             return json::array({nullptr, arg(a, 0)});
         }},
        {"clashResetInfo",
         [](const json& a) {
             clashResetInfo(intArg(a, 0), idsArg(a, 1));
             return json::array({nullptr, arg(a, 0), arg(a, 1)});
         }},
        {"clashGetStatus", [](const json&) { return json::array({clashGetStatus()}); }},
        {"clashSetStatus",
         [](const json& a) {
             // A number such as 1 throws here, since boolArg() takes only true or false.
             clashSetStatus(boolArg(a, 0));
             return json::array({nullptr, arg(a, 0)});
         }},
        {"clashcheck", [](const json& a) { return json::array({clashcheck(intArg(a, 0), idsArg(a, 1)), arg(a, 0), arg(a, 1)}); }},
        {"clashDlgClosed",
         [](const json& a) {
             // Called with [7], this answers [null, 7].
             clashDlgClosed(intArg(a, 0));
             return json::array({nullptr, arg(a, 0)});
         }},
    };
}

} // namespace core
