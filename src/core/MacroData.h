#pragma once
// The macro record: the macros of the drawing that one macro dialog edits
// and their tabs, one page each. The dialog keeps its own copy; the model
// updates it in place while the user works. Property files (values of the
// tabs' items, loaded and saved from the dialog) are described in
// docs/macro-properties-file.md.

#include "core/MacroTabData.h"
#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

// The view buttons of the macro dialog.
enum Qvx_ViewDirection : int {
    Qvx_ViewFront = 0,
    Qvx_ViewTop = 1,
    Qvx_ViewSide = 2,
    Qvx_ViewBack = 3, // the view from before
};

class MacroData {
public:
    MacroData() = default;
    MacroData(const MacroData&) = default;
    MacroData& operator=(const MacroData&) = default;
    virtual ~MacroData() = default;

    Qvx_String caption;
    AcArray<AcDbObjectId> macroIds;
    Qvx_StringArray macroNames;
    Qvx_StringArray groupKeys;
    Qvx_StringArray groupTitles;
    int curGroup = 0;
    Qvx_StringArray secondTitles;
    int curSecond = 0;
    Qvx_Array<MacroTabData> tabs;
    Qvx_String startTab;
    bool openProfAdv = false;
    Qvx_String profAdvGroup;
    AcArray<AcDbObjectId> tempIds;
    bool tempFlag = false;
    bool closedFlag = false;
    bool busyFlag = false;

    // The tab of that name (letter case counts); index unchanged when none.
    bool findTab(const Qvx_String& name, int& index) const;
    MacroTabData* tab(const Qvx_String& name);

    bool getMergedPropsOfGroup(const Qvx_String& tabName, const Qvx_String& group, MacroProfData& props) const;
    bool setMergedPropsOfGroup(const Qvx_String& tabName, const Qvx_String& group, const MacroProfData& props);

    // The differences of every tab of `after` against the tab at the same
    // place in `before` (MacroTabData::differences): all changed names, and
    // one list of codes per tab in each array. A tab that `before` lacks
    // gives kMacroCodeTabChanged. True when anything changed.
    static bool differences(const MacroData& before, const MacroData& after, Qvx_StringArray& names,
                            AcArray<AcArray<int>>& codes1, AcArray<AcArray<int>>& codes2);

    // Properties can be loaded and saved when the record edits macros of
    // one name (macroNames not empty and all equal) that have tabs.
    bool propListAllowed() const;
    // The property files: their folder (ending in a separator), their
    // extension (with its point), the names (without folder and extension)
    // of the files of this macro and of all files of the folder, in name
    // order. False when properties are not allowed.
    bool getPropFiles(Qvx_String& folder, Qvx_String& extension, Qvx_StringArray& macroFiles,
                      Qvx_StringArray& allFiles) const;
    // Reads the values of the property file `name` into the tabs' items;
    // missingCount receives the number of items the file holds no value
    // for (they keep theirs). False, and no change, for a name that would
    // leave the folder, a file that cannot be read or one of another macro.
    bool readFromFile(const Qvx_String& name, int& missingCount);
    // Writes the items' values to the property file `name` (atomically).
    bool writeToFile(const Qvx_String& name) const;

    // Turns the drawing's view to the tab's macro (Qvx_ViewDirection).
    bool changeView(const Qvx_String& tabName, int direction) const;
    // Applies the macros once more; true when the dialog may close.
    bool reApply();

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MacroData&, const MacroData&) = default;
};
