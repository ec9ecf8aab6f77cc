/*
 * Supplies the starting parameters of a macro cut, checks its name and values, and exchanges the
 * record with JSON. Names, values and flags are three parallel arrays, filled together from one
 * table chosen by the kind of cut. The name check is passed on to the drawing, whereas the value
 * check needs nothing but the record.
 */
#include "core/DlgMacroCutsData.h"

#include "core/DrawingLink.h"
#include "core/NumberText.h"
#include "core/RecordJson.h"

#include <vector>

namespace {

struct Param {
    const wchar_t* name;
    const wchar_t* value;
};

// The parameters of each kind, in the order the dialog lists them.
const std::vector<Param>& defaults(int kind) {
    static const std::vector<Param> kinds[] = {
        {{L"Offset", L"10"}, {L"LengthOffset", L"0"}, {L"PolyOffset", L"0"}},
        {{L"Offset", L"10"}, {L"LengthOffset", L"0"}},
        {{L"InsideOffset", L"5"}, {L"OutsideOffset", L"5"}, {L"CenterOffset", L"0"}},
        {{L"Offset1", L"10"}, {L"Offset2", L"10"}, {L"Offset", L"0"}},
        {{L"Offset1", L"20"}, {L"Offset2", L"20"}},
        {{L"Radius", L"15"}},
    };
    // Kinds count from 1 and the table from 0, so kind 5 reads entry 4, Offset1 and Offset2 at 20
    // each. The range is not tested here; GetDefaultValues does that before calling.
    return kinds[kind - 1];
}

bool isAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

bool isVariableName(const Qvx_String& text) {
    // The empty test comes first so that text[0] is read only when there is a character.
    if (text.isEmpty() || !(isAsciiLetter(text[0]) || text[0] == L'_'))
        return false;
    for (wchar_t c : text.str())
        if (!isAsciiLetter(c) && !(c >= L'0' && c <= L'9') && c != L'_')
            return false;
    return !text.startsWith(L"gen_", false);
}

} // namespace

bool DlgMacroCutsData::GetDefaultValues(int kind, Qvx_StringArray& names, Qvx_StringArray& values,
                                        AcArray<bool>& flags) {
    // Tested before the arrays are cleared, so a kind out of range leaves the caller's lists as
    // they were.
    if (kind < Qvx_CutProfVsPlate || kind > Qvx_CutFillet)
        return false;
    names.removeAll();
    values.removeAll();
    flags.removeAll();
    for (const Param& p : defaults(kind)) {
        names.append(p.name);
        values.append(p.value);
        flags.append(false);
    }
    return true;
}

bool DlgMacroCutsData::CutNameInUse(const AcDbObjectId& macroId, const Qvx_String& module, const Qvx_String& name,
                                    bool& inUse) const {
    core::DrawingLink* drawing = core::drawingLink();
    // Without a drawing the call stops here and inUse keeps the value the caller gave it.
    return drawing && drawing->cutNameInUse(macroId, module, name, inUse);
}

bool DlgMacroCutsData::AreVarNamesValid() const {
    for (const Qvx_String& value : paramValues) {
        double number = 0;
        // Blanks around a value are ignored for the check but stay in the record. "B_2" passes as
        // a name, while "gen_a" is refused for its prefix.
        if (!core::parseReal(value.trimmed().str(), number) && !isVariableName(value.trimmed()))
            return false;
    }
    return true;
}

void DlgMacroCutsData::fields(core::RecordFields& f) {
    f.field("cutName", cutName);
    f.field("cutType", cutType);
    f.field("editExisting", editExisting);
    f.field("paramNames", paramNames);
    f.field("paramValues", paramValues);
    f.field("paramFlags", paramFlags);
    f.field("optSecond", optSecond);
    f.field("optIndex", optIndex);
    f.field("flagA", flagA);
    f.field("flagB", flagB);
    f.field("flagC", flagC);
    f.field("segSet", segSet);
    f.field("segSecond", segSecond);
    f.field("extraText", extraText);
    f.record("target", target);
}

nlohmann::json DlgMacroCutsData::toJson() const { return core::recordToJson(*this); }

void DlgMacroCutsData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "DlgMacroCutsData"); }
