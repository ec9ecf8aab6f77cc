// Layout geometry, the tab order and the designer's editing commands on the
// selection, on a 400 by 300 picture.

#include "DesignerFixture.h"

#include "designer/DesignerLiveControl.h"
#include "designer/DesignerTracker.h"
#include "platform/ui/Application.h"

#include <cmath>

namespace {

using Rect = base::Rect;

TEST_F(DesignModeTest, FractionsAndPixels) {
    // The flag picks the axis: true is the width, 0.25 * 400 = 100, and false the height, 0.25 *
    // 300 = 75. The other way round, 150 / 300 = 0.5.
    EXPECT_EQ(data.factorToPixels(true, 0.25), 100.0);
    EXPECT_EQ(data.factorToPixels(false, 0.25), 75.0);
    EXPECT_EQ(data.pixelsToFactor(false, 150), 0.5);
    Qvx_DesignerControl c;
    data.setTopLeftX(c, 40);
    data.setTopLeftY(c, 30);
    data.setBottomRightX(c, 100);
    data.setBottomRightY(c, 60);
    EXPECT_EQ(c.topLeftX, 0.1);
    EXPECT_EQ(data.getWidth(c), 60.0);
    EXPECT_EQ(data.getHeight(c), 30.0);
    // The right edge moves to 40 + 10 = 50. Setting the height below works from the other end: the
    // top moves to 60 - 10 = 50.
    data.setWidth(c, 10); // keeps the left edge
    EXPECT_EQ(data.getTopLeftX(c), 40.0);
    EXPECT_EQ(data.getBottomRightX(c), 50.0);
    data.setHeight(c, 10); // keeps the bottom edge
    EXPECT_EQ(data.getBottomRightY(c), 60.0);
    EXPECT_EQ(data.getTopLeftY(c), 50.0);
}

TEST_F(DesignerTest, WithoutAPictureFractionsAreNoNumbersAndDrawAtZero) {
    openDialog();
    Qvx_DlgDesignerData data;
    data.initialize(dialog.get(), 33000, 33099, 0, 0, 0, 0, 0, false);
    Qvx_DesignerControl c;
    // There is no picture size to divide by, so the stored fraction is not finite. Drawing must
    // still succeed and place the window at an empty rectangle.
    data.setBottomRightX(c, 30);
    EXPECT_FALSE(std::isfinite(c.bottomRightX));
    data.append(c);
    EXPECT_TRUE(data.drawControl(*data.getControlWrite(0)));
    EXPECT_EQ(data.getLiveControl(0)->window()->windowRect(), (Rect{0, 0, 0, 0}));
}

TEST_F(DesignModeTest, RectanglesComeBackFromTheLiveWindows) {
    addControl(CtrlCellEdit, 40, 30, 100, 48);
    // Moves the window without telling the document. Reading it back divides by the picture size:
    // 80 / 400 = 0.2, 150 / 300 = 0.5, 200 / 400 = 0.5 and 180 / 300 = 0.6.
    data.getLiveControl(0)->setRect({80, 150, 200, 180});
    ASSERT_TRUE(data.getSizeFromControl(0));
    const Qvx_DesignerControl& c = *data.getControl(0);
    EXPECT_EQ(c.topLeftX, 0.2);
    EXPECT_EQ(c.topLeftY, 0.5);
    EXPECT_EQ(c.bottomRightX, 0.5);
    EXPECT_EQ(c.bottomRightY, 0.6);
    EXPECT_FALSE(data.getSizeFromControl(1));
    Qvx_DesignerControl notDrawn;
    // Appended but not drawn, so there are two controls and one live window. Even index 0, which
    // has a window, is then refused.
    data.append(notDrawn);
    EXPECT_FALSE(data.getSizeFromControl(0)); // the live controls no longer match the list
}

// One arrangement of controls and the tab numbers it should get. The numbers stand in the order of
// the items, not in tab order.
struct TabCase {
    const char* name;
    struct Item {
        Qvx_ControlType type;
        double top, bottom, left;
        bool readOnly;
    };
    std::vector<Item> items;
    std::vector<int> expected; // tab number per item, 0 for none
};

class TabOrderTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrderTest, NumbersRowByRow) {
    // Sorting works on the stored fractions alone, so this document needs neither a dialog nor a
    // picture.
    Qvx_DlgDesignerData data;
    for (const auto& item : GetParam().items) {
        Qvx_DesignerControl c;
        c.type = item.type;
        c.topLeftY = item.top;
        c.bottomRightY = item.bottom;
        c.topLeftX = item.left;
        c.bottomRightX = item.left + 0.1;
        c.readOnly = item.readOnly;
        data.append(c);
    }
    // The topmost control without a number leads a row, and controls whose top is not below the
    // leader's bottom join it. The row is numbered from left to right, then the next leader is
    // sought.
    data.sortAllControls();
    for (int i = 0; i < data.getNrControls(); ++i)
        EXPECT_EQ(data.getControl(i)->tabOrder, GetParam().expected[static_cast<std::size_t>(i)]) << i;
}

