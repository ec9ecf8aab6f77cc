#include "automation/Runner.h"

#include "automation/JsonMatch.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CellView.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/KeyTranslation.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/TabControl.h"

#include <cwctype>
#include <fstream>
#include <sstream>

namespace automation {

namespace {

struct ScriptFailure {
    int code;
    std::string message;
};

using nlohmann::json;
using ui::synth::click;

std::string utf8(const std::wstring& s) { return base::toUtf8(s); }
std::wstring wide(const std::string& s) { return base::fromUtf8(s); }
std::string jsonQuoted(const std::string& s) { return json(s).dump(); }

bool hasWord(const Step& s, std::size_t from, const char* word) {
    for (std::size_t i = from; i < s.words.size(); ++i)
        if (!s.words[i].quoted && s.words[i].raw == word)
            return true;
    return false;
}

ui::Modifiers modifiersOf(const Step& s, std::size_t from) {
    return {hasWord(s, from, "shift"), hasWord(s, from, "ctrl"), hasWord(s, from, "alt")};
}

bool isMenu(ui::Window* w) { return dynamic_cast<ui::MenuWindow*>(w) != nullptr; }

// Items of a list-like control and its selection.
std::vector<std::wstring> itemsOf(ui::Window& w) {
    std::vector<std::wstring> out;
    if (auto* c = dynamic_cast<ui::ComboBox*>(&w))
        for (int i = 0; i < c->count(); ++i)
            out.push_back(c->itemText(i));
    else if (auto* l = dynamic_cast<ui::ListBox*>(&w))
        for (const auto& i : l->items())
            out.push_back(i.text);
    else if (auto* t = dynamic_cast<ui::TabControl*>(&w))
        for (int i = 0; i < t->count(); ++i)
            out.push_back(t->itemText(i));
    else if (auto* v = dynamic_cast<ui::ListView*>(&w))
        for (int i = 0; i < v->count(); ++i)
            out.push_back(v->item(i)->text);
    return out;
}

std::optional<int> selectionOf(ui::Window& w) {
    if (auto* c = dynamic_cast<ui::ComboBox*>(&w))
        return c->curSel();
    if (auto* l = dynamic_cast<ui::ListBox*>(&w))
        return l->curSel();
    if (auto* t = dynamic_cast<ui::TabControl*>(&w))
        return t->curSel();
    if (auto* v = dynamic_cast<ui::ListView*>(&w))
        return v->selected();
    return std::nullopt;
}

std::wstring folded(const std::filesystem::path& name) {
    std::wstring w = wide(name.string());
    for (wchar_t& c : w)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return w;
}

// The file a script names: a component that does not exist with the exact
// case is found without regard to case, as the library's file services do.
std::filesystem::path findFile(const std::filesystem::path& start, const std::filesystem::path& relative) {
    std::filesystem::path p = start;
    for (const auto& part : relative) {
        std::error_code ec;
        std::filesystem::path next = p / part;
        if (!std::filesystem::exists(next, ec))
            for (const auto& entry : std::filesystem::directory_iterator(p, ec))
                if (folded(entry.path().filename()) == folded(part)) {
                    next = entry.path();
                    break;
                }
        p = next;
    }
    return p;
}

} // namespace

Runner::Runner(const LauncherRegistry& launchers, RunOptions options)
    : m_launchers(launchers), m_options(std::move(options)) {}

RunResult Runner::runFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {2, path.string() + ": cannot read the script"};
    std::stringstream ss;
    ss << in.rdbuf();
    if (m_options.scriptName == "script")
        m_options.scriptName = path.string();
    return runText(ss.str());
}

RunResult Runner::runText(const std::string& text) {
    ScriptError error;
    auto steps = parseScript(text, error);
    if (!steps)
        return {2, m_options.scriptName + ":" + std::to_string(error.line) + ": " + error.reason};
    for (const Step& s : *steps)
        if (s.verb == "launch" && !m_launchers.find(s.words[0].raw))
            return {2, m_options.scriptName + ":" + std::to_string(s.line) + ": unknown launcher '" + s.words[0].raw + "'"};
    return run(std::move(*steps));
}

