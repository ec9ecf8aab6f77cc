#include "platform/grid/Cell.h"

#include "platform/grid/Value.h"

namespace grid {

Cell Cell::cloneWithoutFormula() const {
    Cell copy(col);
    copy.text = text;
    if (tag)
        copy.tag = std::make_unique<std::string>(*tag);
    return copy;
}

bool Cell::number(double& out) const {
    // Most texts are no numbers; the first character tells.
    if (text.empty())
        return false;
    char c = text.front();
    if (!(c >= '0' && c <= '9') && c != '-' && c != '+' && c != '.' && c != ' ' && c != '\t')
        return false;
    return parseNumber(text, out);
}

} // namespace grid
