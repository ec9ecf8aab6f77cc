#include "automation/RandomInput.h"

#include "platform/ui/Application.h"
#include "platform/ui/CellView.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Metrics.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TabControl.h"

#include <algorithm>
#include <array>

namespace automation {

namespace {

using ui::synth::click;

// Requests to close before a window counts as stuck; a dialog that asks a
// question on closing takes a few, one that ignores them all is a fault.
constexpr int kCloseRequestsBeforeStuck = 200;
// Waits with no window on screen before a waiting loop counts as hung.
constexpr int kIdleWaitsBeforeHung = 100;

// Pieces of typed text: numbers, names, formulas (some that grow texts),
// file names of sheets that double their texts, declare the largest size
// or may not be written, texts in other scripts, blanks and an empty text.
// None begins with a separator or holds "..".
const std::array<const wchar_t*, 30> kTextPieces = {
    L"HEA200", L"IPE 240", L"3000", L"-12.5", L"0", L"1e9", L"abc", L"x", L" ", L"",
    L"=A1+B2", L"=SUM(A1:C3)", L"=1/0", L"=A1*", L"=IF(A1>2,\"a\",\"b\")", L"=R1C1+R[1]C",
    L"=FROMTABLE(\"c:\\a\\profiles.sss\",B2)", L"\u00c4\u00d6\u00dc\u00df", L"\u00e9t\u00e9", L"\u4e2d\u6587",
    L"Plate;Bolt", L"\"quoted\"", L"tab\there", L"line\r\nbreak", L"=A1&A1&B1&B1", L"=CONCATENATE(A1,A1,A1,A1)",
    L"=FROMTABLE(\"c:\\a\\bomb.sss\",A48)", L"c:\\a\\bomb.sss", L"c:\\a\\huge.sss", L"c:\\a\\readonly.sss"};

const std::array<int, 22> kKeys = {ui::vk::Tab,   ui::vk::Tab,    ui::vk::Up,     ui::vk::Down,  ui::vk::Left,
                                   ui::vk::Right, ui::vk::Home,   ui::vk::End,    ui::vk::Prior, ui::vk::Next,
                                   ui::vk::Delete, ui::vk::Back,  ui::vk::Space,  ui::vk::Insert, ui::vk::F2,
                                   ui::vk::F3,    ui::vk::F5,     ui::vk::F4,     'A',           'C',
                                   'V',           'X'};

bool isPopupList(const ui::Window& w) { return dynamic_cast<const ui::ListBox*>(&w) && w.isTopLevel(); }

bool usable(const ui::Window& w) {
    return w.isCreated() && w.isVisibleOnScreen() && w.isEnabledOnScreen() && !w.hitRect().isEmpty();
}

// The visible, enabled controls of a window, depth first.
void collectControls(ui::Window& parent, std::vector<ui::Window*>& out) {
    for (ui::Window* child : parent.children()) {
        if (!usable(*child))
            continue;
        out.push_back(child);
        collectControls(*child, out);
    }
}

template <class Wanted>
std::vector<ui::Window*> controlsOf(const std::vector<ui::Window*>& controls) {
    std::vector<ui::Window*> out;
    for (ui::Window* c : controls)
        if (dynamic_cast<Wanted*>(c))
            out.push_back(c);
    return out;
}

// The window that takes input now: a popup on top, else the active window.
ui::Window* currentTarget() {
    auto& app = ui::app();
    if (ui::Window* popup = app.topPopup())
        return popup;
    ui::Window* active = app.activeWindow();
    if (active && active != app.mainWindow() && active->isCreated())
        return active;
    for (ui::Window* w : app.topLevelWindows())
        if (w != app.mainWindow() && w->isCreated() && w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

std::string describe(ui::Window& w) {
    if (dynamic_cast<ui::MenuWindow*>(&w))
        return "menu";
    if (isPopupList(w))
        return "list";
    if (dynamic_cast<ui::MessageBoxDialog*>(&w))
        return "message box";
    if (dynamic_cast<ui::FileDialog*>(&w))
        return "file dialog";
    if (auto* d = dynamic_cast<ui::Dialog*>(&w))
        return "dialog " + std::to_string(d->templateId());
    return "window";
}

} // namespace

RandomInput::RandomInput(std::uint64_t seed) : m_random(seed) {}

void RandomInput::setBudget(int actions) {
    m_budget = std::max(actions, 0);
    m_others = 3 * m_budget;
    m_dialog.clear();
    m_closeRequests = 0;
    m_idleWaits = 0;
    m_queue.clear(); // the rest of an action whose window has gone
}

int RandomInput::pick(int count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomInput::chance(int percent) { return pick(100) < percent; }

ui::InputSource::Result RandomInput::next(std::optional<std::int64_t> deadline) {
    for (;;) {
        Result queued = m_queue.next(deadline);
        if (queued.status == Status::Event)
            return queued;
        ui::Window* target = currentTarget();
        if (!target) {
            // A loop waits with nothing on screen: the host waiting for a
            // pick, or a timer about to end the wait.
            if (ui::app().hasAppInputHandler())
                return {Status::Event, ui::AppInput{"pick", "cancel"}};
            if (++m_idleWaits > kIdleWaitsBeforeHung)
                return {Status::Exhausted, {}};
            return {Status::Event, ui::TimeInput{50}};
        }
        m_idleWaits = 0;
        if (m_budget > 0 && m_others > 0) {
            spendOn(describe(*target));
            queueAction(*target);
        } else if (++m_closeRequests > kCloseRequestsBeforeStuck) {
            // Ending the input unwinds every modal loop; the windows go with
            // their owners' clean-up, as when a script ends too early.
            m_stuck.push_back(describe(*target));
            m_closeRequests = 0;
            return {Status::Exhausted, {}};
        } else {
            queueClosing(*target);
        }
    }
}

void RandomInput::spendOn(const std::string& target) {
    if (m_dialog.empty())
        m_dialog = target;
    if (target == m_dialog)
        --m_budget;
    else
        --m_others;
    ++m_counts[target];
}

void RandomInput::queueAction(ui::Window& target) {
    if (dynamic_cast<ui::MenuWindow*>(&target))
        queueForMenu(target);
    else if (isPopupList(target))
        queueForList(target);
    else if (dynamic_cast<ui::MessageBoxDialog*>(&target))
        queueForMessageBox(target);
    else if (dynamic_cast<ui::FileDialog*>(&target))
        queueForFileDialog(target);
    else
        queueForDialog(target);
}

// ---- closing ---------------------------------------------------------------

void RandomInput::queueClosing(ui::Window& target) {
    if (dynamic_cast<ui::MenuWindow*>(&target) || isPopupList(target)) {
        // Escape, or a click beside the popup.
        ui::Rect r = target.screenRect();
        if (m_closeRequests % 2 == 0)
            return m_queue.push(click(ui::Point{r.left - 4, r.top - 4}));
        return m_queue.push(ui::synth::key(ui::vk::Escape));
    }
    if (auto* box = dynamic_cast<ui::MessageBoxDialog*>(&target)) {
        // The answer that abandons: No to "save first?", else Cancel or OK.
        for (int id : {ui::id::No, ui::id::Cancel, ui::id::Ok, ui::id::Abort})
            if (ui::Window* b = box->item(id); b && usable(*b))
                return m_queue.push(click(*b));
    }
    auto* dialog = dynamic_cast<ui::Dialog*>(&target);
    ui::Window* cancel = dialog ? dialog->item(ui::id::Cancel) : nullptr;
    if (cancel && usable(*cancel) && m_closeRequests % 3 == 1)
        return m_queue.push(click(*cancel));
    if (m_closeRequests % 3 == 2)
        return m_queue.push(ui::synth::key(ui::vk::Escape));
    // The close box of the frame; a window without one gets Escape.
    ui::Rect box = ui::metrics::closeBoxRect(target);
    if (box.isEmpty())
        return m_queue.push(ui::synth::key(ui::vk::Escape));
    ui::Rect frame = target.screenRect();
    m_queue.push(click(ui::Point{frame.left + box.center().x, frame.top + box.center().y}));
}

// ---- actions by target -----------------------------------------------------

void RandomInput::queueForMenu(ui::Window& window) {
    auto& menu = static_cast<ui::MenuWindow&>(window);
    std::vector<int> choosable;
    const auto& items = menu.menu().items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].canChoose())
            choosable.push_back(i);
    if (choosable.empty() || chance(15))
        return m_queue.push(ui::synth::key(chance(80) ? ui::vk::Escape : ui::vk::Down));
    int item = choosable[static_cast<std::size_t>(pick(static_cast<int>(choosable.size())))];
    m_queue.push(click(menu.clientToScreen(menu.itemRect(item).center())));
}

void RandomInput::queueForList(ui::Window& window) {
    auto& list = static_cast<ui::ListBox&>(window);
    if (list.count() == 0 || chance(15))
        return m_queue.push(ui::synth::key(chance(50) ? ui::vk::Escape : ui::vk::Down));
    int index = pick(list.count());
    list.ensureVisible(index);
    m_queue.push(click(list.clientToScreen(list.itemRect(index).center())));
}

void RandomInput::queueForMessageBox(ui::Window& window) {
    auto& box = static_cast<ui::MessageBoxDialog&>(window);
    if (box.buttons().empty() || chance(10))
        return m_queue.push(ui::synth::key(chance(50) ? ui::vk::Escape : ui::vk::Return));
    int id = box.buttons()[static_cast<std::size_t>(pick(static_cast<int>(box.buttons().size())))];
    if (ui::Window* b = box.item(id))
        return m_queue.push(click(*b));
    m_queue.push(ui::synth::key(ui::vk::Escape));
}

// Only a plain name in the folder shown, or Cancel: browsing could leave
// the folder the run works in.
void RandomInput::queueForFileDialog(ui::Window& window) {
    auto& dialog = static_cast<ui::FileDialog&>(window);
    ui::Window* name = dialog.item(ui::FileDialog::kNameId);
    if (!name || chance(40))
        return m_queue.push(click(*dialog.item(ui::id::Cancel)));
    dialog.gotoControl(name);
    m_queue.push(ui::synth::replaceText(randomFileName()));
    m_queue.push(ui::synth::key(ui::vk::Return));
}

void RandomInput::queueForDialog(ui::Window& dialog) {
    std::vector<ui::Window*> controls;
    collectControls(dialog, controls);
    std::vector<ui::Window*> typeable = controlsOf<ui::Edit>(controls);
    for (ui::Window* combo : controlsOf<ui::ComboBox>(controls))
        if (static_cast<ui::ComboBox*>(combo)->isEditable())
            typeable.push_back(combo);
    std::vector<ui::Window*> grids = controlsOf<ui::CellView>(controls);
    std::vector<ui::Window*> choices = controlsOf<ui::ComboBox>(controls);
    for (ui::Window* w : controls)
        if (dynamic_cast<ui::ListBox*>(w) || dynamic_cast<ui::TabControl*>(w) || dynamic_cast<ui::ListView*>(w))
            choices.push_back(w);
    auto any = [&](const std::vector<ui::Window*>& from) -> ui::Window& {
        return *from[static_cast<std::size_t>(pick(static_cast<int>(from.size())))];
    };
    int roll = pick(100);
    if (roll < 30 && !controls.empty())
        queueClick(clickable(controls));
    else if (roll < 45 && !grids.empty())
        queueCell(any(grids));
    else if (roll < 57 && !typeable.empty())
        queueTyping(any(typeable));
    else if (roll < 67 && !choices.empty())
        queueChoice(any(choices));
    else if (roll < 77)
        queueDrag(dialog);
    else if (roll < 79)
        m_queue.push(ui::TimeInput{10 + pick(500)});
    else
        queueKey();
}

// Any control, the buttons that end the dialog less often than the rest,
// so that dialogs live long enough to reach their deeper states.
ui::Window& RandomInput::clickable(const std::vector<ui::Window*>& controls) {
    for (;;) {
        ui::Window* c = controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
        bool ends = c->id() == ui::id::Ok || c->id() == ui::id::Cancel;
        if (!ends || controls.size() == 1 || chance(25))
            return *c;
    }
}

// ---- single actions ----------------------------------------------------------

ui::Point RandomInput::pointIn(const ui::Window& window, const ui::Rect& clientRect) {
    if (clientRect.isEmpty() || chance(50))
        return window.clientToScreen(clientRect.center());
    return window.clientToScreen(
        ui::Point{clientRect.left + pick(clientRect.width()), clientRect.top + pick(clientRect.height())});
}

void RandomInput::queueClick(ui::Window& control) {
    ui::Point at = pointIn(control, control.hitRect());
    ui::Modifiers mods{chance(8), chance(8), false};
    if (chance(10))
        m_queue.push(ui::synth::doubleClick(at, mods));
    else
        m_queue.push(click(at, chance(10) ? ui::MouseButton::Right : ui::MouseButton::Left, mods));
}

void RandomInput::queueKey() {
    ui::Modifiers mods{chance(15), chance(12), chance(3)};
    int roll = pick(100);
    int key = roll < 3    ? ui::vk::Escape
              : roll < 7  ? ui::vk::Return
              : roll < 15 ? 'A' + pick(26)
              : roll < 20 ? '0' + pick(10)
                          : kKeys[static_cast<std::size_t>(pick(static_cast<int>(kKeys.size())))];
    m_queue.push(ui::synth::key(key, mods));
}

void RandomInput::queueTyping(ui::Window& control) {
    if (auto* d = dynamic_cast<ui::Dialog*>(control.topLevel()))
        d->gotoControl(&control);
    // Mostly the whole text is typed over; else the typing goes in at the caret.
    const bool replace = chance(70);
    const std::wstring text = randomText();
    if (replace)
        m_queue.push(ui::synth::replaceText(text));
    else
        m_queue.push(text.empty() ? ui::synth::key(ui::vk::Delete) : ui::synth::text(text));
}

void RandomInput::queueCell(ui::Window& grid) {
    auto* cells = dynamic_cast<ui::CellView*>(&grid);
    int column = pick(12), row = pick(14);
    ui::Rect r = cells->revealCell(column, row);
    if (r.isEmpty())
        r = cells->revealCell(1, 1);
    if (r.isEmpty())
        return queueClick(grid);
    ui::Point at = pointIn(grid, r);
    int roll = pick(100);
    if (roll < 45) {
        m_queue.push(click(at));
        m_queue.push(ui::synth::text(randomText()));
        m_queue.push(ui::synth::key(chance(80) ? ui::vk::Return : ui::vk::Tab));
    } else if (roll < 60) {
        m_queue.push(click(at, ui::MouseButton::Right));
    } else if (roll < 70) {
        m_queue.push(ui::synth::doubleClick(at));
    } else if (roll < 80) {
        ui::Rect to = cells->revealCell(pick(12), pick(14));
        m_queue.push(ui::synth::drag(at, to.isEmpty() ? at : grid.clientToScreen(to.center()), {chance(30), false, false}));
    } else {
        m_queue.push(click(at, ui::MouseButton::Left, {chance(50), chance(50), false}));
    }
}

void RandomInput::queueChoice(ui::Window& control) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&control)) {
        // Drop the list; the next action picks in it.
        ui::Rect arrow = combo->arrowRect();
        return m_queue.push(click(combo->clientToScreen(arrow.isEmpty() ? combo->hitRect().center() : arrow.center())));
    }
    auto itemPoint = [&](int count, auto rectOf) {
        int index = pick(std::max(count, 1));
        return control.clientToScreen(rectOf(index).center());
    };
    if (auto* list = dynamic_cast<ui::ListBox*>(&control); list && list->count() > 0) {
        int index = pick(list->count());
        list->ensureVisible(index);
        return m_queue.push(click(list->clientToScreen(list->itemRect(index).center())));
    }
    if (auto* tabs = dynamic_cast<ui::TabControl*>(&control); tabs && tabs->count() > 0)
        return m_queue.push(click(itemPoint(tabs->count(), [&](int i) { return tabs->itemRect(i); })));
    if (auto* view = dynamic_cast<ui::ListView*>(&control); view && view->count() > 0)
        return m_queue.push(click(itemPoint(view->count(), [&](int i) { return view->itemRect(i); })));
    queueClick(control);
}

