#pragma once
// A drawing for the record tests: it answers from its members and keeps
// what it was asked, installed for its lifetime.

#include "core/DrawingLink.h"

#include <map>
#include <vector>

class FakeDrawing final : public core::DrawingLink {
public:
    FakeDrawing() { core::setDrawingLink(this); }
    ~FakeDrawing() override { core::setDrawingLink(nullptr); }

    // Answers.
    AcDbObjectId pickedMacro;   // null: the user cancels the pick
    AcDbObjectId pickedProfile; // null: the user cancels the pick
    std::map<std::int64_t, Qvx_StringArray> modules; // by macro id
    Qvx_StringArray cutNames;                        // in use in every module
    Qvx_StringArray dimNames;
    std::map<std::int64_t, Qvx_StringArray> cuts; // by profile id
    Qvx_StringArray macroFiles;
    std::map<std::wstring, Qvx_Array<Qvx_StringArray>> fileModules;

    // What was asked.
    std::vector<int> views;
    int reApplied = 0;
    int nextPreview = 500;
    std::vector<std::int64_t> erased;
    std::vector<int> dimLists;

    bool changeView(const MacroData&, const Qvx_String&, int direction) override;
    bool reApply(MacroData& data) override;
    bool userSelectMacro(AcDbObjectId& macroId) override;
    bool macroModules(const AcDbObjectId& macroId, Qvx_StringArray& names) override;
    bool cutNameInUse(const AcDbObjectId& macroId, const Qvx_String& module, const Qvx_String& cutName,
                      bool& inUse) override;
    bool validDimNames(const AcArray<AcDbObjectId>& ids, const Qvx_String& tabName, int mode, int list,
                       Qvx_StringArray& names) override;
    bool profileCuts(const AcDbObjectId& profileId, Qvx_StringArray& descriptions) override;
    bool drawCutPreview(const AcDbObjectId& profileId, int index, AcDbObjectId& previewId) override;
    bool removeCut(const AcDbObjectId& profileId, int index) override;
    bool userSelectProfile(AcDbObjectId& profileId) override;
    bool eraseObject(const AcDbObjectId& id) override;
    bool libraryMacros(Qvx_StringArray& files) override;
    bool macroFileModules(const Qvx_String& file, Qvx_Array<Qvx_StringArray>& rows) override;
};
