#pragma once
// The levels record of the core module: an ordered list of named levels,
// each with the name of the level it is measured from, its level value and
// its height. The levels dialog shows and edits it only through the list
// operations below. Names are not checked here: the dialog refuses names
// in use and "wcs" (the world coordinate system) before it adds one.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

class MkLevelsDlgData {
public:
    struct Level {
        Qvx_String name;
        Qvx_String reference;
        double value1 = 0;
        double value2 = 0;
        void fields(core::RecordFields& f);
        friend bool operator==(const Level&, const Level&) = default;
    };

    MkLevelsDlgData() = default;
    MkLevelsDlgData(const MkLevelsDlgData&) = default;
    MkLevelsDlgData& operator=(const MkLevelsDlgData&) = default;
    virtual ~MkLevelsDlgData() = default;

    Qvx_Array<Level> levels;

    // All level names in list order.
    void getNames(Qvx_StringArray& names) const;
    bool getLevelData(int index, Qvx_String& name, Qvx_String& reference, double& value1, double& value2) const;
    bool updateLevel(int index, double value1);
    bool updateLevel(int index, const Qvx_String& reference);
    // Appends a level measured from the last one (no reference when it is
    // the first), with both values 0; false for an empty name.
    bool addLevel(const Qvx_String& name, int& index);
    // Removes a level; levels measured from it are measured from its own
    // reference afterwards, unless another level still has its name.
    bool deleteLevel(int index);

    // {"levels": [{"name", "reference", "value1", "value2"}, ...]}; reading
    // keeps the levels when "levels" is left out and changes nothing on an error.
    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const MkLevelsDlgData&, const MkLevelsDlgData&) = default;
};
