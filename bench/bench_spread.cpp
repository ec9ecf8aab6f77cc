// The grid's whole-sheet commands against reading the same cells once
// through the control's call interface: fitting the column widths to the
// texts of a 10,000-row grid, finding a text in the last of 100,000 cells,
// and "Replace all" over 100,000 cells (the search and the rewrites, without
// the closing message box); undoing and redoing that Replace all against
// doing it; and one key typed into a cell holding 10,000 characters beside
// the same key in a cell of 100, which must cost the same. Each benchmark
// reports both times and the ratio.

#include "BenchSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Snapshot.h"
#include "platform/paint/Canvas.h"
#include "spreadsheet/Qvx_Spread.h"

#include <string>

namespace {

using bench::report;
using bench::seconds;

constexpr std::string_view kGridDialog = "dialog 9101\ncaption \"Grid\"\nsize 600 400\n"
                                         "style popup caption\nfont \"Tahoma\" 13\n"
                                         "placeholder 100 \"\" 10 10 580 380\n";

// A dialog with a grid over its placeholder, for the life of one benchmark.
class GridHost {
public:
    GridHost(int columns, int rows) : m_dialog(9101) {
        ui::app().clock().setMode(ui::Clock::Mode::Virtual);
        m_dialog.setTemplate(*ui::parseDialogTemplate(kGridDialog));
        m_dialog.createModeless();
        m_grid.createOver(&m_dialog, 100, /*exactRect=*/true);
        m_grid.applyStandardStyle(0);
        m_grid.setColumnCount(columns, /*copyNew=*/false);
        m_grid.setRowCount(rows);
    }
    ~GridHost() {
        m_grid.destroyWindow();
        m_dialog.destroy();
    }
    Qvx_Spread& grid() { return m_grid; }

    // Every cell's text, read once: the peer of both benchmarks.
    double readAllSeconds() {
        const int rows = m_grid.rowCount(), cols = m_grid.columnCount();
        std::size_t total = 0;
        double s = seconds([&] {
            Qvx_String text;
            for (int r = 1; r <= rows; ++r)
                for (int c = 1; c <= cols; ++c)
                    if (m_grid.getValue(c, r, text))
                        total += static_cast<std::size_t>(text.length());
        });
        benchmark::DoNotOptimize(total);
        return s;
    }

private:
    ui::Dialog m_dialog;
    Qvx_Spread m_grid;
};

void fillProfiles(Qvx_Spread& grid) {
    const int rows = grid.rowCount(), cols = grid.columnCount();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            grid.setData(c, r, (r % 3 ? L"HEA" : L"plate PL") + std::to_wstring(100 + r * c % 900));
}

void fitColumnWidthsToText(benchmark::State& state) {
    GridHost host(5, 10000);
    fillProfiles(host.grid());
    for (auto _ : state) {
        double ours = seconds([&] { host.grid().fitColumnWidthsToText(); });
        report(state, ours, host.readAllSeconds(), "read_cells");
    }
}

void findText(benchmark::State& state) {
    GridHost host(10, 10000);
    fillProfiles(host.grid());
    host.grid().setData(10, 10000, L"the needle");
    for (auto _ : state) {
        int column = 0, row = 0;
        double ours = seconds([&] { host.grid().findNext(L"NEEDLE", 1, 1, column, row); });
        if (column != 10 || row != 10000)
            state.SkipWithError("the needle was not found");
        report(state, ours, host.readAllSeconds(), "read_cells");
    }
}

void replaceAll(benchmark::State& state) {
    GridHost host(10, 10000);
    for (auto _ : state) {
        fillProfiles(host.grid());
        int changed = 0;
        double ours = seconds([&] { changed = host.grid().replaceEverywhere(L"HEA", L"HEB HEA"); });
        if (changed == 0)
            state.SkipWithError("nothing was replaced");
        state.counters["cells_changed"] = changed;
        report(state, ours, host.readAllSeconds(), "read_cells");
    }
}

// Undo and redo take back and do again what the Replace all changed, so
// they cost about what it did, whatever else the grid holds.
void undoRedoReplaceAll(benchmark::State& state) {
    GridHost host(10, 10000);
    for (auto _ : state) {
        fillProfiles(host.grid());
        host.grid().clearUndo();
        int changed = 0;
        double peer = seconds([&] { changed = host.grid().replaceEverywhere(L"HEA", L"HEB HEA"); });
        double undo = seconds([&] { host.grid().undo(); });
        Qvx_String first;
        host.grid().getValue(1, 1, first);
        double redo = seconds([&] { host.grid().redo(); });
        if (changed == 0 || first != L"HEA101" || host.grid().canRedo())
            state.SkipWithError("the Replace all was not undone and redone");
        state.counters["cells_changed"] = changed;
        state.counters["undo_ms"] = undo * 1e3;
        state.counters["redo_ms"] = redo * 1e3;
        report(state, undo + redo, peer, "replace_all");
    }
}

// Seconds per key typed at the end of a cell being edited that holds
// `length` characters: the key, the cell editor's answer and a repaint of
// the grid, as a frame shows every key.
double secondsPerCellKey(int length) {
    GridHost host(4, 10);
    host.grid().setData(1, 1, std::wstring(static_cast<std::size_t>(length), L'w'));
    ui::Window* grid = host.grid().window();
    ui::app().activate(grid->topLevel());
    grid->setFocus();
    host.grid().setActiveCell(1, 1);
    host.grid().setEditMode(true);
    ui::app().dispatchInput(ui::KeyInput{true, ui::vk::End, {}});
    constexpr int kKeys = 200;
    const double total = seconds([&] {
        for (int i = 0; i < kKeys; ++i) {
            ui::app().dispatchInput(ui::TextInput{L"k"});
            paint::Canvas c = ui::renderWindow(*grid);
            benchmark::DoNotOptimize(c.pixel(1, 1));
        }
    });
    Qvx_String typed;
    host.grid().setEditMode(false);
    host.grid().getValue(1, 1, typed);
    if (typed.length() != length + kKeys)
        return -1;
    return total / kKeys;
}

void typeIntoCell(benchmark::State& state) {
    for (auto _ : state) {
        const double longText = secondsPerCellKey(10000), shortText = secondsPerCellKey(100);
        if (longText < 0 || shortText < 0)
            state.SkipWithError("the keys did not reach the cell");
        report(state, longText, shortText, "at_100_characters");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("fit_column_widths_to_text_10000_rows", fitColumnWidthsToText)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("find_text_100000_cells", findText)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("replace_all_100000_cells", replaceAll)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("undo_and_redo_replace_all_100000_cells", undoRedoReplaceAll)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("type_into_cell_of_10000_characters", typeIntoCell)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
