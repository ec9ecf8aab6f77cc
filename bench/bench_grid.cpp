// The spreadsheet model and formula engine beside their peers: filling text
// against a plain vector of strings, setting and calculating formulas
// against libixion, and inserting a row against the same work on a plain
// container. Each benchmark reports both times and the ratio.

#include "BenchSupport.h"

#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"

#include <benchmark/benchmark.h>
#include <ixion/address.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/model_context.hpp>

#include <algorithm>
#include <pthread.h>
#include <string>
#include <vector>

namespace {

using bench::report;
using bench::seconds;

// --- Filling 100,000 rows by 10 columns with text ------------------------------

constexpr int kFillRows = 100000;
constexpr int kFillCols = 10;

std::string cellText(int row, int col) { return "Item " + std::to_string(row) + "/" + std::to_string(col); }

void fillText(benchmark::State& state) {
    std::vector<std::string> utf8;
    std::vector<std::wstring> wide;
    for (int r = 1; r <= kFillRows; ++r)
        for (int c = 1; c <= kFillCols; ++c) {
            utf8.push_back(cellText(r, c));
            wide.push_back(base::fromUtf8(utf8.back()));
        }
    for (auto _ : state) {
        // The wide texts of the windows' interface against a vector that
        // takes the same texts as UTF-8 (the sheet's own form).
        double ours = seconds([&] {
            grid::Sheet sheet;
            sheet.setRowCount(kFillRows);
            sheet.setColumnCount(kFillCols);
            std::size_t i = 0;
            for (int r = 1; r <= kFillRows; ++r)
                for (int c = 1; c <= kFillCols; ++c, ++i)
                    sheet.setText(c, r, wide[i]);
            benchmark::DoNotOptimize(sheet.cells().cellCount());
        });
        double peer = seconds([&] {
            std::vector<std::string> plain;
            for (const auto& text : utf8)
                plain.push_back(text);
            benchmark::DoNotOptimize(plain.data());
        });
        report(state, ours, peer, "vector");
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
        texts.push_back(base::fromUtf8(formulaAt(shape, n)));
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
    }
}

// --- Inserting a row at the top --------------------------------------------------

void insertTop(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        grid::Sheet sheet;
        sheet.setRowCount(rows);
        sheet.setColumnCount(2);
        std::vector<std::string> plain;
        for (int r = 1; r <= rows; ++r) {
            sheet.setValue(1, r, L"row");
            plain.push_back("row");
        }
        double ours = seconds([&] { sheet.insertRows(1, 1); });
        double peer = seconds([&] { plain.insert(plain.begin(), std::string()); });
        report(state, ours, peer, "vector_insert");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("fill_text_100000x10", fillText)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("formulas_independent_100000", formulas, Shape::Independent)
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("formulas_chained_100000", formulas, Shape::Chained)
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("insert_row_at_top", insertTop)
        ->Arg(100000)->Arg(1048576)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
