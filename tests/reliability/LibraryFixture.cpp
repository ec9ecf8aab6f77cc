/*
 * Sets up a dialogs session around each test and turns the then... calls into steps stored in the
 * scripted input. A test queues its steps before it opens a dialog, because they run only once a
 * loop asks for input. Windows and controls are therefore looked up when a step runs, against
 * whatever window is active then, and a missing one throws from inside that loop.
 */
#include "LibraryFixture.h"

#include "core/CommandLine.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "platform/ui/CellView.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "support/DialogsSession.h"

namespace fs = std::filesystem;

namespace {

// The core module prints on the host's command line, as in the host program.
class HostLine : public core::CommandLine {
public:
    void write(std::wstring_view text) override { host::HostCommandLine::instance().write(text); }
};

// Has static lifetime because SetUp hands its address to the core module, which holds it until
// TearDown passes nullptr.
HostLine gHostLine;

ui::Window& activeWindow() {
    ui::Window* w = ui::app().activeWindow();
    if (!w)
        throw std::runtime_error("no window is active");
    return *w;
}

ui::Window& controlOfActive(int id) {
    ui::Window* c = activeWindow().descendant(id);
    if (!c)
        throw std::runtime_error("the active window has no control " + std::to_string(id));
    return *c;
}

} // namespace

void LibraryTest::SetUp() {
    // A failure here leaves SetUp at once and the test body is skipped, but GoogleTest still calls
    // TearDown.
    ASSERT_TRUE(startDialogsSession(input));
    core::setCommandLine(&gHostLine);
    host::HostCommandLine::instance().clear();
    renewLibrary();
}

void LibraryTest::TearDown() {
    endDialogsSession();
    core::setCommandLine(nullptr);
    gSettings.reset();
}

void LibraryTest::renewLibrary() {
    fs::path copy = temp.path() / "library";
    // The old copy must go first: without an overwrite option, fs::copy throws on files that
    // already exist. On the first call there is nothing to remove, which is no error.
    fs::remove_all(copy);
    fs::copy(fs::path(QVX_SOURCE_DIR) / "demo" / "library", copy, fs::copy_options::recursive);
    gSettings.setLibDir(libraryFolder());
}

fs::path LibraryTest::hostFile(const std::string& relative) const { return temp.path() / "library" / relative; }

Qvx_String LibraryTest::libraryFolder() const {
    return Qvx_String(base::fromUtf8((temp.path() / "library").string() + "/"));
}

std::string LibraryTest::printed() const { return base::toUtf8(host::HostCommandLine::instance().transcript()); }

void LibraryTest::thenClick(int id) {
    input.then([id](ui::ScriptedInput& in) { in.push(ui::synth::click(controlOfActive(id))); });
}

void LibraryTest::thenKey(int key) {
    input.then([key](ui::ScriptedInput& in) { in.push(ui::synth::key(key)); });
}

void LibraryTest::thenType(int id, const std::wstring& text) {
    input.then([id, text](ui::ScriptedInput& in) {
        // The click precedes the text so that the typing lands in this control.
        in.push(ui::synth::click(controlOfActive(id)));
        in.push(ui::synth::replaceText(text));
    });
}

void LibraryTest::thenChooseFile(const std::wstring& name) {
    input.then([name](ui::ScriptedInput& in) {
        auto* dialog = dynamic_cast<ui::FileDialog*>(&activeWindow());
        if (!dialog)
            throw std::runtime_error("no file dialog is open");
        dialog->gotoControl(dialog->item(ui::FileDialog::kNameId));
        in.push(ui::synth::replaceText(name));
        in.push(ui::synth::key(ui::vk::Return));
    });
}

void LibraryTest::thenTypeInCell(int grid, int column, int row, const std::wstring& text) {
    input.then([grid, column, row, text](ui::ScriptedInput& in) {
        ui::Window& window = controlOfActive(grid);
        auto* cells = dynamic_cast<ui::CellView*>(&window);
        if (!cells)
            throw std::runtime_error("control " + std::to_string(grid) + " is not a grid");
        // The cell's rectangle is in the grid's client coordinates, while the click needs a screen
        // position.
        in.push(ui::synth::click(window.clientToScreen(cells->revealCell(column, row).center())));
        in.push(ui::synth::text(text));
        in.push(ui::synth::key(ui::vk::Return));
    });
}

void LibraryTest::thenAnswerIfAsked(int button) {
    input.then([this, button](ui::ScriptedInput& in) {
        // Asks the application directly, since the throwing helper would fail when no window is
        // active. Without a message box the step pushes nothing and notes nothing.
        auto* box = dynamic_cast<ui::MessageBoxDialog*>(ui::app().activeWindow());
        if (!box)
            return;
        messages.push_back(box->message());
        ui::Window* b = box->item(button);
        // If Ok is wanted but the box has only Yes and No, the lookup gives null and the first
        // listed button is clicked.
        in.push(ui::synth::click(b ? *b : *box->item(box->buttons().front())));
    });
}
