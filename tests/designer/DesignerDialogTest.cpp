// The designer dialog driven through real mouse and key input: selecting,
// Shift and Ctrl, dragging, resizing by the handles, the rubber band, the
// property fields, the commands, saving and the save question.

#include "DesignerFixture.h"

#include "core/DlgSizeStore.h"
#include "core/Texts.h"
#include "designer/CDlgDesigner.h"
#include "designer/DesignerLaunchers.h"
#include "designer/DesignerLiveControl.h"
#include "platform/base/Text.h"
#include "platform/paint/SysColor.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceImages.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/Static.h"

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using base::Color;
using Rect = base::Rect;
using ui::Point;

// The opened layout numbers its controls from 33000 in the order SetUp adds them. The next one
// added in the dialog therefore gets 33003.
constexpr int A = 33000; // cell edit "Width" at (40, 40, 100, 58)
constexpr int B = 33001; // cell edit "Height" at (200, 100, 260, 118)
constexpr int C = 33002; // label "Plate" at (40, 200, 200, 216), over the steel part of the picture
// Any colour but white would do: white parts of the picture let the dialog face show through, so
// only a coloured part proves that the picture was painted.
constexpr Color kSteel = Color::rgb(90, 110, 130);

// The tests queue their input and checks first and then call StartDlgDesigner, which works through
// the queue and returns when the dialog closes. The last queued actions therefore have to close
// the dialog, and checks of saved files come after the call.
class DesignerDialogTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        // At 400 by 300 pixels the places turn into simple fractions: A starts at 40 / 400 = 0.1
        // and B at 200 / 400 = 0.5. Tests that look at stored fractions rely on this size.
        paint::Bitmap picture = paint::Bitmap::color(400, 300, Color::rgb(255, 255, 255));
        for (int y = 180; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                picture.setPixel(x, y, kSteel);
        writePicture("plate.bmp", picture);
        Qvx_DlgDesignerData layout;
        layout.attachBitmap(root() + L"plate.bmp");
        add(layout, CtrlCellEdit, {40, 40, 100, 58}, L"Width");
        add(layout, CtrlCellEdit, {200, 100, 260, 118}, L"Height");
        add(layout, CtrlLabel, {40, 200, 200, 216}, L"Plate");
        // A failed ASSERT in SetUp keeps the test body from running, so no test starts on a layout
        // that was not written.
        ASSERT_TRUE(layout.writeToFile(plate()));
    }
    static void add(Qvx_DlgDesignerData& layout, Qvx_ControlType type, Rect r, const Qvx_String& contents) {
        Qvx_DesignerControl c = controlAt(layout, type, r, contents);
        layout.append(c);
    }
    Qvx_String plate() const { return root() + L"plate.txt"; }

    // Finds the designer anew for each queued action. It throws when a message box or file dialog
    // is on top, because an ASSERT can't be used in a function that returns a value.
    static CDlgDesigner& designer() {
        auto* d = dynamic_cast<CDlgDesigner*>(ui::app().activeWindow());
        if (!d)
            throw std::runtime_error("the designer is not the active window");
        return *d;
    }
    // A check or action when the loop reaches it.
    void step(std::function<void(CDlgDesigner&)> f) {
        // The function is copied into the queue and runs later, inside StartDlgDesigner. Locals it
        // captures by reference must live until that call returns.
        input.then([f](ui::ScriptedInput&) { f(designer()); });
    }
    // The events are built only when their turn comes, because screen positions and child windows
    // depend on what the earlier input did. They take effect before the next queued action, which
    // can then check the result.
    void events(std::function<std::vector<ui::InputEvent>(CDlgDesigner&)> f) {
        input.then([f](ui::ScriptedInput& in) { in.push(f(designer())); });
    }
    // The point is in the designer's client coordinates, the same ones in which the layout
    // rectangles are given.
    void clickAt(Point p, ui::Modifiers mods = {}) {
        events([=](CDlgDesigner& d) { return ui::synth::click(d.clientToScreen(p), ui::MouseButton::Left, mods); });
    }
    // The distance between the two points is what moves a control: from (70, 49) to (107, 72)
    // shifts it by 37 and 23.
    void drag(Point from, Point to, ui::Modifiers mods = {}) {
        events([=](CDlgDesigner& d) { return ui::synth::drag(d.clientToScreen(from), d.clientToScreen(to), mods); });
    }
    void clickItem(int id) {
        events([=](CDlgDesigner& d) { return ui::synth::click(*d.item(id)); });
    }
    // Presses a button of the message box on top, after checking its text.
    void answer(int button, const std::wstring& containing = {}) {
        // The cast fails when the active window is not a message box, and ASSERT then leaves only
        // this lambda; the rest of the queue still runs. Without a text to look for, find()
        // returns 0 and any message passes.
        input.then([=](ui::ScriptedInput& in) {
            auto* box = dynamic_cast<ui::MessageBoxDialog*>(ui::app().activeWindow());
            ASSERT_NE(box, nullptr) << "no message box";
            EXPECT_NE(box->message().find(containing), std::wstring::npos) << base::toUtf8(box->message());
            in.push(ui::synth::click(*box->item(button)));
        });
    }
    // Types into the file dialog on top and confirms.
    void chooseFile(const std::wstring& typed, bool expectOpen) {
        input.then([=](ui::ScriptedInput& in) {
            auto* files = dynamic_cast<ui::FileDialog*>(ui::app().activeWindow());
            ASSERT_NE(files, nullptr) << "no file dialog";
            // Tells the open dialog from the save dialog, so a button that brings up the wrong one
            // is noticed before anything is typed.
            EXPECT_EQ(files->options().mode == ui::FileDialog::Mode::Open, expectOpen);
            // The focus goes to the name field first, or the typed text would end up in whichever
            // control has it.
            files->gotoControl(files->item(ui::FileDialog::kNameId));
            in.push(ui::synth::text(typed));
            in.push(ui::synth::key(ui::vk::Return));
        });
    }
    // Chooses item `index` of a combo box by clicking it open and clicking the item.
    void chooseItem(int id, int index) {
        // Opening the list and clicking the item are two queued actions, because the drop list can
        // be asked for its item positions only after the first click has been handled.
        events([=](CDlgDesigner& d) {
            auto* combo = d.itemAs<ui::ComboBox>(id);
            return ui::synth::click(combo->clientToScreen(combo->hitRect().center()));
        });
        events([=](CDlgDesigner& d) {
            ui::ListBox* list = d.itemAs<ui::ComboBox>(id)->dropList();
            // With 31 types an item may be scrolled out of view; it is brought in before its
            // rectangle is taken.
            list->ensureVisible(index);
            return ui::synth::click(list->clientToScreen(list->itemRect(index).center()));
        });
    }
    // Fits only a layout that counts as modified. On an unchanged one OK closes the dialog at
    // once, and answer() would find no message box.
    void closeDiscarding() {
        clickItem(ui::id::Ok);
        answer(ui::id::No);
    }
    // A missing child gives an empty rectangle, so the comparison fails with a message instead of
    // the test crashing.
    static Rect rectOf(const CDlgDesigner& d, int id) {
        ui::Window* w = d.child(id);
        return w ? w->windowRect() : Rect{};
    }
    // The identifiers come in the order in which the controls were selected, so the expected
    // vectors depend on the order of the clicks.
    static std::vector<int> selection(CDlgDesigner& d) { return d.data().getSelectedIds(); }
};

