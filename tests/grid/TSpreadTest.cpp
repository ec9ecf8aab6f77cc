// The module's TSpread: a grid created on a dialog or taken over from a
// template, the calls it forwards, and the hooks a derived grid overrides.

#include "GridFixture.h"

#include "platform/grid/GridEditor.h"
#include "platform/grid/GridNotify.h"
#include "spreadsheet/TSpread.h"

#include <filesystem>

using namespace grid;
namespace gn = grid::notify;

namespace {

// Records what reaches the hooks; the switches decide what it consumes.
class HookedSpread : public TSpread {
public:
    std::vector<std::string> log;
    // Null until a test sets it; while it is null, onCommand records no counts.
    const GridDialog* dialog = nullptr; // how much of a notification the dialog had heard when the hook saw it
    std::vector<std::size_t> dialogHadHeard;
    bool consumeRightButton = false;
    bool defaultFirst = false;
    int consumedKey = 0;
    int sizes = 0;

protected:
    bool onSize(const ui::SizeEvent& e) override {
        ++sizes;
        // The grid's own handling runs inside the hook, before the log entry, so "size" is logged
        // after the grid has dealt with its new size.
        defaultHandling();
        log.push_back("size");
        return true;
    }
    bool onRightButtonDown(const ui::MouseEvent&) override {
        // When the default has already run here, returning false must not run it again. The test
        // relies on that by expecting exactly two log entries.
        if (defaultFirst)
            defaultHandling();
        log.push_back("right");
        return consumeRightButton;
    }
    void onCommand(const ui::CommandEvent& e) override {
        int col = 0, row = 0;
        // The cell is asked of the grid while the notification is being delivered, not taken from
        // the event.
        getNotifyCell(col, row);
        log.push_back("command " + std::to_string(e.code) + " " + std::to_string(col) + "," + std::to_string(row));
        if (dialog)
            dialogHadHeard.push_back(dialog->heard.size());
    }
    std::intptr_t onMessage(const ui::MessageEvent& m, bool& handled) override {
        // One message number is claimed and answered with 7, a result the sender can recognise.
        // Any other is left unhandled.
        handled = m.msg == gn::EditChange;
        return handled ? 7 : 0;
    }
    // With consumedKey at 0 the hook lets ordinary keys through to the grid.
    bool preTranslateKey(const ui::KeyEvent& key) override { return key.key == consumedKey; }
};

class TSpreadTest : public GridTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, because create() needs its dialog as the parent.
        GridTest::SetUp();
        ASSERT_TRUE(spread.create(dialog, base::Rect::fromSize(10, 40, 300, 200), 200));
        ASSERT_TRUE(spread.setMaxCols(4));
        ASSERT_TRUE(spread.setMaxRows(10));
        // The template's own grid stays in the dialog but is hidden, so that clicks meant for the
        // new grid cannot land on it.
        dialog.item(kGridId)->hide();
    }
    ui::Point cellOf(int col, int row) {
        // The cell is brought into view first, since a click can only hit what is shown. Its
        // rectangle is in client coordinates, and the synthetic clicks take screen coordinates.
        base::Rect r = grid::gridWindowOf(spread.handle())->revealCell(col, row);
        return grid::gridWindowOf(spread.handle())->clientToScreen(r.center());
    }
    HookedSpread spread;
};

} // namespace

TEST_F(TSpreadTest, CreatesAVisibleChildGridAndForwardsCalls) {
    grid::GridWindow* w = grid::gridWindowOf(spread.handle());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent(), &dialog);
    EXPECT_EQ(w->id(), 200);
    EXPECT_EQ(w->className(), L"fpUSpread70");
    EXPECT_TRUE(w->isVisibleOnScreen());
    EXPECT_EQ(dialog.item(200), w);
    ASSERT_TRUE(spread.setData(2, 3, Qvx_String(L"hello")));
    Qvx_String text;
    ASSERT_TRUE(spread.getData(2, 3, text));
    EXPECT_EQ(text.str(), L"hello");
    int rows = 0;
    ASSERT_TRUE(spread.getMaxRows(rows));
    EXPECT_EQ(rows, 10);
    // A different id does not help: the object already has a window, and the second call must fail
    // without replacing it.
    EXPECT_FALSE(spread.create(dialog, base::Rect::fromSize(0, 0, 10, 10), 201)) << "one window per object";
}

TEST_F(TSpreadTest, CallsFailOnceTheWindowIsGoneAndTheObjectEndsItsWindow) {
    // The handle is copied before the window goes, so that it can still be asked afterwards
    // whether its window exists.
    ui::WindowHandle h = spread.handle();
    spread.destroyWindow();
    EXPECT_FALSE(h.isValid());
    EXPECT_FALSE(spread.isCreated());
    EXPECT_FALSE(spread.setData(1, 1, Qvx_String(L"x")));
    int rows = 0;
    EXPECT_FALSE(spread.getMaxRows(rows));
    {
        TSpread scoped;
        ASSERT_TRUE(scoped.create(dialog, base::Rect::fromSize(0, 0, 50, 50), 300));
        // Copied out of the block, because the object that owns the window is destroyed at the
        // closing brace.
        h = scoped.handle();
    }
    EXPECT_FALSE(h.isValid()) << "the window goes with the object";
}

