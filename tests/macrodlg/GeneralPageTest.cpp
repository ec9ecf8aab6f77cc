// The general page: its bolt controls and size, applying edits to the
// drawing, the dimension prompt of cell-command buttons, and its keyboard.

#include "MacroDialogFixture.h"

#include "core/Texts.h"
#include "macrodlg/CMacroTabGeneral.h"
#include "macrodlg/MacroSubDialogs.h"
#include "platform/ui/Application.h"
#include "platform/ui/CellView.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TabControl.h"

#include <tuple>

namespace {

// The fixed int base lets these ids go straight to item() and itemAs().
enum : int { kAssemblies = 1091, kDiameters = 1092, kBoltAdvanced = 1114, kSheet = 1001, kPromptEdit = 8003 };

// Gives null both when no window is active and when the active window is not a dialog, so callers
// test the result before using it.
ui::Dialog* activeDialog() { return dynamic_cast<ui::Dialog*>(ui::app().activeWindow()); }

// Tests queue their input first and then call run(), and only after that look at the record, the
// controls or the printed text. Whatever is checked before run() is still the old state.
class GeneralPage : public MacroDialogTest {
protected:
    // The page of tab `tab` of a modeless dialog on the record, shown.
    MacroPage* open(const MacroData& data, int tab = 0) {
        dialog = openModeless(data);
        if (!dialog)
            return nullptr;
        // Tab 0 is the page a new dialog shows, so only another tab needs the click.
        if (tab != 0)
            selectTab(tab);
        return dialog->page(tab);
    }
    // Switches tabs by a mouse click on the tab's header, as a user would. It runs the input
    // before it returns, so the page is in front when the caller goes on.
    void selectTab(int tab) {
        auto* tabs = dialog->itemAs<ui::TabControl>(1175);
        input.push(ui::synth::click(tabs->clientToScreen(tabs->itemRect(tab).center())));
        run();
    }
    // The grid cell's centre on screen.
    ui::Point cellPoint(MacroPage& page, int column, int row) {
        // The point is worked out when this is called, not when the click is played, so the grid
        // must not scroll or move in between. The sheet's window has to be a ui::CellView.
        ui::Window* grid = page.sheet().window();
        return grid->clientToScreen(dynamic_cast<ui::CellView*>(grid)->revealCell(column, row).center());
    }
    // Counts since the last clearPrinted(), which SetUp also calls at its end. A test that changes
    // something before the step it is about clears the text again first.
    int updates() const { return printedCount(L"Updated macro 101"); }
    // The bolts tab of the end plate on a layout that shows the whole pattern.
    void openBoltsLayout() {
        // The three controls share the contents "Bolts", the pattern they belong to. Tests find
        // them afterwards through count1CtrlId, count2CtrlId and buttonCtrlId of that pattern.
        writeLayout("bolts", {{CtrlBoltCount1, {10, 40, 50, 60}, L"Bolts"},
                              {CtrlBoltCount2, {60, 40, 100, 60}, L"Bolts"},
                              {CtrlPatternButton, {110, 40, 140, 60}, L"Bolts"}});
        MacroData data = macroRecord(101);
        data.tabs[1].layoutFile = L"bolts.txt";
        open(data, 1);
    }

