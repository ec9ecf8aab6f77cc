/*
 * Times work and collects the results of a benchmark program for printing at its end. Values go
 * two ways: into counters on the benchmark's own state, and into function-local static lists that
 * live as long as the process. The lists are keyed by name, so repeated runs under one name land
 * in the same entry, and they keep the order in which names first appeared. The record and report
 * functions fill them, and printFrameShares() and printSummary() read them, so printing has to
 * come after the runs. Nothing here locks, so calls belong on one thread.
 */
#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <utility>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::pair<std::string, double>>& frameShares() {
    static std::vector<std::pair<std::string, double>> shares;
    return shares;
}

} // namespace

double seconds(const std::function<void()>& work) {
    // Trimming happens before the clock starts, so its own cost is not counted.
    malloc_trim(0);
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(benchmark::State& state, double ours, double peer, const char* peerName) {
    // Google Benchmark uses this time only for benchmarks registered with UseManualTime.
    state.SetIterationTime(ours);
    state.counters["ours_ms"] = ours * 1e3;
    state.counters[std::string(peerName) + "_ms"] = peer * 1e3;
    state.counters["ratio"] = ours / peer;
}

double Timings::median() const {
    if (m_seconds.empty())
        return 0;
    std::vector<double> sorted = m_seconds;
    const std::size_t middle = sorted.size() / 2;
    // A partial sort is enough: it puts the middle element in its place with nothing larger before
    // it. For an even count the lower middle is then the maximum of the front part. With {4, 1, 3,
    // 2}, middle is 2, sorted[2] is 3, below is 2 and the median is 2.5.
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(middle), sorted.end());
    if (sorted.size() % 2 == 1)
        return sorted[middle];
    const double below = *std::max_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(middle));
    return (below + sorted[middle]) / 2;
}

double Timings::mean() const {
    double total = 0;
    for (double s : m_seconds)
        total += s;
    return m_seconds.empty() ? 0 : total / double(m_seconds.size());
}

void reportFrameShare(benchmark::State& state, const std::string& what, const Timings& timings) {
    const double median = timings.median();
    state.counters["median_ms"] = median * 1e3;
    state.counters["mean_ms"] = timings.mean() * 1e3;
    // A median of 5 ms gives 0.005 / (1/60) * 100 = 30 percent.
    state.counters["frame_percent"] = median / kFrameSeconds * 100;
    auto& shares = frameShares();
    // A benchmark function can be run several times under one name; overwriting keeps the last
    // median in the name's first position instead of printing it twice.
    for (auto& [name, last] : shares) {
        if (name == what) {
            last = median;
            return;
        }
    }
    shares.emplace_back(what, median);
}

void printFrameShares() {
    for (const auto& [what, secs] : frameShares())
        std::printf("%s: median %.2f ms = %.1f %% of a %.1f ms frame\n", what.c_str(), secs * 1e3,
                    secs / kFrameSeconds * 100, kFrameSeconds * 1e3);
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts blocks in the allocator's arenas and hblkhd those mapped directly with mmap;
    // without the second, large allocations would be missed.
    return info.uordblks + info.hblkhd;
}

namespace {

struct ScalingLine {
    std::string operation;
    // The ordered map is what makes printSummary() list sizes from smallest to largest, whatever
    // order they ran in.
    std::map<long, Timings> perItem; // by size
};

struct RatioLine {
    std::string what;
    std::string peer;
    Timings ours;
    Timings theirs;
    double target = 0;
    Quantity quantity = Quantity::Time;
};

std::vector<ScalingLine>& scalingLines() {
    static std::vector<ScalingLine> lines;
    return lines;
}

std::vector<RatioLine>& ratioLines() {
    static std::vector<RatioLine> lines;
    return lines;
}

// Shortens only exact multiples, so no digits are lost: 2000000 is "2M", 1500000 is "1500k" and
// 1234 stays "1234".
std::string sizeName(long n) {
    if (n >= 1000000 && n % 1000000 == 0)
        return std::to_string(n / 1000000) + "M";
    if (n >= 1000 && n % 1000 == 0)
        return std::to_string(n / 1000) + "k";
    return std::to_string(n);
}

} // namespace

void recordScaling(const std::string& operation, long items, double seconds) {
    auto& lines = scalingLines();
    auto it = std::find_if(lines.begin(), lines.end(), [&](const ScalingLine& l) { return l.operation == operation; });
    if (it == lines.end())
        it = lines.insert(lines.end(), ScalingLine{operation, {}});
    // Zero or negative item counts are taken as one, which avoids dividing by zero. 0.002 s for
    // 1000 items is stored as 0.000002 s each.
    it->perItem[items].add(seconds / double(std::max(items, 1L)));
}

void recordRatio(const std::string& what, double ours, double peer, const std::string& peerName, double target,
                 Quantity quantity) {
    auto& lines = ratioLines();
    auto it = std::find_if(lines.begin(), lines.end(), [&](const RatioLine& l) { return l.what == what; });
    // Peer name, target and quantity are fixed by the first call for a name; later calls add only
    // their two figures.
    if (it == lines.end())
        it = lines.insert(lines.end(), RatioLine{what, peerName, {}, {}, target, quantity});
    it->ours.add(ours);
    it->theirs.add(peer);
}

void printSummary() {
    if (!scalingLines().empty())
        std::printf("\nCost per item (median), from the smallest size to the largest:\n");
    for (const ScalingLine& line : scalingLines()) {
        std::string text;
        double lo = 0, hi = 0;
        for (const auto& [n, timings] : line.perItem) {
            const double ns = timings.median() * 1e9;
            // Zero in lo means no size has been seen yet. Medians of 10, 12 and 25 ns give lo 10,
            // hi 25 and a spread of 2.5, printed as GROWS; exactly 2 still counts as flat.
            lo = lo == 0 ? ns : std::min(lo, ns);
            hi = std::max(hi, ns);
            char part[64];
            std::snprintf(part, sizeof part, "%s%s %.1f ns", text.empty() ? "" : ", ", sizeName(n).c_str(), ns);
            text += part;
        }
        const double spread = lo > 0 ? hi / lo : 0;
        std::printf("  %-44s %s  (largest/smallest %.2f: %s)\n", line.operation.c_str(), text.c_str(), spread,
                    spread <= 2 ? "flat" : "GROWS");
    }
    if (!ratioLines().empty())
        std::printf("\nOurs against the peer (medians):\n");
    for (const RatioLine& line : ratioLines()) {
        const double ours = line.ours.median(), peer = line.theirs.median();
        const double ratio = peer > 0 ? ours / peer : 0;
        const bool time = line.quantity == Quantity::Time;
        // Seconds become milliseconds and bytes become MiB; the ratio is taken from the unscaled
        // medians.
        const double scale = time ? 1e3 : 1.0 / (1 << 20);
        const char* unit = time ? "ms" : "MiB";
        std::printf("  %-44s ours %.2f %s, %s %.2f %s: %.2fx", line.what.c_str(), ours * scale, unit,
                    line.peer.c_str(), peer * scale, unit, ratio);
        if (line.target > 0)
            std::printf(" (target %.1fx: %s)", line.target, ratio <= line.target ? "met" : "NOT MET");
        std::printf("\n");
    }
}

} // namespace bench