TEST_F(DesignerDialogTest, OpensTheLayoutWithItsPicture) {
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.text(), (dialString(843) + L" - <plate>").str());
        ASSERT_NE(d.icon(), nullptr);
        EXPECT_EQ(d.icon(), ui::resourceIcon(148));
        EXPECT_EQ(ui::metrics::frameState(d)->icon, d.icon()); // painted in the caption
        EXPECT_EQ(d.data().getNrLiveControls(), 3);
        EXPECT_EQ(rectOf(d, B), (Rect{200, 100, 260, 118}));
        // A live edit is disabled so that clicks on it reach the designer, which selects and drags
        // the control, instead of placing a caret.
        EXPECT_FALSE(d.child(A)->isEnabled());
        EXPECT_TRUE(d.child(C)->isEnabled()); // statics stay enabled: they let the mouse through anyway
        EXPECT_EQ(d.itemAs<ui::ComboBox>(1005)->count(), 31);
        // Nothing is selected yet, so there is no control whose caption the field could change.
        EXPECT_FALSE(d.item(1304)->isEnabled());
        EXPECT_FALSE(d.item(2)->isVisible());
        EXPECT_EQ(d.itemAs<ui::Button>(1299)->icon(), 232);
        EXPECT_EQ(d.itemAs<ui::Button>(1199)->icon(), 223);
        EXPECT_EQ(d.itemText(1), dialString(285).str());
        EXPECT_FALSE(d.isModified());
    });
    clickItem(ui::id::Ok); // unchanged: closes without a question
    EXPECT_TRUE(StartDlgDesigner(plate()));
}

TEST_F(DesignerDialogTest, AMissingFileOpensAnEmptyDesigner) {
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.text(), dialString(843).str());
        EXPECT_EQ(d.data().getNrControls(), 0);
    });
    clickItem(ui::id::Ok);
    // Opening a file that doesn't exist is no failure: the result is true, and the title lacks the
    // layout name.
    EXPECT_TRUE(StartDlgDesigner(root() + L"nothing.txt"));
}

TEST_F(DesignerDialogTest, AClickSelectsAndShowsTheProperties) {
    clickAt({70, 49});
    step([](CDlgDesigner& d) {
        EXPECT_EQ(selection(d), (std::vector<int>{A}));
        EXPECT_EQ(d.itemAs<ui::ComboBox>(1005)->curSel(), CtrlCellEdit);
        EXPECT_EQ(d.itemText(1304), L"Width");
        EXPECT_EQ(d.itemText(1016), dialString(828).str());
        EXPECT_TRUE(d.item(1304)->isEnabled());
        EXPECT_FALSE(d.item(1305)->isEnabled()); // cell edits have no list
        // Selecting a control already marks the layout as modified. That is why tests that do no
        // more than click still close through the save question.
        EXPECT_TRUE(d.isModified());
    });
    clickAt({300, 20}); // nowhere: the selection and the fields are cleared
    step([](CDlgDesigner& d) {
        EXPECT_TRUE(selection(d).empty());
        EXPECT_EQ(d.itemText(1304), L"");
        EXPECT_FALSE(d.item(1005)->isEnabled());
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, ShiftSelectsBothAndDraggingOneMovesBoth) {
    clickAt({70, 49});
    clickAt({230, 109}, ui::mod::Shift);
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{A, B})); });
    // Both selected controls move by the drag distance of 37 and 23: A from 40 to 77 and B from
    // 200 to 237. The label is not selected and stays.
    drag({70, 49}, {107, 72});
    step([](CDlgDesigner& d) {
        EXPECT_EQ(rectOf(d, A), (Rect{77, 63, 137, 81}));
        EXPECT_EQ(rectOf(d, B), (Rect{237, 123, 297, 141}));
        EXPECT_EQ(rectOf(d, C), (Rect{40, 200, 200, 216}));
        EXPECT_EQ(selection(d), (std::vector<int>{A, B}));
        // There is no single current control while two are selected.
        EXPECT_EQ(d.data().getCurSel(), -1);
    });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes, L"<plate>");
    EXPECT_TRUE(StartDlgDesigner(plate()));

    Qvx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(plate(), true));
    // The file holds fractions, and these must lead back to the same pixels: 77 / 400 is stored as
    // 0.1925, which times 400 is 77 again.
    EXPECT_EQ(saved.pixelRect(*saved.getControl(0)), (Rect{77, 63, 137, 81}));
    EXPECT_EQ(saved.pixelRect(*saved.getControl(1)), (Rect{237, 123, 297, 141}));
    Qvx_StringArray names;
    GetImageDlgCtrlNames(plate(), names);
    // Only the two edits are listed; the label's text is not among the names.
    EXPECT_EQ(names, (Qvx_StringArray{L"Width", L"Height"}));
}