    // The dialog opened last. The pointer is of no use once the dialog has closed, so a test of
    // closing keeps the slot number and asks dialogIn(slot).
    CDlgMacro* dialog = nullptr;
};

// The bolts tab is not selected here, so its controls have to count as visible on their own page
// even while the plate's page is in front.
TEST_F(GeneralPage, OnlyABoltTabShowsTheBoltControls) {
    MacroPage* plate = open(macroRecord(101));
    ASSERT_NE(plate, nullptr);
    MacroPage* bolts = dialog->page(1);
    // The casts give the braced list a single element type; mixed with plain integers, the enum
    // values would not compile.
    for (int id : {1109, int(kAssemblies), 1110, int(kDiameters), int(kBoltAdvanced)}) {
        EXPECT_FALSE(plate->item(id)->isVisible()) << id;
        EXPECT_TRUE(bolts->item(id)->isVisible()) << id;
    }
    auto* assemblies = bolts->itemAs<ui::ComboBox>(kAssemblies);
    EXPECT_EQ(assemblies->count(), 4);
    EXPECT_EQ(assemblies->text(), L"M 8.8 DIN 931");
    auto* diameters = bolts->itemAs<ui::ComboBox>(kDiameters);
    EXPECT_EQ(diameters->text(), L"20");
    EXPECT_EQ(diameters->count(), 6);
}

// The sizes are read from pages whose tabs were never selected. "narrow" gives its picture as 200
// x 300, and the welds page then asks for 310 x 410, 110 more each way. "wide" takes the default
// picture of writeLayout, so a new default there changes the 380 x 457 expected here.
TEST_F(GeneralPage, TheRequiredSizeIsThePictureWithTheSheetAndTheBoltControls) {
    writeLayout("wide", {{CtrlLabel, {10, 10, 60, 26}, L"Rows"}});
    writeLayout("narrow", {{CtrlLabel, {10, 10, 60, 26}, L"Rows"}}, {200, 300});
    MacroData data = macroRecord(101);
    data.tabs[1].layoutFile = L"wide.txt"; // its pattern gets a sheet row
    data.tabs[2].layoutFile = L"narrow.txt";
    open(data);
    EXPECT_EQ(dialog->page(1)->requiredSize(), (base::Size{380, 457}));
    EXPECT_EQ(dialog->page(2)->requiredSize(), (base::Size{310, 410})) << "welds: no bolt controls";
}

TEST_F(GeneralPage, AnEditLeftAppliesOnceAndShowsTheModelsCorrection) {
    MacroPage* plate = open(macroRecord(101));
    auto* thickness = dynamic_cast<ui::Edit*>(cellControl(*plate, L"PlateThickness"));
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->text(), L"20");
    click(*thickness);
    // Ctrl+A selects the old 20, so the typed 80 replaces it instead of joining it.
    input.push(ui::synth::key('A', ui::Modifiers{.ctrl = true}));
    type(L"80");
    run();
    EXPECT_EQ(updates(), 0) << "nothing applies while typing";
    key(ui::vk::Tab);
    run();
    // One update, not two: writing the corrected 50 back into the edit must not count as a further
    // edit and apply again.
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(printedCount(L"*Corrected* PlateThickness: 80 is more than 50; corrected to 50."), 1);
    EXPECT_EQ(thickness->text(), L"50");
    EXPECT_EQ(dialog->data().tabs[0].cells[0].value, L"50");
    EXPECT_NE(ui::app().focusWindow(), thickness) << "the focus moved on";
}

// The record holds text, and a number from the sheet goes in with two decimals: 12.5 typed is
// stored as 12.50. The value is compared with the literal as well as with Qvx_String, so a change
// of the formatting itself shows up too.
TEST_F(GeneralPage, ANumberTypedIntoTheSheetIsKeptAsANumberText) {
    MacroPage* welds = open(macroRecord(101), 2);
    ASSERT_NE(welds, nullptr);
    clearPrinted();
    input.push(ui::synth::click(cellPoint(*welds, 3, 1)));
    type(L"12.5");
    run();
    EXPECT_EQ(updates(), 0);
    key(ui::vk::Return);
    run();
    // Enter ends the cell edit; the sheet tells of the new value, and that applies.
    EXPECT_FALSE(welds->sheet().getEditMode());
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(dialog->data().tabs[2].cells[0].value, Qvx_String(12.5, 2, false));
    EXPECT_EQ(dialog->data().tabs[2].cells[0].value, L"12.50");
    // No cell is being edited now, so this Enter has no new value to tell of and the count stays
    // at 1.
    key(ui::vk::Return);
    run();
    EXPECT_EQ(updates(), 1) << "Enter in the sheet applies nothing by itself";
}

