#include "BenchSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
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
    malloc_trim(0);
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(benchmark::State& state, double ours, double peer, const char* peerName) {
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
    state.counters["frame_percent"] = median / kFrameSeconds * 100;
    auto& shares = frameShares();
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

} // namespace bench
