// Live controls at run time and in design mode: windows and styles per
// type, lists, values as text, read-only state, focus, the Tab key through
// real key input, and the flex buttons.

#include "DesignerFixture.h"

#include "core/Texts.h"
#include "designer/DesignerLiveControl.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "platform/base/Text.h"

namespace {

using Rect = base::Rect;

// A dialog whose layout gets the Tab key first, as the macro pages do.
class PageDialog : public ui::Dialog {
public:
    // The template id is 0 because SetUp supplies the template through setTemplate before the
    // window is created.
    PageDialog() : ui::Dialog(0) {}
    // Not owned, and null until SetUp has created the page; until then Tab goes straight to the
    // base dialog.
    Qvx_DlgDesignerData* layout = nullptr;
    // One entry for each Tab press the layout took, so a test can compare the whole sequence,
    // including presses that left the focus where it was.
    std::vector<Qvx_TabMsgHandle> results;

    // Only the key-down of Tab is offered to the layout. Returning true ends the handling there,
    // so the base dialog does not move the focus a second time; when the layout refuses the key,
    // the base class gets it unchanged.
    bool preTranslateKey(const ui::KeyEvent& key) override {
        if (layout && key.kind == ui::KeyEvent::Kind::Down && key.key == ui::vk::Tab) {
            Qvx_TabMsgHandle result = TabNotHandled;
            if (layout->handleTabKey(key.key, result)) {
                results.push_back(result);
                return true;
            }
        }
        return ui::Dialog::preTranslateKey(key);
    }
};

// Puts a layout in run mode on a modeless page. Tests add records, call redrawAllControls to turn
// them into windows, and then compare the page's child windows with what the layout reports.
class RunModeTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        // Written before attachBitmap below, which changes nothing when the file does not exist.
        // Its 400 by 300 pixels equal the size given to the template.
        writePicture("page.bmp", paint::Bitmap::color(400, 300, base::Color::rgb(255, 255, 255)));
        ui::DialogTemplate t;
        t.size = {400, 300};
        t.style = ui::ws::Popup | ui::ws::Caption;
        t.font = {L"Tahoma", 11};
        page.setTemplate(t);
        ASSERT_TRUE(page.createModeless());
        page.layout = &data;
        // The last argument is the design mode flag. Tests that compare with the designer set up a
        // second layout with true on a dialog of their own. Later tests use 33099 as an id that no
        // control has.
        ASSERT_TRUE(data.initialize(&page, 33000, 33099, 0, 0, 0, 0, 0, false));
        data.attachBitmap(root() + L"page.bmp");
    }
    void TearDown() override {
        // The page's window goes while the layout is still alive and before the base fixture
        // cleans up.
        page.destroy();
        DesignerTest::TearDown();
    }
    // Appends a control at a pixel rectangle; drawn by redrawAllControls.
    int add(Qvx_ControlType type, Rect r, const Qvx_String& contents = L"v", bool readOnly = false) {
        Qvx_DesignerControl c = controlAt(data, type, r, contents);
        c.readOnly = readOnly;
        // The result is the resource id, which finds the window through page.child and the record
        // through getControlFromRes. In contrast, getControl and getControlWrite take the
        // position, counted from 0 in the order of the add calls.
        return data.append(c);
    }
    template <class T>
    T* live(int id) const {
        // Null both when the page has no child with this id and when the child is of another
        // class, so a non-null result also proves the kind of window.
        return dynamic_cast<T*>(page.child(id));
    }
    void pressTab(bool shift) {
        // The key goes through the input queue and so reaches PageDialog::preTranslateKey, as a
        // real press would; the first flag is Shift.
        input.push(ui::synth::key(ui::vk::Tab, {shift, false, false}));
        ui::runQueued(input);
    }

    PageDialog page;
    // Declared after page and therefore destroyed before it, since members are destroyed in
    // reverse order.
    Qvx_DlgDesignerData data;
};

// One row of the table below: a control type and the window it must become.
struct StyleCase {
    Qvx_ControlType type;
    const wchar_t* className;
    ui::Style style; // beyond child and visible
    // Compared whole, without a mask, unlike style.
    ui::Style exStyle;
};

class WindowStyleTest : public RunModeTest, public ::testing::WithParamInterface<StyleCase> {};

