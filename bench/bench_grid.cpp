// The spreadsheet model and formula engine beside their peers: building a
// sheet of constants and setting and calculating formulas against libixion,
// loading a sheet file against reading its lines, inserting a row against a
// plain vector; and the cost per item of every grid operation at 10,000,
// 100,000 and 1,000,000 items (wide and shared references, spans, line
// edits with formulas, copies, clearing and entering formulas again, chains
// entered in any order, loading). Each is repeated and its median printed.

#include "BenchSupport.h"

#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"

#include <benchmark/benchmark.h>
#include <ixion/address.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/model_context.hpp>

#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::report;
using bench::seconds;

constexpr int kRepeats = 3;

std::wstring wide(const std::string& s) { return base::fromUtf8(s); }

// --- Building 500,000 x 10 constants against libixion ----------------------------

constexpr int kConstRows = 500000;
constexpr int kConstCols = 10;

double constantAt(int row, int col) { return row * 10.0 + col + (col % 3 == 0 ? 0.25 : 0); }

void buildConstants(benchmark::State& state) {
    // Each engine gets what it is given to build from: our control's
    // interface takes value texts, ixion numbers.
    std::vector<std::wstring> texts;
    texts.reserve(std::size_t(kConstRows) * kConstCols);
    for (int r = 1; r <= kConstRows; ++r)
        for (int c = 1; c <= kConstCols; ++c)
            texts.push_back(wide(grid::formatNumber(constantAt(r, c))));
    for (auto _ : state) {
        std::size_t oursBytes = 0, ixionBytes = 0;
        double ours = 0, peer = 0;
        {
            const std::size_t before = bench::heapInUse();
            grid::Sheet sheet;
            ours = seconds([&] {
                sheet.setRowCount(kConstRows);
                sheet.setColumnCount(kConstCols);
                std::size_t i = 0;
                for (int r = 1; r <= kConstRows; ++r)
                    for (int c = 1; c <= kConstCols; ++c)
                        sheet.setValue(c, r, texts[i++]);
            });
            oursBytes = bench::heapInUse() - before;
            double last = 0;
            if (!sheet.getDouble(kConstCols, kConstRows, last) || last != constantAt(kConstRows, kConstCols))
                state.SkipWithError("the sheet lost a value");
        }
        {
            const std::size_t before = bench::heapInUse();
            ixion::model_context cxt{{kConstRows + 1, kConstCols + 1}};
            peer = seconds([&] {
                cxt.append_sheet("sheet");
                for (int r = 1; r <= kConstRows; ++r)
                    for (int c = 1; c <= kConstCols; ++c)
                        cxt.set_numeric_cell({0, r - 1, c - 1}, constantAt(r, c));
            });
            ixionBytes = bench::heapInUse() - before;
        }
        report(state, ours, peer, "ixion");
        state.counters["ours_mib"] = double(oursBytes) / (1 << 20);
        state.counters["ixion_mib"] = double(ixionBytes) / (1 << 20);
        state.counters["memory_ratio"] = double(oursBytes) / double(ixionBytes);
        bench::recordRatio("build 500,000 x 10 constants: time", ours, peer, "ixion", 1.0);
        bench::recordRatio("build 500,000 x 10 constants: memory", double(oursBytes), double(ixionBytes), "ixion",
                           2.0, bench::Quantity::Memory);
    }
}

// --- 100,000 formulas against libixion -------------------------------------------

constexpr int kFormulas = 100000;

enum class Shape { Independent, Chained };

// B{n} = A{n}*2+1 over values A{n} = n, or A{n} = A{n-1}+1 from A1 = 1.
std::string formulaAt(Shape shape, int n) {
    return shape == Shape::Independent ? "A" + std::to_string(n) + "*2+1" : "A" + std::to_string(n - 1) + "+1";
}

struct Timing {
    double set = 0;
    double calc = 0;
    double last = 0;
};

Timing oursFormulas(Shape shape) {
    std::vector<std::wstring> texts;
    for (int n = 1; n <= kFormulas; ++n)
        texts.push_back(wide(formulaAt(shape, n)));
    Timing t;
    grid::Sheet sheet;
    int col = shape == Shape::Independent ? 2 : 1;
    t.set = seconds([&] {
        sheet.setRowCount(kFormulas);
        sheet.setColumnCount(2);
        sheet.setOption(grid::kOptAutoRecalc, false);
        if (shape == Shape::Independent) {
            for (int n = 1; n <= kFormulas; ++n)
                sheet.setValue(1, n, std::to_wstring(n));
        } else {
            sheet.setValue(1, 1, L"1");
        }
        for (int n = shape == Shape::Independent ? 1 : 2; n <= kFormulas; ++n)
            sheet.setFormula(col, n, texts[n - 1]);
    });
    t.calc = seconds([&] { sheet.recalcAll(); });
    sheet.getDouble(col, kFormulas, t.last);
    return t;
}

