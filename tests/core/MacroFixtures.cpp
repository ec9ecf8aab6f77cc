/*
 * Builds sample macro records in three stages, each based on the one before: a plate tab without
 * controls, the same tab bound to control numbers, and a whole macro with a second tab. Each call
 * returns a fresh record by value, so a test may change its own freely. Tests compare against the
 * literal values and positions used here, so changing a value or the order of the items means
 * changing those tests as well.
 */
#include "core/MacroFixtures.h"

namespace fixtures {

namespace {

MacroProfData profile(std::int64_t id, const wchar_t* group, const wchar_t* section, const wchar_t* rotation) {
    MacroProfData p;
    p.profileId = AcDbObjectId(id);
    p.groupName = group;
    p.profileName = section;
    p.rotation = rotation;
    return p;
}

} // namespace

MacroTabData plateTab() {
    MacroTabData tab;
    tab.kind = 1;
    tab.name = L"Plate";
    tab.layoutFile = L"Plate.txt";
    tab.cells.append({L"Thickness", MacroCell::NumberEdit, 0, L"Thickness", false, L"10.00"});
    tab.cells.append({L"Width", MacroCell::NumberEdit, 0, L"Width", true, L"200.00"});
    MacroPatternProps bolts;
    bolts.name = L"Bolts";
    bolts.label = L"Bolts";
    bolts.count1 = L"2";
    bolts.count2 = L"3";
    bolts.directions = 2;
    bolts.hasButton = true;
    tab.patterns.append(bolts);
    tab.bolt.assembly = L"8.8";
    tab.bolt.diameter = L"M20";
    tab.bolt.slots.append({1, 0, L"", L"30", L"11", L"0"});
    // The order matters to callers that use positions: 0 and 1 share the group Beam, and 2 is the
    // only one in Column.
    tab.profiles.append(profile(101, L"Beam", L"HEA-200", L"0"));
    tab.profiles.append(profile(102, L"Beam", L"HEA-200", L"0"));
    tab.profiles.append(profile(103, L"Column", L"HEB-300", L"90"));
    DynArrayData stiffeners;
    stiffeners.name = L"Stiffeners";
    stiffeners.value1 = L"2";
    stiffeners.entries.append({0, false, L"100", 0});
    // The two entries differ in number, flag and value, so mixing them up is noticed.
    stiffeners.entries.append({1, true, L"250", 0});
    tab.arrays.append(stiffeners);
    tab.cuts.append({L"Corner", 1, 0});
    MacroFlexGroup chain;
    chain.name = L"Chain";
    chain.buttons.append({L"a", false});
    chain.buttons.append({L"b", true});
    tab.flexGroups.append(chain);
    MacroProfSegmentedData seg;
    seg.segName = L"Seg";
    seg.segProfile = L"IPE-100";
    tab.segmentedProfs.append(seg);
    return tab;
}

// Addresses the items by position, so it relies on plateTab having added at least two cells, two
// array entries and one of each other kind. The positive numbers are all different, which makes a
// binding that lands on the wrong item visible.
MacroTabData boundPlateTab() {
    MacroTabData tab = plateTab();
    tab.cells[0].ctrlId = 33001;
    tab.cells[1].ctrlId = -1;
    tab.patterns[0].count1CtrlId = -2;
    tab.patterns[0].count2CtrlId = -2;
    tab.patterns[0].buttonCtrlId = 33005;
    tab.profiles[0].profListCtrlId = 33010;
    tab.profiles[0].advBtnCtrlId = 33011;
    tab.arrays[0].advBtnCtrlId = -3;
    tab.arrays[0].value1CtrlId = -3;
    tab.arrays[0].entries[1].ctrlId = 33015;
    tab.cuts[0].ctrlId = 33020;
    tab.bolt.diameterCtrlId = 33030;
    tab.blockListCtrlId = 33040;
    return tab;
}

MacroData plateMacro() {
    MacroData data;
    data.caption = L"Plate connection";
    data.macroIds.append(AcDbObjectId(7));
    data.macroNames.append(L"Plate connection");
    data.tabs.append(boundPlateTab());
    MacroTabData profiles;
    profiles.kind = 2;
    profiles.name = L"Profiles";
    // Copied after the first tab was bound, so these profiles carry the same ids and control
    // numbers. The copy is what gives both tabs the groups Beam and Column; the second tab has no
    // other items.
    profiles.profiles = data.tabs[0].profiles;
    data.tabs.append(profiles);
    return data;
}

} // namespace fixtures