RunResult Runner::run(std::vector<Step> steps) {
    m_steps = std::move(steps);
    m_pc = 0;
    m_printOffset = host::HostCommandLine::instance().transcript().size();
    auto& app = ui::app();
    ui::InputSource* previous = app.inputSource();
    app.setInputSource(this);
    RunResult result;
    try {
        for (;;) {
            auto r = m_queue.next(std::nullopt);
            if (r.status == Status::Event) {
                app.dispatchInput(r.event);
                app.processPending();
                continue;
            }
            if (m_pc >= m_steps.size())
                break;
            const Step& s = m_steps[m_pc++];
            m_lastLine = s.line;
            execute(s);
            app.processPending();
        }
    } catch (const ScriptFailure& f) {
        result = {f.code, f.message};
    } catch (const ui::InputExhausted&) {
        result = {2, m_options.scriptName + ":" + std::to_string(m_lastLine) + ": the script ends while " +
                         m_openAtEnd + " is still open"};
    } catch (const BadArguments& e) {
        result = {2, m_options.scriptName + ":" + std::to_string(m_lastLine) + ": " + e.what()};
    } catch (const std::exception& e) {
        // A launcher that fails in a way of its own still ends the run with a reason.
        result = {2, m_options.scriptName + ":" + std::to_string(m_lastLine) + ": " + e.what()};
    }
    m_queue.clear();
    closeEverything();
    app.setInputSource(previous);
    return result;
}

ui::InputSource::Result Runner::next(std::optional<std::int64_t> deadline) {
    for (;;) {
        auto r = m_queue.next(deadline);
        if (r.status == Status::Event)
            return r;
        if (m_pc >= m_steps.size())
            return inputAfterScript(deadline);
        const Step& s = m_steps[m_pc++];
        m_lastLine = s.line;
        execute(s);
    }
}

ui::InputSource::Result Runner::inputAfterScript(std::optional<std::int64_t> deadline) {
    if (!m_inputAtEnd)
        return cancelOpenWindow();
    Result r = m_inputAtEnd->next(deadline);
    if (r.status == Status::Exhausted)
        m_openAtEnd = describeTarget();
    return r;
}

ui::InputSource::Result Runner::cancelOpenWindow() {
    ui::Window* w = target({}, false);
    if (!m_cancelAtEnd || !w) {
        m_openAtEnd = describeTarget();
        return {Status::Exhausted, {}};
    }
    if (++m_cancelAttempts > 20)
        w->destroy(); // a window that refuses to close goes anyway
    else {
        ui::Event e = ui::CloseEvent{};
        w->dispatch(e);
    }
    return {Status::Event, ui::TimeInput{0}};
}

void Runner::closeEverything() {
    // Open dialogs are cancelled (as the close box does) and then destroyed.
    auto& app = ui::app();
    for (int round = 0; round < 3; ++round) {
        bool any = false;
        for (ui::Window* w : app.topLevelWindows()) {
            if (w == app.mainWindow() || !w->isCreated())
                continue;
            any = true;
            if (round == 0 && dynamic_cast<ui::Dialog*>(w)) {
                ui::Event e = ui::CloseEvent{};
                w->dispatch(e);
            } else {
                w->destroy();
            }
        }
        app.processPending();
        if (!any)
            break;
    }
}

[[noreturn]] void Runner::fail(int code, const Step& s, const std::string& what) const {
    throw ScriptFailure{code, m_options.scriptName + ":" + std::to_string(s.line) + ": " + what};
}

[[noreturn]] void Runner::expected(const Step& s, const std::string& expectation, const std::string& actual) const {
    fail(1, s, "expected " + expectation + " but " + actual);
}

