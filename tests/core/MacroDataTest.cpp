// The macro record: its JSON form, the differences of the whole record,
// tabs by name, property files, and the operations it asks of the drawing.

#include "FakeDrawing.h"
#include "RecordChecks.h"
#include "TempFolder.h"
#include "core/MacroFixtures.h"
#include "core/MacroItemCode.h"
#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"

#include <gtest/gtest.h>

namespace {

// Starts from the shared fixture and fills in members it leaves at their defaults. A member at its
// default would pass a round trip even if it were never written, so a new member of the record
// should get a distinct value here too.
MacroData everyMember() {
    MacroData data = fixtures::plateMacro();
    data.groupKeys = {L"G1"};
    data.groupTitles = {L"Group 1"};
    data.secondTitles = {L"A", L"B"};
    data.curSecond = 1;
    data.startTab = L"Profiles";
    data.openProfAdv = true;
    data.profAdvGroup = L"Beam";
    data.tempIds.append(AcDbObjectId(900));
    data.tempFlag = true;
    MacroTabData& tab = data.tabs[0];
    tab.blockListOn = true;
    tab.blockName = L"Cleat";
    tab.patterns[0].dir2.dirSpacings = {L"60", L"70"};
    tab.patterns[0].dir2.dirListIndex = -1;
    tab.bolt.holeColumns.append({true, L"80"});
    tab.profiles[0].sectionPoint = {12.5, -4};
    tab.profiles[0].coordId = AcDbObjectId(31);
    tab.segmentedProfs[0].segNumbers.append(2);
    tab.segmentedProfs[0].segValues.append(1.25);
    return data;
}

TEST(MacroData, JsonRoundTripOfEveryMember) {
    const MacroData data = everyMember();
    const nlohmann::json j = data.toJson();
    // These spot checks pin the names and value types in the JSON. The round trip alone would
    // still pass if writer and reader changed a name together. The cell, the slot and the macro id
    // come from the fixture, the second spacing from everyMember.
    EXPECT_EQ(j["tabs"][0]["cells"][1]["name"], "Width");
    EXPECT_EQ(j["tabs"][0]["bolt"]["slots"][0]["length"], "30");
    EXPECT_EQ(j["tabs"][0]["patterns"][0]["dir2"]["dirSpacings"][1], "70");
    EXPECT_EQ(j["tabs"][0]["profiles"][0]["sectionPoint"], nlohmann::json::parse("[12.5, -4.0]"));
    EXPECT_EQ(j["macroIds"], nlohmann::json::parse("[7]"));

    // Read into an empty record, so that all values compared below must have come from the JSON.
    MacroData read;
    read.fromJson(j);
    EXPECT_EQ(read, data);
    // A tab can also be read on its own, with the same form it has inside the whole record.
    MacroTabData tab;
    tab.fromJson(j["tabs"][0]);
    EXPECT_EQ(tab, data.tabs[0]);
}

TEST(MacroData, BadMembersAreRefusedWithRecordAndMemberNamed) {
    // Each message gives the path from the record down to the faulty member, with list positions
    // counted from 0. In the second case the first tab is an empty object and is accepted, so the
    // complaint names tabs[1]. Unknown members are refused as well as values of the wrong type,
    // and 1.5 is no id because it is not whole.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"tabs": [{"cells": [{"value": 10}]}]})", "MacroData.tabs[0].cells[0].value must be a text"},
        {R"({"tabs": [{}, {"bolt": {"nut1": "yes"}}]})", "MacroData.tabs[1].bolt.nut1 must be a whole number"},
        {R"({"tabs": [{"patterns": [{"dir1": {"dirSpacings": [1]}}]}]})",
         "MacroData.tabs[0].patterns[0].dir1.dirSpacings[0] must be a text"},
        {R"({"tabs": [{"arrays": [{"entries": [{"colour": 1}]}]}]})",
         "MacroData.tabs[0].arrays[0].entries[0] has no member colour"},
        {R"({"tabs": [{"profiles": [{"sectionPoint": [1, 2, 3]}]}]})",
         "MacroData.tabs[0].profiles[0].sectionPoint must be a pair of numbers"},
        {R"({"tabs": [{"flexGroups": [{"buttons": [{"fixed": 1}]}]}]})",
         "MacroData.tabs[0].flexGroups[0].buttons[0].fixed must be true or false"},
        {R"({"macroIds": [1.5]})", "MacroData.macroIds[0] must be a drawing object id"},
        {R"({"busy": true})", "MacroData has no member busy"},
        {R"({"tabs": {}})", "MacroData.tabs must be a list of records"},
    };
    for (const auto& c : cases)
        expectRefused(everyMember(), c.json, c.message);
}

