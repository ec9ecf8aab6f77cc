// The compact cell store against a plain map of cells: random values of
// every kind (numbers, short and long texts, texts that look like numbers),
// formulas, tags, erasing, extracting blocks and line edits must leave both
// holding the same cells.

#include "platform/grid/CellStore.h"
#include "platform/grid/ReferenceMap.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

using namespace grid;

namespace {

// Applies the same random edits to the compact store and to a plain map, then compares the two
// cell by cell. The map is the model: each step changes the store through its own calls and
// repeats the effect on the map with simple code. A cell exists in the model only while it has a
// text, a formula or a tag, and dropEmpty() keeps that rule. Two further tests check that value
// texts survive storage unchanged, whether kept as numbers or as text.
struct Plain {
    std::string text;
    // A cell has either a value or a formula: setting one clears the other, while the tag stays.
    std::uint32_t formula = kNoFormula;
    std::optional<std::string> tag;
};
using PlainCells = std::map<std::pair<int, int>, Plain>; // (row, col)

// The area is small, 31 by 41 addresses with the headers, so that 6000 steps often meet cells that
// are already filled.
constexpr int kCols = 30, kRows = 40;

std::string randomValue(std::mt19937& random) {
    static const char* const kValues[] = {"", "1", "12.5", "-3", "007", "1.50", "1e3", " 4", "x", "HEA100",
                                          "exactly8", "nine char", "a longer text of a row", "0", "-0", "0.1"};
    std::string value = kValues[random() % (sizeof kValues / sizeof *kValues)];
    // One value in four gets up to 39 extra letters, which gives long texts and also turns number
    // texts into plain ones.
    if (random() % 4 == 0)
        value += std::string(random() % 40, 'z');
    return value;
}

// Looking up each stored cell finds wrong and surplus ones; comparing the count of visited cells
// with the map's size finds missing ones. The store's own cellCount() is checked separately, as it
// could drift from what the walk visits.
void expectSame(const CellStore& store, const PlainCells& plain) {
    std::size_t seen = 0;
    store.forEachIn({0, 0, kMaxColumns, kMaxRows}, [&](int row, const CellView& cell) {
        auto it = plain.find({row, cell.col});
        EXPECT_NE(it, plain.end()) << "stored but not expected: " << cell.col << "," << row;
        if (it != plain.end()) {
            EXPECT_EQ(cell.formula, it->second.formula) << cell.col << "," << row;
            EXPECT_EQ(cell.valueText(), it->second.text) << cell.col << "," << row;
            EXPECT_EQ(cell.tag != nullptr, it->second.tag.has_value());
            if (cell.tag && it->second.tag)
                EXPECT_EQ(*cell.tag, *it->second.tag);
        }
        ++seen;
        return true;
    });
    EXPECT_EQ(seen, plain.size());
    EXPECT_EQ(store.cellCount(), plain.size());
}

// Call this after any change that may empty a cell, because the store does not keep a cell without
// text, formula and tag.
void dropEmpty(PlainCells& plain, std::pair<int, int> at) {
    auto it = plain.find(at);
    if (it != plain.end() && it->second.text.empty() && it->second.formula == kNoFormula && !it->second.tag)
        plain.erase(it);
}

TEST(CellStore, AgreesWithAPlainMapOfCells) {
    // The fixed seed repeats the same run, so a failing step number can be reproduced.
    std::mt19937 random(2024);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    CellStore store;
    store.setRowLength(8);
    PlainCells plain;
    std::uint32_t nextFormula = 0;
    for (int step = 0; step < 6000; ++step) {
        const int col = pick(0, kCols), row = pick(0, kRows);
        const std::pair<int, int> at{row, col};
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
            const std::string value = randomValue(random);
            store.setValue(col, row, value);
            // The entry is changed in place so that an existing tag outlives the new value.
            Plain& p = plain[at];
            p.text = value;
            p.formula = kNoFormula;
            dropEmpty(plain, at);
            break;
        }
        case 3:
            store.setFormula(col, row, nextFormula);
            plain[at].text.clear();
            plain[at].formula = nextFormula++;
            break;
        case 4: {
            // About half the tags are empty, which means removing the tag. A tag that is not empty
            // creates a cell even where there was none.
            const std::string tag = pick(0, 1) ? "" : "tag " + std::to_string(step);
            store.setTag(col, row, tag);
            if (tag.empty()) {
                // The check comes first because plain[at] would otherwise add an empty cell to the
                // model.
                if (plain.count(at)) {
                    plain[at].tag.reset();
                    dropEmpty(plain, at);
                }
            } else {
                plain[at].tag = tag;
            }
            break;
        }
        case 5:
            store.erase(col, row);
            plain.erase(at);
            break;
        case 6: {
            // The second corner is random and may lie before the first, so the corners are put in
            // order.
            const CellRange block = CellRange::ordered(col, row, pick(0, kCols), pick(0, kRows));
            auto taken = store.extract(block);
            std::size_t expected = 0;
            for (auto it = plain.begin(); it != plain.end();) {
                if (block.contains(it->first.second, it->first.first)) {
                    ++expected;
                    it = plain.erase(it);
                } else {
                    ++it;
                }
            }
            EXPECT_EQ(taken.size(), expected);
            break;
        }
        case 7: {
            // Moving a cell as a whole: taken out and put back elsewhere.
            auto taken = store.extract({col, row, col, row});
            const int toCol = pick(0, kCols), toRow = pick(0, kRows);
            // The source is erased before the target is written, so a move onto the same address
            // keeps the cell. If there was nothing to take, the target stays as it is.
            plain.erase(at);
            if (!taken.empty()) {
                store.put(toCol, toRow, taken.front().second);
                const Cell& c = taken.front().second;
                plain[{toRow, toCol}] = Plain{c.text, c.formula, c.tag};
            }
            break;
        }
        default: {
            const bool rows = pick(0, 1);
            const int lineAt = pick(1, rows ? kRows - 5 : kCols - 5), count = pick(1, 3);
            const int kind = pick(0, 2);
            ReferenceMap map = kind == 0   ? (rows ? ReferenceMap::insertRows(lineAt, count)
                                                   : ReferenceMap::insertColumns(lineAt, count))
                               : kind == 1 ? (rows ? ReferenceMap::deleteRows(lineAt, count)
                                                   : ReferenceMap::deleteColumns(lineAt, count))
                                           : (rows ? ReferenceMap::moveRows(lineAt, lineAt + count - 1, 1)
                                                   : ReferenceMap::moveColumns(lineAt, lineAt + count - 1, 1));
            std::vector<Cell> removed;
            // The store only has to work from the first affected line on and hands back the cells
            // whose lines were deleted. The model sends every cell through mapCell() instead.
            if (rows)
                store.remapRows(map, map.firstAffected(), removed);
            else
                store.remapColumns(map, map.firstAffected(), removed);
            // A second map is needed because changing keys in place could overwrite cells that
            // have not moved yet.
            PlainCells moved;
            std::size_t gone = 0;
            for (auto& [key, p] : plain) {
                // These are copies because mapCell() rewrites both; when it returns false, the
                // cell's line is gone.
                int r = key.first, c = key.second;
                if (map.mapCell(c, r))
                    moved[{r, c}] = p;
                else
                    ++gone;
            }
            plain.swap(moved);
            EXPECT_EQ(removed.size(), gone);
            // Lines pushed beyond the compared area are cleared on both sides.
            store.extract({kCols + 1, 0, kMaxColumns, kMaxRows});
            store.extract({0, kRows + 1, kMaxColumns, kMaxRows});
            std::erase_if(plain, [](const auto& e) { return e.first.first > kRows || e.first.second > kCols; });
        }
        }
        // The comparison walks all cells, so it runs only every 50 steps. A difference may
        // therefore have arisen up to 49 steps before the one reported.
        if (step % 50 == 0)
            expectSame(store, plain);
        // The comparison only records failures, so the run is stopped here before later steps bury
        // the first one.
        if (::testing::Test::HasFailure())
            FAIL() << "after step " << step;
    }
    expectSame(store, plain);
}

