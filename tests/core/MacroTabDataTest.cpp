// The macro tab record: differences per kind of item, the finders, flex
// buttons, profile groups and their merged properties.

#include "core/MacroFixtures.h"
#include "core/MacroItemCode.h"
#include "core/Texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// MacroTabData::differences reports kinds as plain ints, so the expected kinds are converted once
// here.
constexpr int code(MacroItemKind kind) { return static_cast<int>(kind); }

// One row of the table below: change makes a single edit to a copy of the tab, and name, code1 and
// code2 are the one entry expected in each output list. code1 is the kind of item and code2 its
// position in that kind's list, counted from 0, so an edit to cells[1] gives "Width", Cell and 1.
struct Difference {
    const char* what;
    std::function<void(MacroTabData&)> change;
    const wchar_t* name;
    int code1;
    int code2;
};

TEST(MacroTabDifferences, EachKindOfChangeGivesItsNameAndCodes) {
    // A profile is reported under its group's name but with its position among all profiles:
    // profiles[2] gives "Column" and 2, although it is the first of its group. The bolt and the
    // drawing list are single items, so they come with the fixed names "bolt" and "blockName" and
    // position 0. An added cell counts as a difference at its new position, here 2 after the two
    // cells of the fixture.
    const Difference cases[] = {
        {"cell value", [](MacroTabData& t) { t.cells[1].value = L"250.00"; }, L"Width", code(MacroItemKind::Cell), 1},
        {"cell lock", [](MacroTabData& t) { t.cells[0].locked = true; }, L"Thickness", code(MacroItemKind::Cell), 0},
        {"pattern count", [](MacroTabData& t) { t.patterns[0].count2 = L"4"; }, L"Bolts", code(MacroItemKind::Pattern), 0},
        {"pattern spacing", [](MacroTabData& t) { t.patterns[0].dir1.dirSpacings.append(L"70"); }, L"Bolts",
         code(MacroItemKind::Pattern), 0},
        {"bolt diameter", [](MacroTabData& t) { t.bolt.diameter = L"M24"; }, L"bolt", code(MacroItemKind::Bolt), 0},
        {"bolt slot", [](MacroTabData& t) { t.bolt.slots[0].radius = L"12"; }, L"bolt", code(MacroItemKind::Bolt), 0},
        {"profile rotation", [](MacroTabData& t) { t.profiles[2].rotation = L"180"; }, L"Column",
         code(MacroItemKind::Profile), 2},
        {"array value", [](MacroTabData& t) { t.arrays[0].value1 = L"3"; }, L"Stiffeners", code(MacroItemKind::Array), 0},
        {"array entry", [](MacroTabData& t) { t.arrays[0].entries[0].flag = true; }, L"Stiffeners",
         code(MacroItemKind::Array), 0},
        {"cut choice", [](MacroTabData& t) { t.cuts[0].selected = 2; }, L"Corner", code(MacroItemKind::Cut), 0},
        {"flex button", [](MacroTabData& t) { t.flexGroups[0].buttons[1].fixed = false; }, L"Chain",
         code(MacroItemKind::FlexGroup), 0},
        {"segmented clearance", [](MacroTabData& t) { t.segmentedProfs[0].clearance = 5; }, L"Seg",
         code(MacroItemKind::SegmentedProfile), 0},
        {"drawing list", [](MacroTabData& t) { t.blockName = L"Cleat"; }, L"blockName",
         code(MacroItemKind::DrawingList), 0},
        {"cell added", [](MacroTabData& t) { t.cells.append({L"Gap", 1, 0, L"Gap", false, L"5"}); }, L"Gap",
         code(MacroItemKind::Cell), 2},
    };
    const MacroTabData before = fixtures::boundPlateTab();
    for (const Difference& c : cases) {
        // Each row starts from a fresh copy, so edits do not add up and exactly one difference is
        // expected.
        MacroTabData after = before;
        c.change(after);
        Qvx_StringArray names;
        AcArray<int> codes1, codes2;
        EXPECT_TRUE(MacroTabData::differences(before, after, names, codes1, codes2)) << c.what;
        // This must be an assertion that stops the test, because names[0] is read next and would
        // be out of range in an empty list.
        ASSERT_EQ(names.length(), 1) << c.what;
        EXPECT_EQ(names[0].str(), c.name) << c.what;
        EXPECT_EQ(codes1, AcArray<int>().append(c.code1)) << c.what;
        EXPECT_EQ(codes2, AcArray<int>().append(c.code2)) << c.what;
    }
}

