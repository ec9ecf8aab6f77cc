/*
 * Keeps an ordered list of levels that refer to one another by name, and passes it to and from
 * JSON. Adding a level chains it to the last one, and deleting one joins the chain again around
 * the gap. The calls that take an index fail without a change when the list has no such entry.
 */
#include "core/MkLevelsDlgData.h"

#include "core/RecordJson.h"

void MkLevelsDlgData::getNames(Qvx_StringArray& names) const {
    names.removeAll();
    for (int i = 0; i < levels.length(); ++i)
        names.append(levels[i].name);
}

bool MkLevelsDlgData::getLevelData(int index, Qvx_String& name, Qvx_String& reference, double& value1,
                                   double& value2) const {
    const Level* level = levels.at(index);
    if (!level)
        return false;
    name = level->name;
    reference = level->reference;
    value1 = level->value1;
    value2 = level->value2;
    return true;
}

bool MkLevelsDlgData::updateLevel(int index, double value1) {
    Level* level = levels.at(index);
    if (!level)
        return false;
    level->value1 = value1;
    return true;
}

bool MkLevelsDlgData::updateLevel(int index, const Qvx_String& reference) {
    Level* level = levels.at(index);
    if (!level)
        return false;
    level->reference = reference;
    return true;
}

bool MkLevelsDlgData::addLevel(const Qvx_String& name, int& index) {
    if (name.isEmpty())
        return false;
    Level level;
    level.name = name;
    if (!levels.isEmpty())
        level.reference = levels[levels.length() - 1].name;
    index = levels.append(level);
    return true;
}

bool MkLevelsDlgData::deleteLevel(int index) {
    const Level* found = levels.at(index);
    if (!found)
        return false;
    // Copied because found points into the list, and the name and reference are still needed after
    // the removal.
    Level gone = *found;
    levels.removeAt(index);
    Qvx_StringArray names;
    getNames(names);
    if (names.contains(gone.name))
        return true;
    for (int i = 0; i < levels.length(); ++i) {
        // With B measured from A and C from B, deleting B makes C refer to A. The values of C stay
        // as they were.
        if (levels[i].reference == gone.name)
            levels[i].reference = gone.reference;
    }
    return true;
}

void MkLevelsDlgData::Level::fields(core::RecordFields& f) {
    f.field("name", name);
    f.field("reference", reference);
    f.field("value1", value1);
    f.field("value2", value2);
}

void MkLevelsDlgData::fields(core::RecordFields& f) { f.records("levels", levels); }

nlohmann::json MkLevelsDlgData::toJson() const { return core::recordToJson(*this); }

void MkLevelsDlgData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "MkLevelsDlgData"); }