TEST_F(GeneralPage, ChoosingAnotherAssemblyAppliesThenOffersItsDiameters) {
    open(macroRecord(101), 1);
    clearPrinted();
    MacroPage* bolts = dialog->page(1);
    auto* assemblies = bolts->itemAs<ui::ComboBox>(kAssemblies);
    auto* diameters = bolts->itemAs<ui::ComboBox>(kDiameters);
    click(*assemblies);
    run();
    // The arrow keys below are meant for the open list, so the test stops here if the click did
    // not drop it.
    ASSERT_TRUE(assemblies->isDropped());
    // Two steps down lead from M 8.8 DIN 931 to M 4.6 DIN 7990, and Enter takes the choice.
    input.push(ui::synth::key(ui::vk::Down));
    input.push(ui::synth::key(ui::vk::Down));
    key(ui::vk::Return);
    run();
    EXPECT_EQ(assemblies->text(), L"M 4.6 DIN 7990");
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(dialog->data().tabs[1].bolt.assembly, L"M 4.6 DIN 7990");
    // The list goes from six diameters to three once the new assembly is applied. 20 is in both,
    // so the selection survives the refill.
    std::vector<std::wstring> items;
    for (int i = 0; i < diameters->count(); ++i)
        items.push_back(diameters->itemText(i));
    EXPECT_EQ(items, (std::vector<std::wstring>{L"12", L"16", L"20"}));
    EXPECT_EQ(diameters->text(), L"20") << "the diameter stays";
}

TEST_F(GeneralPage, EscapeClosesAndF12OpensTheLayoutInTheDesigner) {
    int slot = -1;
    MacroPage* plate = open(macroRecord(101));
    // Taken while the dialog is open, because after Escape the dialog itself can no longer be
    // asked.
    slot = dialog->slot();
    bool designer = false;
    input.push(ui::synth::click(*cellControl(*plate, L"PlateHeight")));
    key(ui::vk::F12);
    // The designer comes up while run() is still playing the input, so the script has to answer it
    // from a callback. OK goes to whichever dialog is active, the expected one or not, and the
    // flag is judged after run().
    input.then([&](ui::ScriptedInput& in) {
        ui::Dialog* d = activeDialog();
        designer = d && d->templateId() == 227;
        if (d)
            in.push(ui::synth::click(*d->item(ui::id::Ok)));
    });
    run();
    EXPECT_TRUE(designer);
    // Closing the designer leaves the same macro dialog in its slot; only the Escape below empties
    // it.
    EXPECT_EQ(dialogIn(slot), dialog);
    input.push(ui::synth::click(*cellControl(*plate, L"PlateHeight")));
    key(ui::vk::Escape);
    run();
    EXPECT_EQ(dialogIn(slot), nullptr);
}

// A bolt tab whose layout shows the pattern: Tab runs from the designed
// controls to the page's own controls and back around.
TEST_F(GeneralPage, TabRunsThroughTheZonesOfABoltTab) {
    openBoltsLayout();
    MacroPage* bolts = dialog->page(1);
    // A reference into the dialog's own record, where the control ids of the pattern are found
    // once the page is built.
    const MacroPatternProps& pattern = dialog->data().tabs[1].patterns[0];
    ui::Window* rows = bolts->item(pattern.count1CtrlId);
    ui::Window* columns = bolts->item(pattern.count2CtrlId);
    ASSERT_TRUE(rows && columns);
    EXPECT_FALSE(bolts->sheet().window()->isVisible()) << "the layout shows the whole pattern";
    EXPECT_EQ(ui::app().focusWindow(), rows);

    // The ring is rows, columns, pattern button, then the page's own controls from the assembly
    // list to the advanced button, and back to rows. Going backwards from rows tests the wrap in
    // both directions before the forward walk, and the last Shift+Tab tests the border between the
    // zones backwards.
    key(ui::vk::Tab, ui::Modifiers{.shift = true});
    run();
    EXPECT_EQ(ui::app().focusWindow(), bolts->item(kBoltAdvanced)) << "Shift+Tab on the first: the last own control";
    key(ui::vk::Tab);
    run();
    EXPECT_EQ(ui::app().focusWindow(), rows) << "Tab on the last own control: the first designed one";
    key(ui::vk::Tab);
    run();
    EXPECT_EQ(ui::app().focusWindow(), columns);
    key(ui::vk::Tab);
    run();
    EXPECT_EQ(ui::app().focusWindow(), bolts->item(pattern.buttonCtrlId));
    key(ui::vk::Tab);
    run();
    EXPECT_EQ(ui::app().focusWindow(), bolts->item(kAssemblies));
    key(ui::vk::Tab, ui::Modifiers{.shift = true});
    run();
    EXPECT_EQ(ui::app().focusWindow(), bolts->item(pattern.buttonCtrlId));
}