// A drag inside the dialog (moving or sizing designed controls, a rubber
// band, a selection in a grid), now and then on the frame to resize it.
void RandomInput::queueDrag(ui::Window& dialog) {
    ui::Rect client = dialog.clientRect();
    ui::Point from = pointIn(dialog, client);
    if (chance(15)) {
        ui::Rect frame = dialog.screenRect();
        from = {frame.right - 2, frame.bottom - 2};
    }
    ui::Point to{from.x + pick(161) - 80, from.y + pick(121) - 60};
    m_queue.push(ui::synth::drag(from, to, {chance(25), chance(15), false}, 1 + pick(6)));
}

std::wstring RandomInput::randomText() {
    std::wstring text;
    int pieces = chance(5) ? 40 + pick(60) : 1 + pick(3);
    for (int i = 0; i < pieces; ++i)
        text += kTextPieces[static_cast<std::size_t>(pick(static_cast<int>(kTextPieces.size())))];
    return text;
}

std::wstring RandomInput::randomFileName() {
    // Names of existing files (pictures among them) and of read-only ones,
    // in any of the extensions, also two at once ("endplate.bmp.txt").
    static const std::array<const wchar_t*, 6> kExtensions = {L".txt", L".bmp", L".sss", L"", L".pr", L".bmp.txt"};
    static const std::array<const wchar_t*, 9> kStems = {L"random", L"endplate", L"a b", L"x", L"t3", L"CON",
                                                         L"Tr\u00e4ger", L"readonly", L"baseplate"};
    std::wstring number = chance(50) ? std::to_wstring(pick(3)) : std::wstring();
    return kStems[static_cast<std::size_t>(pick(static_cast<int>(kStems.size())))] + number +
           kExtensions[static_cast<std::size_t>(pick(static_cast<int>(kExtensions.size())))];
}

} // namespace automation