TEST(MacroTabDifferences, NoChangeAndControlIdsGiveEmptyLists) {
    const MacroTabData before = fixtures::boundPlateTab();
    MacroTabData after = before;
    // The copy now differs from before in its control ids alone, which belong to the dialog and
    // not to the macro's content.
    after.removeAllDlgReferences();
    // The lists start with old entries to show that a call which finds nothing still clears them.
    Qvx_StringArray names{L"stale"};
    AcArray<int> codes1, codes2;
    codes1.append(5);
    EXPECT_FALSE(MacroTabData::differences(before, before, names, codes1, codes2));
    EXPECT_TRUE(names.isEmpty() && codes1.isEmpty() && codes2.isEmpty()) << "the lists are emptied first";
    EXPECT_FALSE(MacroTabData::differences(before, after, names, codes1, codes2)) << "control ids do not count";
}

TEST(MacroTabDifferences, SeveralChangesInKindOrderAndTheTabItself) {
    const MacroTabData before = fixtures::boundPlateTab();
    MacroTabData after = before;
    // The edits are made in the reverse of the expected order, cut first and cell 0 last, so the
    // result shows that the report is sorted by kind and then by position, not by time of change.
    after.cuts[0].selected = 0;
    after.cells[1].value = L"1";
    after.cells[0].value = L"2";
    after.layoutFile = L"Other.txt";
    Qvx_StringArray names;
    AcArray<int> codes1, codes2;
    MacroTabData::differences(before, after, names, codes1, codes2);
    EXPECT_EQ(names, (Qvx_StringArray{L"Thickness", L"Width", L"Corner"}));
    // The 1 and 6 are the kinds Cell and Cut written as numbers, so renumbering MacroItemKind
    // breaks this line while the table in the first test would follow it. codes1 ends up with four
    // entries against three in names and codes2, so a loop over codes1 must not index the other
    // two lists without checking their length.
    EXPECT_EQ(codes1, AcArray<int>().append(1).append(1).append(6).append(kMacroCodeTabChanged))
        << "the fixed code follows the items and has no name or position";
    EXPECT_EQ(codes2, AcArray<int>().append(0).append(1).append(0));
}

