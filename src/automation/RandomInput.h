#pragma once
// Random but valid input for whatever window is on top, as a restless user
// produces it: clicks on visible, enabled controls, keys, typed texts,
// grid cells, items of lists, entries of popup menus, message-box answers,
// drags inside dialogs. Every choice comes from one generator seeded by the
// caller, so a run replays from its seed. After the budget of actions is
// spent, every open window is asked to close as a user would (Cancel, No,
// Escape, the close box, a click beside a popup); when a window has not
// closed after many requests it is reported and the input ends, which
// unwinds every modal loop.
//
// Typed texts never begin with a separator and never hold "..", and a file
// dialog only gets a plain file name or Cancel, so a file that the input
// makes a dialog write stays in the folder the dialog starts in.

#include "platform/ui/ScriptedInput.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace automation {

class RandomInput : public ui::InputSource {
public:
    explicit RandomInput(std::uint64_t seed);

    // Actions to send from now on to the window that takes the first of
    // them (the dialog under test) before the windows are asked to close.
    // Actions on the windows it opens come on top, up to three times the
    // budget, so that a dialog that keeps asking questions still ends.
    void setBudget(int actions);
    int remaining() const { return m_budget; }
    // The window the budget went to, as "dialog 242"; empty before the first action.
    const std::string& dialog() const { return m_dialog; }
    // Actions sent, by the kind of target they went to ("dialog 242",
    // "message box", "file dialog", "menu", "list").
    const std::map<std::string, int>& actionsByTarget() const { return m_counts; }
    // Windows that would not close when asked, as "dialog 227".
    const std::vector<std::string>& stuckWindows() const { return m_stuck; }

    Result next(std::optional<std::int64_t> deadlineMs) override;

private:
    int pick(int count);
    bool chance(int percent);
    void spendOn(const std::string& target);
    void queueAction(ui::Window& target);
    void queueClosing(ui::Window& target);
    void queueForDialog(ui::Window& dialog);
    void queueForMenu(ui::Window& menu);
    void queueForList(ui::Window& list);
    void queueForMessageBox(ui::Window& box);
    void queueForFileDialog(ui::Window& dialog);
    ui::Window& clickable(const std::vector<ui::Window*>& controls);
    void queueClick(ui::Window& control);
    void queueKey();
    void queueTyping(ui::Window& control);
    void queueCell(ui::Window& grid);
    void queueChoice(ui::Window& control);
    void queueDrag(ui::Window& dialog);
    ui::Point pointIn(const ui::Window& window, const ui::Rect& clientRect);
    std::wstring randomText();
    std::wstring randomFileName();

    std::mt19937_64 m_random;
    ui::ScriptedInput m_queue;
    int m_budget = 0;
    int m_others = 0; // actions left for the windows the dialog opens
    std::string m_dialog; // the window the budget is for
    int m_closeRequests = 0;
    int m_idleWaits = 0;
    std::map<std::string, int> m_counts;
    std::vector<std::string> m_stuck;
};

} // namespace automation
