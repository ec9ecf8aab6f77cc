#pragma once
// One stored cell of a row. Only cells with content or a tag are stored
// (formats are kept apart, in runs: FormatLayers); text is UTF-8. Numbers
// are parsed from the text when read.

#include <cstdint>
#include <memory>
#include <string>

namespace grid {

constexpr std::uint32_t kNoFormula = 0xFFFFFFFFu;

struct Cell {
    int col = 0;
    std::uint32_t formula = kNoFormula; // index into the FormulaEngine
    std::string text;                 // the value text (a formula cell keeps none)
    std::unique_ptr<std::string> tag; // rarely used, so kept out of line

    Cell() = default;
    explicit Cell(int column) : col(column) {}
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    // Content without the formula (copies take their own).
    Cell cloneWithoutFormula() const;
    void setValueText(std::string value) { text = std::move(value); }
    // The number the text holds, if it is one.
    bool number(double& out) const;
    bool isEmpty() const { return formula == kNoFormula && text.empty() && !tag; }
};

} // namespace grid