TEST_F(TSpreadTest, TakesOverATemplateGrid) {
    TSpread placed;
    // A refused attach leaves the object unattached and usable, so the next line can attach the
    // same object to the real grid.
    EXPECT_FALSE(placed.attach(dialog.item(50))) << "an edit is no grid";
    ASSERT_TRUE(placed.attach(dialog.item(kGridId)));
    EXPECT_EQ(placed.id(), kGridId);
    ASSERT_TRUE(placed.setData(1, 1, Qvx_String(L"via template")));
    // Read through the fixture's sheet, this shows that attach works on the template's existing
    // grid and not on a copy.
    EXPECT_EQ(sheet().text(1, 1), L"via template");
}

TEST_F(TSpreadTest, TheGridHearsItsOwnNotificationsBeforeTheDialog) {
    spread.dialog = &dialog;
    input.push(ui::synth::click(cellOf(2, 3)));
    ui::runQueued(input);
    // One click on another cell sends two notifications, the change of active cell before the
    // click, and both name the clicked cell.
    EXPECT_EQ(spread.log, (std::vector<std::string>{"command " + std::to_string(gn::ActiveCellChanged) + " 2,3",
                                                    "command " + std::to_string(gn::CellClick) + " 2,3"}));
    // The dialog had heard nothing at the first notification and one at the second. So each goes
    // to the grid and then to the dialog before the next is sent; two to the grid in a row would
    // give 0 and 0.
    EXPECT_EQ(spread.dialogHadHeard, (std::vector<std::size_t>{0, 1})) << "each time the grid first";
    EXPECT_EQ(codes(), (std::vector<int>{gn::ActiveCellChanged, gn::CellClick}));
    // Typing into the editor: its own edit notifications stay inside the grid.
    spread.log.clear();
    input.push(ui::synth::text(L"ab"));
    ui::runQueued(input);
    // rfind with position 0 matches at the start of the string only, so this is a test for the
    // prefix.
    for (const std::string& line : spread.log)
        EXPECT_EQ(line.rfind("command", 0), 0u);
    // Two typed characters give two change notifications, both for the cell being edited.
    EXPECT_EQ(std::count(spread.log.begin(), spread.log.end(),
                         "command " + std::to_string(gn::EditChange) + " 2,3"),
              2);
}

TEST_F(TSpreadTest, RightButtonHookConsumesOrRunsTheDefaultFirst) {
    spread.consumeRightButton = true;
    input.push(ui::synth::click(cellOf(2, 2), ui::MouseButton::Right));
    ui::runQueued(input);
    EXPECT_EQ(std::count(spread.log.begin(), spread.log.end(), "right"), 1);
    EXPECT_EQ(last(gn::CellRightClick).code, 0) << "consumed: the grid did not handle it";
    spread.consumeRightButton = false;
    spread.defaultFirst = true;
    spread.log.clear();
    input.push(ui::synth::click(cellOf(3, 4), ui::MouseButton::Right));
    ui::runQueued(input);
    // Two entries, not three: the default ran once, inside the hook, and not again after the hook
    // returned false.
    ASSERT_EQ(spread.log.size(), 2u);
    EXPECT_EQ(spread.log[0], "command " + std::to_string(gn::CellRightClick) + " 3,4") << "default handling first";
    EXPECT_EQ(spread.log[1], "right");
}

TEST_F(TSpreadTest, SizeMessagesAndKeysReachTheHooks) {
    spread.window()->resize(250, 150);
    // One resize makes one call, and creating the grid in SetUp() has added none to the count.
    EXPECT_EQ(spread.sizes, 1);
    EXPECT_EQ(spread.log.back(), "size");
    // The hook's result travels back to the sender. The next message is not claimed, so it gives
    // 0.
    EXPECT_EQ(spread.window()->sendMessage(gn::EditChange), 7);
    EXPECT_EQ(spread.window()->sendMessage(0x600), 0);
    spread.window()->sendCommand(32811, 0);
    EXPECT_EQ(spread.log.back().rfind("command 0 ", 0), 0u) << "a menu's choice reaches the hook";
    ASSERT_TRUE(spread.setData(1, 1, Qvx_String(L"keep")));
    input.push(ui::synth::click(cellOf(1, 1)));
    // The hook looks at keys alone, so the click queued before this still selects A1. Delete is
    // then taken before the grid can clear the cell.
    spread.consumedKey = ui::vk::Delete;
    input.push(ui::synth::key(ui::vk::Delete));
    ui::runQueued(input);
    EXPECT_EQ(grid::gridWindowOf(spread.handle())->sheet().text(1, 1), L"keep") << "the hook took Delete";
    spread.consumedKey = 0;
    input.push(ui::synth::key(ui::vk::Delete));
    ui::runQueued(input);
    EXPECT_EQ(grid::gridWindowOf(spread.handle())->sheet().text(1, 1), L"");
}

TEST_F(TSpreadTest, FilesTakeTheCoreModulesPaths) {
    // The process id in the name keeps test runs at the same time out of each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tspread_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const Qvx_String path((dir / "Sheet.sss").wstring());
    ASSERT_TRUE(spread.setData(1, 1, Qvx_String(L"saved")));
    ASSERT_TRUE(spread.saveToFile(path));
    // The grid is emptied in between, so the text read at the end can only have come from the
    // file.
    ASSERT_TRUE(spread.reset());
    // The file was saved as Sheet.sss. On a file system that tells case apart this name does not
    // exist, so the load has to find the match itself.
    ASSERT_TRUE(spread.loadFromFile(Qvx_String((dir / "sheet.SSS").wstring()))) << "found without regard to case";
    Qvx_String text;
    ASSERT_TRUE(spread.getData(1, 1, text));
    EXPECT_EQ(text.str(), L"saved");
    EXPECT_FALSE(spread.loadFromFile(Qvx_String()));
    std::filesystem::remove_all(dir);
}
