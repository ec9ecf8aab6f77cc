/*
 * Gives the grid tests a running dialogs session, a modeless dialog whose placeholder is covered
 * by a grid, and helpers that drive both by scripted input. The session and the helpers share one
 * input queue. openGrid has to run before the helpers that read or click cells, since they go
 * through the grid it creates. clickCell only pushes its click, while typeInCell and pressKey also
 * run the queue. The then... helpers queue steps that look up the menu or dialog when they run, so
 * they can be called before it is open.
 */
#include "SpreadFixture.h"

#include "core/DlgSizeStore.h"
#include "module/ModuleState.h"
#include "platform/grid/GridWindow.h"
#include "platform/ui/Application.h"
#include "support/DialogsSession.h"

void SpreadTest::SetUp() {
    // A failed assertion leaves SetUp at once, so the bitmaps are loaded only after the session
    // has started.
    ASSERT_TRUE(startDialogsSession(input));
    module::loadBoxBitmaps();
}

void SpreadTest::TearDown() {
    // The grid goes first, while the dialog it was created over and the session still exist. The
    // dialog object is released only after the session has ended.
    grid.reset();
    endDialogsSession();
    dialog.reset();
}

RecordingDialog& SpreadTest::openPlainDialog() {
    ui::DialogTemplate t;
    t.caption = L"Grid";
    t.size = {420, 300};
    t.style = ui::ws::Popup | ui::ws::Caption | ui::ws::SysMenu;
    t.font = {L"Tahoma", 13};
    ui::ControlTemplate placeholder;
    placeholder.className = L"Static";
    placeholder.id = kPlaceholder;
    // The numbers are left, top, right and bottom, so the placeholder is 390 pixels wide and 240
    // high.
    placeholder.rect = base::Rect{10, 10, 400, 250};
    placeholder.style = ui::ws::Child | ui::ws::Visible;
    t.controls.push_back(placeholder);
    // A button after the placeholder, so that the grid's place in the tab
    // order shows.
    ui::ControlTemplate close;
    close.className = L"Button";
    close.id = ui::id::Cancel;
    close.rect = base::Rect{330, 260, 400, 283};
    close.style = ui::ws::Child | ui::ws::Visible | ui::ws::TabStop;
    t.controls.push_back(close);
    dialog = std::make_unique<RecordingDialog>();
    dialog->setTemplate(t);
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // reference, so this is an EXPECT.
    EXPECT_TRUE(dialog->createModeless());
    return *dialog;
}

Qvx_Spread& SpreadTest::openGrid(int columns, int rows) {
    openPlainDialog();
    grid = std::make_unique<Qvx_Spread>();
    grid->createOver(dialog.get(), kPlaceholder, /*exactRect=*/true);
    EXPECT_TRUE(grid->isAttached());
    grid->applyStandardStyle(0);
    grid->setColumnCount(columns, /*copyNew=*/false);
    grid->setRowCount(rows);
    return *grid;
}

void SpreadTest::fillCells() {
    for (int r = 1; r <= grid->rowCount(); ++r)
        for (int c = 1; c <= grid->columnCount(); ++c)
            grid->setData(c, r, L"c" + std::to_wstring(c) + L" r" + std::to_wstring(r));
}

ui::MenuWindow* SpreadTest::topMenu() const { return dynamic_cast<ui::MenuWindow*>(ui::app().topPopup()); }

ui::Dialog* SpreadTest::activeDialog() const { return dynamic_cast<ui::Dialog*>(ui::app().activeWindow()); }

void SpreadTest::clickCell(int column, int row, ui::MouseButton button, ui::Modifiers mods) {
    grid::GridWindow* w = grid::gridWindowOf(grid->handle());
    ASSERT_NE(w, nullptr);
    const base::Rect r = w->revealCell(column, row);
    ASSERT_FALSE(r.isEmpty()) << column << ", " << row;
    input.push(ui::synth::click(w->clientToScreen(r.center()), button, mods));
}

void SpreadTest::typeInCell(int column, int row, const std::wstring& text) {
    clickCell(column, row);
    input.push(ui::synth::text(text));
    input.push(ui::synth::key(ui::vk::Return));
    runQueued();
}

void SpreadTest::pressKey(int key, ui::Modifiers mods) {
    input.push(ui::synth::key(key, mods));
    runQueued();
}

void SpreadTest::thenChooseMenuEntry(int index) {
    input.then([this, index](ui::ScriptedInput& in) {
        ui::MenuWindow* m = topMenu();
        ASSERT_NE(m, nullptr);
        const auto& items = m->menu().items();
        int seen = 0;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[i].canChoose() && seen++ == index) {
                in.push(ui::synth::click(m->clientToScreen(m->itemRect(i).center())));
                return;
            }
        // Reached when the menu has too few entries that can be chosen.
        FAIL() << "the menu has no entry " << index;
    });
}

void SpreadTest::thenPress(int id) {
    input.then([this, id](ui::ScriptedInput& in) {
        ui::Dialog* d = activeDialog();
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->item(id), nullptr) << id;
        in.push(ui::synth::click(*d->item(id)));
    });
}

std::vector<std::wstring> SpreadTest::menuTexts(const ui::PopupMenu& menu) {
    std::vector<std::wstring> out;
    for (const auto& item : menu.items())
        out.push_back(item.isSeparator() ? L"-" : item.text);
    return out;
}

std::wstring SpreadTest::cell(int column, int row, int kind) const {
    Qvx_String text;
    grid->getCellText(column, row, text, kind);
    return text.str();
}