TEST(MacroTabFinders, ByNameFoundAndNotFound) {
    const MacroTabData tab = fixtures::boundPlateTab();
    // find wraps one finder: it returns whether the item was found and writes the position through
    // its reference argument.
    struct Case {
        const char* what;
        std::function<bool(int&)> find;
        int expected; // -1: not found
    };
    // Names match by exact case, so "width" misses "Width". The last argument of
    // findProfDataWithGroup is the first position looked at, itself included: "Beam" sits at 0 and
    // 1, so a search from 1 gives 1 and a search from 2 fails. Passing the last result plus one
    // therefore walks through a group.
    const Case cases[] = {
        {"cell", [&](int& i) { return tab.findCellWithName(L"Width", i); }, 1},
        {"cell, other case", [&](int& i) { return tab.findCellWithName(L"width", i); }, -1},
        {"pattern", [&](int& i) { return tab.findPatternWithName(L"Bolts", i); }, 0},
        {"no pattern", [&](int& i) { return tab.findPatternWithName(L"Nuts", i); }, -1},
        {"array", [&](int& i) { return tab.findArrayWithName(L"Stiffeners", i); }, 0},
        {"cut", [&](int& i) { return tab.findCutWithName(L"Corner", i); }, 0},
        {"no cut", [&](int& i) { return tab.findCutWithName(L"", i); }, -1},
        {"flex group", [&](int& i) { return tab.findFlexFixGroup(L"Chain", i); }, 0},
        {"no flex group", [&](int& i) { return tab.findFlexFixGroup(L"a", i); }, -1},
        {"group from 0", [&](int& i) { return tab.findProfDataWithGroup(L"Beam", i, 0); }, 0},
        {"group from 1", [&](int& i) { return tab.findProfDataWithGroup(L"Beam", i, 1); }, 1},
        {"group from 2", [&](int& i) { return tab.findProfDataWithGroup(L"Beam", i, 2); }, -1},
        {"profile object", [&](int& i) { return tab.getProfDataIndx(AcDbObjectId(103), i); }, 2},
        {"no profile object", [&](int& i) { return tab.getProfDataIndx(AcDbObjectId(), i); }, -1},
    };
    for (const Case& c : cases) {
        // 99 is no valid position in this tab, so an index that was wrongly written on failure
        // shows up; 0 would not, as it is a real result.
        int index = 99;
        EXPECT_EQ(c.find(index), c.expected >= 0) << c.what;
        EXPECT_EQ(index, c.expected >= 0 ? c.expected : 99) << c.what << ": not found leaves the index";
    }
}

TEST(MacroTabFinders, ByControlIdPositiveAndNegativeNeverZero) {
    const MacroTabData tab = fixtures::boundPlateTab();
    // As in the test above, but the id searched for is part of the row and is passed on to the
    // finder.
    struct Case {
        const char* what;
        std::function<bool(int, int&)> find;
        int id;
        int expected;
    };
    // An id of 0 means that an item has no control. Searching for it must fail, or the first
    // unbound item would be taken for a match. Negative ids stand for sheet rows and are matched
    // like the others. findProfDataWithCtrlResId accepts the list and the advanced button alike,
    // whereas the flag of findProfDataWithButtonId picks one button: true the profile button,
    // false the advanced one. For the pattern, -2 belongs to its count and not to its button, so
    // the button search misses it.
    const Case cases[] = {
        {"profile list", [&](int id, int& i) { return tab.findProfDataWithCtrlResId(id, i); }, 33010, 0},
        {"profile advanced button", [&](int id, int& i) { return tab.findProfDataWithCtrlResId(id, i); }, 33011, 0},
        {"profile id 0", [&](int id, int& i) { return tab.findProfDataWithCtrlResId(id, i); }, 0, -1},
        {"profile advanced", [&](int id, int& i) { return tab.findProfDataWithButtonId(id, false, i); }, 33011, 0},
        {"advanced is no profile button", [&](int id, int& i) { return tab.findProfDataWithButtonId(id, true, i); },
         33011, -1},
        {"profile button 0", [&](int id, int& i) { return tab.findProfDataWithButtonId(id, true, i); }, 0, -1},
        {"array by sheet row", [&](int id, int& i) { return tab.findArrayWithBtnId(id, i); }, -3, 0},
        {"array by other row", [&](int id, int& i) { return tab.findArrayWithBtnId(id, i); }, -2, -1},
        {"array 0", [&](int id, int& i) { return tab.findArrayWithBtnId(id, i); }, 0, -1},
        {"pattern by control", [&](int id, int& i) { return tab.findPatternWithBtnId(id, i); }, 33005, 0},
        {"pattern by its count's row", [&](int id, int& i) { return tab.findPatternWithBtnId(id, i); }, -2, -1},
        {"pattern 0", [&](int id, int& i) { return tab.findPatternWithBtnId(id, i); }, 0, -1},
    };
    for (const Case& c : cases) {
        int index = 99;
        EXPECT_EQ(c.find(c.id, index), c.expected >= 0) << c.what;
        EXPECT_EQ(index, c.expected >= 0 ? c.expected : 99) << c.what;
    }
}

