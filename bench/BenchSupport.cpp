#include "BenchSupport.h"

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

void reportFrameShare(benchmark::State& state, const std::string& what, double meanSeconds) {
    state.counters["ms"] = meanSeconds * 1e3;
    state.counters["frame_percent"] = meanSeconds / kFrameSeconds * 100;
    auto& shares = frameShares();
    for (auto& [name, last] : shares) {
        if (name == what) {
            last = meanSeconds;
            return;
        }
    }
    shares.emplace_back(what, meanSeconds);
}

void printFrameShares() {
    for (const auto& [what, secs] : frameShares())
        std::printf("%s: %.2f ms = %.1f %% of a %.1f ms frame\n", what.c_str(), secs * 1e3,
                    secs / kFrameSeconds * 100, kFrameSeconds * 1e3);
}

} // namespace bench