TEST_F(GeneralPage, ReleasingTheSpaceBarOnABoltCountApplies) {
    openBoltsLayout();
    MacroPage* bolts = dialog->page(1);
    ui::Window* rows = bolts->item(dialog->data().tabs[1].patterns[0].count1CtrlId);
    click(*rows);
    run();
    clearPrinted();
    input.push(ui::synth::key('A', ui::Modifiers{.ctrl = true}));
    type(L"12");
    run();
    EXPECT_EQ(updates(), 0);
    // Here Space applies, without Tab or Enter: 12 waits in the edit until the key, then the model
    // corrects it to 8. The edit must show exactly 8, so the space itself must not stay in the
    // text.
    key(ui::vk::Space);
    run();
    EXPECT_EQ(updates(), 1) << base::toUtf8(printed());
    EXPECT_EQ(printedCount(L"*Corrected* Bolts count: 12"), 1) << base::toUtf8(printed());
    EXPECT_EQ(dialog->data().tabs[1].patterns[0].count1, L"8");
    EXPECT_EQ(rows->text(), L"8");
}

// The dimension prompt of a cell-command button: a locked total C, a cell A
// and a cell B; a "-" before a name counts the cell negated.
class DimensionPrompt : public GeneralPage {
protected:
    // Opens the dialog on a tab with the cells and a button of the kind and
    // command parts given; B is shown when lowerShown.
    MacroPage* openPrompt(int buttonType, const wchar_t* commands, bool lowerShown, const wchar_t* total,
                          const wchar_t* upper, const wchar_t* lower) {
        // The commands are parts divided by semicolons: the total, the cells A and B, and a factor
        // that may be empty. They travel in the control's list field.
        std::vector<Control> controls{{CtrlCellEdit, {10, 10, 60, 30}, L"Upper"},
                                      {buttonType, {70, 10, 100, 30}, L"=", commands}};
        // Without this control the lower cell still exists, but as a row of the sheet, and the
        // prompt treats it differently.
        if (lowerShown)
            controls.push_back({CtrlCellEdit, {10, 40, 60, 60}, L"Lower"});
        writeLayout("prompt", controls);
        MacroData data = macroRecord(101);
        MacroTabData& tab = data.tabs[0];
        tab.layoutFile = L"prompt.txt";
        // The end plate's own cells go, so the indices are fixed: 0 is Total, 1 is Upper, 2 is
        // Lower. The tests rely on them.
        tab.cells.removeAll();
        // Only the first entry names std::tuple. Its type, with the texts as const wchar_t*, is
        // the one the other braces are converted to.
        for (auto [name, value, locked] : {std::tuple{L"Total", total, true}, {L"Upper", upper, false},
                                           {L"Lower", lower, false}}) {
            MacroCell c;
            c.name = name;
            c.label = name;
            c.value = value;
            c.locked = locked;
            tab.cells.append(c);
        }
        return open(data);
    }
    // Clicks the button, checks the total offered and answers with `answer`.
    void answerPrompt(MacroPage& page, const std::wstring& offered, const std::wstring& answer) {
        // The button stands for the locked total, so its control id is found in the Total cell.
        int button = page.tab()->cells[0].ctrlId;
        click(*page.item(button));
        // The prompt opens during run(), so it is checked and answered from inside the script. The
        // texts are captured by value. A failed ASSERT leaves only this callback; the test goes on
        // with shownTitle and shownLabel empty.
        input.then([=, this](ui::ScriptedInput& in) {
            ui::Dialog* prompt = activeDialog();
            ASSERT_TRUE(prompt && prompt->templateId() == 8069);
            shownTitle = prompt->text();
            shownLabel = prompt->itemText(8600);
            EXPECT_NE(shownLabel.find(dialString(1322).str() + offered), std::wstring::npos) << base::toUtf8(shownLabel);
            in.push(ui::synth::text(answer));
            in.push(ui::synth::click(*prompt->item(ui::id::Ok)));
        });
        run();
    }
    // Copied out of the prompt, which is closed by the time run() returns.
    std::wstring shownTitle;
    std::wstring shownLabel;
};

