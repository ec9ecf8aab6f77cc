/*
 * Looks up the items of a macro tab, resets their control ids and passes the tab to and from JSON.
 * The finders share one forward search, so where names or ids repeat, the item earliest in its
 * list is found. The flex button calls build on the same search and leave the button's state to
 * its group.
 */
#include "core/MacroTabData.h"

#include "core/RecordJson.h"

namespace {

// The first item at or after start for which `matches` holds.
template <class Item, class Match>
bool findItem(const Qvx_Array<Item>& items, int& index, Match matches, int start = 0) {
    // A negative start counts as 0, and a start at or past the end tests nothing and gives false.
    // With three items and start 1, items 1 and 2 are tested. The index is written only on a
    // match.
    for (int i = start < 0 ? 0 : start; i < items.length(); ++i) {
        if (matches(items[i])) {
            index = i;
            return true;
        }
    }
    return false;
}

template <class Item>
bool findNamed(const Qvx_Array<Item>& items, const Qvx_String& name, int& index) {
    return findItem(items, index, [&](const Item& item) { return item.name == name; });
}

template <class Item>
void removeReferences(Qvx_Array<Item>& items) {
    for (int i = 0; i < items.length(); ++i)
        items[i].removeDlgReferences();
}

} // namespace

bool MacroTabData::findCellWithName(const Qvx_String& name, int& index) const { return findNamed(cells, name, index); }

bool MacroTabData::findPatternWithName(const Qvx_String& name, int& index) const {
    return findNamed(patterns, name, index);
}

bool MacroTabData::findArrayWithName(const Qvx_String& name, int& index) const { return findNamed(arrays, name, index); }

bool MacroTabData::findCutWithName(const Qvx_String& name, int& index) const { return findNamed(cuts, name, index); }

bool MacroTabData::findFlexFixGroup(const Qvx_String& group, int& index) const {
    return findNamed(flexGroups, group, index);
}

bool MacroTabData::findProfDataWithGroup(const Qvx_String& group, int& index, int start) const {
    return findItem(profiles, index, [&](const MacroProfData& p) { return p.groupName == group; }, start);
}

bool MacroTabData::findProfDataWithCtrlResId(int id, int& index) const {
    return findItem(profiles, index, [&](const MacroProfData& p) { return p.hasCtrlId(id); });
}

bool MacroTabData::findProfDataWithButtonId(int id, bool profButton, int& index) const {
    // An item that is not shown holds 0 as its button id, so without this test an id of 0 would
    // find the first profile lacking that button.
    return id != 0 && findItem(profiles, index, [&](const MacroProfData& p) {
               return (profButton ? p.profButtonCtrlId : p.advBtnCtrlId) == id;
           });
}

bool MacroTabData::findArrayWithBtnId(int id, int& index) const {
    return id != 0 && findItem(arrays, index, [&](const DynArrayData& a) { return a.advBtnCtrlId == id; });
}

bool MacroTabData::findPatternWithBtnId(int id, int& index) const {
    return id != 0 && findItem(patterns, index, [&](const MacroPatternProps& p) { return p.buttonCtrlId == id; });
}

bool MacroTabData::getProfDataIndx(const AcDbObjectId& profileId, int& index) const {
    // Without the null test, a null id could match a profile that has no object id yet.
    return !profileId.isNull() &&
           findItem(profiles, index, [&](const MacroProfData& p) { return p.profileId == profileId; });
}

bool MacroTabData::hasBtnFlexFix(const Qvx_String& button) const {
    int index = -1;
    return findItem(flexGroups, index, [&](const MacroFlexGroup& g) { return g.findButton(button) >= 0; });
}

bool MacroTabData::flexFixBtnClicked(const Qvx_String& group, const Qvx_String& button, bool free) {
    int index = -1;
    // The order matters: index is still -1 until the group is found, so the list may be read only
    // after the search succeeds.
    return findFlexFixGroup(group, index) && flexGroups[index].setFree(button, free);
}

void MacroTabData::removeAllDlgReferences() {
    // This id belongs to the tab itself, not to an item. Segmented profiles hold no control ids
    // and so need no pass below.
    blockListCtrlId = 0;
    removeReferences(cells);
    removeReferences(patterns);
    bolt.removeDlgReferences();
    removeReferences(profiles);
    removeReferences(arrays);
    removeReferences(cuts);
}

void MacroTabData::fields(core::RecordFields& f) {
    f.field("kind", kind);
    f.field("name", name);
    f.field("layoutFile", layoutFile);
    f.field("blockListOn", blockListOn);
    f.field("blockName", blockName);
    // Control ids are stored with the rest, so a tab written while its page is shown carries them
    // unless removeAllDlgReferences ran before.
    f.field("blockListCtrlId", blockListCtrlId);
    f.records("cells", cells);
    f.records("patterns", patterns);
    f.record("bolt", bolt);
    f.records("profiles", profiles);
    f.records("segmentedProfs", segmentedProfs);
    f.records("arrays", arrays);
    f.records("cuts", cuts);
    f.records("flexGroups", flexGroups);
}

nlohmann::json MacroTabData::toJson() const { return core::recordToJson(*this); }

void MacroTabData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MacroTabData"); }
