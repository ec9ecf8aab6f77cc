#include "core/drawing/DrawingScripts.h"

#include "core/ProfOffsetTypes.h"
#include "core/Qvx_SectionTables.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "core/drawing/BoltAssemblies.h"
#include "core/drawing/ClashCheck.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingCommands.h"

namespace core {

namespace {

using nlohmann::json;

const json& arg(const json& args, std::size_t i) {
    if (!args.is_array() || i >= args.size())
        throw RecordError("argument " + std::to_string(i + 1) + " is missing");
    return args[i];
}

int intArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!isInt(v))
        throw RecordError("argument " + std::to_string(i + 1) + " must be a whole number");
    return v.get<int>();
}

bool boolArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!v.is_boolean())
        throw RecordError("argument " + std::to_string(i + 1) + " must be true or false");
    return v.get<bool>();
}

double numberArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!v.is_number())
        throw RecordError("argument " + std::to_string(i + 1) + " must be a number");
    return v.get<double>();
}

Qvx_String textArg(const json& args, std::size_t i) { return stringFromJson(arg(args, i), "argument " + std::to_string(i + 1)); }

AcDbObjectId idArg(const json& args, std::size_t i) {
    const json& v = arg(args, i);
    if (!v.is_number_integer())
        throw RecordError("argument " + std::to_string(i + 1) + " must be an object id");
    return AcDbObjectId(v.get<std::int64_t>());
}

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

std::vector<std::pair<std::string, ScriptFunction>> drawingScriptFunctions() {
    return {
        {"OpenDrawing",
         [](const json& a) {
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
             AcArray<AcDbObjectId> ids;
             Qvx_StringArray names;
             bool ok = getAllCoordSys(ids, names);
             return json::array({ok, idsJson(ids), toJson(names)});
         }},
        {"selectCoordSys",
         [](const json& a) {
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
             Vec2 p;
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
             Qvx_String name = textArg(a, 0), user;
             bool ok = gSectionTables.getUserName(name, user);
             return json::array({ok, toJson(name), toJson(user)});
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
             clashSetStatus(boolArg(a, 0));
             return json::array({nullptr, arg(a, 0)});
         }},
        {"clashcheck", [](const json& a) { return json::array({clashcheck(intArg(a, 0), idsArg(a, 1)), arg(a, 0), arg(a, 1)}); }},
        {"clashDlgClosed",
         [](const json& a) {
             clashDlgClosed(intArg(a, 0));
             return json::array({nullptr, arg(a, 0)});
         }},
    };
}

} // namespace core