TEST(MacroData, DifferencesGiveOneCodeListPerTab) {
    const MacroData before = fixtures::plateMacro();
    MacroData after = before;
    // The fixture has 90 here. The change is the only one, and it is reported as three things: the
    // group name Column, the item kind Profile in codes1, and the position 2 in codes2. Both code
    // lists are indexed by tab, so the untouched first tab still holds an empty list.
    after.tabs[1].profiles[2].rotation = L"0";
    Qvx_StringArray names;
    AcArray<AcArray<int>> codes1, codes2;
    EXPECT_TRUE(MacroData::differences(before, after, names, codes1, codes2));
    EXPECT_EQ(names, (Qvx_StringArray{L"Column"}));
    ASSERT_EQ(codes1.length(), 2);
    EXPECT_TRUE(codes1[0].isEmpty() && codes2[0].isEmpty()) << "the first tab did not change";
    EXPECT_EQ(codes1[1], AcArray<int>().append(static_cast<int>(MacroItemKind::Profile)));
    EXPECT_EQ(codes2[1], AcArray<int>().append(2));

    MacroTabData extra;
    extra.name = L"Extra";
    after.tabs.append(extra);
    // The same lists are passed again and must be refilled, not extended. The added tab has no
    // partner in the first record, so a single code marks it as a whole.
    MacroData::differences(before, after, names, codes1, codes2);
    ASSERT_EQ(codes1.length(), 3);
    EXPECT_EQ(codes1[2], AcArray<int>().append(kMacroCodeTabChanged)) << "a tab the copy lacks";

    // Comparing a record with itself also has to clear the names left by the calls above.
    EXPECT_FALSE(MacroData::differences(before, before, names, codes1, codes2));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(codes1.length(), 2) << "one empty list per tab";
}

TEST(MacroData, TabsByNameAndTheirMergedProperties) {
    MacroData data = fixtures::plateMacro();
    int index = -1;
    EXPECT_TRUE(data.findTab(L"Profiles", index));
    EXPECT_EQ(index, 1);
    // The failed search leaves the index of the successful one in place.
    EXPECT_FALSE(data.findTab(L"profiles", index)) << "letter case counts";
    EXPECT_EQ(index, 1);
    MacroProfData props;
    ASSERT_TRUE(data.getMergedPropsOfGroup(L"Profiles", L"Column", props));
    EXPECT_EQ(props.profileName.str(), L"HEB-300");
    // The properties are a copy: the record changes only when they are handed back on the next
    // line.
    props.profileName = L"HEB-400";
    ASSERT_TRUE(data.setMergedPropsOfGroup(L"Profiles", L"Column", props));
    EXPECT_EQ(data.tabs[1].profiles[2].profileName.str(), L"HEB-400");
    // Both tabs have a group named Column with equal values, so this shows that the tab name
    // really limits the change.
    EXPECT_EQ(data.tabs[0].profiles[2].profileName.str(), L"HEB-300") << "the other tab stays";
    EXPECT_FALSE(data.getMergedPropsOfGroup(L"Nope", L"Column", props));
    EXPECT_FALSE(data.setMergedPropsOfGroup(L"Nope", L"Column", props));
}

