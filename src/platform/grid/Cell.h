#pragma once
// One stored cell of a row. Only cells with content, a format or a tag are
// stored; text is UTF-8. A numeric text also keeps its number, so formulas
// read it without parsing.

#include <cstdint>
#include <memory>
#include <string>

namespace grid {

constexpr std::uint32_t kNoFormula = 0xFFFFFFFFu;

struct Cell {
    int col = 0;
    std::uint32_t style = 0;          // index into the sheet's StylePool; 0 = no own format
    std::uint32_t formula = kNoFormula; // index into the FormulaEngine
    bool isNumber = false;
    double number = 0;
    std::string text;                 // the value text (a formula cell keeps none)
    std::unique_ptr<std::string> tag; // rarely used, so kept out of line

    Cell() = default;
    explicit Cell(int column) : col(column) {}
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

    // Content and format without the formula (copies take their own).
    Cell cloneWithoutFormula() const;
    void setValueText(std::string value);
    bool isEmpty() const { return style == 0 && formula == kNoFormula && text.empty() && !tag; }
};

} // namespace grid
