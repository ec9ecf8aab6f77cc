// Every record of the core module in its JSON form: a filled record comes
// back equal, and a bad member or a value of the wrong kind is refused with
// the record's and the member's name, leaving the record as it was.

#include "RecordChecks.h"
#include "core/DlgCSP2Data.h"
#include "core/DlgEditLibData.h"
#include "core/DlgInfoData.h"
#include "core/DlgMacroCutsData.h"
#include "core/DlgProfCutsData.h"
#include "core/DlgProfFeaturesData.h"
#include "core/DlgSelectProfData.h"
#include "core/EditConstrData.h"
#include "core/ImageListData.h"
#include "core/MacroFixtures.h"
#include "core/MacroSettingsData.h"
#include "core/Qvx_DstvPointInfo.h"
#include "core/Qvx_MacroPropsFilter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One JSON text with a single fault, and the message that its refusal must give.
struct Bad {
    const char* json;
    const char* message;
};

// Works for a record type that can be default-constructed, compared with == and has toJson() and
// fromJson(). The bad values are tried against the same filled record, so a refusal is checked on
// a record with real content.
template <class Record>
void roundTrip(const char* name, const Record& filled, std::initializer_list<Bad> bad) {
    // The checks below are shared by all records, so their line numbers alone would not tell which
    // record failed. The trace adds its name to each failure in this function.
    SCOPED_TRACE(name);
    Record read;
    // Guards the test itself: if the filled record equalled a new one, the round trip would pass
    // even when nothing was read.
    EXPECT_FALSE(read == filled) << "the filled record differs from a new one";
    read.fromJson(filled.toJson());
    // Both comparisons are needed. The JSON one prints the members that differ, and the one with
    // == uses the record's own idea of equality, which could cover state that the JSON form leaves
    // out.
    EXPECT_EQ(read.toJson(), filled.toJson());
    EXPECT_TRUE(read == filled);
    for (const Bad& b : bad)
        expectRefused(filled, b.json, b.message);
}

// The members are lists of several kinds, many of them with one entry, which is enough to tell
// them from the empty default.
TEST(RecordsJson, EditConstrData) {
    EditConstrData d;
    d.macroId = AcDbObjectId(12);
    d.moduleName = L"Base";
    d.modules = {L"Base", L"Top"};
    d.constraintIds.append(4);
    d.cutEditorFlags.append(1);
    d.currentConstraintId = 4;
    d.constraintRows.append({L"Parallel", L"a", L"b"});
    d.enumBitmaps.append({L"x.bmp", L"%radioBreak%"});
    Qvx_Array<int> kinds;
    kinds.append(0);
    kinds.append(3);
    d.editKinds.append(kinds);
    d.constraintValues = {L"10"};
    d.constraintVarNames = {L"d1"};
    // A negative entry must survive as it is, here and in geometryConstrained.
    d.optionIndex.append(-1);
    d.firstFlags.append(true);
    d.secondFlags.append(false);
    d.optionLists.append({L"one", L"two"});
    d.enumSelections.append(kinds);
    d.geometryRows.append({L"Line", L"1"});
    d.geometryFlexibility.append(2);
    d.geometryConstrained.append(-1);
    d.geometryIds.append(AcDbObjectId(77));
    // 300000 is far above 32767, the largest number varKinds accepts, so this list must keep its
    // wider element type to pass.
    d.geometryFlexCodes.append(300000);
    d.varNames = {L"w"};
    d.varValues.append(2.5);
    d.varKinds.append(short{7});
    d.dimNames = {L"L"};
    d.dimValues = {L"400"};
    d.equations = {L"w = L / 2"};
    // 40000 is too large for a short, and 1 does not count as true. In [[0], 3] the first entry is
    // valid, so the message has to point to index 1. The name "module" is refused although
    // moduleName and modules exist: names must match in full.
    roundTrip("EditConstrData", d,
              {{R"({"varKinds": [40000]})", "EditConstrData.varKinds[0] must be a whole number from -32768"},
               {R"({"firstFlags": [1]})", "EditConstrData.firstFlags[0] must be true or false"},
               {R"({"editKinds": [[0], 3]})", "EditConstrData.editKinds[1] must be a list of whole numbers"},
               {R"({"geometryIds": [-4]})", "EditConstrData.geometryIds[0] must be a drawing object id"},
               {R"({"module": "x"})", "EditConstrData has no member module"}});
}

