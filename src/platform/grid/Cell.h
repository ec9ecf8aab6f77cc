#pragma once
// One stored cell of a row. Only cells with content, a format or a tag are
// stored; text is UTF-8. The cell is kept small (56 bytes), since a sheet's
// memory is mostly its cells: numbers are parsed from the text when read.

#include <cstdint>
#include <memory>
#include <string>

namespace grid {

constexpr std::uint32_t kNoFormula = 0xFFFFFFFFu;

struct Cell {
    int col = 0;
    std::uint32_t style = 0;          // index into the sheet's StylePool; 0 = no own format
    std::uint32_t formula = kNoFormula; // index into the FormulaEngine
    std::string text;                 // the value text (a formula cell keeps none)
    std::unique_ptr<std::string> tag; // rarely used, so kept out of line

    Cell() = default;
    explicit Cell(int column) : col(column) {}
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    // Content and format without the formula (copies take their own).
    Cell cloneWithoutFormula() const;
    void setValueText(std::string value) { text = std::move(value); }
    // The number the text holds, if it is one.
    bool number(double& out) const;
    bool isEmpty() const { return style == 0 && formula == kNoFormula && text.empty() && !tag; }
};

} // namespace grid
