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
    Level gone = *found;
    levels.removeAt(index);
    Qvx_StringArray names;
    getNames(names);
    if (names.contains(gone.name))
        return true;
    for (int i = 0; i < levels.length(); ++i) {
        if (levels[i].reference == gone.name)
            levels[i].reference = gone.reference;
    }
    return true;
}

nlohmann::json MkLevelsDlgData::toJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < levels.length(); ++i) {
        const Level& l = levels[i];
        list.push_back({{"name", core::toJson(l.name)},
                        {"reference", core::toJson(l.reference)},
                        {"value1", l.value1},
                        {"value2", l.value2}});
    }
    return {{"levels", list}};
}

void MkLevelsDlgData::fromJson(const nlohmann::json& json) {
    if (!json.is_object())
        throw core::RecordError("MkLevelsDlgData must be a record (a JSON object)");
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "levels")
            throw core::RecordError("MkLevelsDlgData has no member " + it.key());
    auto list = json.find("levels");
    if (list == json.end())
        return;
    if (!list->is_array())
        throw core::RecordError("MkLevelsDlgData.levels must be a list of levels");
    Qvx_Array<Level> read;
    for (const auto& entry : *list) {
        Level level;
        core::RecordReader r(entry, "MkLevelsDlgData.levels entry");
        r.read("name", level.name);
        r.read("reference", level.reference);
        r.read("value1", level.value1);
        r.read("value2", level.value2);
        r.finish();
        read.append(level);
    }
    levels = std::move(read);
}
