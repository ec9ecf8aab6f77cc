// The list operations of the levels record and its scripted form.

#include "core/MkLevelsDlgData.h"
#include "core/RecordJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Ground floor from the world coordinate system, two storeys on top.
MkLevelsDlgData threeStoreys() {
    // The second value names the level that a level is measured from. The chain Roof, First,
    // Ground, wcs lets a test remove the middle link and watch the one above it.
    MkLevelsDlgData d;
    d.levels.append({L"Ground", L"wcs", 0, 3000});
    d.levels.append({L"First", L"Ground", 3000, 2800});
    d.levels.append({L"Roof", L"First", 5800, 0});
    return d;
}

TEST(LevelsData, ReadsAndUpdatesLevelsByIndex) {
    MkLevelsDlgData d = threeStoreys();
    Qvx_StringArray names{L"stale"};
    d.getNames(names);
    EXPECT_EQ(names, (Qvx_StringArray{L"Ground", L"First", L"Roof"}));

    // These start values occur in no level, so a failed read that wrote to its outputs would show.
    Qvx_String name = L"n", reference = L"r";
    double v1 = -1, v2 = -1;
    for (int bad : {-1, 3}) {
        EXPECT_FALSE(d.getLevelData(bad, name, reference, v1, v2)) << bad;
        EXPECT_FALSE(d.updateLevel(bad, 1.0)) << bad;
        EXPECT_FALSE(d.updateLevel(bad, Qvx_String(L"Ground"))) << bad;
    }
    EXPECT_EQ(name.str(), L"n");
    EXPECT_EQ(d, threeStoreys());

    // The overload is chosen by type: a double sets the first of the two numbers, a Qvx_String
    // sets the reference. The name and the second number, 2800, stay.
    EXPECT_TRUE(d.updateLevel(1, 3100.5));
    EXPECT_TRUE(d.updateLevel(1, Qvx_String(L"wcs")));
    ASSERT_TRUE(d.getLevelData(1, name, reference, v1, v2));
    EXPECT_EQ(name.str(), L"First");
    EXPECT_EQ(reference.str(), L"wcs");
    EXPECT_EQ(v1, 3100.5);
    EXPECT_EQ(v2, 2800);
}

TEST(LevelsData, AddedLevelsAreMeasuredFromTheLastOne) {
    MkLevelsDlgData d;
    int index = -5;
    // An empty name is refused and the index is left alone.
    EXPECT_FALSE(d.addLevel(L"", index));
    EXPECT_EQ(index, -5);
    ASSERT_TRUE(d.addLevel(L"Ground", index));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(d.addLevel(L"Ground", index)) << "the dialog decides about names in use";
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(d.addLevel(L"Top", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(d.levels[0], (MkLevelsDlgData::Level{L"Ground", L"", 0, 0}));
    // The reference is the name of the level that was last before the insert, "Ground" at index 1.
    // The very first level had none before it, so its reference is empty.
    EXPECT_EQ(d.levels[2], (MkLevelsDlgData::Level{L"Top", L"Ground", 0, 0}));
}

TEST(LevelsData, DeletingALevelReattachesTheLevelsOnIt) {
    MkLevelsDlgData d = threeStoreys();
    EXPECT_FALSE(d.deleteLevel(3));
    EXPECT_FALSE(d.deleteLevel(-1));
    // Roof inherits the reference of the deleted level, so the chain stays whole.
    ASSERT_TRUE(d.deleteLevel(1));
    ASSERT_EQ(d.levels.length(), 2);
    EXPECT_EQ(d.levels[1].reference.str(), L"Ground") << "Roof stood on First, which stood on Ground";

    MkLevelsDlgData twins = threeStoreys();
    // References are names, not indexes. With a second "First" in the list, Roof's reference still
    // resolves after index 1 is deleted and must not be changed.
    twins.levels.append({L"First", L"wcs", 0, 0});
    ASSERT_TRUE(twins.deleteLevel(1));
    EXPECT_EQ(twins.levels[1].reference.str(), L"First") << "another level still has the name";
}

TEST(LevelsData, JsonRoundTripAndErrors) {
    MkLevelsDlgData d = threeStoreys();
    MkLevelsDlgData read;
    read.fromJson(d.toJson());
    EXPECT_EQ(read, d);
    read.fromJson(nlohmann::json::object());
    EXPECT_EQ(read, d) << "levels left out are kept";

    const char* bad[] = {
        R"([])",
        R"({"level": []})",
        R"({"levels": {}})",
        R"({"levels": [{"name": 3}]})",
        R"({"levels": [{"name": "A", "height": 3}]})",
        R"({"levels": ["A"]})",
    };
    for (const char* text : bad) {
        // A fresh record for each text keeps one failed read from hiding the effect of another.
        MkLevelsDlgData target = threeStoreys();
        EXPECT_THROW(target.fromJson(nlohmann::json::parse(text)), core::RecordError) << text;
        EXPECT_EQ(target, threeStoreys()) << text;
    }
}

} // namespace