// Draws one control of the given type and checks its window class, wrapper object, styles, font
// and text.
TEST_P(WindowStyleTest, EachTypeBecomesItsWindow) {
    const StyleCase& k = GetParam();
    int id = add(k.type, {10, 20, 110, 40}, L"Text");
    data.redrawAllControls();
    ui::Window* w = page.child(id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->className(), k.className);
    // A std::wstring makes the comparisons below compare characters; two plain wide literals would
    // compare addresses.
    std::wstring kind = k.className;
    // A class name other than the first three is expected to be a combo box, so a new row with
    // another class needs its own branch here.
    bool rightObject = kind == L"STATIC"   ? dynamic_cast<ui::Static*>(w) != nullptr
                       : kind == L"BUTTON" ? dynamic_cast<ui::Button*>(w) != nullptr
                       : kind == L"EDIT"   ? dynamic_cast<ui::Edit*>(w) != nullptr
                                           : dynamic_cast<ui::ComboBox*>(w) != nullptr;
    EXPECT_TRUE(rightObject);
    // Child, visible and disabled are masked out, and everything left must match exactly. An extra
    // bit fails as much as a missing one: a CtrlProfCombo may have only the vertical scroll bar
    // and DropDownList.
    EXPECT_EQ(w->style() & ~(ui::ws::Child | ui::ws::Visible | ui::ws::Disabled), k.style) << k.type;
    EXPECT_EQ(w->exStyle(), k.exStyle);
    EXPECT_TRUE(w->style() & ui::ws::Child);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->font(), page.font());
    // The cut combo is left out because it has a fixed list and reads its contents as an index, so
    // "Text" never becomes its text.
    if (k.type != CtrlCutCombo && k.type != CtrlCellCheck)
        EXPECT_EQ(w->text(), L"Text");
}

using namespace ui; // the style names read as in the templates
// Type 77 stands for a value without a window kind of its own, which falls back to a plain STATIC
// like a label.
INSTANTIATE_TEST_SUITE_P(
    Types, WindowStyleTest,
    ::testing::Values(StyleCase{CtrlLabel, L"STATIC", 0, 0}, StyleCase{Qvx_ControlType(77), L"STATIC", 0, 0},
                      StyleCase{CtrlFrame, L"BUTTON", bs::GroupBox, 0},
                      StyleCase{CtrlCellEdit, L"EDIT", es::AutoHScroll, wsx::ClientEdge},
                      StyleCase{CtrlBoltCount1, L"EDIT", es::MultiLine | es::AutoVScroll, wsx::ClientEdge},
                      StyleCase{CtrlArrayEntryEdit, L"EDIT", es::AutoHScroll, wsx::ClientEdge},
                      StyleCase{CtrlCellCombo, L"COMBOBOX", ws::VScroll | cbs::DropDown | cbs::AutoHScroll, 0},
                      StyleCase{CtrlProfListCombo, L"COMBOBOX", ws::VScroll | cbs::DropDown | cbs::AutoHScroll, 0},
                      StyleCase{CtrlProfCombo, L"COMBOBOX", ws::VScroll | cbs::DropDownList, 0},
                      StyleCase{CtrlCutCombo, L"COMBOBOX", ws::VScroll | cbs::DropDownList, 0},
                      StyleCase{CtrlPatternButton, L"BUTTON", bs::PushButton, 0},
                      StyleCase{CtrlCellCheck, L"BUTTON", bs::AutoCheckBox, 0},
                      StyleCase{CtrlFlexButton, L"BUTTON", bs::AutoCheckBox | bs::PushLike | bs::Icon | bs::VCenter, 0}));

// At run time the window rectangle of a combo includes the drop-down list. The first record is 20
// pixels high and its window becomes 200 high (20 to 220), while the second, already 250 high (50
// to 300), is kept. In design mode the window keeps the record's rectangle.
TEST_F(RunModeTest, CombosIncludeTheirListAtRunTimeOnly) {
    int id = add(CtrlPatternCombo, {10, 20, 110, 40});
    int tall = add(CtrlProfCombo, {10, 50, 110, 300});
    data.redrawAllControls();
    EXPECT_EQ(page.child(id)->windowRect(), (Rect{10, 20, 110, 220}));
    EXPECT_EQ(page.child(tall)->windowRect(), (Rect{10, 50, 110, 300}));

    ui::Dialog& designed = openDialog();
    Qvx_DlgDesignerData design;
    design.initialize(&designed, 33000, 33099, 0, 0, 0, 0, 0, true);
    design.attachBitmap(root() + L"page.bmp");
    // A copy, so the record in the run-time layout stays as it was; the window is then looked up
    // by the id the copy holds after append.
    Qvx_DesignerControl c = *data.getControl(0);
    design.append(c);
    design.redrawAllControls();
    EXPECT_EQ(designed.child(c.resourceId)->windowRect(), (Rect{10, 20, 110, 40}));
}

