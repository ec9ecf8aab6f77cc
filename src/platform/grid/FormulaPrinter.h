#pragma once
// Writes a Formula back as text (without the leading '=') in the A1 or R1C1
// reference style; R1C1 offsets are taken from the formula's own cell.

#include "platform/grid/Formula.h"
#include "platform/grid/FormulaLexer.h"

#include <string>

namespace grid {

class FormulaPrinter {
public:
    FormulaPrinter(RefStyle style, CellRef at);
    std::string print(const Formula& formula) const;

    // "A", "Z", "AA" ... for column numbers from 1.
    static std::string columnName(int col);

private:
    std::string cell(int col, int row, bool colAbs, bool rowAbs) const;
    std::string reference(const Token& token) const;
    std::string line(bool columns, int value, bool absolute) const;
    // A constant of an inline array.
    static std::string constant(const Value& v);

    RefStyle m_style;
    CellRef m_at;
};

} // namespace grid
