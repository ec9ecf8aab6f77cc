#pragma once
// Fixtures of the grid tests: the library's resources and texts, virtual
// time and scripted input; a plain modeless dialog that records the
// commands it receives, and a grid created over its placeholder.

#include "platform/ui/Dialog.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/ScriptedInput.h"
#include "spreadsheet/Qvx_Spread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A dialog that records the ids of the commands it receives.
class RecordingDialog : public ui::Dialog {
public:
    RecordingDialog() : ui::Dialog(0) {}
    std::vector<int> commands;
    std::vector<int> codes;

protected:
    void onCommand(const ui::CommandEvent& e) override {
        commands.push_back(e.id);
        codes.push_back(e.code);
        ui::Dialog::onCommand(e);
    }
};

class SpreadTest : public ::testing::Test {
protected:
    static constexpr int kPlaceholder = 100;

    void SetUp() override;
    void TearDown() override;

    // A modeless dialog of 420 x 300 pixels with a placeholder control at
    // (10, 10, 400, 250).
    RecordingDialog& openPlainDialog();
    // The dialog with a grid over its placeholder, in the edit look, with
    // the given counts.
    Qvx_Spread& openGrid(int columns, int rows);
    // Fills every data cell with "cCOL rROW".
    void fillCells();

    ui::MenuWindow* topMenu() const;
    ui::Dialog* activeDialog() const;
    // Real input, run against the non-modal windows at once.
    void clickCell(int column, int row, ui::MouseButton button = ui::MouseButton::Left, ui::Modifiers mods = {});
    void typeInCell(int column, int row, const std::wstring& text);
    void pressKey(int key, ui::Modifiers mods = {});
    void runQueued() { ui::runQueued(input); }
    // Queued steps for modal loops: choose a menu entry (counting only the
    // entries that can be chosen); press a button of the active dialog.
    void thenChooseMenuEntry(int index);
    void thenPress(int id);
    // The texts a menu shows, "-" for a separator.
    static std::vector<std::wstring> menuTexts(const ui::PopupMenu& menu);

    std::wstring cell(int column, int row, int kind = 0) const;

    ui::ScriptedInput input;
    std::unique_ptr<RecordingDialog> dialog;
    std::unique_ptr<Qvx_Spread> grid;
};