std::string Runner::describeTarget() const {
    auto& app = ui::app();
    ui::Window* top = app.topPopup();
    if (isMenu(top))
        return "a menu";
    ui::Window* w = app.activeWindow();
    if (!w || w == app.mainWindow())
        return "no window";
    if (dynamic_cast<ui::MessageBoxDialog*>(w))
        return "a message box";
    if (dynamic_cast<ui::FileDialog*>(w))
        return "a file dialog";
    if (auto* d = dynamic_cast<ui::Dialog*>(w))
        return "dialog " + std::to_string(d->templateId());
    return "window " + jsonQuoted(utf8(w->text()));
}

ui::Window* Runner::target(const Step& s, bool required) const {
    auto& app = ui::app();
    ui::Window* w = app.activeWindow();
    if (w == app.mainWindow())
        w = nullptr;
    if (!w)
        w = app.topPopup(); // a menu opened without a window of its own
    if (!w && required)
        fail(2, s, "'" + s.verb + "' needs a window, but no window is open");
    return w;
}

ui::Window& Runner::control(const Step& s, int id) const {
    ui::Window* t = target(s);
    if (id == 0)
        return *t;
    ui::Window* c = t->descendant(id);
    if (!c)
        fail(2, s, describeTarget() + " has no control " + std::to_string(id));
    return *c;
}

void Runner::execute(const Step& s) {
    const std::string& v = s.verb;
    if (v == "launch")
        stepLaunch(s);
    else if (v == "return")
        stepReturn(s);
    else if (v == "type")
        stepType(s);
    else if (v == "click")
        m_queue.push(click(control(s, s.words[0].value.get<int>())));
    else if (v == "dblclick")
        m_queue.push(ui::synth::doubleClick(ui::synth::centreOf(control(s, s.words[0].value.get<int>()))));
    else if (v == "mouse")
        stepMouse(s);
    else if (v == "key")
        stepKey(s);
    else if (v == "select")
        stepSelect(s);
    else if (v == "cell")
        stepCell(s, false);
    else if (v == "cellclick")
        stepCell(s, true);
    else if (v == "answer")
        stepAnswer(s);
    else if (v == "file")
        stepFile(s);
    else if (v == "menu")
        stepMenu(s);
    else if (v == "pick")
        stepPick(s);
    else if (v == "activate")
        stepActivate(s);
    else if (v == "wait")
        m_queue.push(ui::TimeInput{s.words[0].value.get<long long>()});
    else if (v == "expect")
        stepExpect(s);
    else if (v == "snapshot")
        stepSnapshot(s);
}

// ---- calls -----------------------------------------------------------------

void Runner::stepLaunch(const Step& s) {
    if (ui::app().modalDepth() > 0)
        fail(2, s, "cannot launch while " + describeTarget() + " is open");
    const Launcher* fn = m_launchers.find(s.words[0].raw);
    json args = s.words.size() > 1 ? s.words[1].value : json::array();
    m_returned = false;
    try {
        m_lastReturn = (*fn)(args);
    } catch (const BadArguments& e) {
        fail(2, s, s.words[0].raw + ": " + e.what());
    }
    m_returned = true;
}

void Runner::stepReturn(const Step& s) {
    if (!m_returned || ui::app().modalDepth() > 0)
        expected(s, "the call to have returned", describeTarget() + " is still open");
    std::string why;
    if (!jsonMatches(s.words[0].value, m_lastReturn, true, why))
        expected(s, s.words[0].raw, "the call returned " + m_lastReturn.dump() + " (" + why + ")");
}

// ---- input -----------------------------------------------------------------

void Runner::stepType(const Step& s) {
    ui::Window& c = control(s, s.words[0].value.get<int>());
    std::wstring text = wide(s.words[1].value.get<std::string>());
    ui::WindowHandle h = c.handle();
    m_queue.then([h, text](ui::ScriptedInput& in) {
        ui::Window* w = h.get();
        if (!w || !w->isVisibleOnScreen() || !w->isEnabledOnScreen())
            return; // a hidden or disabled control cannot be typed into
        if (auto* d = dynamic_cast<ui::Dialog*>(w->topLevel()))
            d->gotoControl(w);
        else
            ui::app().setFocus(w);
        in.push(ui::synth::key('A', {false, true, false}));
        if (text.empty())
            in.push(ui::synth::key(ui::vk::Delete));
        else
            in.push(ui::synth::text(text));
    });
}

