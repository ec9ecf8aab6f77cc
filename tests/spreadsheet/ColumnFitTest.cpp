// The integer arithmetic of the four column-fitting modes.

#include "spreadsheet/ColumnFit.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

// The width each column ends with (later assignments win), by column.
std::map<int, int> finalWidths(const std::vector<ColumnWidth>& widths) {
    // Assignment through the index overwrites an earlier entry for the same column, whereas insert
    // would keep the first one.
    std::map<int, int> out;
    for (const ColumnWidth& w : widths)
        out[w.column] = w.pixels;
    return out;
}

// The order is kept because the fixed-list mode pairs the column at each position with the width
// at the same position.
AcArray<int> list(std::initializer_list<int> values) {
    AcArray<int> out;
    for (int v : values)
        out.append(v);
    return out;
}

// The fitting function already runs while the case is built, so the test body only compares its
// result with the expected map.
struct FitCase {
    const char* name;
    std::vector<ColumnWidth> widths;
    std::map<int, int> expected;
};

class ColumnFitCases : public ::testing::TestWithParam<FitCase> {};

// Comparing whole maps also catches a column that should have received no width, such as column 0
// in the percent cases without row headers.
TEST_P(ColumnFitCases, GiveTheExactWidths) {
    EXPECT_EQ(finalWidths(GetParam().widths), GetParam().expected);
}

// Column 0 is the row header, and all divisions drop the remainder. A fixed width is taken off
// first and the rest shared: 403 - 20 = 383 over four slots gives 95. A fixed width of 81 exceeds
// the equal share 403 / 5 = 80 and is ignored. In a fixed list every given width is reserved, even
// for a repeated column: 400 - 70 - 10 leaves 320 for the others. A listed column without a width
// gets none. Results beyond int stop at its limits, so 400 - INT_MIN becomes INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Modes, ColumnFitCases,
    ::testing::Values(
        // W = 403, 4 columns with row headers: 5 slots.
        FitCase{"equalSharesWithRowHeaders", fitToWindowWidths({403, 4, true}, true, -1),
                {{0, 80}, {1, 80}, {2, 80}, {3, 80}, {4, 80}}},
        FitCase{"lastFixedWithRowHeaders", fitToWindowWidths({403, 4, true}, false, 20),
                {{0, 95}, {1, 95}, {2, 95}, {3, 95}, {4, 20}}},
        FitCase{"firstFixedWithoutRowHeaders", fitToWindowWidths({403, 4, false}, true, 43),
                {{0, 120}, {1, 43}, {2, 120}, {3, 120}, {4, 120}}},
        FitCase{"fixedWiderThanTheShareIsIgnored", fitToWindowWidths({403, 4, true}, true, 81),
                {{0, 80}, {1, 80}, {2, 80}, {3, 80}, {4, 80}}},
        FitCase{"oneColumnTakesTheFixedWidth", fitToWindowWidths({300, 1, false}, true, 50),
                {{0, 250}, {1, 50}}},
        // w = (int)(403 * 30 / 100 / 2) = 60; others (403 - 120) / (5 - 2) = 94.
        FitCase{"firstColumnsByPercent", fitByPercentWidths({403, 4, true}, 2, 30),
                {{0, 94}, {1, 60}, {2, 60}, {3, 94}, {4, 94}}},
        FitCase{"lastColumnByPercentWithoutRowHeaders", fitByPercentWidths({403, 4, false}, -1, 50),
                {{1, 67}, {2, 67}, {3, 67}, {4, 201}}},
        FitCase{"noPercentColumns", fitByPercentWidths({400, 4, false}, 0, 50),
                {{1, 100}, {2, 100}, {3, 100}, {4, 100}}},
        // share = (403 - 100) / (5 - 1) = 75.
        FitCase{"aroundAColumn", fitAroundFixedWidths({403, 4, true}, 2, 100),
                {{0, 75}, {1, 75}, {2, 100}, {3, 75}, {4, 75}}},
        FitCase{"aroundTheHeaderColumn", fitAroundFixedWidths({403, 4, true}, -32767, 43),
                {{0, 43}, {1, 90}, {2, 90}, {3, 90}, {4, 90}}},
        // Reserved 50 + 30, share (403 - 80) / (5 - 2) = 107.
        FitCase{"fixedListWithTheHeaderColumn", fitFixedListWidths({403, 4, true}, list({-32767, 3}), list({50, 30})),
                {{0, 50}, {1, 107}, {2, 107}, {3, 30}, {4, 107}}},
        FitCase{"fixedListFirstPositionWins", fitFixedListWidths({400, 3, false}, list({2, 2}), list({70, 10})),
                {{1, 320}, {2, 70}, {3, 320}}},
        FitCase{"fixedListPositionBeyondTheWidthsIsSkipped",
                fitFixedListWidths({400, 3, false}, list({1, 3}), list({100})), {{1, 100}, {2, 150}}},
        FitCase{"fixedListHeaderFirstFoundAsZero",
                fitFixedListWidths({400, 2, true}, list({0, -32767, 1}), list({40, 90})), {{0, 40}, {2, 270}}},
        FitCase{"noColumnsSetsNothing", fitToWindowWidths({400, 0, true}, true, -1), {}},
        // Counts and widths at the ends of the int range: worked out without
        // overflow, each width the nearest int.
        FitCase{"mostNegativeCount", fitByPercentWidths({400, 4, false}, INT_MIN, 50),
                {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        FitCase{"largestPercent", fitByPercentWidths({400, 4, false}, 1, INT_MAX),
                {{1, INT_MAX}, {2, (400 - INT_MAX) / 3}, {3, (400 - INT_MAX) / 3}, {4, (400 - INT_MAX) / 3}}},
        FitCase{"mostNegativeFixedWidth", fitAroundFixedWidths({400, 2, false}, 1, INT_MIN),
                {{1, INT_MIN}, {2, INT_MAX}}},
        FitCase{"fixedListWidthsBeyondTheWindow",
                fitFixedListWidths({400, 3, false}, list({1, 2}), list({INT_MAX, INT_MAX})),
                {{1, INT_MAX}, {2, INT_MAX}, {3, INT_MIN}}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// With row headers, C columns and W / (C + 1) of at least 20, a fixed last
// width of 20 leaves (W - 20) / C to every other column and the headers.
TEST(ColumnFit, FixedLastColumnWithRowHeadersForManySizes) {
    // The smallest width gives an equal share of exactly 20, the least at which the fixed 20 is
    // not ignored. The step of 7 has no common factor with 2 to 6, so every remainder of the
    // division occurs. For 3 columns and width 87 the share is 67 / 3 = 22.
    for (int columns = 1; columns <= 6; ++columns)
        for (int width = 20 * (columns + 1); width < 20 * (columns + 1) + 97; width += 7) {
            // The map is not const because indexing may insert. A column without a width would
            // then read as 0 and fail, since every expected share is at least 20.
            auto widths = finalWidths(fitToWindowWidths({width, columns, true}, false, 20));
            EXPECT_EQ(widths[columns], 20);
            // Counting starts at 0 to include the row header, which makes the last column's number
            // equal to `columns`.
            for (int c = 0; c < columns; ++c)
                EXPECT_EQ(widths[c], (width - 20) / columns) << width << " " << columns << " " << c;
        }
}

} // namespace
