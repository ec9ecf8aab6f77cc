/*
 * Provides the surroundings in which the script tests run: two dialog templates, launchers that
 * open windows or return data, a small file library and a virtual clock. SetUp registers all of
 * these before a script starts, run gives the script to a new Runner, and printed returns what was
 * written since SetUp. TearDown removes leftover windows and the templates, because the
 * application, the resource registry and the command line are single instances shared by all
 * tests.
 */
#include "ScriptFixture.h"

#include "ScriptDialog.h"

#include "platform/base/Text.h"
#include "platform/grid/GridWindow.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TabControl.h"

#include <fstream>

namespace {

using nlohmann::json;

// Dialog 700 holds one control of each kind a step can address; dialog 701
// is a small window that button 111 of dialog 700 opens modelessly.
const char* kControls = R"(dialog 700
caption "Controls"
size 520 420
edit 100 "" 10 10 100 20
combobox 101 "" 10 40 100 100
combobox 102 "" 120 40 100 100 dropdown
combobox 103 "" 230 40 100 100 simple
listbox 104 "" 10 150 100 60
checkbox 105 "Check" 120 150 80 20
auto3state 106 "Three" 120 175 80 20
radio 107 "R1" 210 150 60 20 group
radio 108 "R2" 210 175 60 20
pushbutton 109 "Hidden" 280 150 60 22 hidden
pushbutton 110 "Disabled" 280 180 60 22 disabled
pushbutton 111 "Find" 280 210 60 22
tabcontrol 112 "" 10 215 200 30
control 113 "" 10 250 400 150 class fpUSpread70
defpushbutton 1 "OK" 440 10 60 22
pushbutton 2 "Cancel" 440 40 60 22
)";

// Also the modal window in which the Timers launcher waits; button 2 closes it in both uses.
const char* kFind = R"(dialog 701
caption "Find"
size 200 80
edit 200 "" 10 10 100 20
pushbutton 2 "Close" 120 40 60 22
)";

// Runs as the init function of dialog 700. The ids and types must agree with the template, since
// the results of itemAs are used without a test for null.
void fill(ScriptDialog& d) {
    for (int id : {101, 102, 103})
        for (const wchar_t* t : {L"alpha", L"beta", L"gamma"})
            d.itemAs<ui::ComboBox>(id)->addString(t);
    for (const wchar_t* t : {L"alpha", L"beta", L"gamma"})
        d.itemAs<ui::ListBox>(104)->addString(t);
    for (const wchar_t* t : {L"One", L"Two", L"Three"})
        d.itemAs<ui::TabControl>(112)->insertItem(-1, t);
    // A hidden panel holding check box 121, as a page that is not shown.
    ui::Window* panel = ui::createChildWindow({L"Static", L"", ui::ws::Child, 0, {340, 150, 500, 200}, 120, &d, nullptr});
    // The check box has the visible style but its panel has not, so it is hidden only through its
    // parent.
    ui::createChildWindow({L"Button", L"On a hidden page", ui::ws::Child | ui::ws::Visible | ui::bs::AutoCheckBox, 0,
                           {5, 5, 150, 25}, 121, panel, nullptr});
    grid::Sheet& sheet = d.itemAs<grid::GridWindow>(113)->sheet();
    sheet.setColumnCount(4);
    sheet.setRowCount(5);
    // Cell (1, 1) shows "6", the result and not the formula, which the scripts check.
    sheet.setFormula(1, 1, L"2*3");
    sheet.setText(2, 1, L"x");
}

// The Find button opens dialog 701 modelessly, owned by the dialog.
void openFindOn111(ScriptDialog& d) {
    // This function takes the place of fill as the init function, so it has to fill the controls
    // itself.
    fill(d);
    d.setCommandHook([](ScriptDialog& owner, int id) {
        if (id != 111)
            return;
        auto* find = new ScriptDialog(701, {});
        // Nothing here keeps the pointer; the object is deleted together with its window.
        find->setDeleteWithWindow(true);
        find->createModeless(&owner);
    });
}

void print(const std::wstring& line) { host::HostCommandLine::instance().write(line + L"\n"); }

// The separator and the grey entry stand between usable ones so that scripts can show they are not
// counted. The result is the chosen id, or 0 when the menu is cancelled.
json menuChoice() {
    auto sub = std::make_shared<ui::PopupMenu>();
    sub->appendItem(ui::mf::String, 41, L"Inner");
    ui::PopupMenu menu;
    menu.appendItem(ui::mf::String, 10, L"One");
    menu.appendSeparator();
    menu.appendItem(ui::mf::Grayed, 20, L"Grey");
    menu.appendSubmenu(sub, L"Sub");
    menu.appendItem(ui::mf::String, 30, L"Two");
    return json::array({menu.track(ui::tpm::ReturnCmd, {60, 60}, ui::app().activeWindow())});
}