TEST_F(DesignerDialogTest, CtrlTogglesAndAPlainClickOnASelectedControlKeepsTheSelection) {
    clickAt({70, 49});
    clickAt({230, 109}, ui::mod::Ctrl);
    // Ctrl on a control that is already selected takes it out again, which leaves B alone.
    clickAt({70, 49}, ui::mod::Ctrl);
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{B})); });
    // A is added behind B, so the order below is B, A although A comes first in the layout.
    clickAt({70, 49}, ui::mod::Shift);
    clickAt({230, 109}); // already selected: the selection stays for dragging
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{B, A})); });
    clickAt({120, 208}); // inside the label
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{C})); });
    clickAt({300, 20}, ui::mod::Shift); // nowhere with Shift: nothing happens
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{C})); });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, RubberBandSelectsOnlyControlsEntirelyInside) {
    // B is selected beforehand to show that a rubber band replaces the selection and does not add
    // to it.
    clickAt({230, 109});
    // A band starts only where there is no control, so the starting points here and below keep
    // clear of all three; on a control the same drag would move it.
    drag({30, 30}, {230, 130}); // all of A, half of B
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{A})); });
    drag({150, 20}, {230, 130}); // half of B only
    step([](CDlgDesigner& d) { EXPECT_TRUE(selection(d).empty()); });
    // The band is put in order before it is compared: it covers 20 to 300 across and 20 to 260
    // down, which holds all three controls.
    drag({300, 260}, {20, 20}); // dragged up and left: A, B and the label
    step([](CDlgDesigner& d) {
        EXPECT_EQ(selection(d), (std::vector<int>{A, B, C}));
        EXPECT_EQ(rectOf(d, A), (Rect{40, 40, 100, 58})); // nothing moved
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

// One grab point on or around B and what a drag by 7 and 5 from there does. Two controls are
// selected, so the last field tells a resize, which leaves A alone, from a move, which takes it
// along.
struct HandleCase {
    const char* name;
    Point handle;
    Rect resized;
    ui::Cursor cursor;
    Rect other; // the other selected control afterwards
};

// The parameter comes in through WithParamInterface because DesignerDialogTest already derives
// from the test base class; TestWithParam would bring in that base a second time.
class HandleTest : public DesignerDialogTest, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(HandleTest, DraggingAHandleResizesOnlyThatControl) {
    const HandleCase& k = GetParam();
    clickAt({70, 49});
    clickAt({230, 109}, ui::mod::Shift);
    events([&](CDlgDesigner& d) {
        // A move without a button lets the designer choose the cursor before the drag begins.
        return std::vector<ui::InputEvent>{ui::MouseInput{ui::MouseInput::Kind::Move, ui::MouseButton::None,
                                                          d.clientToScreen(k.handle), {}}};
    });
    step([&](CDlgDesigner&) { EXPECT_EQ(ui::app().cursor(), k.cursor); });
    drag(k.handle, {k.handle.x + 7, k.handle.y + 5});
    step([&](CDlgDesigner& d) {
        // The child window and the designer's own record of the live control have to agree, both
        // during the dialog and in the file read afterwards.
        EXPECT_EQ(rectOf(d, B), k.resized);
        EXPECT_EQ(d.data().getLiveControl(1)->rect(), k.resized);
        EXPECT_EQ(rectOf(d, A), k.other);
    });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes);
    StartDlgDesigner(plate());
    Qvx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(plate(), true));
    EXPECT_EQ(saved.pixelRect(*saved.getControl(1)), k.resized);
}

