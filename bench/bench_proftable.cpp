// A 20,000-row profile values table: reading it with readFromFile, and
// reading it and showing it in a grid with setToSS, against reading the
// same file as plain lines with the standard library. Each benchmark
// reports both times and the ratio.

#include "BenchSupport.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "sections/Qvx_ProfValuesTable.h"
#include "spreadsheet/Qvx_Spread.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::report;
using bench::seconds;

constexpr int kRows = 20000;

// A library folder holding prof/BIG.pr: an I-section table of kRows sizes
// with four language columns and five values; removed at exit.
class BigTableLibrary {
public:
    // The process id in the folder name keeps two runs at the same time from sharing, or removing,
    // each other's files.
    BigTableLibrary() : m_folder(fs::temp_directory_path() / ("qvx-bench-proftable-" + std::to_string(getpid()))) {
        fs::create_directories(m_folder / "prof");
        std::ofstream out(file(), std::ios::binary);
        out << "QVX-TABLE 1\n1\nSysName\tI/O\tNederlands\tEnglish\tFrançais\tDeutsch\tDepth\tWidth\tWeb "
               "thickness\tFlange thickness\tRadius\n";
        // Every seventh row, from r = 0, gets I/O "0", the others "1". Row 0 becomes 100, 0, four
        // times HEA100, then 96, 100, 5.5, 8.5, 12. Rows with "0" still count towards the kRows
        // that readSeconds expects.
        for (int r = 0; r < kRows; ++r) {
            std::string sys = std::to_string(100 + r);
            out << sys << '\t' << (r % 7 ? "1" : "0");
            for (int l = 0; l < 4; ++l)
                out << "\tHEA" << sys;
            out << '\t' << 96 + r << '\t' << 100 + r << "\t5.5\t8.5\t12\n";
        }
        // The stream is still open here; its last bytes reach the file when it closes at the end
        // of the constructor, before library() hands the object out.
        gSettings.setLibDir(Qvx_String(base::fromUtf8(m_folder.string() + "/")));
    }
    ~BigTableLibrary() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    fs::path file() const { return m_folder / "prof" / "BIG.pr"; }

private:
    fs::path m_folder;
};

// The first call writes the file and sets the library folder; later calls return the same object,
// so all benchmarks read one file.
const BigTableLibrary& library() {
    static BigTableLibrary lib;
    return lib;
}

// Gives 20,003 lines for the table: three of heading and one for each row.
std::vector<std::string> plainLines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(std::move(line));
    return lines;
}

double peerSeconds() {
    // Declared outside the timed lambda, so that freeing the strings is not counted.
    std::vector<std::string> lines;
    double peer = seconds([&] { lines = plainLines(library().file()); });
    benchmark::DoNotOptimize(lines.data());
    return peer;
}

// Calls library() before the clock starts; otherwise the first measurement would include writing
// the file. A failed read or a wrong row count marks the benchmark as failed.
double readSeconds(benchmark::State& state, Qvx_ProfValuesTable& table) {
    library();
    return seconds([&] {
        if (!table.readFromFile(L"BIG.pr") || table.rows.length() != kRows)
            state.SkipWithError("the table did not read");
    });
}

void readTable(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh table each time, so no iteration starts with the rows of the one before.
        Qvx_ProfValuesTable table;
        double ours = readSeconds(state, table);
        report(state, ours, peerSeconds(), "getline");
    }
}

// A dialog whose placeholder a grid takes over, as the library editors have.
constexpr std::string_view kGridDialog = "dialog 9100\ncaption \"Table\"\nsize 600 400\n"
                                         "style popup caption\nfont \"Tahoma\" 13\n"
                                         "placeholder 100 \"\" 10 10 580 380\n";

// The dialog and grid are built once, outside the timed parts. Number 9100 and control 100 must
// match kGridDialog.
void readAndShowTable(benchmark::State& state) {
    ui::app().clock().setMode(ui::Clock::Mode::Virtual);
    ui::Dialog dialog(9100);
    dialog.setTemplate(*ui::parseDialogTemplate(kGridDialog));
    dialog.createModeless();
    Qvx_Spread spread;
    spread.createOver(&dialog, 100, /*exactRect=*/true);
    for (auto _ : state) {
        Qvx_ProfValuesTable table;
        double read = readSeconds(state, table);
        double show = seconds([&] {
            if (!table.setToSS(spread) || spread.rowCount() != kRows)
                state.SkipWithError("the table did not show");
        });
        // The peer only reads lines, so the ratio sets reading plus showing against reading alone;
        // the counters give the two parts in milliseconds.
        report(state, read + show, peerSeconds(), "getline");
        state.counters["read_ms"] = read * 1e3;
        state.counters["set_to_ss_ms"] = show * 1e3;
    }
    // The grid goes before the dialog it was created in.
    spread.destroyWindow();
    dialog.destroy();
}

} // namespace

// Manual time counts what each iteration reports, not the whole loop, which also runs the peer.
// The grid benchmark runs once, so it measures filling a new grid.
int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("read_prof_table_20000", readTable)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("read_and_set_to_ss_prof_table_20000", readAndShowTable)
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