// Starts from default values and replaces those the argument names. [{"a": 3}] gives [6, {"a": 3,
// "b": "x"}, [1, 2]].
json record(const json& args) {
    if (!args.is_array() || args.empty() || !args[0].is_object())
        throw automation::BadArguments("argument 1 must be a record");
    json r = {{"a", 1}, {"b", "x"}};
    for (auto it = args[0].begin(); it != args[0].end(); ++it) {
        // An unknown member is refused, so a misspelt name in a script does not pass unnoticed.
        if (!r.contains(it.key()))
            throw automation::BadArguments("the record has no member " + it.key());
        r[it.key()] = it.value();
    }
    return json::array({r["a"].get<int>() * 2, r, json::array({1, 2})});
}

// Two one-shot timers set in reverse order, then a modal window to wait in.
json timers() {
    // The timer is killed in its own first call, so its text is printed once.
    auto once = [](const wchar_t* text) {
        return [text](int id) {
            ui::app().killTimer(id);
            print(text);
        };
    };
    // The later timer is set first, so the firing order cannot simply follow the order of
    // creation.
    ui::app().setTimer(30, once(L"timer late"));
    ui::app().setTimer(10, once(L"timer early"));
    // doModal returns only when the dialog closes; a timer not yet due stays set after that.
    return json::array({ScriptDialog(701, {}).doModal()});
}

} // namespace

void ScriptTest::SetUp() {
    // Timers follow the `wait` steps of the script and not the speed of the machine.
    ui::app().clock().setMode(ui::Clock::Mode::Virtual);
    m_resources = std::make_unique<ui::ResourceSet>("automation test");
    for (const char* t : {kControls, kFind}) {
        std::string text = t;
        // Skips the seven characters of "dialog " and takes three digits, giving
        // "templates/700.dlg". A new template must therefore begin the same way and have a
        // three-digit number.
        std::string number = text.substr(7, 3);
        // The bytes are those of the string literal, which outlives the test, and not those of the
        // local copy.
        auto problems = m_resources->addFile("templates/" + number + ".dlg",
                                             {reinterpret_cast<const unsigned char*>(t), text.size()});
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    ui::ResourceRegistry::instance().addToChain(m_resources.get());
    ui::ResourceRegistry::instance().setCurrent(m_resources.get());
    library = std::filesystem::path(QVX_BINARY_DIR) / "tests" / "automation" / "library";
    std::filesystem::create_directories(library / "Sub Folder");
    // The temporary stream is closed at the end of the statement, so the file is complete before a
    // script reads it.
    std::ofstream(library / "Sub Folder" / "note.txt") << "first line\nsecond line\n";
    // The transcript still holds the output of earlier tests, so its present length marks where
    // this test begins.
    m_printStart = host::HostCommandLine::instance().transcript().size();
    addLaunchers();
}

void ScriptTest::TearDown() {
    // A script that stopped early can leave windows open, which the next test would find.
    for (ui::Window* w : ui::app().topLevelWindows())
        w->destroy();
    ui::app().processPending();
    // The registry was given a plain pointer, so it has to be taken out before m_resources is
    // released.
    ui::ResourceRegistry::instance().removeFromChain(m_resources.get());
}

// Each launcher returns a JSON array, which `return` compares. For a dialog its one entry is the
// result of doModal, so closing with button 2 gives [2].
void ScriptTest::addLaunchers() {
    launchers.add("Controls", [](const json&) { return json::array({ScriptDialog(700, fill).doModal()}); });
    launchers.add("WithFind", [](const json&) { return json::array({ScriptDialog(700, openFindOn111).doModal()}); });
    launchers.add("Nothing", [](const json&) { return json::array({nullptr}); });
    launchers.add("Record", record);
    launchers.add("Menu", [](const json&) { return menuChoice(); });
    launchers.add("Ask", [](const json&) {
        return json::array({ui::messageBox(nullptr, L"Keep the changes?", L"Ask", ui::mb::YesNoCancel)});
    });
    launchers.add("Timers", [](const json&) { return timers(); });
    launchers.add("Print", [](const json& args) {
        // The first argument is itself a list of lines, hence the double brackets in the scripts;
        // at() throws when it is missing.
        for (const auto& line : args.at(0))
            print(base::fromUtf8(line.get<std::string>()));
        return json::array({nullptr});
    });
}

automation::RunResult ScriptTest::run(const std::string& script) {
    // The name "t.qvx" is what the expected messages begin with.
    automation::Runner runner(launchers, {"t.qvx", library, library / "snapshots"});
    return runner.runText(script);
}

std::string ScriptTest::printed() const {
    return base::toUtf8(host::HostCommandLine::instance().transcript().substr(m_printStart));
}

std::string describe(const std::string& script, const automation::RunResult& r) {
    return "script:\n" + script + "\nexit " + std::to_string(r.exitCode) + ": " + r.message;
}