TEST(RecordsJson, MacroSettingsData) {
    MacroSettingsData d;
    d.angleFiltersOn = true;
    d.axisFilterNames = {L"Axis"};
    d.axisFilterOn.append(true);
    d.axisFilterMode.append(1);
    d.axisFilterFrom.append(0);
    d.axisFilterTo.append(90);
    d.sectionFilterNames = {L"Section"};
    d.sectionFilterOn.append(false);
    // One inner list holding two numbers, 0 and 30. The bad value below keeps that shape and
    // spoils only the second number, hence the path sectionAngles[0][1].
    Qvx_Array<double> pairs;
    pairs.append(0);
    pairs.append(30);
    d.sectionAngles.append(pairs);
    d.sizeFiltersOn = true;
    d.pathFilterNames = {L"Path"};
    d.pathFilterOn.append(true);
    d.pathFilterMin.append(1);
    d.pathFilterMax.append(2);
    d.sizeFilterNames = {L"Size"};
    d.sizeFilterOn.append(true);
    // The four value lists get different numbers, 1 to 4. If two of them shared a JSON name, one
    // would come back with the other's number and the comparison would fail.
    d.sizeFilterValues1.append(1);
    d.sizeFilterValues2.append(2);
    d.sizeFilterValues3.append(3);
    d.sizeFilterValues4.append(4);
    d.propFilterNames = {L"Props"};
    d.propFilterProps.append({L"Material"});
    d.propFilterImages = {L"Plate"};
    d.choice1 = 1;
    d.choice2 = 2;
    d.choice3 = 7;
    d.selVarNames = {L"v"};
    d.selVarValues.append(3);
    d.macroGroupText1 = L"t1";
    d.macroGroupText2 = L"t2";
    d.macroGroupNames = {L"g"};
    d.macroGroupValues = {L"1"};
    d.macroGroupChoices.append(2);
    // sizeFilterValues5 is one past the last of the numbered members, so it must be refused as
    // unknown and not be passed over. The text "7" is not turned into a number.
    roundTrip("MacroSettingsData", d,
              {{R"({"sectionAngles": [[0, "30"]]})", "MacroSettingsData.sectionAngles[0][1] must be a number"},
               {R"({"sizeFilterValues5": []})", "MacroSettingsData has no member sizeFilterValues5"},
               {R"({"choice3": "7"})", "MacroSettingsData.choice3 must be a whole number"}});
}

// The target is a record inside a record. Its members are set through d.target, and its errors
// must carry the outer record's path.
TEST(RecordsJson, DlgMacroCutsDataWithItsTarget) {
    DlgMacroCutsData d;
    d.cutName = L"Notch";
    d.cutType = Qvx_CutFillet;
    d.editExisting = true;
    d.paramNames = {L"Radius"};
    d.paramValues = {L"15"};
    d.paramFlags.append(true);
    d.optSecond = true;
    d.optIndex = 2;
    d.flagA = d.flagB = d.flagC = true;
    d.segSet = false;
    d.segSecond = true;
    d.extraText = L"5";
    d.target.targetMode = 2;
    d.target.moduleName = L"Top";
    d.target.otherMacroId = AcDbObjectId(8);
    // An unknown name is refused inside the nested target just as at the top level, and a single
    // text is not accepted for a list of flags.
    roundTrip("DlgMacroCutsData", d,
              {{R"({"target": {"targetMode": "2"}})", "DlgMacroCutsData.target.targetMode must be a whole number"},
               {R"({"target": {"macro": 1}})", "DlgMacroCutsData.target has no member macro"},
               {R"({"paramFlags": "yes"})", "DlgMacroCutsData.paramFlags must be a list of true or false"}});
    // The same target is checked once more by itself. Now its messages start with its own record
    // name, MacrosInDlgData, and not with DlgMacroCutsData.target: the prefix depends on where
    // reading started.
    roundTrip("MacrosInDlgData", d.target, {{R"({"otherMacroId": "8"})", "MacrosInDlgData.otherMacroId must be"}});
}

TEST(RecordsJson, SmallDialogRecords) {
    DlgProfCutsData cuts;
    cuts.profileId = AcDbObjectId(40);
    cuts.cutDescs = {L"Cut 1", L"Cut 2"};
    // The first id is the null id and the second a real one. The null entry must keep its place,
    // or 501 would move to the front.
    cuts.previewIds.append(AcDbObjectId()).append(AcDbObjectId(501));
    roundTrip("DlgProfCutsData", cuts, {{R"({"cutDescs": [1]})", "DlgProfCutsData.cutDescs[0] must be a text"}});

    DlgProfFeaturesData features;
    features.caption = L"Features";
    features.profileName = L"HEA-200";
    features.label1 = L"Length";
    features.value1 = L"3000";
    // The two labels and the two values of the third row get different texts, so members mixed up
    // under one JSON name would not compare equal.
    features.label3 = L"Angle";
    features.altLabel3 = L"Slope";
    features.value3 = L"0";
    features.altValue3 = L"5";
    features.value3UsesList = true;
    features.optionLabel = L"Sloped";
    features.option = true;
    features.valueList = {L"0", L"5"};
    roundTrip("DlgProfFeaturesData", features,
              {{R"({"option": "true"})", "DlgProfFeaturesData.option must be true or false"}});

    DlgSelectProfData select;
    select.setInitialUnknownName(L"XYZ-1");
    select.profName = L"HEA-100";
    // A null is refused for a text and is not read as an empty one.
    roundTrip("DlgSelectProfData", select, {{R"({"profName": null})", "DlgSelectProfData.profName must be a text"}});

    DlgInfoData info;
    info.caption = L"Report";
    info.buttonText = L"Close";
    info.lines = {L"----", L"Stock1.shp"};
    // A single text is not taken for a list with one entry.
    roundTrip("DlgInfoData", info, {{R"({"lines": "x"})", "DlgInfoData.lines must be a list of texts"}});

    ImageListData images;
    images.thumbWidth = 96;
    images.imageFiles = {L"a.bmp"};
    images.labels = {L"A"};
    // 9.5 is refused, not rounded to a whole number.
    roundTrip("ImageListData", images, {{R"({"thumbWidth": 9.5})", "ImageListData.thumbWidth must be a whole number"}});
}

