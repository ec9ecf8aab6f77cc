/*
 * Numbers and names new section groups so they don't clash with those in the list, and delivers
 * the groups' names and ids for display.
 */
#include "core/SectionGroupArray.h"

#include "core/RecordJson.h"
#include "core/SectionType.h"
#include "core/StringHelpers.h"

void SectionGroup::fields(core::RecordFields& f) {
    f.field("id", id);
    f.field("name", name);
    f.field("enabled", enabled);
    f.field("image", image);
    f.field("names", names);
}

int SectionGroupArray::appendNewGrp() {
    SectionGroup group;
    Qvx_StringArray taken;
    for (int i = 0; i < length(); ++i) {
        // Keeps the highest id seen, so ids 1 and 5 lead to 6; gaps are not refilled.
        group.id = (*this)[i].id > group.id ? (*this)[i].id : group.id;
        taken.append((*this)[i].name);
    }
    group.id += 1;
    group.name = findNonExistingString(taken, L"Group1");
    group.names = {L"Nieuwe groep", L"New group", L"Nouveau groupe", L"New group"};
    return append(group);
}

void SectionGroupArray::namesOfAllGroups(Qvx_StringArray& names, AcArray<int>& ids) const {
    names.removeAll();
    ids.removeAll();
    for (int i = 0; i < length(); ++i) {
        const Qvx_String display = nameInCurrentLanguage((*this)[i].names);
        // The plain name stands in for an empty display name.
        names.append(display.isEmpty() ? (*this)[i].name : display);
        ids.append((*this)[i].id);
    }
}
