// Steps that are a person's input to the controls: typing, clicks, mouse
// events, keys, choosing items, grid cells, and time passing.

#include "automation/ControlItems.h"
#include "automation/StepContext.h"
#include "automation/StepTable.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/CellView.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/KeyTranslation.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"

namespace automation {

namespace {

using ui::synth::click;

// Only the words from index `from` on are looked at, so that an earlier word, such as the key of a
// `key` step, is not taken for a modifier.
ui::Modifiers modifiersOf(const Step& s, std::size_t from) {
    ui::Modifiers mods;
    mods.shift = s.has("shift", from);
    mods.ctrl = s.has("ctrl", from);
    mods.alt = s.has("alt", from);
    return mods;
}

void type(StepContext& c, const Step& s) {
    // ID is optional in the form, so a single word can only be the text.
    if (s.words.size() == 1) {
        // Typed at whatever has the focus, as a person types without clicking first.
        c.target(s);
        c.input().push(ui::synth::text(base::fromUtf8(s.text(0))));
        return;
    }
    // The step is queued and runs later, when input before it may have closed the window. A handle
    // is kept for that reason, and it is asked again for its window inside the callback.
    ui::WindowHandle h = c.control(s, s.integer(0)).handle();
    std::wstring text = base::fromUtf8(s.text(1));
    c.input().then([h, text](ui::ScriptedInput& in) {
        ui::Window* w = h.get();
        if (!w || !w->isVisibleOnScreen() || !w->isEnabledOnScreen())
            return; // a hidden or disabled control cannot be typed into
        // In a dialog the focus is moved by the dialog itself; setFocus serves windows of other
        // kinds. Either must come before the text is pushed, since replaceText names no control.
        if (auto* d = dynamic_cast<ui::Dialog*>(w->topLevel()))
            d->gotoControl(w);
        else
            ui::app().setFocus(w);
        in.push(ui::synth::replaceText(text));
    });
}

void clickControl(StepContext& c, const Step& s) { c.input().push(click(c.control(s, s.integer(0)))); }

void doubleClickControl(StepContext& c, const Step& s) {
    c.input().push(ui::synth::doubleClick(ui::synth::centreOf(c.control(s, s.integer(0)))));
}

void mouse(StepContext& c, const Step& s) {
    ui::Window& w = c.control(s, s.integer(0));
    // X and Y are relative to the control's client area, while mouse input carries screen points.
    ui::Point p = w.clientToScreen(ui::Point{s.integer(1), s.integer(2)});
    ui::Modifiers mods = modifiersOf(s, 3);
    using K = ui::MouseInput::Kind;
    // The first of down, up and move that is present decides; `click` or no word at all gives a
    // whole click. A move carries the left button while some window has the mouse captured, so
    // moves between a down and an up read as a drag. The capture is looked up when the step runs.
    if (s.has("down", 3))
        c.input().push(ui::MouseInput{K::Down, ui::MouseButton::Left, p, mods});
    else if (s.has("up", 3))
        c.input().push(ui::MouseInput{K::Up, ui::MouseButton::Left, p, mods});
    else if (s.has("move", 3))
        c.input().push(
            ui::MouseInput{K::Move, ui::app().captureWindow() ? ui::MouseButton::Left : ui::MouseButton::None, p, mods});
    else
        c.input().push(click(p, ui::MouseButton::Left, mods));
}

void key(StepContext& c, const Step& s) {
    c.target(s);
    c.input().push(ui::synth::key(*keyOf(s.words[0]), modifiersOf(s, 1)));
}

// A simple combo box shows its list: a click on a row in view, or else the
// arrow keys from the field, as a person reaches a row below the visible ones.
void selectInSimpleCombo(StepContext& c, ui::ComboBox& combo, int index) {
    const ui::Rect row = combo.simpleItemRect(index);
    // The whole row has to lie within the list; a row cut off at the edge is reached by keys
    // instead.
    if (combo.simpleListRect().containsRect(row)) {
        c.input().push(click(combo.clientToScreen(row.center())));
        return;
    }
    c.input().push(click(combo.clientToScreen(combo.textRect().center())));
    ui::WindowHandle h = combo.handle();
    // Put off until the click has been taken, because both the focus and the selection from which
    // the arrow keys are counted are read here.
    c.input().then([h, index](ui::ScriptedInput& in) {
        auto* cb = dynamic_cast<ui::ComboBox*>(h.get());
        if (!cb || ui::app().focusWindow() != cb)
            return; // a disabled or hidden combo box takes no keys
        // With nothing selected, one extra Down is sent to reach row 0 and the count goes on from
        // there: index 2 takes three Downs. From row 5 to row 3 it takes two Ups, and no key is
        // sent when the row is already selected.
        const int from = std::max(cb->curSel(), 0);
        if (cb->curSel() < 0)
            in.push(ui::synth::key(ui::vk::Down));
        for (int i = from; i != index; i += index > from ? 1 : -1)
            in.push(ui::synth::key(index > from ? ui::vk::Down : ui::vk::Up));
    });
}

// Drop the list with a click on the arrow (or the whole field of a drop-down
// list), then click the item in the dropped list.
void selectInDroppedCombo(StepContext& c, ui::ComboBox& combo, int index) {
    // A list that is already down needs no first click, so only the item is clicked.
    if (!combo.isDropped()) {
        ui::Rect arrow = combo.arrowRect();
        ui::Point at = arrow.isEmpty() ? combo.hitRect().center() : arrow.center();
        c.input().push(click(combo.clientToScreen(at)));
    }
    ui::WindowHandle h = combo.handle();
    // The dropped list does not exist before the click has been handled, so its item can be
    // located only in this later step. If the click opened nothing, the step ends without further
    // input.
    c.input().then([h, index](ui::ScriptedInput& in) {
        auto* cb = dynamic_cast<ui::ComboBox*>(h.get());
        if (!cb || !cb->dropList())
            return;
        ui::ListBox* list = cb->dropList();
        // Scrolling moves the rows, so it has to come before itemRect is asked for the place to
        // click.
        list->ensureVisible(index);
        in.push(click(list->clientToScreen(list->itemRect(index).center())));
    });
}

// An integer is a position counted from 0; any other word is compared with the item texts, exactly
// and with the first match winning: "B" in A, B, B gives 1. An item whose text is a number
// therefore has to be named by a string word, or by its index.
int indexToSelect(StepContext& c, const Step& s, const std::vector<std::wstring>& items) {
    int index = -1;
    if (s.words[1].value.is_number_integer()) {
        index = s.integer(1);
    } else {
        const std::wstring want = base::fromUtf8(s.text(1));
        for (std::size_t i = 0; i < items.size() && index < 0; ++i)
            if (items[i] == want)
                index = static_cast<int>(i);
        if (index < 0)
            c.expected(s, "an item " + s.words[1].raw, "control " + s.words[0].raw + " has no such item");
    }
    // Catches integers given by the script, negative ones included; an empty control refuses every
    // index.
    if (index < 0 || index >= static_cast<int>(items.size()))
        c.expected(s, "item " + std::to_string(index),
                   "control " + s.words[0].raw + " has " + std::to_string(items.size()) + " items");
    return index;
}

void select(StepContext& c, const Step& s) {
    ui::Window& w = c.control(s, s.integer(0));
    // Settled before any input is queued, so a step naming an item that is not there leaves the
    // controls as they were.
    const int index = indexToSelect(c, s, itemsOf(w));
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&w)) {
        if (combo->kind() == ui::ComboBox::Kind::Simple)
            selectInSimpleCombo(c, *combo, index);
        else
            selectInDroppedCombo(c, *combo, index);
    } else if (auto* list = dynamic_cast<ui::ListBox*>(&w)) {
        // As in a dropped list, the row is scrolled into view before its rectangle is taken. The
        // control is on screen already, so this can be done at once instead of in a queued
        // callback.
        list->ensureVisible(index);
        c.input().push(click(list->clientToScreen(list->itemRect(index).center())));
    } else if (auto* tabs = dynamic_cast<ui::TabControl*>(&w)) {
        c.input().push(click(tabs->clientToScreen(tabs->itemRect(index).center())));
    } else if (auto* view = dynamic_cast<ui::ListView*>(&w)) {
        view->ensureVisible(index);
        c.input().push(click(view->clientToScreen(view->imageRect(index).center())));
    } else {
        c.fail(2, s, "control " + s.words[0].raw + " has no items to select");
    }
}

