// Binding designed controls to the items of a tab: what each control type
// shows, which id the item takes, and which controls are dropped.

#include "MacroPageFixture.h"

#include "core/Texts.h"
#include "macroedit/MacroPageBinding.h"

#include <functional>

namespace {

// Every control under test carries this id before it is bound, so an item that took it is told
// apart from an untouched item, whose id is 0. It is positive like the ids of real page controls;
// sheet rows give their items negative ids.
constexpr int kId = 33007;

// A tab with an item of every kind a control can name.
MacroTabData richTab() {
    // The record is built anew on each call, so a case can bind into one copy and compare it with
    // another. The cases reach the items by index (cells[1] is Total, patterns[1] is Grid,
    // arrays[1] is Chain), so a new item belongs at the end of its list.
    MacroTabData tab;
    // Kind 1 is the kind whose patterns get sheet rows; the page test at the end counts on two of
    // them.
    tab.kind = 1;
    tab.cells.append(cell(L"Thickness", MacroCell::NumberEdit, L"12"));
    // The lock matters beyond the read-only state: a command button binds to this locked cell,
    // while the same kind of button naming the free Thickness is dropped.
    tab.cells.append(cell(L"Total", MacroCell::NumberEdit, L"300", /*locked=*/true));
    tab.cells.append(cell(L"Stiffened", MacroCell::CheckBox, L"1", /*locked=*/true));
    MacroPatternProps one, two;
    // Rows keeps the default directions, and a control for its second count is dropped. Grid sets
    // 2 and accepts one.
    one.name = L"Rows";
    one.count1 = L"4";
    two.name = L"Grid";
    two.directions = 2;
    two.count1 = L"3";
    two.count2 = L"2";
    tab.patterns.append(one);
    tab.patterns.append(two);
    // The bolt values belong to the tab, not to a pattern. A control names a pattern that must
    // exist, but Grid and Rows both lead to this one bolt.
    tab.bolt.assembly = L"M 8.8 DIN 931";
    tab.bolt.diameter = L"20";
    tab.bolt.addedLength = L"5";
    DynArrayData ribs;
    ribs.name = L"Ribs";
    // The mode decides what an array's controls show. In mode 2 the dimension text is passed over
    // and an entry control needs an existing entry; in mode 1 the dimension text shows and an
    // entry control is kept whatever number it names.
    ribs.mode = 2;
    ribs.value1 = L"3";
    ribs.dimName1 = L"Length";
    // Filled on purpose: if the dimension control showed it in mode 2, its contents would turn
    // from "Ribs" into this text.
    ribs.dimText = L"unused";
    // The only entry. A control naming "1" reaches entries[0], and one naming "2" finds nothing
    // and is dropped.
    ribs.entries.append({0, true, L"Full", 0});
    DynArrayData chain;
    chain.name = L"Chain";
    chain.mode = 1;
    chain.dimText = L"2*100";
    tab.arrays.append(ribs);
    tab.arrays.append(chain);
    // The selection 2 appears on the cut list control as the text "2".
    tab.cuts.append({L"Corner", 2, 0});
    MacroFlexGroup group;
    group.name = L"Base";
    group.buttons.append({L"Grout", true});
    tab.flexGroups.append(group);
    tab.blockListOn = true;
    tab.blockName = L"Angle cleat";
    return tab;
}

// One row of the table: a control, whether binding keeps it, and what must then be seen on the
// control and in the record. A row with kept false also demands that the record stays exactly as
// it was.
struct Case {
    const char* what;
    LayoutControl control;
    bool kept;
    const wchar_t* contents; // after binding; null: unchanged
    std::function<int(const MacroTabData&)> id; // the id the item took; null: none checked
};

const std::vector<Case>& cases() {
    // The strings of a control are, in order, contents, combo list and first command part, and
    // which of them names the item depends on the type: an edit uses the contents, a check box the
    // combo list, a command button the command part. "Advanced" is estimated at 8 * 3 = 24 pixels,
    // so the button 20 wide shows "..." and the one 60 wide the word. The row for the dimension
    // text outside mode 1 returns kId when the id stayed 0, which turns "took no id" into the same
    // equality check as the other rows.
    static const std::vector<Case> all = {
        {"label", {CtrlLabel, {0, 0, 60, 16}, L"tp", L""}, true, L"tp", nullptr},
        {"label naming a missing cell", {CtrlLabel, {0, 0, 60, 16}, L"tp", L"Missing"}, true, L"", nullptr},
        {"label naming a cell", {CtrlLabel, {0, 0, 60, 16}, L"tp", L"Total"}, true, L"tp", nullptr},
        {"cell edit", {CtrlCellEdit, {0, 0, 60, 20}, L"Thickness"}, true, L"12",
         [](const MacroTabData& t) { return t.cells[0].ctrlId; }},
        {"cell edit of a missing cell", {CtrlCellEdit, {0, 0, 60, 20}, L"Width"}, false, nullptr, nullptr},
        {"first count", {CtrlBoltCount1, {0, 0, 60, 20}, L"Rows"}, true, L"4",
         [](const MacroTabData& t) { return t.patterns[0].count1CtrlId; }},
        {"second count of one direction", {CtrlBoltCount2, {0, 0, 60, 20}, L"Rows"}, false, nullptr, nullptr},
        {"second count", {CtrlBoltCount2, {0, 0, 60, 20}, L"Grid"}, true, L"2",
         [](const MacroTabData& t) { return t.patterns[1].count2CtrlId; }},
        {"pattern button", {CtrlPatternButton, {0, 0, 30, 20}, L"Grid"}, true, L"...",
         [](const MacroTabData& t) { return t.patterns[1].buttonCtrlId; }},
        {"assembly list", {CtrlPatternCombo, {0, 0, 90, 20}, L"Grid"}, true, L"M 8.8 DIN 931",
         [](const MacroTabData& t) { return t.bolt.assemblyCtrlId; }},
        {"diameter", {CtrlPatternEdit1, {0, 0, 40, 20}, L"Grid"}, true, L"20",
         [](const MacroTabData& t) { return t.bolt.diameterCtrlId; }},
        {"added length", {CtrlPatternEdit4, {0, 0, 40, 20}, L"Rows"}, true, L"5",
         [](const MacroTabData& t) { return t.bolt.addedLengthCtrlId; }},
        {"bolt value of a missing pattern", {CtrlPatternEdit1, {0, 0, 40, 20}, L"Holes"}, false, nullptr, nullptr},
        {"bolt advanced button", {CtrlPatternAdvButton, {0, 0, 40, 20}, L"x"}, true, L"x", nullptr},
        {"array value", {CtrlArrayEdit1, {0, 0, 40, 20}, L"Ribs"}, true, L"3",
         [](const MacroTabData& t) { return t.arrays[0].value1CtrlId; }},
        {"array dimension", {CtrlArrayEdit2, {0, 0, 40, 20}, L"Ribs"}, true, L"Length",
         [](const MacroTabData& t) { return t.arrays[0].dimName1CtrlId; }},
        {"dimension text outside mode 1", {CtrlArrayEdit3, {0, 0, 40, 20}, L"Ribs"}, true, L"Ribs",
         [](const MacroTabData& t) { return t.arrays[0].dimTextCtrlId == 0 ? kId : 0; }},
        {"dimension text in mode 1", {CtrlArrayEdit3, {0, 0, 40, 20}, L"Chain"}, true, L"2*100",
         [](const MacroTabData& t) { return t.arrays[1].dimTextCtrlId; }},
        {"entry", {CtrlArrayEntryEdit, {0, 0, 40, 20}, L"Ribs", L"1"}, true, L"Full",
         [](const MacroTabData& t) { return t.arrays[0].entries[0].ctrlId; }},
        {"entry the array lacks", {CtrlArrayEntryEdit, {0, 0, 40, 20}, L"Ribs", L"2"}, false, nullptr, nullptr},
        {"entry in mode 1", {CtrlArrayEntryEdit, {0, 0, 40, 20}, L"Chain", L"7"}, true, L"Chain", nullptr},
        {"narrow advanced button", {CtrlArrayAdvButton, {0, 0, 20, 20}, L"Ribs"}, true, L"...",
         [](const MacroTabData& t) { return t.arrays[0].advBtnCtrlId; }},
        {"wide advanced button", {CtrlArrayAdvButton, {0, 0, 60, 20}, L"Chain"}, true, L"Advanced",
         [](const MacroTabData& t) { return t.arrays[1].advBtnCtrlId; }},
        {"command button of a locked cell", {CtrlCellButton1, {0, 0, 30, 20}, L"=", L"", L"Total"}, true, L"=",
         [](const MacroTabData& t) { return t.cells[1].ctrlId; }},
        {"command button of a free cell", {CtrlCellButton2, {0, 0, 30, 20}, L"=", L"", L"Thickness"}, false, nullptr,
         nullptr},
        {"cut list", {CtrlCutCombo, {0, 0, 90, 20}, L"Corner"}, true, L"2",
         [](const MacroTabData& t) { return t.cuts[0].ctrlId; }},
        {"cut list of a missing cut", {CtrlCutCombo, {0, 0, 90, 20}, L"Notch"}, false, nullptr, nullptr},
        {"check box", {CtrlCellCheck, {0, 0, 90, 20}, L"Stiffeners:", L"Stiffened"}, true, L"Stiffeners:",
         [](const MacroTabData& t) { return t.cells[2].ctrlId; }},
        {"flex button", {CtrlFlexButton, {0, 0, 30, 20}, L"Grout", L"Base;Grout;;"}, true, L"Grout", nullptr},
        {"flex button no group has", {CtrlFlexButton, {0, 0, 30, 20}, L"Mortar", L"Base;Mortar;;"}, false, nullptr,
         nullptr},
        {"drawing list", {CtrlListCombo, {0, 0, 90, 20}, L"", L"Blocks"}, true, L"Angle cleat",
         [](const MacroTabData& t) { return t.blockListCtrlId; }},
        {"type without a binding", {static_cast<Qvx_ControlType>(40), {0, 0, 30, 20}, L"x"}, true, L"x", nullptr},
    };
    return all;
}

using MacroControlBinding = MacroPageTest;

TEST_F(MacroControlBinding, EachTypeShowsItsItemAndTheItemTakesTheId) {
    // The picture must be on disk before attachBitmap() names it, and the rectangles of the cases
    // are pixels within its 400 by 300.
    writePicture("page.bmp", paint::Bitmap::color(400, 300, base::Color::rgb(255, 255, 255)));
    Qvx_DlgDesignerData doc;
    doc.attachBitmap(root() + L"page.bmp");
    for (const Case& c : cases()) {
        // Binding writes ids into the record, so each case needs a fresh one; otherwise an id left
        // by an earlier row could satisfy a later check.
        MacroTabData tab = richTab();
        Qvx_DesignerControl control = controlAt(doc, c.control.type, c.control.rect, c.control.contents);
        control.setSplitExtComboList(c.control.comboList);
        // Set after the split, so it replaces whatever command part the split left, even with an
        // empty text. writePageLayout() differs here and keeps the split's part when the case
        // gives none.
        control.commandPart1 = c.control.commandPart1;
        // The id has to be on the control before the call, because binding copies it from there
        // into the item.
        control.resourceId = kId;
        bool provides = false;
        EXPECT_EQ(bindDesignedControl(tab, doc, control, provides), c.kept) << c.what;
        // Dropped controls give null here, as their contents no longer matter.
        if (c.contents)
            EXPECT_EQ(control.contents, c.contents) << c.what;
        if (c.id)
            EXPECT_EQ(c.id(tab), kId) << c.what;
        // Comparing whole records also catches an id written to a neighbouring item before the
        // control was refused.
        if (!c.kept)
            EXPECT_EQ(tab, richTab()) << c.what << ": a dropped control binds nothing";
    }
}

TEST_F(MacroControlBinding, ACellControlTakesTheLockAndACheckBoxTheValue) {
    writePicture("page.bmp", paint::Bitmap::color(400, 300, base::Color::rgb(255, 255, 255)));
    Qvx_DlgDesignerData doc;
    doc.attachBitmap(root() + L"page.bmp");
    MacroTabData tab = richTab();
    bool provides = false;
    // Total is locked in richTab(), and the control takes this over as its read-only flag.
    Qvx_DesignerControl edit = controlAt(doc, CtrlCellEdit, {0, 0, 40, 20}, L"Total");
    ASSERT_TRUE(bindDesignedControl(tab, doc, edit, provides));
    EXPECT_TRUE(edit.readOnly);
    Qvx_DesignerControl check = controlAt(doc, CtrlCellCheck, {0, 0, 40, 20}, L"x");
    // On entry the combo list names the cell, and binding overwrites it with the cell's value,
    // here "1". The same control therefore cannot be bound a second time by that name.
    check.comboList = L"Stiffened";
    ASSERT_TRUE(bindDesignedControl(tab, doc, check, provides));
    EXPECT_EQ(check.comboList, L"1");
    EXPECT_TRUE(check.readOnly);
}

TEST_F(MacroControlBinding, ADrawingListOffersTheFolderDrawingsAndTheAutomaticWord) {
    library.write("Blocks/Angle cleat.dwg", "{}");
    library.write("Blocks/Plate cleat.dwg", "{}");
    // A file that is no drawing, which the list must leave out. The drawings appear without their
    // extension, followed by the automatic word.
    library.write("Blocks/notes.txt", "");
    Qvx_StringArray items;
    ASSERT_TRUE(drawingItems(L"Blocks", items));
    EXPECT_EQ(items, (Qvx_StringArray{L"Angle cleat", L"Plate cleat", dialString(695)}));
    // A folder that does not exist is no failure: the list still offers the automatic word. The
    // array holds the three items of the first call, so this also shows that they are replaced and
    // not added to.
    ASSERT_TRUE(drawingItems(L"Missing\\", items));
    EXPECT_EQ(items, (Qvx_StringArray{dialString(695)}));
}

// On the page the text must also fit at the dialog's font: "Advanced" is 24
// pixels by three a character but needs more than a button of 26.
TEST_F(MacroControlBinding, AnAdvancedButtonShowsItsTextOnlyWhereItFits) {
    // The widths are 36 - 10 = 26 and 90 - 10 = 80 pixels. The first passes the estimate of 24 and
    // is refused only by measuring the real text.
    writePageLayout({{CtrlArrayAdvButton, {10, 10, 36, 30}, L"Ribs"}, {CtrlArrayAdvButton, {10, 40, 90, 60}, L"Chain"}});
    MacroTabData tab = richTab();
    tab.layoutFile = L"page.txt";
    ASSERT_TRUE(build(tab));
    EXPECT_EQ(dialog->itemText(tab.arrays[0].advBtnCtrlId), L"...");
    EXPECT_EQ(dialog->itemText(tab.arrays[1].advBtnCtrlId), dialString(968).str());
}

// A page built on a layout: controls whose item is missing are gone, the
// others show their values, and items without a control get sheet rows.
TEST_F(MacroControlBinding, ThePageDropsControlsAndRowsTheRest) {
    // Width names no cell of the tab, so this control is dropped and the later ones move up by
    // one: Thickness becomes control 0, the count 1 and the label 2.
    writePageLayout({{CtrlCellEdit, {10, 10, 70, 30}, L"Width"},
                     {CtrlCellEdit, {10, 40, 70, 60}, L"Thickness"},
                     {CtrlBoltCount1, {10, 70, 70, 90}, L"Grid"},
                     {CtrlLabel, {80, 10, 140, 26}, L"Rows:"}});
    MacroTabData tab = richTab();
    tab.layoutFile = L"page.txt";
    ASSERT_TRUE(build(tab));
    ASSERT_EQ(layout.getNrControls(), 3);
    EXPECT_EQ(layout.getControl(0)->contents, L"12");
    EXPECT_EQ(layout.getControl(2)->contents, L"Rows:");
    const int thickness = tab.cells[0].ctrlId;
    ASSERT_GT(thickness, 0);
    EXPECT_EQ(dialog->itemText(thickness), L"12");
    EXPECT_EQ(dialog->itemText(tab.patterns[1].count1CtrlId), L"3");
    // Total, Stiffened; Rows (no control at all), Grid (its second count and
    // button); Ribs, Chain.
    EXPECT_EQ(rows(), 6);
    // A row's id is its negated number, counted from 1 over cells, then patterns, then arrays:
    // Total -1, Stiffened -2, Rows -3, Grid -4, Ribs -5, Chain -6. Thickness has a control and
    // uses up no number, and the cut, the flex group and the drawing list get no row.
    EXPECT_EQ(tab.cells[1].ctrlId, -1);
    EXPECT_EQ(tab.patterns[0].count1CtrlId, -3);
    // Grid is split between both places: its first count keeps the positive id of its control,
    // while the second count and the button share row 4.
    EXPECT_EQ(tab.patterns[1].count2CtrlId, -4);
    EXPECT_EQ(tab.patterns[1].buttonCtrlId, -4);
    EXPECT_EQ(tab.arrays[1].advBtnCtrlId, -6);
}

} // namespace
