// Property files of a macro record: the values of its tabs' items, saved
// and loaded from the macro dialog (docs/macro-properties-file.md).

#include "core/FileNameCheck.h"
#include "core/Files.h"
#include "core/MacroData.h"
#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "platform/base/Text.h"

#include <functional>
#include <set>

namespace {

using nlohmann::json;

const wchar_t* const kFolder = L"Macro Properties\\";
const wchar_t* const kExtension = L".mpr";
const wchar_t* const kMacroKey = L"macro";

Qvx_String propertiesFolder() { return gSettings.libDir() + kFolder; }

// A property file keeps values only: an item's identity and definition
// stay with the macro, and no control id is taken from a file, at any depth.
bool isCtrlId(const std::string& key) {
    // "count1CtrlId" has 12 characters, so the comparison starts at position 6 and matches. The
    // size test keeps the subtraction from wrapping below zero for short keys.
    return key == "ctrlId" || (key.size() > 6 && key.compare(key.size() - 6, 6, "CtrlId") == 0);
}

// Rebuilds arrays and objects recursively without the control-id keys, so ids inside nested lists
// go too; other values are returned as they are.
json withoutCtrlIds(const json& j) {
    if (j.is_array()) {
        json out = json::array();
        for (const json& e : j)
            out.push_back(withoutCtrlIds(e));
        return out;
    }
    if (!j.is_object())
        return j;
    json out = json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!isCtrlId(it.key()))
            out[it.key()] = withoutCtrlIds(it.value());
    return out;
}

// The definition keys are erased at the top level only. Nested names stay, such as those of a flex
// group's buttons, which flexGroupItem() needs to find the buttons again.
json valuesOnly(const json& j) {
    static const std::set<std::string> definition = {"name", "label", "cellKind", "locked", "hasButton",
                                                     "profileId", "groupName", "coordId", "segName"};
    json out = withoutCtrlIds(j);
    if (out.is_object())
        for (const std::string& key : definition)
            out.erase(key);
    return out;
}

Qvx_String keyOf(const MacroTabData& tab, const wchar_t* kind, const Qvx_String& name) {
    // A cell "b" of tab "T1" gets the parts "T1", "cell" and "b", joined by tab characters. The
    // kind keeps a cell and a pattern of the same name apart; items such as the bolt leave the
    // last part empty.
    return tab.name + L"\t" + kind + L"\t" + name;
}

// One item of a tab as the file sees it: its key, and how its values are
// written and read. read() throws core::RecordError for values it cannot take.
struct FileItem {
    Qvx_String key;
    std::function<json()> write;
    std::function<void(const json&)> read;
};

// Both functions hold the item by reference, so they may be called only while the item stays in
// place. Reading filters the JSON again, so control ids or definition keys present in a file are
// not taken over.
template <class Item>
FileItem recordItem(Qvx_String key, Item& item) {
    return {std::move(key), [&item] { return valuesOnly(core::recordToJson(item)); },
            [&item](const json& j) { core::recordFromJson(item, valuesOnly(j), "property"); }};
}

// The entries of an array are read as a new list; they keep the controls
// the page bound them to.
FileItem arrayItem(const MacroTabData& tab, DynArrayData& array) {
    FileItem item = recordItem(keyOf(tab, L"array", array.name), array);
    item.read = [&array](const json& j) {
        // Reading goes into a copy, so an exception midway leaves the array as it was.
        DynArrayData read = array;
        core::recordFromJson(read, valuesOnly(j), "property");
        // Entries are matched by position: with three entries read and two present, the first two
        // get their control ids back and the third has none to take over.
        for (int i = 0; i < read.entries.length() && i < array.entries.length(); ++i)
            read.entries[i].ctrlId = array.entries[i].ctrlId;
        array = std::move(read);
    };
    return item;
}

// A profile group keeps its merged properties.
FileItem profileGroupItem(MacroTabData& tab, const Qvx_String& group) {
    // The group name is captured by value because the list it comes from in fileItems() is gone
    // before these functions run.
    return {keyOf(tab, L"profileGroup", group),
            [&tab, group] {
                MacroProfData merged;
                tab.getMergedPropsOfGroup(group, merged);
                return valuesOnly(core::recordToJson(merged));
            },
            [&tab, group](const json& j) {
                MacroProfData merged;
                // The group's present merged properties are the starting point, and they are set
                // on the group only after reading succeeds, so an exception leaves the tab
                // unchanged.
                tab.getMergedPropsOfGroup(group, merged);
                core::recordFromJson(merged, valuesOnly(j), "property");
                tab.setMergedPropsOfGroup(group, merged);
            }};
}

// A flex group takes the fixed flags of the buttons it still has.
FileItem flexGroupItem(const MacroTabData& tab, MacroFlexGroup& group) {
    FileItem item = recordItem(keyOf(tab, L"flexGroup", group.name), group);
    item.read = [&group](const json& j) {
        // This group only carries the flags that were read. If the file names buttons a and x and
        // the tab's group has a and b, then a takes its flag, x is passed over and b keeps its
        // own.
        MacroFlexGroup read;
        core::recordFromJson(read, valuesOnly(j), "property");
        for (int i = 0; i < read.buttons.length(); ++i) {
            const int index = group.findButton(read.buttons[i].name);
            if (index >= 0)
                group.buttons[index].fixed = read.buttons[i].fixed;
        }
    };
    return item;
}