TEST(RecordsJson, DlgEditLibDataWithGroupsAndTypes) {
    DlgEditLibData d;
    d.userSectionFiles = {L"Plate.dwg"};
    d.tableNames = {L"HEA"};
    d.imageFiles = {L"I.bmp"};
    // The group has to be appended before groups[0] can be reached in the next line.
    d.groups.appendNewGrp();
    d.groups[0].image = L"I.bmp";
    SectionType type;
    type.groupId = 1;
    type.tableName = L"HEA";
    type.names = {L"HEA", L"HEA", L"HEA", L"HEA"};
    d.types.append(type);
    // Errors inside lists of records name the entry as well: groups[0].id holds a text where a
    // number is needed, and types[0] has a name that no member carries.
    roundTrip("DlgEditLibData", d,
              {{R"({"groups": [{"id": "1"}]})", "DlgEditLibData.groups[0].id must be a whole number"},
               {R"({"types": [{"group": 1}]})", "DlgEditLibData.types[0] has no member group"}});
}

TEST(RecordsJson, DlgCSP2DataWithItsThreeLists) {
    DlgCSP2Data d;
    d.batchMode = true;
    d.groupIds.append(1);
    d.groupNames = {L"Beams"};
    // The lists are a fixed set of kListCount, not a growing array, so each one is filled in
    // place. Each gets one row and one matching entry in rowGroups.
    for (int i = 0; i < DlgCSP2Data::kListCount; ++i) {
        d.lists[i].headers = {L"Profile", L"Length", L"Count"};
        d.lists[i].rowGroups.append(1);
        d.lists[i].rows.append({L"HEA200", L"6000", L"2"});
    }
    // The number of lists is part of the form: two are refused even though both are valid empty
    // records. The second case has the right number, so reading gets as far as the bad entry in
    // the middle list, lists[1].
    roundTrip("DlgCSP2Data", d,
              {{R"({"lists": [{}, {}]})", "DlgCSP2Data.lists must hold three lists"},
               {R"({"lists": [{}, {"rowGroups": ["1"]}, {}]})", "DlgCSP2Data.lists[1].rowGroups[0] must be a whole number"}});
    const nlohmann::json j = d.toJson();
    // Cells stay texts, even those that look like numbers: 6000 is stored as "6000". The index 1
    // in the middle picks the second list.
    EXPECT_EQ(j["lists"][1]["rows"][0][1], "6000");
}

TEST(RecordsJson, DstvPointAndMacroFilter) {
    Qvx_DstvPointInfo point(L"Corner");
    point.setSelectGeomExtent(false, 1, 3);
    point.setSelectIntersGeom(true, false, 2);
    point.setPlateSelection(3, 25.5);
    point.setDrillFullHole(true, true, 22);
    const nlohmann::json j = point.toJson();
    // The names and values are checked directly because a round trip would also pass with a wrong
    // name, as long as writing and reading agreed on it.
    EXPECT_EQ(j["sideSelection2"], 3);
    EXPECT_EQ(j["minPlateSideDist"], 25.5);
    // 70000 does not fit the short range up to 32767.
    roundTrip("Qvx_DstvPointInfo", point,
              {{R"({"plateSelection": 70000})", "Qvx_DstvPointInfo.plateSelection must be a whole number from -32768"},
               {R"({"side1": 0})", "Qvx_DstvPointInfo has no member side1"}});

    Qvx_MacroPropsFilter filter;
    AcArray<bool> states;
    states.append(false);
    // The filter gets two names but only one state, so the record being checked comes from lists
    // of unequal length. The status below is set afterwards, for a name given here.
    filter.initialize({L"Plate", L"Cleat"}, states, 80, 60);
    filter.setModulePropStatus(L"Plate", L"Bolted", false);
    roundTrip("Qvx_MacroPropsFilter", filter,
              {{R"({"moduleStates": [true, "no"]})", "Qvx_MacroPropsFilter.moduleStates[1] must be true or false"}});
}

TEST(RecordsJson, MacroTabData) {
    // The fixture supplies a tab with nested content, so the bad values can reach deep paths such
    // as bolt.slots[0].radius. Kinds are strict in every direction: the radius is a text and
    // refuses 11, selected is a whole number and refuses true, and segValues holds numbers and
    // refuses "1".
    roundTrip("MacroTabData", fixtures::boundPlateTab(),
              {{R"({"bolt": {"slots": [{"radius": 11}]}})", "MacroTabData.bolt.slots[0].radius must be a text"},
               {R"({"cuts": [{"selected": true}]})", "MacroTabData.cuts[0].selected must be a whole number"},
               {R"({"segmentedProfs": [{"segValues": ["1"]}]})", "MacroTabData.segmentedProfs[0].segValues[0] must be a number"}});
}

} // namespace
