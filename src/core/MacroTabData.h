#pragma once
// A tab of a macro: one page of the macro dialog. Its items (cells,
// patterns, the bolt, profiles, segmented profiles, arrays, cuts, flex
// groups) carry the ids of the controls that show them (MacroCell.h); the
// finders look items up by name, by control id (positive for a designed
// control, negative for a sheet row, never 0) and by object id. Finders that
// find nothing return false and leave the index as it was.

#include "core/DynArrayData.h"
#include "core/MacroBoltData.h"
#include "core/MacroCell.h"
#include "core/MacroCutData.h"
#include "core/MacroFlexGroup.h"
#include "core/MacroPatternProps.h"
#include "core/MacroProfData.h"
#include "core/MacroProfSegmentedData.h"
#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

class MacroTabData {
public:
    MacroTabData() = default;
    MacroTabData(const MacroTabData&) = default;
    MacroTabData& operator=(const MacroTabData&) = default;
    virtual ~MacroTabData() = default;

    int kind = 0; // 0 and 3: a general page; 1: a bolt tab (general page); 2: a profile page
    Qvx_String name;
    Qvx_String layoutFile;
    bool blockListOn = false;
    Qvx_String blockName;
    int blockListCtrlId = 0;
    Qvx_Array<MacroCell> cells;
    Qvx_Array<MacroPatternProps> patterns;
    MacroBoltData bolt;
    Qvx_Array<MacroProfData> profiles;
    Qvx_Array<MacroProfSegmentedData> segmentedProfs;
    Qvx_Array<DynArrayData> arrays;
    Qvx_Array<MacroCutData> cuts;
    Qvx_Array<MacroFlexGroup> flexGroups;

    bool findCellWithName(const Qvx_String& name, int& index) const;
    bool findPatternWithName(const Qvx_String& name, int& index) const;
    bool findArrayWithName(const Qvx_String& name, int& index) const;
    bool findCutWithName(const Qvx_String& name, int& index) const;
    bool findFlexFixGroup(const Qvx_String& group, int& index) const;
    // The first profile of the group at or after `start`.
    bool findProfDataWithGroup(const Qvx_String& group, int& index, int start) const;
    // The profile one of whose control ids is id.
    bool findProfDataWithCtrlResId(int id, int& index) const;
    // The profile whose profile button (profButton true) or advanced button has id.
    bool findProfDataWithButtonId(int id, bool profButton, int& index) const;
    bool findArrayWithBtnId(int id, int& index) const;
    bool findPatternWithBtnId(int id, int& index) const;
    bool getProfDataIndx(const AcDbObjectId& profileId, int& index) const;

    // Whether a flex group has a button of that name.
    bool hasBtnFlexFix(const Qvx_String& button) const;
    // A flex button of the group was clicked; `free` is its new state (see
    // MacroFlexGroup::setFree). True when a fixed flag changed.
    bool flexFixBtnClicked(const Qvx_String& group, const Qvx_String& button, bool free);

    // The merged properties of a profile group (rule in
    // docs/macro-item-codes.md): the members' common values, and where they
    // differ the automatic word for texts, the automatic offset type for the
    // offset type, the indeterminate state for sideFlag and the first
    // member's value otherwise. False when the group has no member.
    bool getMergedPropsOfGroup(const Qvx_String& group, MacroProfData& props) const;
    // Writes to every member of the group the properties in which `props`
    // differs from the group's merged properties; the others keep each
    // member's own value. False when the group has no member.
    bool setMergedPropsOfGroup(const Qvx_String& group, const MacroProfData& props);

    // The profile groups in the order of their first member.
    void getProfGroups(Qvx_StringArray& groups) const;
    void getProfIdsOfGroup(const Qvx_String& group, AcArray<AcDbObjectId>& ids) const;
    // Every profile group has a member with an advanced button (true for a
    // tab without profiles).
    bool advBtnForEveryGroup() const;
    bool hasSegmentedProfs() const { return !segmentedProfs.isEmpty(); }

    // Sets every control id of the tab's items to 0 (not shown).
    void removeAllDlgReferences();

    // What changed from `before` to `after`: per changed item its name, its
    // kind (codes1) and its position (codes2), kinds in MacroItemKind order;
    // then kMacroCodeTabChanged in codes1 when the tab itself changed.
    // Control ids do not count. True when anything changed.
    static bool differences(const MacroTabData& before, const MacroTabData& after, Qvx_StringArray& names,
                            AcArray<int>& codes1, AcArray<int>& codes2);

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MacroTabData&, const MacroTabData&) = default;
};
