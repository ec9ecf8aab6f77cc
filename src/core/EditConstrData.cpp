/*
 * Names each member of the editor record once, in fields, for the record helpers that toJson and
 * fromJson call. Writing and reading thus share one list of keys and cannot drift apart.
 */
#include "core/EditConstrData.h"

#include "core/RecordJson.h"

// A member added to the class needs a line here too; without it the value would be lost on the way
// through JSON, while operator== would still compare it.
void EditConstrData::fields(core::RecordFields& f) {
    f.field("macroId", macroId);
    f.field("moduleName", moduleName);
    f.field("modules", modules);
    f.field("constraintIds", constraintIds);
    f.field("cutEditorFlags", cutEditorFlags);
    f.field("currentConstraintId", currentConstraintId);
    f.field("constraintRows", constraintRows);
    f.field("enumBitmaps", enumBitmaps);
    f.field("editKinds", editKinds);
    f.field("constraintValues", constraintValues);
    f.field("constraintVarNames", constraintVarNames);
    f.field("optionIndex", optionIndex);
    f.field("firstFlags", firstFlags);
    f.field("secondFlags", secondFlags);
    f.field("optionLists", optionLists);
    f.field("enumSelections", enumSelections);
    f.field("geometryRows", geometryRows);
    f.field("geometryFlexibility", geometryFlexibility);
    f.field("geometryConstrained", geometryConstrained);
    f.field("geometryIds", geometryIds);
    f.field("geometryFlexCodes", geometryFlexCodes);
    f.field("varNames", varNames);
    f.field("varValues", varValues);
    f.field("varKinds", varKinds);
    f.field("dimNames", dimNames);
    f.field("dimValues", dimValues);
    f.field("equations", equations);
}

nlohmann::json EditConstrData::toJson() const { return core::recordToJson(*this); }

void EditConstrData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "EditConstrData"); }