void Runner::stepMouse(const Step& s) {
    ui::Window& c = control(s, s.words[0].value.get<int>());
    ui::Point p = c.clientToScreen(ui::Point{s.words[1].value.get<int>(), s.words[2].value.get<int>()});
    ui::Modifiers mods = modifiersOf(s, 3);
    using K = ui::MouseInput::Kind;
    if (hasWord(s, 3, "down"))
        m_queue.push(ui::MouseInput{K::Down, ui::MouseButton::Left, p, mods});
    else if (hasWord(s, 3, "up"))
        m_queue.push(ui::MouseInput{K::Up, ui::MouseButton::Left, p, mods});
    else if (hasWord(s, 3, "move"))
        m_queue.push(ui::MouseInput{K::Move, ui::app().captureWindow() ? ui::MouseButton::Left : ui::MouseButton::None, p, mods});
    else
        m_queue.push(click(p, ui::MouseButton::Left, mods));
}

void Runner::stepKey(const Step& s) {
    target(s);
    m_queue.push(ui::synth::key(*keyOf(s.words[0]), modifiersOf(s, 1)));
}

void Runner::stepSelect(const Step& s) {
    ui::Window& c = control(s, s.words[0].value.get<int>());
    auto items = itemsOf(c);
    int index = -1;
    if (s.words[1].value.is_number_integer()) {
        index = s.words[1].value.get<int>();
    } else {
        std::wstring want = wide(s.words[1].value.get<std::string>());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == want) {
                index = static_cast<int>(i);
                break;
            }
        if (index < 0)
            expected(s, "an item " + s.words[1].raw, "control " + s.words[0].raw + " has no such item");
    }
    if (index < 0 || index >= static_cast<int>(items.size()))
        expected(s, "item " + std::to_string(index), "control " + s.words[0].raw + " has " + std::to_string(items.size()) + " items");
    ui::WindowHandle h = c.handle();
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&c); combo && combo->kind() == ui::ComboBox::Kind::Simple) {
        selectInSimpleCombo(*combo, index);
        return;
    }
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&c)) {
        // Drop the list with a click on the arrow (or the whole field of a
        // drop-down list), then click the item in the dropped list.
        if (!combo->isDropped()) {
            ui::Rect arrow = combo->arrowRect();
            ui::Point at = arrow.isEmpty() ? combo->hitRect().center() : arrow.center();
            m_queue.push(click(combo->clientToScreen(at)));
        }
        m_queue.then([h, index](ui::ScriptedInput& in) {
            auto* cb = dynamic_cast<ui::ComboBox*>(h.get());
            if (!cb || !cb->dropList())
                return;
            ui::ListBox* list = cb->dropList();
            list->ensureVisible(index);
            in.push(click(list->clientToScreen(list->itemRect(index).center())));
        });
        return;
    }
    if (auto* list = dynamic_cast<ui::ListBox*>(&c)) {
        list->ensureVisible(index);
        m_queue.push(click(list->clientToScreen(list->itemRect(index).center())));
    } else if (auto* tabs = dynamic_cast<ui::TabControl*>(&c)) {
        m_queue.push(click(tabs->clientToScreen(tabs->itemRect(index).center())));
    } else if (auto* view = dynamic_cast<ui::ListView*>(&c)) {
        view->ensureVisible(index);
        m_queue.push(click(view->clientToScreen(view->imageRect(index).center())));
    } else {
        fail(2, s, "control " + s.words[0].raw + " has no items to select");
    }
}