TEST(MacroTabData, RemoveAllDlgReferencesLeavesNoIdAboveZero) {
    MacroTabData tab = fixtures::boundPlateTab();
    tab.removeAllDlgReferences();
    // boundPlateTab is plateTab with control ids added, so equality after the removal also shows
    // that no other content was lost.
    MacroTabData unbound = fixtures::plateTab();
    EXPECT_EQ(tab, unbound);
}

TEST(MacroTabData, FlexButtonSetFreeFixesTheOthers) {
    // The group starts with "a" free and "b" fixed.
    MacroTabData tab = fixtures::plateTab();
    EXPECT_TRUE(tab.hasBtnFlexFix(L"b"));
    EXPECT_FALSE(tab.hasBtnFlexFix(L"Chain")) << "a group name is no button";
    // The last argument true sets the button free. Since at most one button of the group may then
    // be free, "a" becomes fixed in the same call.
    EXPECT_TRUE(tab.flexFixBtnClicked(L"Chain", L"b", true));
    EXPECT_TRUE(tab.flexGroups[0].buttons[0].fixed);
    EXPECT_FALSE(tab.flexGroups[0].buttons[1].fixed);
    // The result tells whether anything changed, not whether the button exists: "b" is free
    // already, so this gives false.
    EXPECT_FALSE(tab.flexFixBtnClicked(L"Chain", L"b", true)) << "nothing changed";
    // Fixing works on the one button alone, so "a" and "b" are now both fixed and the group has no
    // free button.
    EXPECT_TRUE(tab.flexFixBtnClicked(L"Chain", L"b", false));
    EXPECT_TRUE(tab.flexGroups[0].buttons[1].fixed) << "fixing a button leaves the others";
    // An unknown button or an unknown group changes nothing and gives false.
    EXPECT_FALSE(tab.flexFixBtnClicked(L"Chain", L"c", true));
    EXPECT_FALSE(tab.flexFixBtnClicked(L"Other", L"a", true));
}

