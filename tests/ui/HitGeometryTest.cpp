// A click lands where the picture shows the part it aims at: scroll bars,
// caret positions, the combo box arrow and the parts of a frame.

#include "UiFixture.h"

#include "platform/paint/FramePainter.h"
#include "platform/paint/ScrollBarPainter.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/RichEdit.h"

using namespace ui;

namespace {

// Queues mouse input at rectangles that the controls and the painters report, then checks that the
// control reacts as the part shown there. The fixture registers this template and opens it as
// dialog 970, and tests fetch its controls by number. Clicks are only queued, in screen
// coordinates worked out when they are pushed; nothing reacts until runQueued plays them. After a
// scroll, the rectangles have to be asked for again.
const char* kFields = R"(dialog 970
caption "Fields"
size 400 260
style popup caption sysmenu modalframe resizable
font "Tahoma" 13
listbox 10 "" 10 10 120 80
edit 20 "" 140 10 120 20
richedit 21 "" 140 40 120 60
combobox 30 "" 270 10 120 100 dropdown
listview 40 "" 10 110 200 140
)";

class HitGeometryTest : public UiTest {
protected:
    // The template must be registered before createModeless, which needs it to build dialog 970
    // and its controls.
    void SetUp() override {
        UiTest::SetUp();
        addTemplate(kFields);
        ASSERT_TRUE(dialog.createModeless());
    }
    template <class T>
    T& at(int id) {
        // There is no null check, so the id must be in the template and T must match the control's
        // class.
        return *dialog.itemAs<T>(id);
    }
    // The point is converted at once, so a window that moves between this call and runQueued is no
    // longer under it.
    void press(const Window& w, Point client, MouseInput::Kind kind) {
        input.push(MouseInput{kind, MouseButton::Left, w.clientToScreen(client)});
    }
    void clickAt(const Window& w, Point client) { input.push(synth::click(w.clientToScreen(client))); }

    RecordingDialog dialog{970};
};

// Works from the list's present paint state. The thumb moves with the top index, so a kept result
// goes stale after a scroll.
paint::ScrollBarGeometry barOf(const ListBox& list) {
    return paint::scrollBarGeometry(list.scrollBarRect(),
                                    paint::listBoxScrollBar(list.clientRect(), list.paintState()));
}

TEST_F(HitGeometryTest, ListBoxScrollBarScrollsByLineAndPageAndFollowsTheThumb) {
    ListBox& list = at<ListBox>(10);
    for (int i = 0; i < 30; ++i)
        list.addString(L"Item " + std::to_wstring(i));
    ASSERT_FALSE(list.scrollBarRect().isEmpty());
    // The top index goes 0, 1, 1 + page, page: a line down, a page down, then a line up.
    const int page = list.visibleCount();
    clickAt(list, barOf(list).lineDown.center());
    runQueued();
    EXPECT_EQ(list.topIndex(), 1);
    clickAt(list, barOf(list).pageDown.center());
    runQueued();
    EXPECT_EQ(list.topIndex(), 1 + page);
    clickAt(list, barOf(list).lineUp.center());
    runQueued();
    EXPECT_EQ(list.topIndex(), page);
    EXPECT_EQ(list.curSel(), -1) << "the bar does not choose items";

    // One geometry serves the whole drag, so that down, move and up refer to the same thumb and
    // track.
    const paint::ScrollBarGeometry bar = barOf(list);
    press(list, bar.thumb.center(), MouseInput::Kind::Down);
    // 50 pixels past the end of the track asks for more than there is; the top index must stop at
    // count - page, which leaves the last page full.
    press(list, {bar.thumb.center().x, bar.track.bottom + 50}, MouseInput::Kind::Move);
    press(list, {bar.thumb.center().x, bar.track.bottom + 50}, MouseInput::Kind::Up);
    runQueued();
    EXPECT_EQ(list.topIndex(), list.count() - page);
    // The rows under the bar's old place are items again.
    clickAt(list, list.itemRect(list.topIndex() + 1).center());
    runQueued();
    EXPECT_EQ(list.curSel(), list.topIndex() + 1);
}

struct CaretCase {
    std::wstring text;
    // An index between characters: 7 in "hello world" lies between the "w" and the "o".
    int position;
};

class EditCaretTest : public HitGeometryTest, public ::testing::WithParamInterface<CaretCase> {};

// Puts the caret at the position, notes where it is shown, moves it away and clicks the noted
// place. The click must bring back the same index.
TEST_P(EditCaretTest, AClickOnTheCaretPositionShownPutsTheCaretThere) {
    const CaretCase c = GetParam();
    Edit& edit = at<Edit>(20);
    // The click gives the field the focus, so the typed text goes there.
    clickItem(dialog, 20);
    type(c.text); // the field scrolls to the end when the text is long
    runQueued();
    // Without scrolling, the view stays where typing left it, and the rectangle measured here is
    // still valid for the later click.
    edit.setSel(c.position, c.position, /*scroll=*/false);
    const Rect caret = edit.caretRect();
    ASSERT_TRUE(edit.clientRect().contains(caret.topLeft())) << "the position is in view";
    edit.setSel(0, 0, false);
    clickAt(edit, {caret.left, caret.top + caret.height() / 2});
    runQueued();
    EXPECT_EQ(edit.selStart(), c.position);
    EXPECT_EQ(edit.selEnd(), c.position);
}

// The last text has 45 characters, so position 40 is near enough to the end to be in view once the
// field has scrolled.
INSTANTIATE_TEST_SUITE_P(Cases, EditCaretTest,
                         ::testing::Values(CaretCase{L"hello world", 7}, CaretCase{L"HEA 200", 0},
                                           CaretCase{L"a long text that scrolls the field to its end", 40}));