Timing ixionFormulas(Shape shape) {
    std::vector<std::string> texts;
    for (int n = 1; n <= kFormulas; ++n)
        texts.push_back(formulaAt(shape, n));
    Timing t;
    ixion::model_context cxt{{kFormulas + 1, 4}};
    ixion::abs_range_set_t dirty;
    int col = shape == Shape::Independent ? 1 : 0;
    t.set = seconds([&] {
        cxt.append_sheet("sheet");
        auto resolver = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &cxt);
        if (shape == Shape::Independent) {
            for (int n = 1; n <= kFormulas; ++n)
                cxt.set_numeric_cell({0, n - 1, 0}, n);
        } else {
            cxt.set_numeric_cell({0, 0, 0}, 1);
        }
        for (int n = shape == Shape::Independent ? 1 : 2; n <= kFormulas; ++n) {
            ixion::abs_address_t pos(0, n - 1, col);
            auto tokens = ixion::parse_formula_string(cxt, pos, *resolver, texts[n - 1]);
            cxt.set_formula_cell(pos, std::move(tokens));
            ixion::register_formula_cell(cxt, pos);
            dirty.insert(ixion::abs_range_t(pos));
        }
    });
    t.calc = seconds([&] {
        auto sorted = ixion::query_and_sort_dirty_cells(cxt, ixion::abs_range_set_t(), &dirty);
        ixion::calculate_sorted_cells(cxt, sorted, 0);
    });
    t.last = cxt.get_numeric_value({0, kFormulas - 1, col});
    return t;
}

// libixion evaluates a chain recursively and overflows a normal 8 MiB stack
// on 100,000 links, so the peer runs on a thread with a 4 GiB stack. Our
// engine runs on the benchmark's own thread.
Timing onLargeStack(Timing (*run)(Shape), Shape shape) {
    struct Job {
        Timing (*run)(Shape);
        Shape shape;
        Timing result;
    } job{run, shape, {}};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, std::size_t(4) << 30);
    pthread_t thread;
    pthread_create(&thread, &attr, [](void* p) -> void* {
        auto* j = static_cast<Job*>(p);
        j->result = j->run(j->shape);
        return nullptr;
    }, &job);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    return job.result;
}

void formulas(benchmark::State& state, Shape shape) {
    for (auto _ : state) {
        Timing ours = oursFormulas(shape);
        Timing peer = onLargeStack(ixionFormulas, shape);
        if (ours.last != peer.last)
            state.SkipWithError("the engines disagree on the last result");
        state.SetIterationTime(ours.set + ours.calc);
        state.counters["ours_total_ms"] = (ours.set + ours.calc) * 1e3;
        state.counters["ixion_total_ms"] = (peer.set + peer.calc) * 1e3;
        state.counters["total_ratio"] = (ours.set + ours.calc) / (peer.set + peer.calc);
        state.counters["ours_calc_ms"] = ours.calc * 1e3;
        state.counters["ixion_calc_ms"] = peer.calc * 1e3;
        state.counters["calc_ratio"] = ours.calc / peer.calc;
        const char* what = shape == Shape::Independent ? "100,000 independent formulas, set and calculated"
                                                       : "100,000 chained formulas, set and calculated";
        bench::recordRatio(what, ours.set + ours.calc, peer.set + peer.calc, "ixion", 1.0);
    }
}

// --- Sheet files ---------------------------------------------------------------

// A folder for the benchmark's files, removed at exit.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qvx-bench-grid-" + std::to_string(getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const Folder& folder() {
    static Folder f;
    return f;
}

// A sheet file of `rows` rows by 10 columns: eight numbers, a text and a
// formula over the row's numbers, as a saved list of parts has them.
std::string sheetFileOf(int rows) {
    const std::string path = (folder().path / ("sheet-" + std::to_string(rows) + ".sss")).string();
    if (std::filesystem::exists(path))
        return path;
    grid::Sheet sheet;
    sheet.setRowCount(rows);
    sheet.setColumnCount(10);
    sheet.setOption(grid::kOptAutoRecalc, false);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 8; ++c)
            sheet.setValue(c, r, std::to_wstring(r * 8 + c));
        sheet.setValue(9, r, L"Plate PL" + std::to_wstring(r % 997));
        sheet.setFormula(10, r, L"A" + std::to_wstring(r) + L"*B" + std::to_wstring(r) + L"+H" + std::to_wstring(r));
    }
    sheet.recalcAll();
    grid::SheetFile::save(sheet, path);
    return path;
}