TEST(MacroTabProfiles, GroupsAndTheirObjects) {
    MacroTabData tab = fixtures::boundPlateTab();
    Qvx_StringArray groups;
    tab.getProfGroups(groups);
    // Each group is listed once, in the order of its first member, although "Beam" has two
    // profiles.
    EXPECT_EQ(groups, (Qvx_StringArray{L"Beam", L"Column"}));
    AcArray<AcDbObjectId> ids;
    tab.getProfIdsOfGroup(L"Beam", ids);
    EXPECT_EQ(ids, AcArray<AcDbObjectId>().append(AcDbObjectId(101)).append(AcDbObjectId(102)));
    // ids still holds 101 and 102 from the call before, so an empty result shows that the list is
    // cleared even for an unknown group.
    tab.getProfIdsOfGroup(L"None", ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_FALSE(tab.advBtnForEveryGroup()) << "Column has no advanced button";
    // One member with an advanced button is enough for its group: in "Beam" only profile 101 has
    // one, and "Beam" passes.
    tab.profiles[2].advBtnCtrlId = 33012;
    EXPECT_TRUE(tab.advBtnForEveryGroup());
    EXPECT_TRUE(fixtures::plateTab().hasSegmentedProfs());
    EXPECT_FALSE(MacroTabData().hasSegmentedProfs());
    EXPECT_TRUE(MacroTabData().advBtnForEveryGroup()) << "no group lacks one";
}

TEST(MacroTabProfiles, MergedPropertiesOfAGroupWhoseMembersDiffer) {
    MacroTabData tab = fixtures::boundPlateTab();
    // These references point into tab.profiles and hold only as long as that array is not resized.
    MacroProfData& first = tab.profiles[0];
    MacroProfData& second = tab.profiles[1];
    // From here the two "Beam" members differ in the properties set below and still share the
    // rest, such as the profile name.
    second.rotation = L"90";
    second.offsetType = 4;
    second.sideFlag = 1;
    second.offsetX = 25;
    second.coordRef = L"xp";
    second.coordId = AcDbObjectId(55);
    first.offsetX = 10;

    MacroProfData merged;
    ASSERT_TRUE(tab.getMergedPropsOfGroup(L"Beam", merged));
    // The word is taken from the dialog texts and not written out, so the checks follow the text
    // table.
    const Qvx_String automatic = dialString(695);
    EXPECT_EQ(merged.groupName.str(), L"Beam");
    EXPECT_EQ(merged.profileName.str(), L"HEA-200") << "common values stand";
    EXPECT_EQ(merged.rotation, automatic) << "a text that differs reads as the automatic word";
    EXPECT_TRUE(merged.offsetTypeAuto) << "differing offset types: the system chooses";
    EXPECT_EQ(merged.sideFlag, 2) << "differing side flags: indeterminate";
    // The reference text and its object go together: with "xp" on one member only, the text
    // becomes the automatic word and the object id is cleared, so that object 55 is not taken for
    // the whole group's.
    EXPECT_EQ(merged.coordRef, automatic);
    EXPECT_TRUE(merged.coordId.isNull());
    EXPECT_EQ(merged.offsetX, 10) << "other values: the first member's";
    // Each member has an object of its own, so the merged record names none.
    EXPECT_TRUE(merged.profileId.isNull());
    EXPECT_EQ(merged.profListCtrlId, 33010) << "the group's controls are its first member's";
    EXPECT_FALSE(tab.getMergedPropsOfGroup(L"Nobody", merged));

    // Changing one property writes it to every member; the others keep theirs.
    ASSERT_TRUE(tab.getMergedPropsOfGroup(L"Beam", merged));
    // Only properties that differ from a fresh merge of the group are written back. The rotation
    // still holds the automatic word, just as the merge gave it, so the members keep "0" and "90"
    // instead of both receiving that word.
    merged.profileName = L"HEA-300";
    ASSERT_TRUE(tab.setMergedPropsOfGroup(L"Beam", merged));
    EXPECT_EQ(tab.profiles[0].profileName.str(), L"HEA-300");
    EXPECT_EQ(tab.profiles[1].profileName.str(), L"HEA-300");
    EXPECT_EQ(tab.profiles[0].rotation.str(), L"0") << "rotation was left as merged";
    EXPECT_EQ(tab.profiles[1].rotation.str(), L"90");
    EXPECT_EQ(tab.profiles[1].offsetType, 4);
    EXPECT_EQ(tab.profiles[2].profileName.str(), L"HEB-300") << "other groups stay";

    // merged is still the record from the first change. Its "HEA-300" is by now the common value
    // of both members, so the new edits are the offset type with its flag and the rotation.
    merged.offsetTypeAuto = false;
    merged.offsetType = 7;
    merged.rotation = L"270";
    tab.setMergedPropsOfGroup(L"Beam", merged);
    for (int i : {0, 1}) {
        EXPECT_EQ(tab.profiles[i].offsetType, 7) << i << ": the offset type and its flag go together";
        EXPECT_FALSE(tab.profiles[i].offsetTypeAuto) << i;
        EXPECT_EQ(tab.profiles[i].rotation.str(), L"270") << i;
        // merged carries 33010 from the first member. Writing it to the second would tie both
        // profiles to one control, so that one stays at 0.
        EXPECT_EQ(tab.profiles[i].profListCtrlId, i == 0 ? 33010 : 0) << i << ": control ids are not written";
    }
    EXPECT_FALSE(tab.setMergedPropsOfGroup(L"Nobody", merged));
}

TEST(MacroPatternProps, SecondCountAppliesWithTwoDirections) {
    MacroPatternProps p;
    int n = 5;
    // A fresh record does not have two directions, so the second count does not apply. Unlike the
    // finders, a refusal does write its output: n goes from 5 to -1.
    EXPECT_FALSE(p.getCount(L"3", n));
    EXPECT_EQ(n, -1);
    p.directions = 2;
    EXPECT_TRUE(p.getCount(L"3", n));
    EXPECT_EQ(n, 3);
    // The automatic word is a valid count and reads as 0, which keeps it apart from the -1 of a
    // count that does not apply.
    EXPECT_TRUE(p.getCount(dialString(695), n));
    EXPECT_EQ(n, 0);
}

TEST(DynArrayData, EntriesByNumberAndByColumn) {
    DynArrayData a = fixtures::boundPlateTab().arrays[0];
    EntryProps* entry = nullptr;
    // Entries are numbered from 1, so number 2 is entries[1] with "250", and with two entries both
    // 0 and 3 are out of range.
    ASSERT_TRUE(a.getEntry(2, entry));
    EXPECT_EQ(entry->value.str(), L"250");
    EXPECT_FALSE(a.getEntry(0, entry));
    EXPECT_FALSE(a.getEntry(3, entry));
    EXPECT_EQ(entry->value.str(), L"250") << "not found leaves the pointer";
    EXPECT_TRUE(a.setEntryAction(1, 1));
    EXPECT_EQ(a.entries[0].action, 1);
    EXPECT_FALSE(a.setEntryAction(3, 1));

    AcArray<int> actions;
    AcArray<bool> flags;
    Qvx_StringArray values;
    // The three lists run in parallel, with one element per entry in each.
    a.getEntryColumns(actions, flags, values);
    EXPECT_EQ(values, (Qvx_StringArray{L"100", L"250"}));
    values.append(L"400");
    // values now has three elements and the other two lists have two, so the whole call is
    // refused.
    EXPECT_FALSE(a.setEntryColumns(actions, flags, values)) << "the columns differ in length";
    actions.append(0);
    flags.append(false);
    values[1] = L"300";
    // With three elements in each list the array grows from two entries to three. Entries are
    // matched by position, not by value: entry 1 changes from "250" to "300" and still keeps its
    // control id, and the new entry starts without one.
    ASSERT_TRUE(a.setEntryColumns(actions, flags, values));
    ASSERT_EQ(a.entries.length(), 3);
    EXPECT_EQ(a.entries[1].value.str(), L"300");
    EXPECT_EQ(a.entries[1].ctrlId, 33015) << "an entry that stays keeps its control";
    EXPECT_EQ(a.entries[2].ctrlId, 0);
}

TEST(MacroBoltData, HoleColumnsAndBoltValues) {
    MacroBoltData bolt;
    AcArray<bool> flags;
    flags.append(true).append(false);
    // Two flags against one text: the columns must have the same length, as for the array entries.
    EXPECT_FALSE(bolt.setHoleColumns(flags, {L"60"}));
    ASSERT_TRUE(bolt.setHoleColumns(flags, {L"60", L"120"}));
    AcArray<bool> readFlags;
    Qvx_StringArray texts;
    bolt.getHoleColumns(readFlags, texts);
    EXPECT_EQ(readFlags, flags);
    EXPECT_EQ(texts, (Qvx_StringArray{L"60", L"120"}));
    // value looks up a bolt text by number, and 4 is the penetration length. A number without a
    // field gives null, so callers must check before they read through the pointer.
    bolt.penetrationLength = L"12";
    ASSERT_NE(bolt.value(4), nullptr);
    EXPECT_EQ(bolt.value(4)->str(), L"12");
    EXPECT_EQ(bolt.value(0), nullptr);
    EXPECT_EQ(bolt.valueCtrlId(6), nullptr);
}

} // namespace
