/*
 * Reads values out of a CellView, which keeps a value as a number or as text, and makes the owning
 * copy.
 */
#include "platform/grid/Cell.h"

#include "platform/grid/Value.h"

namespace grid {

std::string CellView::valueText() const { return isNumber ? formatNumber(number) : std::string(text); }

bool CellView::numberValue(double& out) const {
    if (isNumber) {
        out = number;
        return true;
    }
    // Most texts are no numbers; the first character tells.
    if (text.empty())
        return false;
    char c = text.front();
    // Turns away texts such as "Total" without the full parse; a text that passes may still fail
    // in parseNumber.
    if (!(c >= '0' && c <= '9') && c != '-' && c != '+' && c != '.' && c != ' ' && c != '\t')
        return false;
    return parseNumber(text, out);
}

Cell Cell::of(const CellView& view) {
    Cell cell(view.col);
    cell.formula = view.formula;
    cell.text = view.valueText();
    // The string is copied because the view merely points at it.
    if (view.tag)
        cell.tag = *view.tag;
    return cell;
}

} // namespace grid