double readLinesSeconds(const std::string& path) {
    std::vector<std::string> lines;
    double s = seconds([&] {
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(std::move(line));
    });
    benchmark::DoNotOptimize(lines.data());
    return s;
}

double loadSeconds(benchmark::State& state, const std::string& path, int rows) {
    grid::Sheet sheet;
    double s = seconds([&] {
        if (!grid::SheetFile::load(sheet, path))
            state.SkipWithError("the sheet file did not load");
    });
    if (sheet.rowCount() != rows || sheet.text(10, rows, grid::ReadKind::Formula).empty())
        state.SkipWithError("the sheet file loaded incompletely");
    return s;
}

void loadSheet500000(benchmark::State& state) {
    const std::string path = sheetFileOf(500000);
    for (auto _ : state) {
        double ours = loadSeconds(state, path, 500000);
        double peer = readLinesSeconds(path);
        report(state, ours, peer, "getline");
        bench::recordRatio("load 500,000 x 10 with formulas", ours, peer, "getline", 2.0);
    }
}

// --- Inserting a row at the top of 1,048,576 rows of formulas ---------------------

struct RowsOfFormulas {
    grid::Sheet sheet;
    explicit RowsOfFormulas(int rows) {
        sheet.setRowCount(rows);
        sheet.setColumnCount(2);
        sheet.setOption(grid::kOptAutoRecalc, false);
        for (int r = 1; r <= rows; ++r) {
            sheet.setValue(1, r, std::to_wstring(r));
            sheet.setFormula(2, r, L"A" + std::to_wstring(r) + L"*2");
        }
        sheet.setOption(grid::kOptAutoRecalc, true);
    }
};

double insertTopSeconds(int rows, double* peer) {
    RowsOfFormulas grid(rows);
    const std::uint64_t before = grid.sheet.formulas().evaluations();
    double ours = seconds([&] { grid.sheet.insertRows(1, 1); });
    if (grid.sheet.formulas().evaluations() != before)
        std::fprintf(stderr, "inserting a row recalculated %llu formulas\n",
                     static_cast<unsigned long long>(grid.sheet.formulas().evaluations() - before));
    if (peer) {
        std::vector<std::string> plain(static_cast<std::size_t>(rows), "row of text");
        *peer = seconds([&] { plain.insert(plain.begin(), std::string()); });
    }
    return ours;
}

void insertTopOfMillion(benchmark::State& state) {
    for (auto _ : state) {
        double peer = 0;
        double ours = insertTopSeconds(1048576, &peer);
        report(state, ours, peer, "vector_insert");
        bench::recordRatio("insert a row over 1,048,576 rows of formulas", ours, peer, "vector insert");
    }
}

// --- Cost per item at growing sizes ----------------------------------------------

// One operation on n items, timed without its set-up.
using Operation = double (*)(long n);

// n formulas over one wide block, entered with automatic calculation; the
// block holds a hundred values. An edit of a cell outside it costs the same
// however many formulas there are.
double wideRanges(long n) {
    grid::Sheet sheet;
    sheet.setRowCount(static_cast<int>(std::max(n, 5000L)));
    sheet.setColumnCount(6);
    for (int r = 1; r <= 100; ++r)
        sheet.setValue(4, r, L"1");
    return seconds([&] {
        for (long r = 1; r <= n; ++r)
            sheet.setFormula(5, static_cast<int>(r), L"SUM(D$1:D$5000)");
        sheet.setValue(1, 1, L"7");
    });
}

// n formulas reading one absolute cell, cleared one by one.
double clearSharedReaders(long n) {
    grid::Sheet sheet;
    sheet.setRowCount(static_cast<int>(n));
    sheet.setColumnCount(6);
    for (long r = 1; r <= n; ++r)
        sheet.setFormula(5, static_cast<int>(r), L"$D$1+1");
    return seconds([&] {
        for (long r = 1; r <= n; ++r)
            sheet.clearRange(5, static_cast<int>(r), 5, static_cast<int>(r));
    });
}

// n spans of two cells, added one by one.
double addSpans(long n) {
    grid::Sheet sheet;
    sheet.setRowCount(static_cast<int>(n));
    return seconds([&] {
        for (long r = 1; r <= n; ++r)
            sheet.addSpan(1, static_cast<int>(r), 2, 1);
    });
}

// A row inserted above n rows holding a span each.
double insertRowOverSpans(long n) {
    grid::Sheet sheet;
    sheet.setRowCount(static_cast<int>(n));
    for (long r = 1; r <= n; ++r)
        sheet.addSpan(1, static_cast<int>(r), 2, 1);
    return seconds([&] { sheet.insertRows(1, 1); });
}

double insertRowOverFormulas(long n) { return insertTopSeconds(static_cast<int>(n), nullptr); }

