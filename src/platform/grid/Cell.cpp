#include "platform/grid/Cell.h"

#include "platform/grid/Value.h"

namespace grid {

Cell Cell::cloneWithoutFormula() const {
    Cell copy(col);
    copy.style = style;
    copy.isNumber = isNumber;
    copy.number = number;
    copy.text = text;
    if (tag)
        copy.tag = std::make_unique<std::string>(*tag);
    return copy;
}

void Cell::setValueText(std::string value) {
    text = std::move(value);
    isNumber = parseNumber(text, number);
    if (!isNumber)
        number = 0;
}

} // namespace grid
