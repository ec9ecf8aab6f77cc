// Showing a tab on its page and collecting it back: designed controls and
// sheet rows, number texts, the automatic word and the profile lists.

#include "MacroPageFixture.h"

#include "core/Texts.h"
#include "macroedit/MacroPageBinding.h"
#include "core/ProfOffsetTypes.h"
#include "platform/ui/ComboBox.h"

#include <filesystem>

namespace {

// Taken from the dialog texts and not spelled out, so the tests follow the word the lists really
// offer.
const Qvx_String kAuto = dialString(695);

using MacroValues = MacroPageTest;

TEST_F(MacroValues, SheetRowsAndControlsShowTheRecordAndCollectItBack) {
    // Height and Corner get controls. The other items go to the sheet in order: Pitch is row 1,
    // Grade row 2 and the pattern Rows row 3.
    writePageLayout({{CtrlCellEdit, {10, 10, 70, 30}, L"Height"}, {CtrlCutCombo, {10, 40, 120, 60}, L"Corner"}});
    MacroTabData tab;
    tab.kind = 1;
    tab.layoutFile = L"page.txt";
    tab.cells.append(cell(L"Height", MacroCell::NumberEdit, L"460"));
    tab.cells.append(cell(L"Pitch", MacroCell::NumberEdit, L"90"));
    tab.cells.append(cell(L"Grade", MacroCell::TextEdit, L"S355"));
    tab.cuts.append({L"Corner", 1, 0});
    MacroPatternProps rows;
    rows.name = L"Rows";
    rows.directions = 2;
    rows.count1 = L"4";
    rows.count2 = L"2";
    tab.patterns.append(rows);
    ASSERT_TRUE(build(tab));

    // Changing the record alone leaves the page as built; the show functions below carry the new
    // values to it.
    tab.cells[0].value = L"500";
    tab.cells[1].value = L"100";
    tab.patterns[0].count2 = L"3";
    tab.cuts[0].selected = 3;
    showCells(tab, layout, sheet);
    showCuts(tab, layout);
    showPatterns(tab, layout, sheet);
    EXPECT_EQ(dialog->itemText(tab.cells[0].ctrlId), L"500");
    EXPECT_EQ(cellText(3, 1), L"100");
    // Row 3 is the pattern, and with two directions its second count stands in column 4.
    EXPECT_EQ(cellText(4, 3), L"3");
    EXPECT_EQ(dynamic_cast<ui::ComboBox*>(dialog->item(tab.cuts[0].ctrlId))->curSel(), 3);

    // A number typed into the sheet comes back as the core module's number
    // text; other kinds keep the text as it is.
    sheet.setData(3, 1, L"2.5");
    // The blanks around the text must survive collecting, since this cell is not a number.
    sheet.setData(3, 2, L" S 235 ");
    sheet.setData(4, 3, L"5");
    // A designed edit is read back through the layout, so this "480" stays as typed, while the
    // "2.5" in the sheet comes back with two decimals as "2.50".
    dialog->setItemText(tab.cells[0].ctrlId, L"480");
    collectCells(tab, layout, sheet);
    collectPatterns(tab, layout, sheet);
    EXPECT_EQ(tab.cells[0].value, L"480");
    EXPECT_EQ(tab.cells[1].value, Qvx_String(2.5, 2, false));
    EXPECT_EQ(tab.cells[1].value, L"2.50");
    EXPECT_EQ(tab.cells[2].value, L" S 235 ");
    EXPECT_EQ(tab.patterns[0].count2, L"5");
    // This count was shown but not edited, and collecting returns it unchanged.
    EXPECT_EQ(tab.patterns[0].count1, L"4");
}

// A cell-command button shows no value of its cell: collecting leaves the
// cell's value as it is instead of taking the button's caption.
TEST_F(MacroValues, ACommandButtonIsNoValueToCollect) {
    // The split text supplies the command part that names the cell Total.
    writePageLayout({{CtrlCellButton1, {10, 10, 40, 30}, L"=", L"Total;Upper;;1;"}});
    MacroTabData tab;
    tab.layoutFile = L"page.txt";
    tab.cells.append(cell(L"Total", MacroCell::NumberEdit, L"300", /*locked=*/true));
    ASSERT_TRUE(build(tab));
    // The button gives the cell a positive id just as an edit would, so collecting has to look at
    // the control's type to know that "=" is not a value.
    ASSERT_GT(tab.cells[0].ctrlId, 0);
    EXPECT_EQ(dialog->itemText(tab.cells[0].ctrlId), L"=");
    collectCells(tab, layout, sheet);
    EXPECT_EQ(tab.cells[0].value, L"300");
}

TEST_F(MacroValues, ALockedCellShowsItsControlReadOnly) {
    writePageLayout({{CtrlCellEdit, {10, 10, 70, 30}, L"Height"}});
    MacroTabData tab;
    tab.layoutFile = L"page.txt";
    tab.cells.append(cell(L"Height", MacroCell::NumberEdit, L"460"));
    ASSERT_TRUE(build(tab));
    const int id = tab.cells[0].ctrlId;
    EXPECT_TRUE(dialog->item(id)->isEnabled());
    // The lock is set after the page was built, so showCells() must apply it to the existing
    // control, which then appears disabled.
    tab.cells[0].locked = true;
    showCells(tab, layout, sheet);
    EXPECT_FALSE(dialog->item(id)->isEnabled());
}

TEST_F(MacroValues, FlexButtonsShowWhetherTheirDimensionIsFree) {
    // The button finds its dimension by the group name and the button name in the combo list, here
    // Base and Grout.
    writePageLayout({{CtrlFlexButton, {10, 10, 40, 34}, L"Grout", L"Base;Grout;;"},
                     {CtrlFlexButton, {50, 10, 80, 34}, L"Plate", L"Base;Plate;;"}});
    MacroTabData tab;
    tab.layoutFile = L"page.txt";
    MacroFlexGroup group;
    group.name = L"Base";
    group.buttons.append({L"Grout", false});
    group.buttons.append({L"Plate", true});
    tab.flexGroups.append(group);
    ASSERT_TRUE(build(tab));
    showFlexStates(tab, layout);
    // Starts at a value that is neither state. The status is the reverse of the record's flag:
    // Grout with false gives 1 and Plate with true gives 0.
    int status = -1;
    ASSERT_TRUE(layout.getFlexBtnStatus(0, status));
    EXPECT_EQ(status, 1);
    ASSERT_TRUE(layout.getFlexBtnStatus(1, status));
    EXPECT_EQ(status, 0);
}

// Profile lists on a copy of the demo library's HEA table.
class MacroProfileValues : public MacroPageTest {
protected:
    void SetUp() override {
        MacroPageTest::SetUp();
        // The table must be in the library before build() runs, because building fills the section
        // list from it. The base set-up comes first, as it provides the library.
        std::filesystem::create_directories(library.path() / "prof");
        std::filesystem::copy_file(std::filesystem::path(QVX_SOURCE_DIR) / "demo/library/prof/HEA.pr",
                                   library.path() / "prof/HEA.pr");
        // All three lists name the group Columns and not a single profile, so a choice in any of
        // them concerns both members added below.
        writePageLayout({{CtrlProfCombo, {10, 10, 120, 30}, L"Columns"},
                         {CtrlProfListCombo, {10, 40, 120, 60}, L"Columns"},
                         {CtrlOffsetTypeCombo, {10, 70, 200, 90}, L"Columns"}});
        tab.layoutFile = L"page.txt";
        // The members agree in profile and offset type but not in rotation, so the rotation list
        // has no common value to show.
        for (const wchar_t* rotation : {L"90", L"0"}) {
            MacroProfData p;
            p.groupName = L"Columns";
            p.profileName = L"HEA-200";
            p.rotation = rotation;
            p.offsetType = 5;
            tab.profiles.append(p);
        }
        ASSERT_TRUE(build(tab));
        // Copied after the build so that it includes the ids; a later difference can then come
        // only from collecting.
        before = tab;
    }
    // The index follows the order of the layout: 0 sections, 1 rotations, 2 offset types.
    ui::ComboBox* combo(int index) const { return layout.getControl(index)->getComboPtr(dialog.get()); }