// A chain of n links entered from the far end, each read by all entered
// before it (A1 = A2+1, A2 = A3+1, ...), in one batch with redraw off.
double chainBottomUp(long n) {
    grid::Sheet sheet;
    sheet.setRowCount(static_cast<int>(n + 1));
    sheet.setColumnCount(2);
    std::vector<std::wstring> texts;
    for (long r = 1; r <= n; ++r)
        texts.push_back(L"A" + std::to_wstring(r + 1) + L"+1");
    return seconds([&] {
        sheet.setOption(grid::kOptRedraw, false);
        for (long r = 1; r <= n; ++r)
            sheet.setFormula(1, static_cast<int>(r), texts[r - 1]);
        sheet.setValue(1, static_cast<int>(n + 1), L"1");
        sheet.setOption(grid::kOptRedraw, true);
    });
}

// A block of n rows of values and formulas copied beside itself.
double copyBlock(long n) {
    RowsOfFormulas grid(static_cast<int>(n));
    grid.sheet.setColumnCount(4);
    return seconds([&] { grid.sheet.copyBlock(1, 1, 2, static_cast<int>(n), 3, 1); });
}

// n formulas cleared as a block and entered again one by one.
double clearAndEnterAgain(long n) {
    RowsOfFormulas grid(static_cast<int>(n));
    std::vector<std::wstring> texts;
    for (long r = 1; r <= n; ++r)
        texts.push_back(L"A" + std::to_wstring(r) + L"*2");
    return seconds([&] {
        grid.sheet.clearRange(2, 1, 2, static_cast<int>(n));
        for (long r = 1; r <= n; ++r)
            grid.sheet.setFormula(2, static_cast<int>(r), texts[r - 1]);
    });
}

// A sheet file of n cells (n / 10 rows by 10 columns) loaded.
double loadFile(long n) {
    const int rows = static_cast<int>(n / 10);
    const std::string path = sheetFileOf(rows);
    grid::Sheet sheet;
    return seconds([&] { grid::SheetFile::load(sheet, path); });
}

// n texts set into a sheet of 10 columns.
double fillTexts(long n) {
    std::vector<std::wstring> texts;
    texts.reserve(static_cast<std::size_t>(n));
    for (long i = 0; i < n; ++i)
        texts.push_back(L"Item " + std::to_wstring(i / 10 + 1) + L"/" + std::to_wstring(i % 10 + 1));
    grid::Sheet sheet;
    sheet.setRowCount(static_cast<int>(n / 10));
    sheet.setColumnCount(10);
    return seconds([&] {
        for (long i = 0; i < n; ++i)
            sheet.setText(static_cast<int>(i % 10 + 1), static_cast<int>(i / 10 + 1), texts[i]);
    });
}

struct ScaledOperation {
    const char* name;
    Operation run;
};

constexpr ScaledOperation kScaled[] = {
    {"enter formulas over one wide block", wideRanges},
    {"clear formulas that share one cell", clearSharedReaders},
    {"add spans", addSpans},
    {"insert a row over spans", insertRowOverSpans},
    {"insert a row over formulas", insertRowOverFormulas},
    {"enter a chain bottom-up (one batch)", chainBottomUp},
    {"copy a block of formulas", copyBlock},
    {"clear and enter formulas again", clearAndEnterAgain},
    {"load a sheet file (cells)", loadFile},
    {"set texts (cells)", fillTexts},
};

void scaled(benchmark::State& state, const ScaledOperation& op) {
    const long n = state.range(0);
    for (auto _ : state) {
        const double s = op.run(n);
        state.SetIterationTime(s);
        state.counters["ns_per_item"] = s / double(n) * 1e9;
        bench::recordScaling(op.name, n, s);
    }
}

} // namespace

int main(int argc, char** argv) {
    auto repeated = [](benchmark::internal::Benchmark* b) {
        return b->UseManualTime()->Iterations(1)->Repetitions(kRepeats)->ReportAggregatesOnly(true)->Unit(
            benchmark::kMillisecond);
    };
    repeated(benchmark::RegisterBenchmark("build_constants_500000x10", buildConstants));
    repeated(benchmark::RegisterBenchmark("formulas_independent_100000", formulas, Shape::Independent));
    repeated(benchmark::RegisterBenchmark("formulas_chained_100000", formulas, Shape::Chained));
    repeated(benchmark::RegisterBenchmark("load_sheet_500000x10_with_formulas", loadSheet500000));
    repeated(benchmark::RegisterBenchmark("insert_row_over_1048576_rows_of_formulas", insertTopOfMillion));
    for (const ScaledOperation& op : kScaled)
        repeated(benchmark::RegisterBenchmark(op.name, scaled, op))->Arg(10000)->Arg(100000)->Arg(1000000);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::printSummary();
    return 0;
}