TEST_F(RunModeTest, DesignModeDisablesAllButStaticsAndRunTimeOnlyReadOnly) {
    int edit = add(CtrlCellEdit, {10, 20, 110, 40});
    int locked = add(CtrlCellEdit, {10, 50, 110, 70}, L"v", true);
    int label = add(CtrlLabel, {10, 80, 110, 100});
    data.redrawAllControls();
    EXPECT_TRUE(page.child(edit)->isEnabled());
    EXPECT_FALSE(page.child(locked)->isEnabled());

    ui::Dialog& designed = openDialog();
    Qvx_DlgDesignerData design;
    design.initialize(&designed, 33000, 33099, 0, 0, 0, 0, 0, true);
    // The records are copied in their order, and the ids from the run-time layout must find the
    // matching windows in the designed dialog too.
    for (int i = 0; i < data.getNrControls(); ++i) {
        Qvx_DesignerControl c = *data.getControl(i);
        design.append(c);
    }
    design.redrawAllControls();
    EXPECT_FALSE(designed.child(edit)->isEnabled());
    EXPECT_FALSE(designed.child(locked)->isEnabled());
    // Labels stay enabled in design mode, where even the edit without the read-only flag is
    // disabled.
    EXPECT_TRUE(designed.child(label)->isEnabled());
}

TEST_F(RunModeTest, ComboPointerOnlyForTheEditableAndProfileLists) {
    std::vector<std::pair<int, bool>> cases;
    // All seven types become combo box windows, but getComboPtr hands out a pointer for only four
    // of them.
    for (auto [type, expected] : {std::pair{CtrlCellCombo, true}, std::pair{CtrlProfCombo, true},
                                  std::pair{CtrlOffsetTypeCombo, true}, std::pair{CtrlProfListCombo, true},
                                  std::pair{CtrlPatternCombo, false}, std::pair{CtrlListCombo, false},
                                  std::pair{CtrlCutCombo, false}})
        cases.emplace_back(add(type, {0, 0, 50, 20}), expected);
    data.redrawAllControls();
    for (auto [id, expected] : cases) {
        const Qvx_DesignerControl& c = *data.getControlFromRes(id);
        // Proves that the window exists, so a null from getComboPtr below comes from the type and
        // not from a missing window.
        EXPECT_NE(live<ui::ComboBox>(id), nullptr);
        EXPECT_EQ(c.getComboPtr(&page) != nullptr, expected) << c.type;
    }
    const Qvx_DesignerControl& combo = *data.getControlFromRes(cases[0].first);
    // The pointer getters check the kind of control: a combo gives neither a button nor an edit,
    // and a null dialog gives null.
    EXPECT_EQ(combo.getButtonPtr(&page), nullptr);
    EXPECT_EQ(combo.getEditPtr(&page), nullptr);
    EXPECT_EQ(combo.getComboPtr(nullptr), nullptr);
}

