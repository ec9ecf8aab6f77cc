// Style runs against a plain style per line: random changes of stretches
// and line edits must leave both saying the same for every line, with runs
// that never overlap and never repeat a neighbour's style.

#include "platform/grid/ReferenceMap.h"
#include "platform/grid/StyleRuns.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace grid;

namespace {

constexpr int kLines = 120;

// The same line edit on the plain lines: where each line's style goes.
std::vector<std::uint32_t> remapped(const std::vector<std::uint32_t>& lines, const ReferenceMap& map) {
    std::vector<std::uint32_t> out(lines.size(), 0);
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        int target = line;
        if (map.mapLineOfAxis(target) && target < static_cast<int>(out.size()))
            out[target] = lines[line];
    }
    return out;
}

TEST(StyleRuns, AgreeWithAStylePerLineUnderRandomChangesAndLineEdits) {
    std::mt19937 random(12345);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    StyleRuns runs;
    // Room below the last line, so that edits never push a style off the end.
    std::vector<std::uint32_t> plain(kLines + 40, 0);
    for (int step = 0; step < 4000; ++step) {
        const int first = pick(0, kLines - 1), last = pick(first, kLines - 1);
        const std::uint32_t style = static_cast<std::uint32_t>(pick(0, 3));
        switch (pick(0, 5)) {
        case 0:
            runs.assign(first, last, style);
            for (int l = first; l <= last; ++l)
                plain[l] = style;
            break;
        case 1: { // a change that depends on the style there
            auto change = [](std::uint32_t s) { return s == 0 ? 0u : (s % 3) + 1; };
            runs.update(first, last, change);
            for (int l = first; l <= last; ++l)
                plain[l] = change(plain[l]);
            break;
        }
        case 2:
            runs.clear(first, last);
            for (int l = first; l <= last; ++l)
                plain[l] = 0;
            break;
        default: {
            const int count = pick(1, 5);
            ReferenceMap map = ReferenceMap::insertRows(1, 1);
            switch (pick(0, 2)) {
            case 0: map = ReferenceMap::insertRows(pick(1, kLines - 10), count); break;
            case 1: map = ReferenceMap::deleteRows(pick(1, kLines - 10), count); break;
            default: {
                const int at = pick(1, kLines - 20), to = pick(1, kLines - 20);
                map = ReferenceMap::moveRows(at, at + count - 1, to);
            }
            }
            runs.remap(map);
            plain = remapped(plain, map);
            // Keep the lines beyond the compared stretch empty on both sides.
            runs.clear(kLines, kLines + 80);
            for (std::size_t l = kLines; l < plain.size(); ++l)
                plain[l] = 0;
        }
        }
        for (int l = 0; l < kLines; ++l)
            ASSERT_EQ(runs.at(l), plain[l]) << "line " << l << " after step " << step;
        const auto all = runs.runs();
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_NE(all[i].style, 0u);
            ASSERT_LE(all[i].first, all[i].last);
            if (i > 0)
                ASSERT_TRUE(all[i - 1].last + 1 < all[i].first || all[i - 1].style != all[i].style)
                    << "touching runs of one style are joined";
        }
    }
}

TEST(StyleRuns, AMillionLinesAreOneRun) {
    StyleRuns runs;
    runs.assign(1, 1048576, 7);
    runs.assign(1048577, 2000000, 7);
    runs.update(500, 600, [](std::uint32_t s) { return s; });
    ASSERT_EQ(runs.runs().size(), 1u);
    EXPECT_EQ(runs.at(2000000), 7u);
    EXPECT_EQ(runs.at(0), 0u);
    runs.remap(ReferenceMap::insertRows(1, 1));
    EXPECT_EQ(runs.at(1), 0u) << "an inserted line has no style";
    EXPECT_EQ(runs.at(2000001), 7u);
}

} // namespace