// The prompt offers 300 + 100 + 50 = 450. The answer 500 leaves 500 - 300 = 200 for the two cells,
// and the factor 0.5 makes that 100 each. Sharing out only the added 50 would give 125 and 75
// instead.
TEST_F(DimensionPrompt, AFactorSharesTheChangeBetweenBothCells) {
    MacroPage* page = openPrompt(CtrlCellButton1, L"Total;Upper;Lower;0.5;", true, L"300", L"100", L"50");
    ASSERT_NE(page, nullptr);
    answerPrompt(*page, L"450", L"500");
    EXPECT_EQ(shownTitle, dialString(971).str());
    EXPECT_EQ(cellControl(*page, L"Upper")->text(), L"100");
    EXPECT_EQ(cellControl(*page, L"Lower")->text(), L"100");
    EXPECT_EQ(dialog->data().tabs[0].cells[2].value, L"100");
}

// Upper counts negated and Lower, having no control, does not count at all: 100 - 20 = 80 is
// offered. For 90 the upper cell must become 100 - 90 = 10. Lower was given as 7 and is expected
// with two decimals.
TEST_F(DimensionPrompt, AMarkedCellWithoutASecondControlTakesTheChangeNegated) {
    MacroPage* page = openPrompt(CtrlCellButton1, L"Total;-Upper;Lower;1;", false, L"100", L"20", L"7");
    answerPrompt(*page, L"80", L"90");
    EXPECT_EQ(cellControl(*page, L"Upper")->text(), L"10");
    EXPECT_EQ(dialog->data().tabs[0].cells[1].value, L"10");
    EXPECT_EQ(dialog->data().tabs[0].cells[2].value, Qvx_String(7.0, 2, false)) << "B, a row of the sheet, keeps its value";
}

// Here 300 + 100 - 50 = 350 is offered. Lower stays at 50 and Upper takes the whole change: 300 +
// 150 - 50 = 400. The factor is left empty.
TEST_F(DimensionPrompt, TheSecondKindAddsTheSecondCellsValue) {
    MacroPage* page = openPrompt(CtrlCellButton2, L"Total;Upper;-Lower;;", true, L"300", L"100", L"50");
    answerPrompt(*page, L"350", L"400");
    EXPECT_EQ(cellControl(*page, L"Upper")->text(), L"150");
    EXPECT_EQ(cellControl(*page, L"Lower")->text(), L"50");
}

// "Auto" is no number to add the cells to, so the click must leave the macro dialog active and the
// cells as they were.
TEST_F(DimensionPrompt, IsNotOfferedForAnAutomaticTotal) {
    MacroPage* page = openPrompt(CtrlCellButton1, L"Total;Upper;Lower;1;", true, L"Auto", L"100", L"50");
    click(*page->item(page->tab()->cells[0].ctrlId));
    run();
    EXPECT_EQ(activeDialog(), dialog) << "no prompt";
    EXPECT_EQ(cellControl(*page, L"Upper")->text(), L"100");
}

