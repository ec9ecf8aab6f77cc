/*
 * Lists a cut's name, chosen index and control id for serialisation.
 */
#include "core/MacroCutData.h"

#include "core/RecordJson.h"

void MacroCutData::fields(core::RecordFields& f) {
    f.field("name", name);
    f.field("selected", selected);
    f.field("ctrlId", ctrlId);
}
