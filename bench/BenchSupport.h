#pragma once
// Timing helpers the benchmark programs share: the time of one piece of
// work, our time beside a peer's with the ratio, the median of a
// benchmark's times as a share of one frame at 60 Hz, the cost per item of
// an operation at growing sizes, and the heap a piece of work leaves in use;
// the shares, the scaling lines and the ratios are printed once the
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

// Bytes of heap in use now (the allocator's count, without freed pages).
std::size_t heapInUse();

// One run of an operation on `items` items: the cost per item is kept, so
// that printScaling can show whether it stays flat as the size grows.
void recordScaling(const std::string& operation, long items, double seconds);
// Our figure beside a peer's for the summary, printed as a ratio line
// against its target (0: none): times in seconds or memory in bytes.
enum class Quantity { Time, Memory };
void recordRatio(const std::string& what, double ours, double peer, const std::string& peerName, double target = 0,
                 Quantity quantity = Quantity::Time);
// Prints, per operation, the median cost per item at each size and the
// largest over the smallest ("flat" up to 2x), then every ratio with its
// median and its target when it has one.
void printSummary();

} // namespace bench