TEST(MacroData, PropertyListsNeedMacrosOfOneName) {
    MacroData data = fixtures::plateMacro();
    // Three conditions are tried in turn: at least one macro, all macros of one name, and at least
    // one tab. The last record has a name but no tabs.
    EXPECT_TRUE(data.propListAllowed());
    data.macroNames.append(L"Plate connection");
    EXPECT_TRUE(data.propListAllowed()) << "two macros of one name";
    data.macroNames.append(L"Cleat");
    EXPECT_FALSE(data.propListAllowed());
    data.macroNames.removeAll();
    EXPECT_FALSE(data.propListAllowed());
    MacroData noTabs;
    noTabs.macroNames = {L"Plate connection"};
    EXPECT_FALSE(noTabs.propListAllowed());
}

// The library folder sits in the global settings, so each test points it at its own temporary
// folder and resets it afterwards; otherwise later tests would look into a folder that is gone.
class MacroPropertyFiles : public testing::Test {
protected:
    void SetUp() override { gSettings.setLibDir(library.folder()); }
    void TearDown() override { gSettings.reset(); }
    TempFolder library;
};

TEST_F(MacroPropertyFiles, WriteThenReadGivesTheValuesBack) {
    // One value is changed in each kind of item the file stores, so that a kind left out of the
    // file shows up as an old value after reading.
    MacroData saved = everyMember();
    saved.tabs[0].cells[0].value = L"12.00";
    saved.tabs[0].patterns[0].count1 = L"4";
    saved.tabs[0].bolt.diameter = L"M16";
    saved.tabs[0].arrays[0].entries[0].value = L"120";
    saved.tabs[0].cuts[0].selected = 3;
    saved.tabs[0].flexGroups[0].buttons[0].fixed = true;
    saved.tabs[1].profiles[2].rotation = L"270";
    ASSERT_TRUE(saved.writeToFile(L"Heavy"));
    EXPECT_TRUE(std::filesystem::exists(library.path() / "Macro Properties" / "Heavy.mpr"));

    // Has the same items but the old values. Reading fills values into items that already exist,
    // so the record must have its structure beforehand.
    MacroData loaded = everyMember();
    int missing = -1;
    ASSERT_TRUE(loaded.readFromFile(L"Heavy", missing));
    EXPECT_EQ(missing, 0);
    // Compared as indented text, so that a failure prints the two records in readable form.
    EXPECT_EQ(loaded.toJson().dump(1), saved.toJson().dump(1)) << "values come back and the controls stay bound";
    EXPECT_EQ(loaded.tabs[0].arrays[0].entries[1].ctrlId, 33015);
}

TEST_F(MacroPropertyFiles, ItemsTheFileLacksAreCountedAndKept) {
    MacroData small = fixtures::plateMacro();
    // What is left to save is one tab whose only cell is Thickness; Width and the whole Profiles
    // tab are absent from the file.
    small.tabs.removeAt(1);
    small.tabs[0].cells.removeAt(1);
    small.tabs[0].cells[0].value = L"15.00";
    ASSERT_TRUE(small.writeToFile(L"Small"));

    MacroData data = fixtures::plateMacro();
    int missing = -1;
    ASSERT_TRUE(data.readFromFile(L"Small", missing));
    EXPECT_EQ(data.tabs[0].cells[0].value.str(), L"15.00");
    EXPECT_EQ(data.tabs[0].cells[1].value.str(), L"200.00");
    // Profiles count by group and not one by one: the second tab has three profiles but only the
    // groups Beam and Column, which with Width makes 3.
    EXPECT_EQ(missing, 3) << "cell Width and the two profile groups of the second tab";
}

