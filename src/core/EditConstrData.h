#pragma once
// The record of the macro definition editor: the current module of a
// macro with its constraints, geometries, variables and equations, as the
// model hands them to the editor. All per-constraint and per-geometry lists
// are indexed by the row; the model updates the record in place after
// every editing operation.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

class EditConstrData {
public:
    EditConstrData() = default;
    EditConstrData(const EditConstrData&) = default;
    EditConstrData& operator=(const EditConstrData&) = default;
    virtual ~EditConstrData() = default;

    AcDbObjectId macroId;
    Qvx_String moduleName;
    Qvx_StringArray modules;
    Qvx_Array<int> constraintIds;
    Qvx_Array<int> cutEditorFlags; // 1: the row's cut can be edited
    int currentConstraintId = 0;
    Qvx_Array<Qvx_StringArray> constraintRows;
    Qvx_Array<Qvx_StringArray> enumBitmaps; // bitmap paths, "%radioBreak%" closes a radio group
    Qvx_Array<Qvx_Array<int>> editKinds;     // 0 value, 1 variable name, 2 option, 3 flags
    Qvx_StringArray constraintValues;
    Qvx_StringArray constraintVarNames;
    Qvx_Array<int> optionIndex;
    AcArray<bool> firstFlags;
    AcArray<bool> secondFlags;
    Qvx_Array<Qvx_StringArray> optionLists;
    Qvx_Array<Qvx_Array<int>> enumSelections;
    Qvx_Array<Qvx_StringArray> geometryRows;
    Qvx_Array<int> geometryFlexibility;
    Qvx_Array<int> geometryConstrained; // -1 no check box, else its state 0 or 1
    Qvx_Array<AcDbObjectId> geometryIds;
    Qvx_Array<long> geometryFlexCodes;
    Qvx_StringArray varNames;
    Qvx_Array<double> varValues;
    Qvx_Array<short> varKinds;
    Qvx_StringArray dimNames;
    Qvx_StringArray dimValues;
    Qvx_StringArray equations;

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const EditConstrData&, const EditConstrData&) = default;
};
