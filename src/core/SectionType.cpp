/*
 * Picks a section type's name for the current language by using that language's position in the
 * language list as index into the names.
 */
#include "core/SectionType.h"

#include "core/Qvx_MacroLangs.h"
#include "core/RecordJson.h"

Qvx_String nameInCurrentLanguage(const Qvx_StringArray& names) {
    Qvx_StringArray languages;
    gMacroLangs.GetAllLanguages(languages);
    int index = -1;
    // The length check covers a names list shorter than the language list.
    if (languages.find(gMacroLangs.GetCurLanguage(), index) && index < names.length() && !names[index].isEmpty())
        return names[index];
    return names.isEmpty() ? Qvx_String() : names[0];
}

Qvx_String SectionType::getName() const { return nameInCurrentLanguage(names); }

void SectionType::fields(core::RecordFields& f) {
    f.field("enabled", enabled);
    f.field("image", image);
    f.field("groupId", groupId);
    f.field("tableName", tableName);
    f.field("names", names);
}