// In RowsTopToBottom the leader spans 0.1 to 0.2 and the item at 0.15 joins; that one lies further
// left and gets 1, the leader 2. Only the leader's bottom counts: an item at 0.31 stays out of a
// row led down to 0.3, even if a member reaches 0.4. Controls without a number must not lead
// either: the frame down to 0.9 would pull the flex button into the first row, ahead of the combo.
// A control with NaN edges still gets a number, the last one.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TabOrderTest,
    ::testing::Values(
        TabCase{"SameHeightLeftListedSecond",
                {{CtrlCellEdit, 0.2, 0.3, 0.6, false}, {CtrlCellEdit, 0.2, 0.3, 0.1, false}},
                {2, 1}},
        TabCase{"TopOnTheLeadersBottomEdgeJoinsTheRow",
                {{CtrlCellEdit, 0.2, 0.3, 0.6, false}, {CtrlCellEdit, 0.3, 0.4, 0.1, false},
                 {CtrlCellEdit, 0.31, 0.4, 0.0, false}},
                {2, 1, 3}},
        TabCase{"LabelsFramesAndReadOnlyGetNoNumber",
                {{CtrlLabel, 0.1, 0.2, 0.0, false}, {CtrlCellEdit, 0.1, 0.2, 0.5, true},
                 {CtrlFrame, 0.0, 0.9, 0.0, false}, {CtrlCellCombo, 0.1, 0.2, 0.7, false},
                 {CtrlFlexButton, 0.5, 0.6, 0.1, false}},
                {0, 0, 0, 1, 2}},
        TabCase{"RowsTopToBottom",
                {{CtrlCellEdit, 0.7, 0.8, 0.1, false}, {CtrlCellEdit, 0.1, 0.2, 0.9, false},
                 {CtrlCellEdit, 0.4, 0.5, 0.5, false}, {CtrlCellEdit, 0.15, 0.25, 0.3, false}},
                {4, 2, 3, 1}},
        TabCase{"EqualLeftEdgesKeepListOrder",
                {{CtrlCellEdit, 0.12, 0.2, 0.3, false}, {CtrlCellEdit, 0.1, 0.2, 0.3, false}},
                {1, 2}},
        TabCase{"NoNumbersLeftOverForOddFractions",
                {{CtrlCellEdit, NAN, NAN, 0.1, false}, {CtrlCellEdit, 150.0, 151.0, 0.0, false},
                 {CtrlCellEdit, 0.5, 0.6, 0.2, false}},
                {3, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TabOrder, FindsTheFirstControlWithANumber) {
    Qvx_DlgDesignerData data;
    // Two controls share number 2; the search returns the earlier one in the list.
    for (int number : {0, 2, 2}) {
        Qvx_DesignerControl c;
        c.tabOrder = number;
        data.append(c);
    }
    int index = -1;
    EXPECT_TRUE(data.findCtrlWithTabOrder(2, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(data.findCtrlWithTabOrder(3, index));
}

TEST_F(DesignModeTest, LeftmostControlAmongIdentifiers) {
    int a = addControl(CtrlCellEdit, 50, 10, 80, 20);
    int b = addControl(CtrlCellEdit, 20, 40, 50, 60);
    int c = addControl(CtrlCellEdit, 20, 90, 50, 99);
    int index = -1;
    // The result is a place in the document's list: c is second among the identifiers given but
    // stands at 2 in the list. Identifiers that belong to no control are passed over, so a call
    // with nothing else finds nothing.
    EXPECT_TRUE(data.findMostLeftCtrl({a, c, b}, index));
    EXPECT_EQ(index, 2); // equal left edges: the first given
    EXPECT_FALSE(data.findMostLeftCtrl({}, index));
    EXPECT_FALSE(data.findMostLeftCtrl({999, 0}, index));
}

TEST_F(DesignModeTest, SelectingMakesExactlyThoseTheSelection) {
    int a = addControl(CtrlCellEdit, 10, 10, 40, 28);
    int b = addControl(CtrlCellEdit, 60, 10, 90, 28);
    // Selected against list order to show that the selection keeps the order in which it was
    // given.
    select({b, a});
    EXPECT_EQ(data.getSelectedIds(), (std::vector<int>{b, a}));
    select({a});
    EXPECT_EQ(data.getSelectedIds(), (std::vector<int>{a}));
    EXPECT_EQ(data.getCurSel(), 0);
}

TEST_F(DesignModeTest, AlignBottomsWithTheLeftmost) {
    int a = addControl(CtrlCellEdit, 100, 50, 130, 68);
    int b = addControl(CtrlCellEdit, 20, 100, 50, 130); // leftmost, bottom 130
    int c = addControl(CtrlCellEdit, 200, 10, 230, 20);
    select({a, b, c});
    // The leftmost control, b, sets the bottom edge at 130. The others move down or up to it and
    // keep their heights: a is 18 high and starts at 112, c is 10 high and starts at 120.
    EXPECT_TRUE(data.outlineCurCtrls());
    EXPECT_EQ(windowRectOf(0), (Rect{100, 112, 130, 130}));
    EXPECT_EQ(windowRectOf(1), (Rect{20, 100, 50, 130}));
    EXPECT_EQ(windowRectOf(2), (Rect{200, 120, 230, 130}));
    EXPECT_EQ(data.getSelectedIds(), (std::vector<int>{a, b, c}));
}

TEST_F(DesignModeTest, AlignBottomsWithOneControlChangesNothing) {
    int a = addControl(CtrlCellEdit, 100, 50, 130, 68);
    select({a});
    // A single control is its own reference, so the command succeeds and nothing moves. With an
    // empty selection it reports failure.
    EXPECT_TRUE(data.outlineCurCtrls());
    EXPECT_EQ(windowRectOf(0), (Rect{100, 50, 130, 68}));
    select({});
    EXPECT_FALSE(data.outlineCurCtrls());
}

TEST_F(DesignModeTest, StickRightPlacesTheOtherAgainstTheLeftmost) {
    int a = addControl(CtrlCellEdit, 200, 10, 240, 20);
    int b = addControl(CtrlCellEdit, 20, 100, 50, 130);
    select({a, b});
    EXPECT_TRUE(data.stickRightCurCtrls());
    // a is 40 wide, so it runs from b's right edge at 50 to 90.
    EXPECT_EQ(windowRectOf(0), (Rect{50, 100, 90, 130})); // keeps its width, takes top and bottom
    EXPECT_EQ(windowRectOf(1), (Rect{20, 100, 50, 130}));
}

TEST_F(DesignModeTest, StickRightWithEqualLeftEdgesUsesTheFirstSelected) {
    int a = addControl(CtrlCellEdit, 20, 10, 60, 20);
    int b = addControl(CtrlCellEdit, 20, 100, 50, 130);
    // Both left edges are at 20, and b comes first in the selection though later in the list. It
    // therefore stays put and a is placed against it.
    select({b, a});
    EXPECT_TRUE(data.stickRightCurCtrls());
    EXPECT_EQ(windowRectOf(0), (Rect{50, 100, 90, 130}));
}

TEST_F(DesignModeTest, StickRightNeedsExactlyTwo) {
    int a = addControl(CtrlCellEdit, 200, 10, 240, 20);
    int b = addControl(CtrlCellEdit, 20, 100, 50, 130);
    int c = addControl(CtrlCellEdit, 300, 200, 330, 220);
    select({a, b, c});
    // A refused command moves nothing and keeps the selection.
    EXPECT_FALSE(data.stickRightCurCtrls());
    EXPECT_EQ(windowRectOf(0), (Rect{200, 10, 240, 20}));
    EXPECT_EQ(data.getSelectedIds().size(), 3u);
    select({a});
    EXPECT_FALSE(data.stickRightCurCtrls());
}

TEST_F(DesignModeTest, CopiesLieTwentyPixelsRightAndBelowWithNewIdentifiers) {
    int a = addControl(CtrlCellCombo, 100, 50, 160, 70, L"Diameter");
    addControl(CtrlLabel, 10, 10, 40, 20);
    int c = addControl(CtrlCellEdit, 200, 200, 230, 218);
    // Copies are appended in selection order, so the copy of c lands at 3 and that of a at 4. The
    // label is not selected and gets no copy.
    select({c, a});
    data.copyCurCtrls();
    ASSERT_EQ(data.getNrControls(), 5);
    EXPECT_EQ(windowRectOf(3), (Rect{220, 220, 250, 238}));
    EXPECT_EQ(windowRectOf(4), (Rect{120, 70, 180, 90}));
    const Qvx_DesignerControl& copy = *data.getControl(4);
    EXPECT_EQ(copy.type, CtrlCellCombo);
    EXPECT_EQ(copy.contents, L"Diameter");
    EXPECT_NE(copy.resourceId, a);
    // The copies take over the selection from their originals, and they already have live windows.
    EXPECT_EQ(data.getSelectedIds(), (std::vector<int>{data.getControl(3)->resourceId, copy.resourceId}));
    EXPECT_EQ(data.getNrLiveControls(), 5);
}

TEST_F(DesignModeTest, DeleteRemovesWindowsAndControls) {
    int a = addControl(CtrlCellEdit, 10, 10, 40, 28);
    int b = addControl(CtrlCellEdit, 60, 10, 90, 28);
    int c = addControl(CtrlCellEdit, 110, 10, 140, 28);
    // The two lie on either side of b in the list, at 2 and 0. Removal shifts the places, so the
    // survivor is checked by its identifier.
    select({c, a});
    EXPECT_TRUE(data.removeCurControls());
    ASSERT_EQ(data.getNrControls(), 1);
    EXPECT_EQ(data.getControl(0)->resourceId, b);
    EXPECT_EQ(data.getNrLiveControls(), 1);
    EXPECT_EQ(dialog->child(a), nullptr);
    EXPECT_EQ(dialog->child(c), nullptr);
    EXPECT_NE(dialog->child(b), nullptr);
    EXPECT_TRUE(data.getSelectedIds().empty());
}

TEST_F(DesignerTest, EditingCommandsNeedDesignMode) {
    openDialog();
    Qvx_DlgDesignerData data;
    data.initialize(dialog.get(), 33000, 33099, 0, 0, 0, 0, 0, false);
    Qvx_DesignerControl c;
    data.append(c);
    // Draws the control first, so that the commands below are refused because of the mode and not
    // for want of a window.
    data.redrawAllControls();
    data.selectCtrls({33000});
    EXPECT_TRUE(data.getSelectedIds().empty());
    EXPECT_FALSE(data.outlineCurCtrls());
    EXPECT_FALSE(data.stickRightCurCtrls());
    EXPECT_FALSE(data.removeCurControls());
    data.copyCurCtrls();
    // No input is scripted in this test, so the command has to return without waiting for an
    // answer to a size prompt.
    data.changeCtrlSize(true);
    EXPECT_EQ(data.getNrControls(), 1);
    EXPECT_EQ(data.getCurSel(), -1);
}

TEST_F(DesignModeTest, OneControlsSizeByPixels) {
    addControl(CtrlCellEdit, 100, 50, 130, 68);
    data.changeCtrlSize(0, true, 45);
    // Unlike setHeight, this keeps the top and moves the bottom: 50 + 12 = 62.
    data.changeCtrlSize(0, false, 12); // the top stays
    // There is no control 7; the call must do nothing.
    data.changeCtrlSize(7, true, 45);
    EXPECT_EQ(data.pixelRect(*data.getControl(0)), (Rect{100, 50, 145, 62}));
}

struct PromptCase {
    bool horizontal;
    const wchar_t* typed; // null: cancel
    Rect expected;
};

class SizePromptTest : public DesignModeTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SizePromptTest, AppliesTheEnteredSizeToTheSelection) {
    int a = addControl(CtrlCellEdit, 100, 50, 130, 68);
    addControl(CtrlCellEdit, 10, 10, 40, 28);
    select({a});
    const PromptCase& k = GetParam();
    // Queued before the command, because the prompt opens inside changeCtrlSize and has to be
    // answered before that call returns.
    input.then([&](ui::ScriptedInput& in) {
        auto* prompt = dynamic_cast<ui::Dialog*>(ui::app().activeWindow());
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->templateId(), 8069);
        // The prompt starts with the control's present size: 130 - 100 = 30 across, 68 - 50 = 18
        // down.
        EXPECT_EQ(prompt->itemText(8003), k.horizontal ? L"30" : L"18");
        if (!k.typed) {
            in.push(ui::synth::key(ui::vk::Escape));
            return;
        }
        // The typed text replaces the size already in the field: typing 45 over 30 gives a width
        // of 45.
        in.push(ui::synth::text(k.typed));
        in.push(ui::synth::key(ui::vk::Return));
    });
    data.changeCtrlSize(k.horizontal);
    EXPECT_EQ(windowRectOf(0), k.expected);
    EXPECT_EQ(windowRectOf(1), (Rect{10, 10, 40, 28}));
    EXPECT_EQ(data.getSelectedIds(), (std::vector<int>{a}));
}

// Text that is no number counts as 0 and collapses the control onto its left or top edge. A
// fraction loses its decimals, so 25.4 puts the bottom at 50 + 25 = 75. Cancelling leaves the
// rectangle alone.
INSTANTIATE_TEST_SUITE_P(Entries, SizePromptTest,
                         ::testing::Values(PromptCase{true, L"45", {100, 50, 145, 68}},
                                           PromptCase{true, L"abc", {100, 50, 100, 68}},
                                           PromptCase{false, L"abc", {100, 50, 130, 50}},
                                           PromptCase{false, L"25.4", {100, 50, 130, 75}},
                                           PromptCase{true, nullptr, {100, 50, 130, 68}}));

} // namespace
