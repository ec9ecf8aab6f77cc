#pragma once
// A section type of the section library: whether it is offered, its
// picture, the group it belongs to (by the group's id), the profile values
// table that lists its sizes, and its name in each language (in the order
// of gMacroLangs.GetAllLanguages).

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

struct SectionType {
    bool enabled = true;
    Qvx_String image;
    int groupId = -1;
    Qvx_String tableName;
    Qvx_StringArray names;

    // The name in the current language; the first name when that language
    // has none.
    Qvx_String getName() const;

    void fields(core::RecordFields& f);
    friend bool operator==(const SectionType&, const SectionType&) = default;
};

// The entry of `names` for the current language, else the first, else empty.
Qvx_String nameInCurrentLanguage(const Qvx_StringArray& names);