TEST_F(RunModeTest, ListsComeFromTheItemsOrTheListFile) {
    library.write("lists/grades.txt", "S235\nS355\n");
    int fromItems = add(CtrlCellCombo, {0, 0, 80, 20}, L"m20");
    int fromFile = add(CtrlCellCombo, {0, 30, 80, 50}, L"S420");
    int none = add(CtrlPatternCombo, {0, 60, 80, 80}, L"x");
    int cuts = add(CtrlCutCombo, {0, 90, 80, 110}, L"2");
    // Lists are filled while the controls are drawn, so items and comboList must be set before
    // redrawAllControls.
    data.getControlWrite(0)->items = {L"M16", L"M20"};
    data.getControlWrite(1)->comboList = library.folder() + L"lists\\grades.txt";
    data.redrawAllControls();
    ui::ComboBox* a = live<ui::ComboBox>(fromItems);
    EXPECT_EQ(a->count(), 2);
    EXPECT_EQ(a->curSel(), 1); // found without regard to case
    ui::ComboBox* b = live<ui::ComboBox>(fromFile);
    EXPECT_EQ(b->count(), 2);
    // S420 is not in the file's two lines, so nothing is selected, yet the editable combo still
    // shows the contents as its text.
    EXPECT_EQ(b->curSel(), -1);
    EXPECT_EQ(b->text(), L"S420");
    // With neither items nor a list file the combo stays empty, and its contents are not added as
    // an item.
    EXPECT_EQ(live<ui::ComboBox>(none)->count(), 0);
    ui::ComboBox* c = live<ui::ComboBox>(cuts);
    // An assertion, because the item lookups below need all five entries.
    ASSERT_EQ(c->count(), 5);
    EXPECT_EQ(c->itemText(0), dialString(1395).str());
    EXPECT_EQ(c->itemText(4), dialString(695).str());
    // The contents "2" are taken as an index, not searched for as text.
    EXPECT_EQ(c->curSel(), 2);
    Qvx_DesignerControl elsewhere;
    elsewhere.resourceId = 12345;
    // No window has this id, so there is nothing to fill and the call reports false.
    EXPECT_FALSE(data.FillDesCombo(&page, elsewhere));
}

TEST_F(RunModeTest, CheckValuesWithTheThirdState) {
    int id = add(CtrlCellCheck, {0, 0, 80, 20});
    // A check box takes its first state from comboList; the contents "v" given by add play no
    // part.
    data.getControlWrite(0)->comboList = L"1";
    data.redrawAllControls();
    ui::Button* box = live<ui::Button>(id);
    EXPECT_EQ(box->check(), 1); // taken from the list text when drawn
    // Numbers above zero check the box (0.5 reads back as 1); zero, negative numbers and text that
    // is no number clear it. The order matters: the row after AUTO proves that a plain number
    // takes the third state away again.
    struct {
        const wchar_t* value;
        int state;
        bool threeState;
        const wchar_t* readBack;
    } cases[] = {{L"0.5", 1, false, L"1"}, {L"0", 0, false, L"0"}, {L"-1", 0, false, L"0"},
                 {L"AUTO", 2, true, nullptr}, {L"1", 1, false, L"1"}, {L"abc", 0, false, L"0"}};
    for (const auto& k : cases) {
        Qvx_String value = k.value;
        // AUTO is only a marker in this table, replaced by the program's own text 695 in capitals.
        if (value == L"AUTO")
            value = dialString(695).toUpper(); // compared without regard to case
        EXPECT_TRUE(data.setCtrlValue(id, value));
        EXPECT_EQ(box->check(), k.state) << base::toUtf8(k.value);
        EXPECT_EQ(box->isThreeState(), k.threeState);
        // Switching between two and three states must keep the automatic kind of button, which
        // changes its check on a click by itself.
        EXPECT_TRUE(box->isAuto());
        Qvx_String read;
        EXPECT_TRUE(data.getCtrlValue(id, read));
        // The third state reads back as text 695 in its own spelling, not in the capitals that
        // were set.
        EXPECT_EQ(read, k.readBack ? Qvx_String(k.readBack) : dialString(695));
    }
}

TEST_F(RunModeTest, CheckValueKeepsTheOtherStyleBits) {
    int id = add(CtrlFlexButton, {0, 0, 80, 20});
    data.redrawAllControls();
    ui::Button* flex = live<ui::Button>(id);
    EXPECT_TRUE(data.setCheckValue(*data.getControl(0), dialString(695)));
    // Going to the third state may replace only the button type bits. The type, child and visible
    // bits are masked out, and the push-like, icon and centring bits must all remain.
    EXPECT_EQ(flex->style() & ~ui::bs::TypeMask & ~(ui::ws::Child | ui::ws::Visible),
              ui::bs::PushLike | ui::bs::Icon | ui::bs::VCenter);
    EXPECT_EQ(flex->check(), 2);
    EXPECT_EQ(flex->icon(), 239);
    Qvx_String value;
    // A flex button is no combo, so reading it as one is refused.
    EXPECT_FALSE(data.getComboValue(*data.getControl(0), value));
}

