#pragma once
// Arithmetic over named values, as macro definitions write the sizes of
// their parts ("PlateHeight / 2 - EdgeDistance") and editors write
// equations: numbers, names (letters, digits, '_' and '.', not starting
// with a digit), + - * /, unary minus and parentheses.

#include <functional>
#include <optional>
#include <string>

namespace core {

// The value of a name; nullopt for a name that has none.
using NameLookup = std::function<std::optional<double>(const std::wstring& name)>;

struct Evaluation {
    std::optional<double> value;
    std::wstring error; // why there is no value: "unknown name Width", "division by zero", ...
};

Evaluation evaluate(const std::wstring& expression, const NameLookup& names);

} // namespace core