// A simple combo box shows its list: a click on a row in view, or else the
// arrow keys from the field, as a person reaches a row below the visible ones.
void Runner::selectInSimpleCombo(ui::ComboBox& combo, int index) {
    const ui::Rect row = combo.simpleItemRect(index);
    if (combo.simpleListRect().containsRect(row)) {
        m_queue.push(click(combo.clientToScreen(row.center())));
        return;
    }
    m_queue.push(click(combo.clientToScreen(combo.textRect().center())));
    ui::WindowHandle h = combo.handle();
    m_queue.then([h, index](ui::ScriptedInput& in) {
        auto* cb = dynamic_cast<ui::ComboBox*>(h.get());
        if (!cb || ui::app().focusWindow() != cb)
            return; // a disabled or hidden combo box takes no keys
        const int from = std::max(cb->curSel(), 0);
        if (cb->curSel() < 0)
            in.push(ui::synth::key(ui::vk::Down));
        for (int i = from; i != index; i += index > from ? 1 : -1)
            in.push(ui::synth::key(index > from ? ui::vk::Down : ui::vk::Up));
    });
}

void Runner::stepCell(const Step& s, bool clickOnly) {
    ui::Window& c = control(s, s.words[0].value.get<int>());
    auto* cells = dynamic_cast<ui::CellView*>(&c);
    if (!cells)
        fail(2, s, "control " + s.words[0].raw + " is not a grid");
    int col = s.words[1].value.get<int>(), row = s.words[2].value.get<int>();
    ui::Rect r = cells->revealCell(col, row);
    if (r.isEmpty())
        expected(s, "cell (" + std::to_string(col) + ", " + std::to_string(row) + ")", "the grid has no such cell");
    ui::Point p = c.clientToScreen(r.center());
    if (clickOnly) {
        bool right = hasWord(s, 3, "right");
        m_queue.push(click(p, right ? ui::MouseButton::Right : ui::MouseButton::Left, modifiersOf(s, 3)));
        return;
    }
    std::wstring text = wide(s.words[3].value.get<std::string>());
    m_queue.push(click(p));
    // Typing replaces the cell's content; an empty text clears it.
    if (text.empty())
        m_queue.push(ui::synth::key(ui::vk::Delete));
    else
        m_queue.push(ui::synth::text(text));
    m_queue.push(ui::synth::key(ui::vk::Return));
}

void Runner::stepAnswer(const Step& s) {
    auto* box = dynamic_cast<ui::MessageBoxDialog*>(target(s));
    if (!box)
        expected(s, "a message box", "the target is " + describeTarget());
    static const std::map<std::string, int> ids = {{"ok", ui::id::Ok},       {"cancel", ui::id::Cancel},
                                                   {"yes", ui::id::Yes},     {"no", ui::id::No},
                                                   {"abort", ui::id::Abort}, {"retry", ui::id::Retry},
                                                   {"ignore", ui::id::Ignore}};
    int id = ids.at(s.words[0].raw);
    ui::Window* b = box->item(id);
    if (!b)
        expected(s, "a button '" + s.words[0].raw + "'", "the message box has none");
    m_queue.push(click(*b));
}

void Runner::stepFile(const Step& s) {
    auto* dlg = dynamic_cast<ui::FileDialog*>(target(s));
    if (!dlg)
        expected(s, "a file dialog", "the target is " + describeTarget());
    if (!s.words[0].quoted && s.words[0].raw == "cancel") {
        m_queue.push(click(*dlg->item(ui::id::Cancel)));
        return;
    }
    std::wstring path = wide(s.words[0].value.get<std::string>());
    dlg->gotoControl(dlg->item(ui::FileDialog::kNameId));
    m_queue.push(ui::synth::key('A', {false, true, false}));
    m_queue.push(ui::synth::text(path));
    m_queue.push(ui::synth::key(ui::vk::Return));
}

