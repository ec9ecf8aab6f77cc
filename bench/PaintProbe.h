#pragma once
// The input a dialog under measurement gets after its opening steps. The
// first time a loop asks for input, the dialog is open and idle: the probe
// checks that it is the expected one and hands it to the measurement. From
// then on it closes every window on top as a user would: Escape, else
// Cancel, else the close box of its frame (a dialog may swallow Escape and
// hide Cancel); a message box gets No (do not save), else Cancel, else OK. A window that does not close when asked is a fault, and
// the input ends.

#include "platform/ui/ScriptedInput.h"

#include <functional>
#include <string>

class PaintProbe : public ui::InputSource {
public:
    using Measure = std::function<void(ui::Window& dialog)>;

    PaintProbe(int dialog, Measure measure) : m_dialog(dialog), m_measure(std::move(measure)) {}

    bool measured() const { return m_measured; }
    // What went wrong, empty when nothing did.
    const std::string& fault() const { return m_fault; }

    Result next(std::optional<std::int64_t> deadlineMs) override;

private:
    void measure(ui::Window* target);
    void queueClosing(ui::Window& target);

    int m_dialog;
    Measure m_measure;
    ui::ScriptedInput m_queue;
    bool m_measured = false;
    int m_closeRequests = 0;
    std::string m_fault;
};