// B spans (200, 100) to (260, 118) and its handles sit two or three pixels outside. A drag changes
// only the edges a handle belongs to: Top moves 100 to 105 and ignores the 7 across, TopLeft moves
// both edges. Inside is no handle, so there both controls move by the full distance, A to (47,
// 45).
INSTANTIATE_TEST_SUITE_P(
    EightHandles, HandleTest,
    ::testing::Values(HandleCase{"TopLeft", {197, 97}, {207, 105, 260, 118}, ui::Cursor::SizeNWSE, {40, 40, 100, 58}},
                      HandleCase{"TopRight", {262, 97}, {200, 105, 267, 118}, ui::Cursor::SizeNESW, {40, 40, 100, 58}},
                      HandleCase{"BottomRight", {262, 120}, {200, 100, 267, 123}, ui::Cursor::SizeNWSE, {40, 40, 100, 58}},
                      HandleCase{"BottomLeft", {197, 120}, {207, 100, 260, 123}, ui::Cursor::SizeNESW, {40, 40, 100, 58}},
                      HandleCase{"Top", {229, 97}, {200, 105, 260, 118}, ui::Cursor::SizeNS, {40, 40, 100, 58}},
                      HandleCase{"Right", {262, 108}, {200, 100, 267, 118}, ui::Cursor::SizeWE, {40, 40, 100, 58}},
                      HandleCase{"Bottom", {229, 120}, {200, 100, 260, 123}, ui::Cursor::SizeNS, {40, 40, 100, 58}},
                      HandleCase{"Left", {197, 108}, {207, 100, 260, 118}, ui::Cursor::SizeWE, {40, 40, 100, 58}},
                      HandleCase{"Inside", {230, 109}, {207, 105, 267, 123}, ui::Cursor::SizeAll, {47, 45, 107, 63}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignerDialogTest, ResizingPastTheOppositeEdgeTurnsTheRectangleOver) {
    clickAt({230, 109});
    // The drag goes by -112 and -30, which puts the right edge at 260 - 112 = 148 and the bottom
    // at 118 - 30 = 88. Both have passed the left and top edges at 200 and 100, so the pairs swap
    // and the rectangle stays in order.
    drag({262, 120}, {150, 90}); // the bottom-right handle beyond the top-left corner
    step([](CDlgDesigner& d) { EXPECT_EQ(rectOf(d, B), (Rect{148, 88, 200, 100})); });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, ChangingTheTypeRedrawsTheControlAndKeepsItSelected) {
    clickAt({70, 49});
    // The items of the type box are in the order of the type values, so a type serves as its own
    // index.
    chooseItem(1005, CtrlCellCombo);
    step([](CDlgDesigner& d) {
        // The new type needs another kind of window, so the child is replaced under the same
        // identifier. The count of three live controls below shows that the old window did not
        // stay behind.
        EXPECT_NE(dynamic_cast<ui::ComboBox*>(d.child(A)), nullptr);
        EXPECT_EQ(rectOf(d, A), (Rect{40, 40, 100, 58}));
        EXPECT_EQ(selection(d), (std::vector<int>{A}));
        EXPECT_EQ(d.data().getControl(0)->type, CtrlCellCombo);
        EXPECT_TRUE(d.item(1305)->isEnabled());
        EXPECT_EQ(d.itemText(1017), dialString(833).str());
        EXPECT_EQ(d.data().getNrLiveControls(), 3);
    });
    chooseItem(1005, CtrlFlexButton);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.itemText(1017), (dialString(705) + L";" + dialString(1430) + L";" + dialString(1431)).str());
        // A flex button shows its four parts merged. All of them are empty here, which leaves the
        // three separators.
        EXPECT_EQ(d.itemText(1305), L";;;");
        auto* flex = dynamic_cast<ui::Button*>(d.child(A));
        ASSERT_NE(flex, nullptr);
        EXPECT_TRUE(flex->isPushLike());
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, TypingInThePropertyFieldsChangesTheControl) {
    clickAt({70, 49});
    // The list field is disabled for a cell edit, so the type changes first to one that takes both
    // a caption and a list text.
    chooseItem(1005, CtrlCellButton1);
    step([](CDlgDesigner& d) {
        d.gotoControl(d.item(1304));
    });
    input.then([](ui::ScriptedInput& in) { in.push(ui::synth::text(L"Gap")); });
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.child(A)->text(), L"Gap"); // the field's text was selected and typed over
        d.gotoControl(d.item(1305));
    });
    // The text is split while it is typed: Base, A, B and 2 become the four command parts and
    // Dimension the combo list.
    input.then([](ui::ScriptedInput& in) { in.push(ui::synth::text(L"Base;A;B;2;Dimension")); });
    step([](CDlgDesigner& d) {
        const Qvx_DesignerControl& c = *d.data().getControl(0);
        EXPECT_EQ(c.contents, L"Gap");
        EXPECT_EQ(c.commandPart1, L"Base");
        EXPECT_EQ(c.commandPart4, L"2");
        EXPECT_EQ(c.comboList, L"Dimension");
        // Typing must not drop the selection, since the fields write to the selected control.
        EXPECT_EQ(selection(d), (std::vector<int>{A}));
    });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes);
    StartDlgDesigner(plate());
    Qvx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(plate(), false));
    EXPECT_EQ(saved.getControl(0)->getMergedExtComboList(), L"Base;A;B;2;Dimension");
}

TEST_F(DesignerDialogTest, ACaptionTypedForATypeWithoutANameKeepsTheType) {
    // A layout finds its picture under its own name, so the copy has to be called odd.bmp.
    fs::copy_file(rootPath() / "plate.bmp", rootPath() / "odd.bmp");
    // Type 45 lies beyond the 31 named types. On the 400 by 300 picture the fractions give the
    // rectangle (40, 30, 100, 60), and the click below hits its middle.
    writeLayout("odd.txt", "I\tnrOfControls\t1\nI\ttype0\t45\nR\ttopLeftX0\t0.1\nR\ttopLeftY0\t0.1\n"
                           "R\tbottomRightX0\t0.25\nR\tbottomRightY0\t0.2\nS\tcontents0\tOld\n");
    clickAt({70, 45});
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.itemAs<ui::ComboBox>(1005)->curSel(), -1);
        EXPECT_EQ(d.itemText(1304), L"Old");
        d.gotoControl(d.item(1304));
    });
    input.then([](ui::ScriptedInput& in) { in.push(ui::synth::text(L"New caption")); });
    step([](CDlgDesigner& d) {
        // The type box shows no item at this point. Its -1 must not be written to the control when
        // the caption changes.
        EXPECT_EQ(d.data().getControl(0)->type, 45);
        EXPECT_EQ(d.child(A)->text(), L"New caption");
    });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes);
    StartDlgDesigner(root() + L"odd.txt");
    // The raw text is searched so that the number in the file itself is checked, not what the
    // reader makes of it.
    EXPECT_NE(library.read("Dialog Templates/Dialog Design/odd.txt").find("I\ttype0\t45\n"), std::string::npos);
}

