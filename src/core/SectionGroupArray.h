#pragma once
// The section groups of the section library, each with an id (unique, from
// 1), a name, whether it is offered, a picture and its name in each
// language (in the order of gMacroLangs.GetAllLanguages).

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"
#include "platform/host/AcArray.h"

struct SectionGroup {
    int id = 0;
    Qvx_String name;
    bool enabled = true;
    Qvx_String image;
    Qvx_StringArray names;

    void fields(core::RecordFields& f);
    friend bool operator==(const SectionGroup&, const SectionGroup&) = default;
};

class SectionGroupArray : public Qvx_Array<SectionGroup> {
public:
    // Appends an enabled group with the next free id, a name no group has
    // and the names "Nieuwe groep", "New group", "Nouveau groupe", "New group";
    // returns its position.
    int appendNewGrp();
    // The display name (current language) and id of every group, in order.
    void namesOfAllGroups(Qvx_StringArray& names, AcArray<int>& ids) const;
};
