#pragma once
// Timing helpers the benchmark programs share: the time of one piece of
// work, our time beside a peer's with the ratio, and the median of a
// benchmark's times as a share of one frame at 60 Hz, printed once the
// benchmarks have run.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Seconds that work takes. Memory freed before is given back to the system
// first, so that whichever side runs second does not get the other's pages
// for free: both pay for fresh memory alike.
double seconds(const std::function<void()>& work);

// Our time is the iteration's time; both times in milliseconds and their
// ratio become counters.
void report(benchmark::State& state, double ours, double peer, const char* peerName);

// The times of a benchmark's iterations, in seconds.
class Timings {
public:
    void add(double seconds) { m_seconds.push_back(seconds); }
    bool empty() const { return m_seconds.empty(); }
    double median() const;
    double mean() const;

private:
    std::vector<double> m_seconds;
};

// After the loop: the median time of one piece of work, its share of a
// frame and the mean become counters, and the benchmark's last run is kept
// for printFrameShares.
void reportFrameShare(benchmark::State& state, const std::string& what, const Timings& timings);

// Prints "WHAT: median X ms = Y % of a 16.7 ms frame" for every benchmark
// that reported a frame share, in the order they first ran.
void printFrameShares();

} // namespace bench