TEST_F(HitGeometryTest, RichEditScrollBarMovesTheFirstLineShown) {
    RichEdit& edit = at<RichEdit>(21);
    std::wstring text;
    for (int i = 0; i < 20; ++i)
        text += L"line " + std::to_wstring(i) + L"\n";
    edit.setText(text);
    const Rect bar = edit.scrollBarRect();
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_LE(edit.textArea().right, bar.left);
    // Four pixels above the bottom of the bar is on its down arrow. Two clicks at this same point
    // must count as two single lines.
    const Point down{bar.center().x, bar.bottom - 4};
    clickAt(edit, down);
    clickAt(edit, down);
    runQueued();
    EXPECT_EQ(edit.firstVisibleLine(), 2);
    // A click in the text below the first line shown lands on the line under it.
    clickAt(edit, {20, edit.caretRect().height() + 2});
    runQueued();
    EXPECT_EQ(edit.model().lineOf(edit.selStart()), 3);
}

TEST_F(HitGeometryTest, ComboBoxDropsOnItsArrowAndPlacesTheCaretOnItsText) {
    ComboBox& combo = at<ComboBox>(30);
    combo.addString(L"alpha");
    clickItem(dialog, 30); // the centre of the field is on the text
    runQueued();
    EXPECT_FALSE(combo.isDropped());
    combo.setText(L"ABCDEF");
    const Rect text = combo.textRect();
    EXPECT_LE(text.right, combo.arrowRect().left);
    clickAt(combo, {text.left + 1, text.center().y});
    runQueued();
    // One pixel into the text is still in the left half of the "A", so the caret goes before it.
    EXPECT_EQ(combo.editModel().caret(), 0);
    clickAt(combo, combo.arrowRect().center());
    runQueued();
    EXPECT_TRUE(combo.isDropped());
}

TEST_F(HitGeometryTest, TheDroppedListScrollsOnItsBarAndStaysOpen) {
    ComboBox& combo = at<ComboBox>(30);
    for (int i = 0; i < 20; ++i)
        combo.addString(L"Item " + std::to_wstring(i));
    clickAt(combo, combo.arrowRect().center());
    runQueued();
    ASSERT_NE(combo.dropList(), nullptr);
    ListBox& list = *combo.dropList();
    ASSERT_FALSE(list.scrollBarRect().isEmpty());
    clickAt(list, barOf(list).lineDown.center());
    runQueued();
    ASSERT_TRUE(combo.isDropped()) << "a press on the bar neither chooses nor cancels";
    EXPECT_EQ(list.topIndex(), 1);
    // The list must still have the capture after the bar's press and release, not just remain
    // visible.
    EXPECT_EQ(app().captureWindow(), &list) << "the list keeps the mouse";
    // The top index is now 1, so item 1 is the first row shown.
    clickAt(list, list.itemRect(1).center());
    runQueued();
    EXPECT_FALSE(combo.isDropped());
    EXPECT_EQ(combo.curSel(), 1);
}

TEST_F(HitGeometryTest, ListViewItemsAreHitOnTheirPictureOrLabelOnly) {
    ListView& view = at<ListView>(40);
    view.setImageList({paint::Bitmap::color(32, 32, base::Color::rgb(0, 0, 255))}, {32, 32});
    for (const wchar_t* s : {L"Plate", L"Cleat", L"Angle"})
        view.insertItem(-1, s, 0);
    clickAt(view, view.labelRect(1).center());
    runQueued();
    EXPECT_EQ(view.selected(), 1);
    clickAt(view, view.imageRect(2).center());
    runQueued();
    EXPECT_EQ(view.selected(), 2);
    const Rect cell = view.itemRect(0);
    // The point is inside the item's cell but on neither picture nor label, so it counts as no
    // item.
    EXPECT_EQ(view.itemAt({cell.left + 1, cell.bottom - 2}), -1) << "the empty corner of a cell";
}

TEST_F(HitGeometryTest, FramePartsAreWhereTheFramePainterDrawsThem) {
    auto frame = metrics::frameState(dialog);
    ASSERT_TRUE(frame);
    // The window's rectangle moved to the origin, because the painter's rectangles are compared in
    // window coordinates.
    const Rect window = Rect::fromSize(0, 0, dialog.windowRect().width(), dialog.windowRect().height());
    const Point client = dialog.clientOrigin();
    // Right and bottom are exclusive, so the corner pixel is at right - 1, bottom - 1.
    struct Case {
        Point at; // window coordinates
        HitArea expected;
    } cases[] = {
        {paint::frameCloseRect(window, *frame).center(), HitArea::CloseBox},
        {paint::frameCaptionRect(window, *frame).center(), HitArea::Caption},
        {paint::frameClientRect(window, *frame).center(), HitArea::Client},
        {{window.right - 1, window.bottom - 1}, HitArea::BorderBottomRight},
        {{window.left, window.top + window.height() / 2}, HitArea::BorderLeft},
    };
    // hitTest takes client coordinates. With a client origin of (4, 24), for example, window point
    // (0, 100) is passed as (-4, 76); negative values are normal for the frame.
    for (const auto& c : cases)
        EXPECT_EQ(dialog.hitTest(c.at - client), c.expected) << c.at.x << "," << c.at.y;
    EXPECT_EQ(metrics::closeBoxRect(dialog), paint::frameCloseRect(window, *frame));
}

} // namespace