// Designed check boxes and flex buttons apply at once.
TEST_F(GeneralPage, ACheckBoxOrAFlexButtonClickedApplies) {
    MacroPage* plate = open(macroRecord(101));
    ui::Window* stiffeners = cellControl(*plate, L"Stiffeners");
    ASSERT_NE(stiffeners, nullptr);
    clearPrinted();
    click(*stiffeners);
    run();
    EXPECT_EQ(printedCount(L"tab \"Plate\": \"Stiffeners\""), 1);
    EXPECT_EQ(dialog->data().tabs[0].cells[3].value, L"0");

    // From here `dialog` is the dialog of macro 102, while plate and stiffeners belong to the one
    // opened before.
    MacroPage* base = open(macroRecord(102));
    // A reference, not a copy, so the check after the click sees the changed record.
    const MacroData& data = dialog->data();
    int grout = -1;
    // Fills in the index of the control in the layout; getControl() then leads to the id the page
    // knows it by.
    ASSERT_TRUE(base->layout().findFlexButton(L"Base", L"Grout", grout));
    clearPrinted();
    click(*base->item(base->layout().getControl(grout)->resourceId));
    run();
    EXPECT_FALSE(data.tabs[0].flexGroups[0].buttons[0].fixed);
    EXPECT_EQ(printedCount(L"tab \"Base\": \"Base\""), 1) << "the flex group";
}

// The array, pattern and bolt dialogs come with their own files; the page
// does its part around whichever is installed.
class SubDialogs : public GeneralPage {
protected:
    // The callbacks sit in a registry shared by all tests and capture locals of the test body,
    // which are gone by now. They are dropped before the dialogs are ended, so nothing can call
    // them on the way out.
    void TearDown() override {
        macroSubDialogs() = {};
        GeneralPage::TearDown();
    }
};

TEST_F(SubDialogs, TheRowButtonOfAPatternHandsItsChangesToThePage) {
    int called = -1;
    macroSubDialogs().patternDialog = [&](MacroPage& page, int index) {
        called = index;
        // The change is made on a copy and handed over through applyPatternChange(), which applies
        // it once. Writing into the tab's pattern directly would skip that.
        MacroPatternProps changed = page.tab()->patterns[index];
        changed.count1 = L"6";
        page.applyPatternChange(index, changed);
    };
    MacroData data = macroRecord(101);
    data.tabs[1].layoutFile = L""; // the pattern is a row of the sheet
    open(data, 1);
    MacroPage* bolts = dialog->page(1);
    clearPrinted();
    // In row 1, column 2 holds the button of the pattern and column 3 its count, which is read
    // back below to prove that the sheet was refreshed along with the record.
    input.push(ui::synth::click(cellPoint(*bolts, 2, 1)));
    run();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(updates(), 1);
    EXPECT_EQ(dialog->data().tabs[1].patterns[0].count1, L"6");
    Qvx_String shown;
    bolts->sheet().getCellText(3, 1, shown, 0);
    EXPECT_EQ(shown, L"6");
}

TEST_F(SubDialogs, TheAdvancedBoltButtonGivesACopyAndTakesBackTheCorrectedBolt) {
    MacroBoltData handedBack;
    Qvx_StringArray offered;
    macroSubDialogs().boltDialog = [&](MacroPage& page, const MacroBoltData& bolt, const Qvx_StringArray& diameters) {
        // Kept for the check after run(); six is also the number of diameters the bolts tab lists
        // for this assembly.
        offered = diameters;
        MacroBoltData changed = bolt;
        changed.holeTolerance = L"9";
        // The return value is the bolt after the model's correction: 9 goes in, 5 comes back, and
        // the record holds the same 5.
        handedBack = page.applyBoltChange(changed);
    };
    open(macroRecord(101), 1);
    click(*dialog->page(1)->item(kBoltAdvanced));
    run();
    EXPECT_EQ(offered.length(), 6);
    EXPECT_EQ(handedBack.holeTolerance, L"5") << "the model keeps the tolerance within its limits";
    EXPECT_EQ(dialog->data().tabs[1].bolt.holeTolerance, L"5");
}

} // namespace