// The value of a cut list is the position of the selected entry, written as text. No selection
// reads as -1, which differs from the empty contents that select entry 0.
TEST_F(RunModeTest, CutListValuesAreIndices) {
    int id = add(CtrlCutCombo, {0, 0, 80, 20}, L"");
    data.redrawAllControls();
    Qvx_String value;
    EXPECT_TRUE(data.getCtrlValue(id, value));
    EXPECT_EQ(value, L"0"); // an empty contents reads as index 0
    live<ui::ComboBox>(id)->setCurSel(-1);
    EXPECT_TRUE(data.getCtrlValue(id, value));
    EXPECT_EQ(value, L"-1");
    EXPECT_TRUE(data.setCtrlValue(id, L"3"));
    EXPECT_EQ(live<ui::ComboBox>(id)->curSel(), 3);
    EXPECT_TRUE(data.getCtrlValue(id, value));
    EXPECT_EQ(value, L"3");
    // The reverse refusal: a combo does not take a check value.
    EXPECT_FALSE(data.setCheckValue(*data.getControl(0), L"1"));
}

TEST_F(RunModeTest, TextValuesAndCommandButtons) {
    int edit = add(CtrlCellEdit, {0, 0, 80, 20}, L"12");
    int button = add(CtrlCellButton2, {0, 30, 80, 50}, L"...");
    data.redrawAllControls();
    Qvx_String value;
    EXPECT_TRUE(data.getCtrlValue(edit, value));
    EXPECT_EQ(value, L"12");
    EXPECT_TRUE(data.setCtrlValue(edit, L"14.5"));
    EXPECT_EQ(page.child(edit)->text(), L"14.5");
    // Setting a command button reports success but leaves its caption alone, whereas an id without
    // a control reports false.
    EXPECT_TRUE(data.setCtrlValue(button, L"changed"));
    EXPECT_EQ(page.child(button)->text(), L"...");
    EXPECT_FALSE(data.setCtrlValue(33099, L"x"));
    EXPECT_FALSE(data.getCtrlValue(33099, value));
}

// setCtrlReadOnly works on the window: it disables or enables it and leaves the record's readOnly
// flag untouched. Other types, here a pattern edit, are refused and stay enabled.
TEST_F(RunModeTest, ReadOnlyStateOnlyForCellFields) {
    int edit = add(CtrlCellEdit, {0, 0, 80, 20});
    int combo = add(CtrlCellCombo, {0, 30, 80, 50});
    int pattern = add(CtrlPatternEdit1, {0, 60, 80, 80});
    data.redrawAllControls();
    EXPECT_TRUE(data.setCtrlReadOnly(edit, true));
    EXPECT_FALSE(page.child(edit)->isEnabled());
    EXPECT_FALSE(data.getControl(0)->readOnly);
    EXPECT_TRUE(data.setCtrlReadOnly(combo, true));
    EXPECT_TRUE(data.setCtrlReadOnly(combo, false));
    EXPECT_TRUE(page.child(combo)->isEnabled());
    EXPECT_FALSE(data.setCtrlReadOnly(pattern, true));
    EXPECT_TRUE(page.child(pattern)->isEnabled());
    EXPECT_FALSE(data.setCtrlReadOnly(33099, true));
}

TEST_F(RunModeTest, RedrawingReplacesTheWindowsAndNumbersTheTabOrder) {
    // The right-hand control is added first, so the tab numbers below can only come from the
    // positions on the page and not from the order of adding.
    int right = add(CtrlCellEdit, {200, 10, 260, 30});
    int left = add(CtrlCellEdit, {10, 10, 60, 30});
    data.redrawAllControls();
    // The second drawing must replace the windows of the first; were they kept, the count below
    // would be 4 and not 2.
    data.redrawAllControls();
    EXPECT_EQ(data.getNrLiveControls(), 2);
    int windows = 0;
    for (ui::Window* w : page.children())
        windows += w->id() == right || w->id() == left;
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(data.getControlFromRes(left)->tabOrder, 1);
    EXPECT_EQ(data.getControlFromRes(right)->tabOrder, 2);
    EXPECT_TRUE(data.isADynControl(left));
    EXPECT_FALSE(data.isADynControl(33099));
    data.removeAllDrawnCtrls(); // only the designer removes windows
    EXPECT_FALSE(data.removeDrawnCtrlOnly(left));
    EXPECT_EQ(data.getNrLiveControls(), 2);
    EXPECT_NE(page.child(left), nullptr);
}

