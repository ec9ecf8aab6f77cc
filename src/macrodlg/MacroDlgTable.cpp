/*
 * Keeps the open modeless dialogs and carries each through its end. A dialog goes from m_slots,
 * where its index is its number, to m_ended, where it waits for a timer to free it; a busy one
 * stays in its slot while m_deferred holds a timer that calls end() again. Free slots between
 * dialogs are kept, since removing them would renumber the dialogs behind. The closer registered
 * with the module exists from the first stored dialog until trimming or endAll() empties the
 * table.
 */
#include "macrodlg/MacroDlgTable.h"

#include "macrodlg/MacroDlgLaunchers.h"
#include "module/ModuleState.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"

#include <algorithm>

namespace {
constexpr int kDeferredCloseMs = 50;
}

MacroDlgTable& MacroDlgTable::instance() {
    static MacroDlgTable table;
    return table;
}

// The library goes: nothing of it may stay behind in the window system.
MacroDlgTable::~MacroDlgTable() { endAll(); }

void MacroDlgTable::endAll() {
    // Timers go first, so that none can call back into a table that is being emptied.
    for (const auto& [timer, slot] : m_deferred)
        ui::app().killTimer(timer);
    m_deferred.clear();
    if (m_freeTimer)
        ui::app().killTimer(m_freeTimer);
    m_freeTimer = 0;
    for (auto& dialog : m_slots)
        if (dialog && dialog->isCreated())
            dialog->destroy();
    m_slots.clear();
    m_ended.clear();
    if (m_closerToken)
        module::unregisterModelessCloser(m_closerToken);
    m_closerToken = 0;
}

int MacroDlgTable::takeSlot() {
    int slot = -1;
    // The loop does not stop at the first hit, so the highest free slot wins: with only 0 and 2
    // free it gives 2. Nothing marks the slot as taken; it counts as free until store() fills it.
    for (int i = 0; i < size(); ++i)
        if (!m_slots[static_cast<std::size_t>(i)])
            slot = i;
    if (slot >= 0)
        return slot;
    m_slots.emplace_back();
    return size() - 1;
}

void MacroDlgTable::store(int slot, std::unique_ptr<CDlgMacro> dialog) {
    // A slot outside the table drops the dialog, which is freed on return.
    if (slot < 0 || slot >= size())
        return;
    m_slots[static_cast<std::size_t>(slot)] = std::move(dialog);
    // Unloading the library ends every dialog of the table.
    if (!m_closerToken)
        m_closerToken = module::registerModelessCloser([] { DestroyAllMacroDlgs(); });
}

CDlgMacro* MacroDlgTable::dialogAt(int slot) const {
    return slot >= 0 && slot < size() ? m_slots[static_cast<std::size_t>(slot)].get() : nullptr;
}

bool MacroDlgTable::end(int slot) {
    CDlgMacro* dialog = dialogAt(slot);
    if (!dialog)
        return false;
    // True here means only that the close is under way: the dialog stays open in its slot until a
    // timer finds the record free.
    if (dialog->data().busyFlag) {
        const int timer = ui::app().setTimer(kDeferredCloseMs, [this](int id) { deferredTimer(id); });
        m_deferred.emplace_back(timer, slot);
        return true;
    }
    dialog->destroy();
    // A window that survived destroy() keeps its slot, and the caller gets false.
    if (dialog->isCreated())
        return false;
    // Moving the pointer out is what frees the slot, so it must come before trimEnd(), which
    // removes empty slots only. The object itself lives on in m_ended.
    m_ended.push_back(std::move(m_slots[static_cast<std::size_t>(slot)]));
    freeEndedLater();
    if (slot == size() - 1)
        trimEnd();
    acedPostCommandPrompt();
    return true;
}

void MacroDlgTable::deferredTimer(int timerId) {
    acutPrintf(L"Delayed timer called.\n");
    auto it = std::find_if(m_deferred.begin(), m_deferred.end(), [&](const auto& d) { return d.first == timerId; });
    if (it == m_deferred.end())
        return;
    // The slot is copied because end() may append to m_deferred, which can invalidate the
    // iterator.
    const int slot = it->second;
    ui::app().killTimer(timerId);
    end(slot); // may defer again, with a new timer
    std::erase_if(m_deferred, [&](const auto& d) { return d.first == timerId; });
}

void MacroDlgTable::trimEnd() {
    while (!m_slots.empty() && !m_slots.back())
        m_slots.pop_back();
    if (m_slots.empty() && m_closerToken) {
        module::unregisterModelessCloser(m_closerToken);
        m_closerToken = 0;
    }
}

// The dialog may be ending from inside its own handlers: it is freed once
// they have returned, when the loop runs the timer.
void MacroDlgTable::freeEndedLater() {
    // One pending timer serves all dialogs that end before it runs.
    if (m_freeTimer)
        return;
    m_freeTimer = ui::app().setTimer(0, [this](int id) {
        // The timer would repeat, so it is killed on its first run; clearing the id lets the next
        // ended dialog set a new one.
        ui::app().killTimer(id);
        m_freeTimer = 0;
        m_ended.clear();
    });
}