TEST_F(MacroPropertyFiles, DamagedValuesAndBadNamesChangeNothing) {
    MacroData data = fixtures::plateMacro();
    ASSERT_TRUE(data.writeToFile(L"Plain"));
    Qvx_PropertiesList list;
    // The slash is deliberate variety: the folder is reported with backslashes elsewhere, and both
    // forms name the same file.
    const Qvx_String path = library.folder() + L"Macro Properties/Plain.mpr";
    ASSERT_TRUE(list.readFromFile(path));
    // Keys consist of tab name, item kind and item name, joined by tabs, and each value is JSON
    // text. The first replacement is valid JSON with a number where a text belongs, the second is
    // no JSON at all. The third is readable but also tries to set a control number.
    list.setProperty(L"Plate\tcell\tThickness", L"{\"value\": 3}");
    list.setProperty(L"Plate\tcell\tWidth", L"not json");
    list.setProperty(L"Plate\tcut\tCorner", L"{\"ctrlId\": 5, \"selected\": 4}");
    ASSERT_TRUE(list.writeToFile(path));

    int missing = -1;
    // Damaged entries do not make the read fail: they are counted like absent ones and their items
    // keep the old values, while the readable cut is still applied.
    ASSERT_TRUE(data.readFromFile(L"Plain", missing));
    EXPECT_EQ(missing, 2) << "two values could not be read";
    EXPECT_EQ(data.tabs[0].cells[0].value.str(), L"10.00");
    EXPECT_EQ(data.tabs[0].cuts[0].selected, 4);
    EXPECT_EQ(data.tabs[0].cuts[0].ctrlId, 33020) << "a file cannot move an item to another control";

    const MacroData before = data;
    // The first two names would lead out of the property folder, the third is empty, and the last
    // is well formed but has no file. None of them may touch the counter or the record.
    for (const wchar_t* bad : {L"..\\Plain", L"a/b", L"", L"Missing"}) {
        missing = -1;
        EXPECT_FALSE(data.readFromFile(bad, missing)) << bad;
        EXPECT_EQ(missing, -1);
    }
    // Missing is not in this list because writing it would simply create the file. CON takes its
    // place, as a reserved device name.
    for (const wchar_t* bad : {L"..\\Plain", L"a/b", L"", L"CON"})
        EXPECT_FALSE(data.writeToFile(bad)) << bad;
    EXPECT_EQ(data, before);
}

TEST_F(MacroPropertyFiles, FilesOfThisMacroAndOfAll) {
    MacroData plate = fixtures::plateMacro();
    MacroData cleat = fixtures::plateMacro();
    // Only the macro name differs, and it alone decides which files count as belonging to a
    // record.
    cleat.macroNames = {L"Cleat"};
    ASSERT_TRUE(plate.writeToFile(L"Light"));
    ASSERT_TRUE(cleat.writeToFile(L"Angle"));
    ASSERT_TRUE(plate.writeToFile(L"Heavy"));
    Qvx_String folder, extension;
    Qvx_StringArray mine, all;
    ASSERT_TRUE(plate.getPropFiles(folder, extension, mine, all));
    EXPECT_EQ(folder, library.folder() + L"Macro Properties\\");
    EXPECT_EQ(extension.str(), L".mpr");
    // Written in the order Light, Angle, Heavy but returned sorted and without extension. Angle
    // was saved under the other macro name, so it appears only in the full list.
    EXPECT_EQ(mine, (Qvx_StringArray{L"Heavy", L"Light"}));
    EXPECT_EQ(all, (Qvx_StringArray{L"Angle", L"Heavy", L"Light"}));

    // Without a macro name there is nothing to sort the files by, and the call reports failure.
    MacroData none;
    EXPECT_FALSE(none.getPropFiles(folder, extension, mine, all));
}

TEST(MacroData, ViewAndReApplyGoToTheDrawing) {
    MacroData data = fixtures::plateMacro();
    EXPECT_FALSE(data.changeView(L"Plate", Qvx_ViewTop)) << "no drawing";
    EXPECT_FALSE(data.reApply());
    // Declaring it is enough: the record is not told about the drawing, yet the same calls that
    // failed above now succeed.
    FakeDrawing drawing;
    EXPECT_TRUE(data.changeView(L"Plate", Qvx_ViewTop));
    EXPECT_EQ(drawing.views, std::vector<int>{1});
    EXPECT_TRUE(data.reApply());
    // The flag is set by the fake drawing, so it shows up here only if the drawing was given this
    // record and not a copy.
    EXPECT_TRUE(data.closedFlag) << "the drawing works on the record itself";
}

} // namespace
