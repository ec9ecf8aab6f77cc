#pragma once
// A cell as the store hands it out (CellView: what it holds, valid until
// the store changes) and as it travels between places (Cell: owning, for
// moves and copies). Text is UTF-8; formats are kept apart, in runs
// (FormatLayers), and formulas in the engine, a cell naming its formula.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace grid {

constexpr std::uint32_t kNoFormula = 0xFFFFFFFFu;

// What clearing a range removes.
enum ClearFlag : int { kClearContent = 1, kClearFormats = 2, kClearAll = 3 };

struct CellView {
    int col = 0;
    std::uint32_t formula = kNoFormula;
    // A value text that reads back the same from its number is kept as the
    // number; text holds the value text of every other cell.
    bool isNumber = false;
    double number = 0;
    std::string_view text;
    const std::string* tag = nullptr;

    bool hasFormula() const { return formula != kNoFormula; }
    // A value or a formula (a cell may hold only a tag).
    bool hasContent() const { return hasFormula() || isNumber || !text.empty(); }
    // The value text as it was written; empty for a formula cell.
    std::string valueText() const;
    // The number the value holds: a number, or a text that reads as one.
    bool numberValue(double& out) const;
};

struct Cell {
    int col = 0;
    std::uint32_t formula = kNoFormula;
    std::string text; // the value text (a formula cell keeps none)
    std::optional<std::string> tag;

    Cell() = default;
    explicit Cell(int column) : col(column) {}
    // The content of a view; the formula is the caller's to copy or move.
    static Cell of(const CellView& view);
};

} // namespace grid