void Runner::stepMenu(const Step& s) {
    auto* menu = dynamic_cast<ui::MenuWindow*>(ui::app().topPopup());
    if (!menu && target(s))
        expected(s, "a menu", "the target is " + describeTarget());
    if (!s.words[0].quoted && s.words[0].raw == "cancel") {
        // Escape closes one level at a time until no menu is left.
        for (int i = 0; i <= menu->level(); ++i)
            m_queue.push(ui::synth::key(ui::vk::Escape));
        return;
    }
    int want = s.words[0].value.get<int>(), seen = 0;
    const auto& items = menu->menu().items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (!items[i].canChoose())
            continue;
        if (seen++ == want) {
            m_queue.push(click(menu->clientToScreen(menu->itemRect(i).center())));
            return;
        }
    }
    expected(s, "entry " + std::to_string(want), "the menu has " + std::to_string(seen) + " entries to choose");
}

// A click on the window's caption, as a person activates a window.
void Runner::stepActivate(const Step& s) {
    const int templateId = s.words[0].value.get<int>();
    ui::Dialog* found = nullptr;
    for (ui::Window* w : ui::app().topLevelWindows())
        if (auto* d = dynamic_cast<ui::Dialog*>(w); !found && d && d->isVisible() && d->templateId() == templateId)
            found = d;
    if (!found)
        expected(s, "an open dialog " + s.words[0].raw, "there is none");
    if (!found->isEnabled())
        expected(s, "dialog " + s.words[0].raw + " to take activation", "a modal window has it disabled");
    const ui::Rect r = found->screenRect();
    const int caption = found->nonClientInsets().top;
    if (caption <= 0) {
        ui::app().activate(found);
        return;
    }
    m_queue.push(click(ui::Point{r.left + r.width() / 2, r.top + caption / 2}));
}

void Runner::stepPick(const Step& s) {
    if (!ui::app().hasAppInputHandler())
        fail(2, s, "the host is not waiting for a pick");
    const Word& w = s.words[0];
    m_queue.push(ui::AppInput{"pick", w.quoted ? w.value.dump() : std::string("cancel")});
}

// ---- checks ----------------------------------------------------------------

void Runner::expectProperty(const Step& s, ui::Window& w, const std::string& prop, const json& value) {
    std::string id = s.words[0].raw;
    auto asBool = [&](bool actual) {
        bool want = value.is_boolean() ? value.get<bool>() : value.is_number() ? value.get<double>() != 0 : value == "true";
        if (want != actual)
            expected(s, "control " + id + " " + prop + " " + (want ? "true" : "false"), "it is " + (actual ? std::string("true") : "false"));
    };
    if (prop == "text") {
        std::string actual = utf8(w.text());
        std::string want = value.is_string() ? value.get<std::string>() : value.dump();
        if (actual != want)
            expected(s, "control " + id + " to show " + jsonQuoted(want), "it shows " + jsonQuoted(actual));
    } else if (prop == "enabled") {
        asBool(w.isEnabled());
    } else if (prop == "visible") {
        // Visible as a person sees it: a control on a hidden page is not.
        asBool(w.isVisibleOnScreen());
    } else if (prop == "checked") {
        auto* b = dynamic_cast<ui::Button*>(&w);
        if (!b)
            fail(2, s, "control " + id + " is not a button");
        if (!value.is_number_integer() || value.get<int>() != b->check())
            expected(s, "control " + id + " checked " + value.dump(), "it is " + std::to_string(b->check()));
    } else if (prop == "selected") {
        auto sel = selectionOf(w);
        if (!sel)
            fail(2, s, "control " + id + " has no selection");
        if (!value.is_number_integer() || value.get<int>() != *sel)
            expected(s, "control " + id + " selected " + value.dump(), "it is " + std::to_string(*sel));
    } else if (prop == "items" || prop == "count") {
        if (!selectionOf(w))
            fail(2, s, "control " + id + " has no items");
        json items = json::array();
        for (const auto& t : itemsOf(w))
            items.push_back(utf8(t));
        if (prop == "count" && (!value.is_number_integer() || value.get<std::size_t>() != items.size()))
            expected(s, "control " + id + " count " + value.dump(), "it has " + std::to_string(items.size()));
        if (prop == "items" && value != items)
            expected(s, "control " + id + " items " + value.dump(), "they are " + items.dump());
    }
}