TEST_F(DesignerDialogTest, AddCopyAndDeleteThroughTheButtons) {
    clickItem(1300);
    step([](CDlgDesigner& d) {
        ASSERT_EQ(d.data().getNrControls(), 4);
        const Qvx_DesignerControl& added = *d.data().getControl(3);
        EXPECT_EQ(added.type, CtrlCellEdit);
        EXPECT_EQ(added.contents, dialString(171));
        EXPECT_EQ(added.resourceId, 33003);
        // A new control appears at a fixed place with a fixed size of 30 by 18 pixels, whatever is
        // selected.
        EXPECT_EQ(rectOf(d, 33003), (Rect{80, 60, 110, 78}));
    });
    clickAt({70, 49});
    clickItem(1199);
    step([](CDlgDesigner& d) {
        ASSERT_EQ(d.data().getNrControls(), 5);
        // The copy lies 20 pixels to the right of and below its original and takes over the
        // selection, so the delete command that follows removes the copy and not A.
        EXPECT_EQ(rectOf(d, 33004), (Rect{60, 60, 120, 78}));
        EXPECT_EQ(selection(d), (std::vector<int>{33004}));
    });
    clickItem(1301);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.data().getNrControls(), 4);
        // Deleting removes the window as well as the entry in the layout.
        EXPECT_EQ(d.child(33004), nullptr);
        EXPECT_TRUE(selection(d).empty());
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, AlignAndStickThroughTheButtons) {
    clickAt({70, 49});
    clickAt({230, 109}, ui::mod::Shift);
    clickItem(1200);
    // B moves up until its bottom edge is at A's 58 and keeps its size.
    step([](CDlgDesigner& d) { EXPECT_EQ(rectOf(d, B), (Rect{200, 40, 260, 58})); });
    clickItem(1201);
    // B's left edge goes to A's right edge at 100; its width of 60 stays.
    step([](CDlgDesigner& d) { EXPECT_EQ(rectOf(d, B), (Rect{100, 40, 160, 58})); });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, TheHundredFirstControlGetsNoIdentifier) {
    Qvx_DlgDesignerData full;
    // A hundred controls use up the identifiers 33000 to 33099. They may all lie on one spot,
    // since only their number matters.
    for (int i = 0; i < 100; ++i)
        add(full, CtrlLabel, {0, 0, 4, 4}, L"");
    ASSERT_TRUE(full.writeToFile(root() + L"full.txt"));
    clickItem(1300);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.data().getNrControls(), 101);
        // The control is still added and gets a live window, but under identifier 0, so it can't
        // be told apart by its identifier.
        EXPECT_EQ(d.data().getControl(100)->resourceId, 0);
        EXPECT_EQ(d.data().getNrLiveControls(), 101);
        EXPECT_EQ(d.data().getLiveControl(100)->resourceId(), 0);
    });
    closeDiscarding();
    StartDlgDesigner(root() + L"full.txt");
}

TEST_F(DesignerDialogTest, SaveQuestionNoDiscardsCancelKeepsTheDialogOpen) {
    std::string before = library.read("Dialog Templates/Dialog Design/plate.txt");
    // Dragging a control that was not selected selects and moves it in one go.
    drag({70, 49}, {90, 49});
    clickItem(ui::id::Ok);
    answer(ui::id::Cancel, dialString(838).str());
    // Cancel returns to the designer with the move still in place, so the second OK has to ask
    // again.
    step([](CDlgDesigner& d) {
        EXPECT_EQ(rectOf(d, A), (Rect{60, 40, 120, 58}));
        EXPECT_TRUE(d.isModified());
    });
    clickItem(ui::id::Ok);
    answer(ui::id::No);
    // The result is true although the changes were discarded: it reports that the dialog was left
    // through OK, not that anything was saved.
    EXPECT_TRUE(StartDlgDesigner(plate()));
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/plate.txt"), before);
}

TEST_F(DesignerDialogTest, EscapeIsSwallowedAndTheCloseBoxAsks) {
    clickAt({70, 49});
    input.then([](ui::ScriptedInput& in) { in.push(ui::synth::key(ui::vk::Escape)); });
    events([](CDlgDesigner& d) {
        EXPECT_FALSE(d.hasEnded());
        // The close box rectangle is relative to the window, so the window's corner is added to
        // get a screen position.
        return ui::synth::click(d.windowRect().topLeft() + ui::metrics::closeBoxRect(d).center());
    });
    answer(ui::id::No);
    // Leaving through the close box returns false, unlike OK, even where both answer the question
    // with No.
    EXPECT_FALSE(StartDlgDesigner(plate()));
}

TEST_F(DesignerDialogTest, SaveUnderANameCopiesThePicture) {
    fs::create_directories(rootPath() / "Connections");
    clickItem(1302);
    // The name is typed with a slash and without an extension; the title shows it with a
    // backslash, and the file on disk ends in .txt.
    chooseFile(L"Connections/copy", /*expectOpen=*/false);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.text(), (dialString(843) + L" - <Connections\\copy>").str());
        // Saving clears the modified state, so the next OK closes without a question.
        EXPECT_FALSE(d.isModified());
    });
    clickItem(ui::id::Ok);
    EXPECT_TRUE(StartDlgDesigner(plate()));
    EXPECT_TRUE(fs::exists(rootPath() / "Connections" / "copy.txt"));
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/Connections/copy.bmp"),
              library.read("Dialog Templates/Dialog Design/plate.bmp"));
}

TEST_F(DesignerDialogTest, SavingOutsideTheLayoutFolderIsRefused) {
    clickAt({70, 49});
    clickItem(1302);
    // Two levels up from the layout folder is the library folder itself, where the last line
    // checks that no file was written.
    chooseFile(L"../../outside", /*expectOpen=*/false);
    answer(ui::id::Ok, dialString(9801).str());
    step([](CDlgDesigner& d) {
        // A refused save changes neither the name nor the modified state, so the layout can still
        // be saved elsewhere.
        EXPECT_TRUE(d.isModified());
        EXPECT_EQ(d.data().getName(), L"plate");
    });
    closeDiscarding();
    StartDlgDesigner(plate());
    EXPECT_FALSE(fs::exists(library.path() / "outside.txt"));
}

TEST_F(DesignerDialogTest, ChoosingAPictureForANewLayoutSavesItFirst) {
    fs::copy_file(rootPath() / "plate.bmp", library.path() / "drawing.bmp");
    // A picture is stored beside the layout under the layout's name. Without a name the designer
    // has to ask for one, so a save dialog follows the open dialog.
    clickItem(1303);
    chooseFile((library.path() / "drawing.bmp").wstring(), /*expectOpen=*/true);
    chooseFile(L"fresh", /*expectOpen=*/false);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.data().getName(), L"fresh");
        EXPECT_EQ(d.data().picture().size(), (base::Size{400, 300}));
        // Only the picture led to that save; the layout still counts as modified and OK asks once
        // more.
        EXPECT_TRUE(d.isModified());
    });
    clickItem(1300);
    step([](CDlgDesigner& d) { EXPECT_EQ(rectOf(d, 33000), (Rect{80, 60, 110, 78})); });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes, L"<fresh>");
    EXPECT_TRUE(StartDlgDesigner(L""));
    EXPECT_TRUE(fs::exists(rootPath() / "fresh.bmp"));
    Qvx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(root() + L"fresh.txt", true));
    EXPECT_EQ(saved.getNrControls(), 1);
    EXPECT_EQ(saved.pixelRect(*saved.getControl(0)), (Rect{80, 60, 110, 78}));
}