TEST_F(RunModeTest, FocusMovesToControlsAndSelectsEditText) {
    int a = add(CtrlCellEdit, {10, 10, 60, 30}, L"first");
    add(CtrlLabel, {10, 40, 60, 60});
    int b = add(CtrlCellEdit, {10, 70, 60, 90}, L"last");
    data.redrawAllControls();
    int focused = 0;
    // Holds either when no designed control has the focus or when another one has it.
    EXPECT_FALSE(data.getFocusedDynControl(focused) && focused == a);
    // With a bool the call goes to the first (true) or last (false) control that can take input;
    // with an int it goes to a position. The literal's type therefore matters: true and 1 are
    // different requests.
    EXPECT_TRUE(data.setFocusToCtrl(true));
    EXPECT_TRUE(data.getFocusedDynControl(focused));
    EXPECT_EQ(focused, a);
    auto* edit = live<ui::Edit>(a);
    EXPECT_EQ(edit->selStart(), 0);
    // "first" has five characters, so a selection from 0 to 5 covers the whole text.
    EXPECT_EQ(edit->selEnd(), 5);
    EXPECT_TRUE(data.setFocusToCtrl(false));
    EXPECT_TRUE(data.getFocusedDynControl(focused));
    EXPECT_EQ(focused, b);
    EXPECT_TRUE(data.setFocusToCtrl(1)); // by position: the label
    EXPECT_TRUE(data.getFocusedDynControl(focused));
    EXPECT_EQ(focused, data.getControl(1)->resourceId);
    // Three controls have the positions 0 to 2, so 3 is out of range.
    EXPECT_FALSE(data.setFocusToCtrl(3));
}

// The only control is read-only and thus disabled, so the search finds nothing from either end.
TEST_F(RunModeTest, FocusNeedsAnEditableControl) {
    add(CtrlCellEdit, {10, 10, 60, 30}, L"x", true);
    data.redrawAllControls();
    EXPECT_FALSE(data.setFocusToCtrl(true));
    EXPECT_FALSE(data.setFocusToCtrl(false));
}

TEST_F(RunModeTest, TabKeyMovesThroughTheTabOrderAndReportsTheEnds) {
    int first = add(CtrlCellEdit, {10, 10, 60, 30});
    add(CtrlCellEdit, {80, 10, 130, 30}, L"locked", true); // between them, without a number
    int second = add(CtrlCellEdit, {150, 10, 200, 30});
    int third = add(CtrlCellCombo, {10, 80, 60, 100});
    data.redrawAllControls();
    // The focus must be on a designed control first, since the layout leaves Tab alone otherwise.
    data.setFocusToCtrl(true);
    pressTab(false);
    EXPECT_EQ(ui::app().focusWindow()->id(), second); // the read-only control is skipped
    pressTab(false);
    EXPECT_EQ(ui::app().focusWindow()->id(), third);
    // At the last control the focus stays put, and the press is still taken and reported as
    // TabPastLast.
    pressTab(false);
    EXPECT_EQ(ui::app().focusWindow()->id(), third);
    // Two steps back, from third over second to first; a further Shift+Tab stays on first and
    // reports TabBeforeFirst.
    pressTab(true);
    pressTab(true);
    EXPECT_EQ(ui::app().focusWindow()->id(), first);
    pressTab(true);
    EXPECT_EQ(ui::app().focusWindow()->id(), first);
    EXPECT_EQ(page.results, (std::vector<Qvx_TabMsgHandle>{TabHandled, TabHandled, TabPastLast, TabHandled,
                                                            TabHandled, TabBeforeFirst}));
}

TEST_F(RunModeTest, TabKeyIsLeftAloneElsewhere) {
    add(CtrlCellEdit, {10, 10, 60, 30});
    data.redrawAllControls();
    // Starts with the opposite value to prove that a refusal also resets the result to
    // TabNotHandled.
    Qvx_TabMsgHandle result = TabHandled;
    EXPECT_FALSE(data.handleTabKey(ui::vk::Return, result));
    EXPECT_EQ(result, TabNotHandled);
    ui::app().setFocus(&page); // no designed control has the focus
    result = TabHandled;
    EXPECT_FALSE(data.handleTabKey(ui::vk::Tab, result));
    EXPECT_EQ(result, TabNotHandled);
    // A layout that was never initialised refuses the key too.
    Qvx_DlgDesignerData unattached;
    EXPECT_FALSE(unattached.handleTabKey(ui::vk::Tab, result));
}