void Runner::stepExpect(const Step& s) {
    const auto& w = s.words;
    const std::string& what = w[0].raw;
    if (w[0].value.is_number_integer()) {
        expectProperty(s, control(s, w[0].value.get<int>()), w[1].raw, w[2].value);
        return;
    }
    if (what == "cell") {
        ui::Window& c = control(s, w[1].value.get<int>());
        auto* cells = dynamic_cast<ui::CellView*>(&c);
        if (!cells)
            fail(2, s, "control " + w[1].raw + " is not a grid");
        std::string actual = utf8(cells->shownText(w[2].value.get<int>(), w[3].value.get<int>()));
        if (actual != w[4].value.get<std::string>())
            expected(s, "cell (" + w[2].raw + ", " + w[3].raw + ") to show " + w[4].raw, "it shows " + jsonQuoted(actual));
    } else if (what == "dialog") {
        std::string actual = describeTarget();
        std::string want = w[1].value.is_number_integer() ? "dialog " + w[1].raw
                           : w[1].raw == "messagebox"    ? "a message box"
                           : w[1].raw == "filedialog"    ? "a file dialog"
                           : w[1].raw == "menu"          ? "a menu"
                           : w[1].raw == "none"          ? "no window"
                                                         : w[1].raw;
        if (actual != want)
            expected(s, want, "the target is " + actual);
    } else if (what == "title") {
        ui::Window* t = target(s, false);
        std::string actual = t ? utf8(t->text()) : "";
        if (!t || actual != w[1].value.get<std::string>())
            expected(s, "the title " + w[1].raw, t ? "it is " + jsonQuoted(actual) : "no window is open");
    } else if (what == "message") {
        auto* box = dynamic_cast<ui::MessageBoxDialog*>(target(s, false));
        if (!box)
            expected(s, "a message box", "the target is " + describeTarget());
        std::string text = utf8(box->message());
        if (text.find(w[1].value.get<std::string>()) == std::string::npos)
            expected(s, "a message containing " + w[1].raw, "it says " + jsonQuoted(text));
    } else if (what == "print") {
        std::string t = utf8(host::HostCommandLine::instance().transcript().substr(std::min(m_printOffset,
                                                                                          host::HostCommandLine::instance().transcript().size())));
        std::string want = w[1].value.get<std::string>();
        auto at = t.find(want);
        if (at == std::string::npos)
            expected(s, "a printed line containing " + w[1].raw, "the command line shows " + jsonQuoted(t));
        auto lineEnd = t.find('\n', at + want.size());
        std::string prefix = t.substr(0, lineEnd == std::string::npos ? t.size() : lineEnd);
        m_printOffset += wide(prefix).size();
    } else if (what == "file") {
        std::filesystem::path p = w[1].value.get<std::string>();
        std::string text = p.string();
        std::replace(text.begin(), text.end(), '\\', '/');
        p = text;
        p = findFile(p.is_relative() ? m_options.libraryDir : p.root_path(), p.relative_path());
        std::ifstream in(p, std::ios::binary);
        if (!in)
            expected(s, "a file " + p.string(), "there is none");
        if (w.size() == 3) {
            std::stringstream ss;
            ss << in.rdbuf();
            if (ss.str().find(w[2].value.get<std::string>()) == std::string::npos)
                expected(s, p.string() + " to contain " + w[2].raw, "it does not");
        }
    }
}

void Runner::stepSnapshot(const Step& s) {
    ui::Window* t = target(s);
    std::filesystem::path p = s.words[0].value.get<std::string>();
    if (p.is_relative() && !m_options.snapshotsDir.empty())
        p = m_options.snapshotsDir / p;
    std::error_code ec;
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    std::string error;
    if (!ui::writeSnapshot(*t, p.string(), &error))
        fail(2, s, "cannot write " + p.string() + ": " + error);
}

} // namespace automation
