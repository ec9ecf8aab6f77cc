/*
 * Queues scripted steps and prepares the folder, settings and transcript that the formula dialog
 * tests share. The then... methods only add closures to the one input queue, which a modal loop
 * works off, so a test queues its steps first and opens the dialog last. Each step looks up the
 * active formula dialog when it runs, and so follows nested dialogs as they open and close. A
 * sequence has to end with a step that closes the outermost dialog.
 */
#include "FormulaFixture.h"

#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"
#include "platform/grid/GridWindow.h"
#include "platform/grid/SheetFile.h"
#include "platform/host/HostCommandLine.h"
#include "platform/ui/Application.h"
#include "support/DialogsSession.h"

namespace {
int openFormulaDialogs() {
    int count = 0;
    for (ui::Window* w : ui::app().topLevelWindows())
        if (dynamic_cast<CFormula*>(w) && w->isVisible())
            ++count;
    return count;
}
} // namespace

void FormulaTest::SetUp() {
    // A fatal failure here makes the test framework skip the test body, though TearDown still
    // runs.
    ASSERT_TRUE(startDialogsSession(input));
    gSettings.setLibDir(library.folder());
    // The command line is one instance for the whole process, so text from an earlier test would
    // otherwise show up in printed().
    host::HostCommandLine::instance().clear();
}

void FormulaTest::TearDown() {
    endDialogsSession();
    gSettings.reset();
}

// For example, "lists/bill.sss" becomes "c:\lists\bill.sss".
Qvx_String FormulaTest::onDriveC(const std::string& relative) {
    std::wstring path = L"c:\\" + base::fromUtf8(relative);
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return Qvx_String(path);
}

std::filesystem::path FormulaTest::hostFile(const std::string& relative) const {
    return library.path() / "drives" / "c" / relative;
}

Qvx_String FormulaTest::writeTable(const std::string& relative, int columns, int rows,
                                   const std::function<void(grid::Sheet&)>& fill) {
    grid::Sheet sheet;
    sheet.setColumnCount(columns);
    sheet.setRowCount(rows);
    // Manual calculation is set before fill runs, so a test can still turn option 7 on for its own
    // table.
    sheet.setOption(7, false);
    fill(sheet);
    std::filesystem::create_directories(hostFile(relative).parent_path());
    // The check is non-fatal because a fatal one needs a function that returns void.
    EXPECT_TRUE(grid::SheetFile::save(sheet, hostFile(relative).string())) << relative;
    return onDriveC(relative);
}

// Stores the bytes unchecked, which allows malformed tables that SheetFile would not write.
Qvx_String FormulaTest::writeBytes(const std::string& relative, const std::string& bytes) const {
    library.write("drives/c/" + relative, bytes);
    return onDriveC(relative);
}

std::wstring FormulaTest::printed() const { return host::HostCommandLine::instance().transcript(); }

// The cast gives null when no window is active or the active one is of another kind.
CFormula* FormulaTest::topFormula() { return dynamic_cast<CFormula*>(ui::app().activeWindow()); }

void FormulaTest::thenClick(int id) {
    // The id is captured by value because the step runs after this method has returned. A failed
    // assertion leaves only this lambda.
    input.then([id](ui::ScriptedInput& in) {
        CFormula* dialog = topFormula();
        ASSERT_NE(dialog, nullptr) << "no formula dialog for a click on " << id;
        in.push(ui::synth::click(*dialog->item(id)));
    });
}

void FormulaTest::thenType(int id, const std::wstring& text) {
    input.then([id, text](ui::ScriptedInput& in) {
        CFormula* dialog = topFormula();
        ASSERT_NE(dialog, nullptr);
        ui::Window* field = dialog->item(id);
        // The click moves the focus to the field first, since the text goes to whatever has the
        // focus.
        in.push(ui::synth::click(*field));
        in.push(ui::synth::replaceText(text));
    });
}

void FormulaTest::thenTypeCell(int column, int row, const std::wstring& text) {
    input.then([column, row, text](ui::ScriptedInput& in) {
        CFormula* dialog = topFormula();
        ASSERT_NE(dialog, nullptr);
        grid::GridWindow* w = grid::gridWindowOf(dialog->grid().handle());
        ASSERT_NE(w, nullptr);
        // The rectangle is in the grid window's own coordinates and is taken when the step runs;
        // the click needs screen coordinates.
        const base::Rect r = w->revealCell(column, row);
        ASSERT_FALSE(r.isEmpty()) << column << ", " << row;
        in.push(ui::synth::click(w->clientToScreen(r.center())));
        // Empty text clears the cell with Delete. Return then ends the entry in both cases.
        in.push(text.empty() ? ui::synth::key(ui::vk::Delete) : ui::synth::text(text));
        in.push(ui::synth::key(ui::vk::Return));
    });
}

void FormulaTest::thenCheck(std::function<void(CFormula&)> check) {
    input.then([check](ui::ScriptedInput&) {
        CFormula* dialog = topFormula();
        ASSERT_NE(dialog, nullptr);
        check(*dialog);
    });
}

void FormulaTest::thenCloseNested(int depth) {
    input.then([depth](ui::ScriptedInput& in) {
        CFormula* dialog = topFormula();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->mode(), CFormula::EvaluateFunction);
        // The count is taken before the click, so depth includes the dialog about to be closed: 2
        // means the outer dialog and one nested in it.
        EXPECT_EQ(openFormulaDialogs(), depth);
        in.push(ui::synth::click(*dialog->item(ui::id::Ok)));
    });
}

void FormulaTest::runFormula(const Qvx_String& file) {
    CFormula dialog(file, 1, 1);
    dialog.doModal();
}
