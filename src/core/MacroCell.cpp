/*
 * Lists the members of a macro cell, its control id included, for serialisation.
 */
#include "core/MacroCell.h"

#include "core/RecordJson.h"

void MacroCell::fields(core::RecordFields& f) {
    f.field("name", name);
    f.field("cellKind", cellKind);
    f.field("ctrlId", ctrlId);
    f.field("label", label);
    f.field("locked", locked);
    f.field("value", value);
}