TEST_F(RunModeTest, FlexButtonsByGroup) {
    struct Flex {
        const wchar_t* group;
        const wchar_t* name;
        const wchar_t* part3;
    };
    // "Stiff" and "stiff" are one group, since names are compared without regard to case. The
    // positions are Top 0, Slot 1, Bottom 2 and Loose 3.
    for (const Flex& f : {Flex{L"Stiff", L"Top", L"upper"}, Flex{L"Holes", L"Slot", L""}, Flex{L"stiff", L"Bottom", L""},
                          Flex{L"", L"Loose", L""}}) {
        Qvx_DesignerControl c;
        c.type = CtrlFlexButton;
        c.contents = f.name;
        c.flexPart1 = f.group;
        c.flexPart3 = f.part3;
        data.append(c);
    }
    // Position 4 has the name of a flex button but another type, so the searches below must pass
    // over it.
    add(CtrlCellEdit, {0, 0, 10, 10}, L"Top");
    data.redrawAllControls();
    Qvx_StringArray groups;
    EXPECT_TRUE(data.getFlexBtnsGroups(groups));
    // Each group appears once, in the order and spelling of its first button; the empty group is
    // listed too.
    EXPECT_EQ(groups, (Qvx_StringArray{L"Stiff", L"Holes", L""}));
    std::vector<int> all, withPart3;
    EXPECT_TRUE(data.getFlexBtnsInGroup(L"STIFF", all, withPart3));
    EXPECT_EQ(all, (std::vector<int>{0, 2}));
    // The second list holds only the buttons whose flexPart3 is not empty, here just Top.
    EXPECT_EQ(withPart3, (std::vector<int>{0}));
    // The empty name succeeds but gives no buttons, although Loose has no group. The vectors still
    // hold the earlier result, so this also shows that the call clears them.
    EXPECT_TRUE(data.getFlexBtnsInGroup(L"", all, withPart3));
    EXPECT_TRUE(all.empty());
    int index = -1;
    EXPECT_TRUE(data.findFlexButton(L"stiff", L"BOTTOM", index));
    EXPECT_EQ(index, 2);
    // Top exists, but in Stiff; group and name must both match.
    EXPECT_FALSE(data.findFlexButton(L"Holes", L"Top", index));
    Qvx_StringArray names;
    EXPECT_TRUE(data.getAllFlexVarsOfGroup(L"Stiff", names));
    EXPECT_EQ(names, (Qvx_StringArray{L"Top", L"Bottom"}));
    Qvx_String group, contents;
    EXPECT_TRUE(data.getFlexBtnGroupName(data.getControl(1)->resourceId, group, contents));
    EXPECT_EQ(group + L"/" + contents, L"Holes/Slot");
    EXPECT_FALSE(data.getFlexBtnGroupName(data.getControl(4)->resourceId, group, contents));

    // The state is set by group and name and read back by position.
    EXPECT_TRUE(data.setFlexBtnStatus(L"Stiff", L"Top", 1));
    int status = -1;
    EXPECT_TRUE(data.getFlexBtnStatus(0, status));
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(data.setFlexBtnStatus(L"Stiff", L"Top", 2)); // the third state sets it unchecked
    EXPECT_TRUE(data.getFlexBtnStatus(0, status));
    EXPECT_EQ(status, 0);
    // Primed with 2, so the 0 below must have been written by the call.
    status = 2;
    EXPECT_TRUE(data.getSetFlexBtnStatus(true, 2, status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(data.setFlexBtnStatus(L"Stiff", L"Nothing", 1));
    EXPECT_FALSE(data.getFlexBtnStatus(4, status)); // not a flex button
    // Hides Top and Bottom, whose groups differ only in case, and leaves Slot in Holes visible.
    EXPECT_TRUE(data.hideAllFlexBtns(L"stiff"));
    EXPECT_FALSE(page.child(data.getControl(0)->resourceId)->isVisible());
    EXPECT_FALSE(page.child(data.getControl(2)->resourceId)->isVisible());
    EXPECT_TRUE(page.child(data.getControl(1)->resourceId)->isVisible());
}

} // namespace