FileItem drawingListItem(MacroTabData& tab) {
    return {keyOf(tab, L"drawingList", {}), [&tab] { return core::toJson(tab.blockName); },
            [&tab](const json& j) { tab.blockName = core::stringFromJson(j, "property"); }};
}

template <class Item>
void addItems(std::vector<FileItem>& out, const MacroTabData& tab, const wchar_t* kind, Qvx_Array<Item>& items) {
    for (int i = 0; i < items.length(); ++i)
        out.push_back(recordItem(keyOf(tab, kind, items[i].name), items[i]));
}

// readFromFile() and writeToFile() both take their items from here, which keeps the keys of both
// sides the same. The items refer into data, so data must outlive them and its lists must not
// change size meanwhile.
std::vector<FileItem> fileItems(MacroData& data) {
    std::vector<FileItem> out;
    for (int t = 0; t < data.tabs.length(); ++t) {
        MacroTabData& tab = data.tabs[t];
        addItems(out, tab, L"cell", tab.cells);
        addItems(out, tab, L"pattern", tab.patterns);
        // Tabs of other kinds have a bolt record too, but its values stay out of the file.
        if (tab.kind == 1)
            out.push_back(recordItem(keyOf(tab, L"bolt", {}), tab.bolt));
        Qvx_StringArray groups;
        tab.getProfGroups(groups);
        for (const Qvx_String& group : groups)
            out.push_back(profileGroupItem(tab, group));
        for (int i = 0; i < tab.arrays.length(); ++i)
            out.push_back(arrayItem(tab, tab.arrays[i]));
        addItems(out, tab, L"cut", tab.cuts);
        for (int i = 0; i < tab.flexGroups.length(); ++i)
            out.push_back(flexGroupItem(tab, tab.flexGroups[i]));
        for (int i = 0; i < tab.segmentedProfs.length(); ++i)
            out.push_back(recordItem(keyOf(tab, L"segmentedProfile", tab.segmentedProfs[i].segName),
                                     tab.segmentedProfs[i]));
        if (tab.blockListOn)
            out.push_back(drawingListItem(tab));
    }
    return out;
}

bool filePath(const Qvx_String& name, Qvx_String& path) {
    // The check comes before the name is joined to the folder; path is left unchanged for a
    // refused name.
    if (core::checkFileName(name) != core::FileNameProblem::None)
        return false;
    path = propertiesFolder() + name + kExtension;
    return true;
}

} // namespace

bool MacroData::getPropFiles(Qvx_String& folder, Qvx_String& extension, Qvx_StringArray& macroFiles,
                             Qvx_StringArray& allFiles) const {
    if (!propListAllowed())
        return false;
    folder = propertiesFolder();
    extension = kExtension;
    macroFiles.removeAll();
    allFiles.removeAll();
    Qvx_StringArray paths;
    ObjectExportFindFiles(folder, Qvx_String(L"*") + kExtension, paths);
    for (const Qvx_String& path : paths) {
        Qvx_String file;
        getFileName(path, file);
        const Qvx_String name = removeExtension(file);
        allFiles.append(name);
        Qvx_PropertiesList list;
        Qvx_String macro;
        // A file that cannot be read or belongs to another macro stays in allFiles only. Comparing
        // with the first macro name is enough, since propListAllowed() has made sure that it
        // exists and the others equal it.
        if (list.readFromFile(path) && list.getProperty(kMacroKey, macro) && macro == macroNames[0])
            macroFiles.append(name);
    }
    return true;
}

bool MacroData::readFromFile(const Qvx_String& name, int& missingCount) {
    Qvx_String path;
    Qvx_PropertiesList list;
    if (!filePath(name, path) || !list.readFromFile(path))
        return false;
    // The items work on this copy, which replaces the record only after the loop, when nothing
    // refers into it any more.
    MacroData read(*this);
    // Counts items without a key as well as damaged values: one of each gives 2. The caller's
    // missingCount is set only on success.
    int missing = 0;
    for (FileItem& item : fileItems(read)) {
        Qvx_String text;
        if (!list.getProperty(item.key, text)) {
            ++missing;
            continue;
        }
        try {
            // A value that cannot be parsed costs only its own item; the loop goes on with the
            // next.
            item.read(json::parse(base::toUtf8(text.str())));
        } catch (const std::exception&) {
            ++missing; // a damaged value: the item keeps its own
        }
    }
    *this = std::move(read);
    missingCount = missing;
    return true;
}

bool MacroData::writeToFile(const Qvx_String& name) const {
    Qvx_String path;
    // The folder is created last, so a refused record or name leaves no folder behind.
    if (!propListAllowed() || !filePath(name, path) || !ObjectExportCreateDirectory(propertiesFolder()))
        return false;
    Qvx_PropertiesList list;
    list.setProperty(kMacroKey, macroNames[0]);
    // fileItems() needs a record it may change, because its items can also read; this const method
    // therefore gives it a copy.
    MacroData values(*this);
    for (FileItem& item : fileItems(values))
        list.setProperty(item.key, Qvx_String(base::fromUtf8(item.write().dump())));
    return list.writeToFile(path);
}