// The centre of a grid cell on the screen, scrolled into view.
ui::Point cellPoint(StepContext& c, const Step& s) {
    ui::Window& w = c.control(s, s.integer(0));
    auto* cells = dynamic_cast<ui::CellView*>(&w);
    if (!cells)
        c.fail(2, s, "control " + s.words[0].raw + " is not a grid");
    // Scrolls the grid and gives the cell's rectangle in client coordinates; an empty one means
    // that the column or row does not exist.
    ui::Rect r = cells->revealCell(s.integer(1), s.integer(2));
    if (r.isEmpty())
        c.expected(s, "cell (" + s.words[1].raw + ", " + s.words[2].raw + ")", "the grid has no such cell");
    return w.clientToScreen(r.center());
}

void cell(StepContext& c, const Step& s) {
    // Worked out first, since it fails the step for a bad cell before any click or key has been
    // queued.
    const ui::Point p = cellPoint(c, s);
    const std::wstring text = base::fromUtf8(s.text(3));
    c.input().push(click(p));
    // Typing replaces the cell's content; an empty text clears it.
    if (text.empty())
        c.input().push(ui::synth::key(ui::vk::Delete));
    else
        c.input().push(ui::synth::text(text));
    // Sent for the cleared cell too, so both ways of filling a cell end with the same key.
    c.input().push(ui::synth::key(ui::vk::Return));
}

void cellClick(StepContext& c, const Step& s) {
    const ui::Point p = cellPoint(c, s);
    // ID, COL and ROW are words 0 to 2, so the button and the modifiers are looked for from word 3
    // on.
    c.input().push(click(p, s.has("right", 3) ? ui::MouseButton::Right : ui::MouseButton::Left, modifiersOf(s, 3)));
}

// Time is queued like a click or a key, so it passes in its turn after the input pushed before it.
void wait(StepContext& c, const Step& s) { c.input().push(ui::TimeInput{s.words[0].value.get<long long>()}); }

// As with the expectations, the handlers count words from the one after the step's name, so the
// optional words of `mouse` and `cellclick` start at index 3 and those of `key` at 1.
const StepDefinition kSteps[] = {
    {StepForm("type [ID] TEXT"), type},
    {StepForm("click ID"), clickControl},
    {StepForm("dblclick ID"), doubleClickControl},
    {StepForm("mouse ID X Y [down|up|move|click] [shift] [ctrl]"), mouse},
    {StepForm("key KEY [shift] [ctrl] [alt]"), key},
    {StepForm("select ID INDEX|TEXT"), select},
    {StepForm("cell ID COL ROW TEXT"), cell},
    {StepForm("cellclick ID COL ROW [right] [shift] [ctrl]"), cellClick},
    {StepForm("wait MS"), wait},
};

} // namespace

std::span<const StepDefinition> inputSteps() { return kSteps; }

} // namespace automation