    MacroTabData tab;
    MacroTabData before;
};

TEST_F(MacroProfileValues, TheListsShowTheGroupAndTheAutomaticWordChangesNothing) {
    ui::ComboBox* sections = combo(0);
    ui::ComboBox* rotations = combo(1);
    ASSERT_TRUE(sections && rotations);
    // The list shows the table's display name, while the record keeps "HEA-200" with the hyphen;
    // collecting translates back.
    EXPECT_EQ(sections->text(), L"HEA200");
    EXPECT_EQ(sections->itemText(sections->count() - 1), kAuto.str());
    EXPECT_EQ(rotations->text(), kAuto.str()) << "the members' rotations differ";
    EXPECT_EQ(tab.profiles[0].profListCtrlId, layout.getControl(0)->resourceId);

    // The automatic word is the last entry of both lists. Choosing it reports no change and leaves
    // even the differing rotations of the members alone.
    sections->setCurSel(sections->count() - 1);
    rotations->setCurSel(rotations->count() - 1);
    EXPECT_FALSE(collectProfiles(tab, layout));
    EXPECT_EQ(tab, before);

    sections->setCurSel(sections->findStringExact(-1, L"HEA300"));
    rotations->setCurSel(rotations->findStringExact(-1, L"180\u00B0"));
    EXPECT_TRUE(collectProfiles(tab, layout));
    // One choice is written to every member of the group, so the rotations that differed now agree
    // and can be shown.
    for (const MacroProfData& p : tab.profiles) {
        EXPECT_EQ(p.profileName, L"HEA-300");
        EXPECT_EQ(p.rotation, L"180\u00B0");
    }
    showProfiles(tab, layout);
    EXPECT_EQ(sections->text(), L"HEA300");
    EXPECT_EQ(rotations->text(), L"180\u00B0");
}

TEST_F(MacroProfileValues, TheOffsetTypeListSetsTheTypeOrTheAutomaticChoice) {
    ui::ComboBox* offsets = combo(2);
    ASSERT_TRUE(offsets);
    // The position in the list is not the stored type, and the two mapping functions translate
    // between them.
    EXPECT_EQ(offsets->curSel(), getDlgOffsetType(5, false));
    // Unlike in the other two lists, the last entry here does change the record: it switches the
    // automatic choice on.
    offsets->setCurSel(offsets->count() - 1);
    EXPECT_TRUE(collectProfiles(tab, layout));
    EXPECT_TRUE(tab.profiles[0].offsetTypeAuto);
    offsets->setCurSel(1);
    EXPECT_TRUE(collectProfiles(tab, layout));
    // Picking a definite type has to clear the automatic flag set just before. The second member
    // is checked, as the choice holds for the whole group.
    EXPECT_FALSE(tab.profiles[1].offsetTypeAuto);
    EXPECT_EQ(tab.profiles[1].offsetType, getProfOffsetType(1));
}

TEST(MacroValueLists, RotationsEndWithTheAutomaticWord) {
    EXPECT_EQ(rotationItems(), (Qvx_StringArray{L"0\u00B0", L"90\u00B0", L"180\u00B0", L"270\u00B0", kAuto}));
}

TEST(MacroValueLists, TheAutomaticWordWithAndWithoutLetterCase) {
    // The test needs a word with at least one capital letter; otherwise both spellings would be
    // equal and the exact comparison could not fail.
    Qvx_String lower = kAuto.toLower();
    EXPECT_TRUE(isAutomaticWord(kAuto));
    EXPECT_FALSE(isAutomaticWord(lower));
    EXPECT_TRUE(isAutomaticWord(lower, /*matchCase=*/false));
    // The exact automatic word counts as no difference whatever the value is. An empty text and
    // the lower-case word are ordinary texts and do differ.
    struct Case {
        Qvx_String text, value;
        bool differs;
    } cases[] = {{kAuto, L"HEA-200", false}, {L"HEA-200", L"HEA-200", false}, {L"HEA-300", L"HEA-200", true},
                 {L"", L"HEA-200", true}, {lower, L"HEA-200", true}};
    for (const Case& c : cases)
        EXPECT_EQ(differsFromValue(c.text, c.value), c.differs) << c.text.str();
}

TEST_F(MacroValues, AProfileWithoutATableOffersOnlyTheAutomaticWord) {
    Qvx_StringArray names, displays;
    profileLists(L"XYZ-10", names, displays);
    EXPECT_EQ(names, (Qvx_StringArray{kAuto}));
    EXPECT_EQ(displays, (Qvx_StringArray{kAuto}));
    // A name with a folder step in it must end in the same single entry. The arrays still hold the
    // first result, so the call has to replace it and not add to it.
    profileLists(L"..\\x-1", names, displays);
    EXPECT_EQ(names, (Qvx_StringArray{kAuto}));
}

} // namespace
