// The designed control as a value: its keys in a property list, the merged
// and split list texts, its window kind and the designer's hints per type.

#include "DesignerFixture.h"

#include "core/Qvx_PropertiesList.h"
#include "platform/base/Text.h"
#include "core/Texts.h"
#include "designer/DesignerControlTypes.h"
#include "designer/Qvx_DesignerControl.h"

#include <array>

namespace {

// Each corner coordinate is a fraction that a double holds exactly and that differs from the
// others and from the default zero, so a value that was dropped or swapped shows up in an exact
// comparison.
Qvx_DesignerControl sample(Qvx_ControlType type) {
    Qvx_DesignerControl c;
    c.type = type;
    c.topLeftX = 0.125;
    c.topLeftY = 0.25;
    c.bottomRightX = 0.5;
    c.bottomRightY = 0.75;
    c.contents = L"PlateThickness";
    c.comboList = L"lists\\thickness.txt";
    return c;
}

TEST(DesignerControl, StoresUnderKeysWithItsIndexAndReadsBack) {
    Qvx_DesignerControl c = sample(CtrlCellCombo);
    // Four fields that setToPropList leaves out get values here. If one of them were written too,
    // the count below would rise above seven.
    c.resourceId = 33007;
    c.tabOrder = 4;
    c.readOnly = true;
    c.items = {L"a"};
    Qvx_PropertiesList list;
    c.setToPropList(list, 12);
    // One key each for the type, the four coordinates, the contents and the combo list. The index
    // is appended to the key name, which lets many controls share one list.
    EXPECT_EQ(list.count(), 7);
    for (const wchar_t* key : {L"type12", L"topLeftX12", L"topLeftY12", L"bottomRightX12", L"bottomRightY12",
                               L"contents12", L"comboList12"})
        EXPECT_TRUE(list.hasProperty(key)) << base::toUtf8(key);
    Qvx_DesignerControl back;
    back.getFromPropList(list, 12);
    Qvx_DesignerControl expected = sample(CtrlCellCombo); // identifier, tab number, read-only and items are not stored
    EXPECT_EQ(back, expected);
}

TEST(DesignerControl, AbsentKeysKeepTheDefaults) {
    Qvx_PropertiesList list;
    list.setProperty(L"topLeftX5", 0.5);
    list.setProperty(L"contents5", L"A");
    Qvx_DesignerControl c;
    c.getFromPropList(list, 5);
    EXPECT_EQ(c.type, CtrlLabel);
    EXPECT_EQ(c.topLeftX, 0.5);
    EXPECT_EQ(c.topLeftY, 0.0);
    EXPECT_EQ(c.contents, L"A");
    EXPECT_TRUE(c.comboList.isEmpty());
    // Reading does not add a missing key with its default; the list stays as it was.
    EXPECT_FALSE(list.hasProperty(L"type5"));
}

TEST(DesignerControl, FlexButtonWithOnlyAGroupStoresThreeSeparators) {
    Qvx_DesignerControl c;
    c.type = CtrlFlexButton;
    c.flexPart1 = L"Stiffeners";
    // Empty parts keep their separators, so four parts give three semicolons even when only the
    // first is filled.
    EXPECT_EQ(c.getMergedExtComboList(), L"Stiffeners;;;");
    Qvx_PropertiesList list;
    // What goes under the comboList key is the merged text, not the comboList field, which is
    // empty here.
    c.setToPropList(list, 0);
    Qvx_String stored;
    ASSERT_TRUE(list.getProperty(L"comboList0", stored));
    EXPECT_EQ(stored, L"Stiffeners;;;");
}

TEST(DesignerControl, CellCommandButtonMergesFourPartsAndTheList) {
    Qvx_DesignerControl c;
    c.type = CtrlCellButton1;
    c.commandPart1 = L"Base";
    c.commandPart4 = L"2.5";
    c.comboList = L"text";
    // Parts 2 and 3 are empty but hold their places: Base, nothing, nothing, 2.5, then the list
    // text as the fifth piece.
    EXPECT_EQ(c.getMergedExtComboList(), L"Base;;;2.5;text");
}

// One text to split and the fields expected from it. For types without parts the array is {} and
// holds null pointers, which the test must not compare.
struct SplitCase {
    Qvx_ControlType type;
    const wchar_t* text;
    std::array<const wchar_t*, 4> parts; // flex or command parts 1 to 4
    const wchar_t* comboList;
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsTheListTextByType) {
    const SplitCase& k = GetParam();
    Qvx_DesignerControl c;
    c.type = k.type;
    // Old values show what a split overwrites. A command button must replace both part 1 and the
    // list, while a flex button must leave the list alone.
    c.flexPart1 = c.commandPart1 = c.comboList = L"old";
    EXPECT_TRUE(c.setSplitExtComboList(k.text));
    bool flex = k.type == CtrlFlexButton;
    bool command = k.type == CtrlCellButton1 || k.type == CtrlCellButton2;
    // The separate fields are lined up by part number so that one loop can compare them; entry i
    // stands for part i + 1.
    std::array<const Qvx_String*, 4> flexParts{&c.flexPart1, &c.flexPart2, &c.flexPart3, &c.flexPart4};
    std::array<const Qvx_String*, 4> commandParts{&c.commandPart1, &c.commandPart2, &c.commandPart3, &c.commandPart4};
    for (std::size_t i = 0; i < 4; ++i) {
        if (flex)
            EXPECT_EQ(*flexParts[i], k.parts[i]) << i;
        if (command)
            EXPECT_EQ(*commandParts[i], k.parts[i]) << i;
    }
    EXPECT_EQ(c.comboList, k.comboList);
}

// Parts missing from the text become empty. A command button puts the fifth piece into the list
// and drops the sixth; a flex button drops everything after the fourth. Other types take the text
// whole, semicolons included.
INSTANTIATE_TEST_SUITE_P(
    Types, SplitTest,
    ::testing::Values(SplitCase{CtrlCellButton1, L"a;b", {L"a", L"b", L"", L""}, L""},
                      SplitCase{CtrlCellButton2, L"a;b;c;d;e;f", {L"a", L"b", L"c", L"d"}, L"e"},
                      SplitCase{CtrlCellEdit, L"a;b", {}, L"a;b"},
                      SplitCase{CtrlFlexButton, L"g;n;d;x;surplus", {L"g", L"n", L"d", L"x"}, L"old"},
                      SplitCase{CtrlFlexButton, L"g", {L"g", L"", L"", L""}, L"old"},
                      SplitCase{CtrlLabel, L"", {}, L""}));

TEST(DesignerControl, MergedAndSplitTextsAreInverse) {
    for (Qvx_ControlType type : {CtrlFlexButton, CtrlCellButton1, CtrlCellButton2, CtrlCellCheck}) {
        Qvx_DesignerControl c;
        c.type = type;
        // The empty third piece must keep its place. A flex button loses p5 already in this first
        // split, so the test compares the two controls and not the merged text with the original
        // one.
        c.setSplitExtComboList(L"p1;p2;;p4;p5");
        Qvx_DesignerControl again;
        again.type = type;
        again.setSplitExtComboList(c.getMergedExtComboList());
        EXPECT_EQ(again, c) << type;
    }
}

TEST(DesignerControl, WindowKindsFollowTheType) {
    using designer::WindowKind;
    // The type is a plain int so that values without a type can be tried: -1 and 31 lie on either
    // side of the valid range 0 to 30 and fall back to Static.
    struct {
        int type;
        WindowKind kind;
    } cases[] = {{CtrlLabel, WindowKind::Static},       {-1, WindowKind::Static},
                 {31, WindowKind::Static},              {CtrlFrame, WindowKind::Button},
                 {CtrlCellEdit, WindowKind::Edit},      {CtrlBoltCount2, WindowKind::Edit},
                 {CtrlArrayEntryEdit, WindowKind::Edit}, {CtrlCellCombo, WindowKind::ComboBox},
                 {CtrlCutCombo, WindowKind::ComboBox},  {CtrlListCombo, WindowKind::ComboBox},
                 {CtrlCellCheck, WindowKind::Button},   {CtrlFlexButton, WindowKind::Button},
                 {CtrlArrayAdvButton, WindowKind::Button}};
    for (const auto& k : cases)
        EXPECT_EQ(designer::windowKind(k.type), k.kind) << k.type;
}

TEST(DesignerControl, TypeNamesAndHints) {
    Qvx_StringArray names = designer::typeNames();
    // Stops the test on a wrong length, before names[30] is read.
    ASSERT_EQ(names.length(), designer::kTypeCount);
    EXPECT_EQ(names[0], dialString(799));
    // Types 4 and 5 share the text 803 and are told apart by a number and a second text.
    EXPECT_EQ(names[4], dialString(803) + L" 1: " + string(2220));
    EXPECT_EQ(names[5], dialString(803) + L" 2: " + string(2220));
    EXPECT_EQ(names[6], dialString(804));
    EXPECT_EQ(names[30], dialString(1428));

    Qvx_String hint;
    EXPECT_TRUE(designer::listHint(CtrlCellButton2, hint));
    // The hint follows the five places of the merged text. The fourth part has no hint, so its
    // place stays empty and text 1319 still lands on the list.
    EXPECT_EQ(hint, dialString(1316) + L";" + dialString(1317) + L";" + dialString(1320) + L";;" + dialString(1319));
    EXPECT_TRUE(designer::listHint(CtrlFlexButton, hint));
    EXPECT_EQ(hint, dialString(705) + L";" + dialString(1430) + L";" + dialString(1431));
    // The variable still holds the flex hint, so this also shows that a type without a hint clears
    // the text.
    EXPECT_FALSE(designer::listHint(CtrlPatternCombo, hint));
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(designer::contentsHint(CtrlCutCombo), dialString(1406));
    EXPECT_TRUE(designer::contentsHint(CtrlListCombo).isEmpty());
    EXPECT_TRUE(designer::contentsHint(99).isEmpty());
}

class ComboItemsTest : public DesignerTest {};

TEST_F(ComboItemsTest, ListFileLinesBecomeTheItems) {
    // Both line endings are mixed on purpose, and the last newline must not yield a fourth, empty
    // item.
    library.write("lists/diameters.txt", "M16\nM20\r\nM24\n");
    Qvx_DesignerControl c;
    c.type = CtrlCellCombo;
    c.comboList = library.folder() + L"LISTS\\Diameters.txt"; // another case and separator
    Qvx_StringArray items{L"kept"};
    c.getComboItemsFromFile(items);
    EXPECT_EQ(items, (Qvx_StringArray{L"M16", L"M20", L"M24"}));
    // A list file that can't be found leaves the three items from the last read in place, and so
    // does an empty file name further down.
    c.comboList = library.folder() + L"lists\\missing.txt";
    c.getComboItemsFromFile(items);
    EXPECT_EQ(items.length(), 3);
    c.comboList = L"";
    c.getComboItemsFromFile(items);
    EXPECT_EQ(items.length(), 3);
}

} // namespace
