/*
 * Feeds a dialog's event loop: queued input first, then one measurement, then requests to close
 * whatever is on top. next() is called each time a loop wants input, and the first call that finds
 * the queue empty triggers the measurement. A wrong window on top or one that stays open is
 * recorded in m_fault, which the caller has to read afterwards.
 */
#include "PaintProbe.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Metrics.h"

namespace {

// A dialog that asks a question or two on closing needs a few requests.
constexpr int kCloseRequestsBeforeStuck = 20;

// A popup wins over the active window. The main window is never a target, so closing stops short
// of it and null means nothing is left to close.
ui::Window* currentTarget() {
    auto& app = ui::app();
    if (ui::Window* popup = app.topPopup())
        return popup;
    ui::Window* active = app.activeWindow();
    return active && active != app.mainWindow() && active->isCreated() ? active : nullptr;
}

std::string describe(ui::Window* w) {
    if (!w)
        return "nothing";
    if (dynamic_cast<ui::MessageBoxDialog*>(w))
        return "a message box";
    auto* dialog = dynamic_cast<ui::Dialog*>(w);
    return dialog ? "dialog " + std::to_string(dialog->templateId()) : "a popup";
}

ui::Window* usableItem(ui::Dialog& dialog, int id) {
    ui::Window* item = dialog.item(id);
    return item && item->isVisibleOnScreen() && item->isEnabledOnScreen() ? item : nullptr;
}

} // namespace

ui::InputSource::Result PaintProbe::next(std::optional<std::int64_t> deadline) {
    for (;;) {
        Result queued = m_queue.next(deadline);
        if (queued.status == Status::Event)
            return queued;
        ui::Window* target = currentTarget();
        // After measuring, the loop starts over so that the target is looked up afresh, since the
        // measurement may have changed the windows.
        if (!m_measured) {
            measure(target);
            continue;
        }
        if (!target) // a loop that waits with nothing on screen: let its timers run
            return {Status::Event, ui::TimeInput{50}};
        // The count is never reset, so the 20 requests are shared by all windows closed in a run;
        // the 21st ends the input.
        if (++m_closeRequests > kCloseRequestsBeforeStuck) {
            m_fault = describe(target) + " did not close when asked";
            return {Status::Exhausted, {}};
        }
        queueClosing(*target);
    }
}

void PaintProbe::measure(ui::Window* target) {
    m_measured = true;
    auto* dialog = dynamic_cast<ui::Dialog*>(target);
    if (dialog && !dynamic_cast<ui::MessageBoxDialog*>(target) && dialog->templateId() == m_dialog)
        m_measure(*dialog);
    else
        m_fault = "expected dialog " + std::to_string(m_dialog) + " to be open but " + describe(target) + " is";
}

void PaintProbe::queueClosing(ui::Window& target) {
    auto* dialog = dynamic_cast<ui::Dialog*>(&target);
    if (auto* box = dynamic_cast<ui::MessageBoxDialog*>(&target)) {
        // A message box with none of these buttons usable falls through to the steps for other
        // windows.
        for (int id : {ui::id::No, ui::id::Cancel, ui::id::Ok})
            if (ui::Window* button = usableItem(*box, id))
                return m_queue.push(ui::synth::click(*button));
    }
    // The running count picks the method: 1 sends Escape, 2 clicks Cancel, 3 the close box, 4
    // Escape again. Without a usable Cancel, request 2 goes to the close box too.
    if (m_closeRequests % 3 == 1)
        return m_queue.push(ui::synth::key(ui::vk::Escape));
    ui::Window* cancel = dialog ? usableItem(*dialog, ui::id::Cancel) : nullptr;
    if (cancel && m_closeRequests % 3 == 2)
        return m_queue.push(ui::synth::click(*cancel));
    // The close box of the frame; a window without one gets Escape again.
    ui::Rect box = ui::metrics::closeBoxRect(target);
    if (box.isEmpty())
        return m_queue.push(ui::synth::key(ui::vk::Escape));
    ui::Rect frame = target.screenRect();
    // The box is relative to the window, the click to the screen: a frame at left 100 with a box
    // centre at 290 is clicked at x 390.
    m_queue.push(ui::synth::click(ui::Point{frame.left + box.center().x, frame.top + box.center().y}));
}