// The text 1.50 would come back from a number as 1.5, so it is kept as text, and likewise 007, 1e3
// and +5.
TEST(CellStore, NumbersAreKeptAsNumbersOnlyWhenTheyReadBackAsWritten) {
    CellStore store;
    struct Case {
        const char* text;
        bool number;
    } cases[] = {{"12.5", true}, {"100", true}, {"-3", true}, {"0.1", true}, {"007", false},
                 {"1.50", false}, {"1e3", false}, {" 4", false}, {"-0", false}, {"+5", false}};
    int col = 1;
    for (const auto& c : cases) {
        store.setValue(col, 1, c.text);
        CellView v;
        ASSERT_TRUE(store.get(col, 1, v));
        EXPECT_EQ(v.isNumber, c.number) << c.text;
        EXPECT_EQ(v.valueText(), c.text);
        double x = 0;
        // Being stored as text does not stop a cell from counting as a number in calculations.
        EXPECT_TRUE(v.numberValue(x)) << c.text << " reads as a number either way";
        ++col;
    }
}

// Whatever is kept as a number reads back exactly as written: random
// decimal texts of every shape (signs, leading and trailing zeros, long
// fractions, tiny and huge values).
TEST(CellStore, EveryValueTextReadsBackAsWritten) {
    std::mt19937 random(99);
    CellStore store;
    int kept = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        if (random() % 4 == 0)
            text += '-';
        // Up to 17 digits on each side of the point go beyond the 15 that a double is sure to
        // keep, so many texts must be recognised as unfit for a number.
        const int intDigits = static_cast<int>(random() % 18);
        // Two times in three the first digit is not zero; otherwise any digit may lead, which
        // gives leading zeros.
        for (int d = 0; d < intDigits; ++d)
            text += static_cast<char>('0' + (d == 0 && random() % 3 ? 1 + random() % 9 : random() % 10));
        if (random() % 2) {
            text += '.';
            const int fraction = static_cast<int>(random() % 18);
            // One digit in four is forced to zero, so trailing zeros come up often.
            for (int d = 0; d < fraction; ++d)
                text += static_cast<char>('0' + (random() % 4 == 0 ? 0 : random() % 10));
        }
        // An empty value leaves no cell behind, and the get() below would then fail.
        if (text.empty())
            continue;
        // The same cell is reused, so numbers and texts keep replacing each other.
        store.setValue(1, 1, text);
        CellView v;
        ASSERT_TRUE(store.get(1, 1, v));
        ASSERT_EQ(v.valueText(), text);
        kept += v.isNumber;
    }
    // Without this bound a store that kept everything as text would pass as well.
    EXPECT_GT(kept, 50000) << "most plain numbers are kept as numbers";
}

} // namespace
