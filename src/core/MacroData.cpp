/*
 * Looks up tabs by name, passes merged profile properties on to the tab found, compares two
 * records tab by tab, and hands view changes and re-application to the drawing link. Name lookups
 * go through findTab(), and a missing tab becomes null or false for the caller. changeView() and
 * reApply() likewise give false when there is no drawing link.
 */
#include "core/MacroData.h"

#include "core/DrawingLink.h"
#include "core/MacroItemCode.h"
#include "core/RecordJson.h"

bool MacroData::findTab(const Qvx_String& name, int& index) const {
    // The first match wins, so of two tabs with one name only the earlier is reached.
    for (int i = 0; i < tabs.length(); ++i) {
        if (tabs[i].name == name) {
            index = i;
            return true;
        }
    }
    return false;
}

MacroTabData* MacroData::tab(const Qvx_String& name) {
    int index = -1;
    // The pointer leads into tabs itself, so a change made through it changes this record.
    return findTab(name, index) ? &tabs[index] : nullptr;
}

bool MacroData::getMergedPropsOfGroup(const Qvx_String& tabName, const Qvx_String& group, MacroProfData& props) const {
    int index = -1;
    return findTab(tabName, index) && tabs[index].getMergedPropsOfGroup(group, props);
}

bool MacroData::setMergedPropsOfGroup(const Qvx_String& tabName, const Qvx_String& group, const MacroProfData& props) {
    MacroTabData* found = tab(tabName);
    return found && found->setMergedPropsOfGroup(group, props);
}

bool MacroData::differences(const MacroData& before, const MacroData& after, Qvx_StringArray& names,
                            AcArray<AcArray<int>>& codes1, AcArray<AcArray<int>>& codes2) {
    names.removeAll();
    codes1.removeAll();
    codes2.removeAll();
    bool changed = false;
    for (int i = 0; i < after.tabs.length(); ++i) {
        Qvx_StringArray tabNames;
        AcArray<int> tab1;
        AcArray<int> tab2;
        // Tabs are paired by position, not by name. With two tabs before and three after, the
        // third has no partner and gets the tab-changed code with an empty second list.
        if (const MacroTabData* old = before.tabs.at(i))
            MacroTabData::differences(*old, after.tabs[i], tabNames, tab1, tab2);
        else
            tab1.append(kMacroCodeTabChanged);
        // The first code list alone decides, since the fixed codes stand there without a name or
        // position.
        changed |= !tab1.isEmpty();
        names.append(tabNames);
        codes1.append(tab1);
        codes2.append(tab2);
    }
    return changed;
}

bool MacroData::propListAllowed() const {
    // The order of the tests matters: macroNames[0] may be read only once the list is known to
    // have an entry.
    if (macroNames.isEmpty() || macroNames[0].isEmpty() || tabs.isEmpty())
        return false;
    for (const Qvx_String& name : macroNames)
        if (name != macroNames[0])
            return false;
    return true;
}

bool MacroData::changeView(const Qvx_String& tabName, int direction) const {
    core::DrawingLink* drawing = core::drawingLink();
    return drawing && drawing->changeView(*this, tabName, direction);
}

bool MacroData::reApply() {
    core::DrawingLink* drawing = core::drawingLink();
    return drawing && drawing->reApply(*this);
}

void MacroData::fields(core::RecordFields& f) {
    f.field("caption", caption);
    f.field("macroIds", macroIds);
    f.field("macroNames", macroNames);
    f.field("groupKeys", groupKeys);
    f.field("groupTitles", groupTitles);
    f.field("curGroup", curGroup);
    f.field("secondTitles", secondTitles);
    f.field("curSecond", curSecond);
    f.records("tabs", tabs);
    f.field("startTab", startTab);
    f.field("openProfAdv", openProfAdv);
    f.field("profAdvGroup", profAdvGroup);
    f.field("tempIds", tempIds);
    f.field("tempFlag", tempFlag);
    f.field("closedFlag", closedFlag);
    f.field("busyFlag", busyFlag);
}

nlohmann::json MacroData::toJson() const { return core::recordToJson(*this); }

void MacroData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MacroData"); }