TEST_F(DesignerDialogTest, AFileThatIsNoPictureLeavesThePictureAsItWas) {
    std::string before = library.read("Dialog Templates/Dialog Design/plate.bmp");
    // The extension fits but the content does not, so the refusal rests on reading the file.
    writeFile("notes.bmp", "not a bitmap");
    clickItem(1303);
    chooseFile(L"notes.bmp", /*expectOpen=*/true);
    answer(ui::id::Ok, dialString(9804).str());
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.data().picture().size(), (base::Size{400, 300}));
        // No change was made, and OK must close without a question, as the queue holds no answer
        // for one.
        EXPECT_FALSE(d.isModified());
    });
    clickItem(ui::id::Ok);
    EXPECT_TRUE(StartDlgDesigner(plate()));
    // The layout's picture file on disk must not be overwritten by the rejected one.
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/plate.bmp"), before);
}

TEST_F(DesignerDialogTest, ALayoutWhosePictureIsMissingKeepsItsPlacesWhenSaved) {
    fs::remove(rootPath() / "plate.bmp");
    // This click on an empty spot marks the layout as modified, which is needed to reach the save
    // question at all.
    clickAt({300, 20});
    step([](CDlgDesigner& d) {
        EXPECT_TRUE(d.data().picture().isNull());
        EXPECT_TRUE(d.isModified());
    });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes);
    EXPECT_TRUE(StartDlgDesigner(plate()));
    Qvx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(plate(), false));
    ASSERT_EQ(saved.getNrControls(), 3);
    // Without a picture there is no size to work fractions out from pixels, so those read from the
    // file must be written back unchanged: 200 / 400 and 118 / 300, compared exactly.
    EXPECT_EQ(saved.getControl(1)->topLeftX, 0.5);
    EXPECT_EQ(saved.getControl(1)->bottomRightY, 118.0 / 300);
}

TEST_F(DesignerDialogTest, APictureChosenForALayoutWithoutOnePlacesItsControls) {
    fs::rename(rootPath() / "plate.bmp", library.path() / "drawing.bmp");
    // Added without a picture, its pixel size has no fraction yet.
    clickItem(1300);
    clickItem(1303);
    chooseFile((library.path() / "drawing.bmp").wstring(), /*expectOpen=*/true);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.data().picture().size(), (base::Size{400, 300}));
        // B had only its fractions and gets its pixels from the new picture, 0.5 * 400 = 200. The
        // added control goes the other way: it keeps its pixels and gets fractions from them.
        EXPECT_EQ(rectOf(d, B), (Rect{200, 100, 260, 118}));
        EXPECT_EQ(rectOf(d, 33003), (Rect{80, 60, 110, 78}));
        EXPECT_TRUE(d.isModified());
    });
    // The clicks show that the controls can also be hit at their new places, not merely that the
    // rectangles are right.
    clickAt({230, 109});
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{B})); });
    clickAt({95, 69});
    step([](CDlgDesigner& d) { EXPECT_EQ(selection(d), (std::vector<int>{33003})); });
    clickItem(ui::id::Ok);
    answer(ui::id::Yes);
    EXPECT_TRUE(StartDlgDesigner(plate()));
    Qvx_DlgDesignerData saved;
    ASSERT_TRUE(saved.readFromFile(plate(), true));
    EXPECT_EQ(saved.pixelRect(*saved.getControl(1)), (Rect{200, 100, 260, 118}));
    EXPECT_EQ(saved.pixelRect(*saved.getControl(3)), (Rect{80, 60, 110, 78}));
}

TEST_F(DesignerDialogTest, OpeningAnotherLayout) {
    Qvx_DlgDesignerData other;
    // An empty rectangle will do, as this layout has no picture to measure against.
    add(other, CtrlCellCheck, {0, 0, 0, 0}, L"Check");
    ASSERT_TRUE(other.writeToFile(root() + L"Sub\\other.txt"));
    // Makes the layout modified, so opening another one asks about saving before the file dialog
    // appears.
    clickAt({70, 49});
    clickItem(1299);
    answer(ui::id::No);
    chooseFile(L"Sub/other.txt", /*expectOpen=*/true);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.text(), (dialString(843) + L" - <Sub\\other>").str());
        EXPECT_EQ(d.data().getNrControls(), 1);
        EXPECT_FALSE(d.isModified());
        // The picture of the layout that was open before must not stay behind.
        EXPECT_TRUE(d.data().picture().isNull());
    });
    clickItem(ui::id::Ok);
    EXPECT_TRUE(StartDlgDesigner(plate()));
}

TEST_F(DesignerDialogTest, PaintsThePictureTheSelectionAndTransparentLabels) {
    clickAt({230, 109});
    step([](CDlgDesigner& d) {
        paint::Canvas picture = ui::renderWindow(d);
        // The rendered image covers the whole window with its frame, so client points are shifted
        // by the client origin.
        Point origin = d.clientOrigin();
        auto at = [&](int x, int y) { return picture.pixel(origin.x + x, origin.y + y); };
        EXPECT_EQ(at(300, 20), paint::sysColor(paint::SysColor::BtnFace)); // white lets the face show
        EXPECT_EQ(at(300, 250), kSteel);
        EXPECT_EQ(at(190, 202), kSteel); // through the label
        EXPECT_EQ(at(197, 97), Color{});  // a handle of the selected control
        // This point lies three pixels outside A's corner, just as (197, 97) does for B, and would
        // show a handle if A were selected.
        EXPECT_NE(at(37, 37), Color{});   // A is not selected
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

TEST_F(DesignerDialogTest, SizeIsStoredAndTheCommandsFollowTheRightEdge) {
    // Filled during the first run and used again in the second, so it lives outside both steps.
    Rect panel;
    step([&](CDlgDesigner& d) {
        panel = rectOf(d, 1304);
        Rect r = d.windowRect();
        d.setWindowRect({r.left, r.top, r.right + 100, r.bottom + 40});
        // The property fields follow the right edge only, while the OK button also follows the
        // bottom edge by 40.
        EXPECT_EQ(rectOf(d, 1304), panel.offset(100, 0));
        EXPECT_EQ(rectOf(d, ui::id::Ok), (Rect{718, 488, 792, 512}.offset(100, 40)));
    });
    clickItem(ui::id::Ok);
    // Closing the first dialog stores its size; the second run below must open with it and have
    // its fields already moved.
    StartDlgDesigner(plate());
    Rect stored;
    ASSERT_TRUE(core::DlgSizeStore::instance().getRect(L"DLG_DLGDESIGNER", stored));
    step([&](CDlgDesigner& d) {
        EXPECT_EQ(d.windowRect(), stored);
        EXPECT_EQ(rectOf(d, 1304), panel.offset(100, 0));
    });
    clickItem(ui::id::Ok);
    StartDlgDesigner(plate());
    // The store is shared by the whole process, so an empty rectangle is put back to keep the
    // larger size from later tests.
    core::DlgSizeStore::instance().setRect(L"DLG_DLGDESIGNER", {});
}

// ---- undo, redo and the keyboard ---------------------------------------------------------

// The arrows move the selected controls by a pixel, Shift and the arrows
// size them, Delete removes them: each press a step that Ctrl+Z takes back.
// Back where the layout was opened, OK closes without a question.
TEST_F(DesignerDialogTest, KeysMoveSizeAndDeleteAndEachPressIsAStep) {
    auto press = [this](int k, ui::Modifiers mods = {}) {
        input.then([=](ui::ScriptedInput& in) { in.push(ui::synth::key(k, mods)); });
    };
    clickAt({70, 49});
    clickAt({230, 109}, ui::mod::Shift);
    press(ui::vk::Right);
    press(ui::vk::Right);
    press(ui::vk::Up);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(rectOf(d, A), (Rect{42, 39, 102, 57}));
        EXPECT_EQ(rectOf(d, B), (Rect{202, 99, 262, 117}));
        // Three key presses make three steps; the two selecting clicks before them make none.
        EXPECT_EQ(d.history().undoCount(), 3u);
    });
    // With Shift only the right or the bottom edge moves: 102 becomes 103, then 57 becomes 56, and
    // the top-left corner stays at (42, 39).
    press(ui::vk::Right, ui::mod::Shift);
    press(ui::vk::Up, ui::mod::Shift);
    step([](CDlgDesigner& d) { EXPECT_EQ(rectOf(d, A), (Rect{42, 39, 103, 56})); });
    // Both selected controls go in a single step, so one undo brings both back.
    press(ui::vk::Delete);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.data().getNrControls(), 1);
        EXPECT_TRUE(d.isModified());
    });
    press('Z', ui::mod::Ctrl);
    step([](CDlgDesigner& d) {
        ASSERT_EQ(d.data().getNrControls(), 3);
        EXPECT_EQ(rectOf(d, A), (Rect{42, 39, 103, 56}));
        EXPECT_EQ(selection(d), (std::vector<int>{A, B})) << "the step's selection";
    });
    // Six steps were made, three moves, two sizings and one delete. One is already undone, so five
    // more lead back to the start.
    for (int i = 0; i < 5; ++i)
        press('Z', ui::mod::Ctrl);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(rectOf(d, A), (Rect{40, 40, 100, 58}));
        EXPECT_EQ(rectOf(d, B), (Rect{200, 100, 260, 118}));
        EXPECT_FALSE(d.isModified()) << "back where it was opened";
        EXPECT_FALSE(d.history().canUndo());
    });
    press('Y', ui::mod::Ctrl);
    // Ctrl+Y and Ctrl+Shift+Z both redo, and together they repeat the first two moves to the
    // right.
    press('Z', ui::mod::Shift | ui::mod::Ctrl);
    step([](CDlgDesigner& d) {
        EXPECT_EQ(rectOf(d, A), (Rect{42, 40, 102, 58}));
        EXPECT_TRUE(d.isModified());
    });
    // Takes the two redone moves back, so that the layout matches the opened one again when OK is
    // clicked.
    press('Z', ui::mod::Ctrl);
    press('Z', ui::mod::Ctrl);
    clickItem(ui::id::Ok); // no question
    EXPECT_TRUE(StartDlgDesigner(plate()));
}

// In a property field the keys are the field's: the caret moves, the
// characters go away, the controls stay.
TEST_F(DesignerDialogTest, KeysInAPropertyFieldStayThere) {
    clickAt({70, 49});
    step([](CDlgDesigner& d) { d.gotoControl(d.item(1304)); });
    input.then([](ui::ScriptedInput& in) {
        in.push(ui::synth::key(ui::vk::Left));
        in.push(ui::synth::key(ui::vk::Delete));
    });
    step([](CDlgDesigner& d) {
        // Had the designer taken the keys, A would have moved to 39 or been deleted.
        EXPECT_EQ(rectOf(d, A), (Rect{40, 40, 100, 58}));
        EXPECT_EQ(d.data().getNrControls(), 3);
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

// Every layout operation is one step: undone in turn they give the layout
// as it was opened, and redone the layout they made. Typing into a field
// is one step for the whole text.
TEST_F(DesignerDialogTest, EveryOperationIsUndoneAndRedone) {
    // The first entry is the layout as opened, and each further one the state after an operation,
    // so entry i is what i steps lead to.
    std::vector<std::vector<Qvx_DesignerControl>> states;
    auto keep = [&] {
        step([&](CDlgDesigner& d) {
            d.data().getSizeFromAllControls();
            std::vector<Qvx_DesignerControl> controls;
            for (int i = 0; i < d.data().getNrControls(); ++i) {
                Qvx_DesignerControl c = *d.data().getControl(i);
                // Identifiers are left out of the comparison on both sides: what counts is the
                // content of the controls, not the number each one was given.
                c.resourceId = 0;
                controls.push_back(c);
            }
            states.push_back(controls);
        });
    };
    keep();
    clickItem(1300); // add
    keep();
    clickAt({70, 49});
    clickItem(1199); // copy
    keep();
    clickAt({70, 49});
    clickAt({230, 109}, ui::mod::Shift);
    clickItem(1200); // align bottoms
    keep();
    clickItem(1201); // stick right
    keep();
    // The start lies inside B, which now spans 100 to 160 next to A. Both move by 20 and 11, which
    // brings A to (60, 51, 120, 69).
    drag({130, 49}, {150, 60}); // move both
    keep();
    // The copy at (60, 60, 120, 78) and the added control cover this point too. The copy comes
    // last in the layout and is the one hit, so the changes below go to index 4.
    clickAt({80, 60}); // A where it went
    chooseItem(1005, CtrlCellCombo);
    keep();
    step([](CDlgDesigner& d) { d.gotoControl(d.item(1304)); });
    input.then([](ui::ScriptedInput& in) { in.push(ui::synth::text(L"Wide")); });
    keep();
    step([&](CDlgDesigner& d) {
        // Eight states were kept, so there must be seven steps. The selecting clicks add none, and
        // the four typed letters count as one.
        ASSERT_EQ(d.history().undoCount(), states.size() - 1);
        auto expectState = [&](std::size_t i) {
            d.data().getSizeFromAllControls();
            ASSERT_EQ(d.data().getNrControls(), static_cast<int>(states[i].size())) << i;
            for (int c = 0; c < d.data().getNrControls(); ++c) {
                Qvx_DesignerControl now = *d.data().getControl(c);
                now.resourceId = 0;
                EXPECT_EQ(now, states[i][c]) << "state " << i << " control " << c;
            }
        };
        // The index is tested and then lowered, so the body runs from the last state but one down
        // to 0 without the unsigned value wrapping around.
        for (std::size_t i = states.size() - 1; i-- > 0;) {
            ASSERT_TRUE(d.undo()) << i;
            expectState(i);
        }
        EXPECT_FALSE(d.isModified());
        for (std::size_t i = 1; i < states.size(); ++i) {
            ASSERT_TRUE(d.redo()) << i;
            expectState(i);
        }
        EXPECT_EQ(d.data().getControl(4)->contents, L"Wide") << "the copy lay in front";
        EXPECT_EQ(d.data().getControl(4)->type, CtrlCellCombo);
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

// A new picture is a step too: undoing it gives the layout's picture file
// back; redoing it the new one. Saving makes the state the one to come back to.
TEST_F(DesignerDialogTest, APictureChangeIsUndoneWithItsFile) {
    const std::string old = library.read("Dialog Templates/Dialog Design/plate.bmp");
    writePicture("wide.bmp", paint::Bitmap::color(600, 300, Color::rgb(255, 255, 255)));
    clickItem(1303);
    chooseFile(L"wide.bmp", /*expectOpen=*/true);
    step([&](CDlgDesigner& d) {
        EXPECT_EQ(d.data().picture().size(), (base::Size{600, 300}));
        ASSERT_TRUE(d.undo());
        EXPECT_EQ(d.data().picture().size(), (base::Size{400, 300}));
        // A chosen picture is written to the layout's file at once, so undoing has to restore the
        // file as well as the picture in memory.
        EXPECT_EQ(library.read("Dialog Templates/Dialog Design/plate.bmp"), old);
        EXPECT_EQ(rectOf(d, A), (Rect{40, 40, 100, 58}));
        // Had the fraction been left at the wide picture's value, it would be 40 / 600, about
        // 0.067.
        EXPECT_NEAR(d.data().getControl(0)->topLeftX, 0.1, 1e-12) << "a tenth of the old picture";
        EXPECT_FALSE(d.isModified());
        ASSERT_TRUE(d.redo());
        EXPECT_EQ(d.data().picture().size(), (base::Size{600, 300}));
        EXPECT_EQ(library.read("Dialog Templates/Dialog Design/plate.bmp"),
                  library.read("Dialog Templates/Dialog Design/wide.bmp"));
    });
    clickItem(1302);
    chooseFile(L"plate", /*expectOpen=*/false);
    // The name already exists, so the save is confirmed with a further question, which a new name
    // does not bring up.
    answer(ui::id::Yes);
    step([](CDlgDesigner& d) {
        EXPECT_FALSE(d.isModified());
        // The modified state is measured against the last saved state: undoing moves away from it
        // and redoing returns to it, so the final OK asks nothing.
        ASSERT_TRUE(d.undo());
        EXPECT_TRUE(d.isModified()) << "away from what was saved";
        ASSERT_TRUE(d.redo());
        EXPECT_FALSE(d.isModified());
    });
    clickItem(ui::id::Ok);
    EXPECT_TRUE(StartDlgDesigner(plate()));
}

TEST_F(DesignerDialogTest, TheHistoryKeepsAHundredSteps) {
    clickAt({70, 49});
    // Twenty presses more than the history holds, so the oldest twenty steps drop out.
    for (int i = 0; i < 120; ++i)
        input.then([](ui::ScriptedInput& in) { in.push(ui::synth::key(ui::vk::Down)); });
    step([](CDlgDesigner& d) {
        EXPECT_EQ(d.history().undoCount(), DesignerHistory::kMaxSteps);
        EXPECT_LT(d.history().bytes(), 100u * 2048) << "each step holds the one control it moved";
        // undo() returns false when no step is left, which ends the loop.
        while (d.undo()) {
        }
        // A went down from 40 to 160, and a hundred undone steps bring it back to 60, not to 40.
        EXPECT_EQ(rectOf(d, A), (Rect{40, 60, 100, 78}));
        EXPECT_TRUE(d.isModified()) << "the opened state is out of reach";
    });
    closeDiscarding();
    StartDlgDesigner(plate());
}

} // namespace
