// The operations of the dialog records: cut defaults and name checks, the
// cut target's picks, profile cuts and their previews, the macro filter,
// array dimension names, the section library's groups and files, and the
// DSTV point groups.

#include "FakeDrawing.h"
#include "TempFolder.h"
#include "core/DlgDstvPoints.h"
#include "core/DlgEditLibData.h"
#include "core/DlgMacroCutsData.h"
#include "core/DlgProfCutsData.h"
#include "core/DynArrayData.h"
#include "core/Files.h"
#include "core/Qvx_MacroPropsFilter.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "platform/base/Text.h"

#include <gtest/gtest.h>

namespace {

// Kinds 1 to 6 have defaults, and 0 and 7 probe just outside both ends. The arrays start with
// "old" so that a refused call that cleared or filled them would show.
TEST(DlgMacroCutsData, DefaultValuesPerKind) {
    Qvx_StringArray names{L"old"}, values{L"old"};
    AcArray<bool> flags;
    EXPECT_FALSE(DlgMacroCutsData::GetDefaultValues(0, names, values, flags));
    EXPECT_FALSE(DlgMacroCutsData::GetDefaultValues(7, names, values, flags));
    EXPECT_EQ(names, (Qvx_StringArray{L"old"})) << "an unknown kind changes nothing";
    for (int kind = 1; kind <= 6; ++kind) {
        ASSERT_TRUE(DlgMacroCutsData::GetDefaultValues(kind, names, values, flags)) << kind;
        EXPECT_FALSE(names.isEmpty()) << kind;
        // The three arrays are parallel: one index gives a parameter's name, its value and its
        // flag, so their lengths have to agree for each kind.
        EXPECT_EQ(values.length(), names.length()) << kind;
        EXPECT_EQ(flags.length(), names.length()) << kind;
    }
    // The same arrays went through the whole loop, so a single name left after kind 6 also shows
    // that the call replaces what the arrays held and does not append.
    EXPECT_EQ(names, (Qvx_StringArray{L"Radius"})) << "a fillet has its radius";
}

// A value passes as a number, with sign, decimals or spaces around it, or as a variable name that
// starts with a letter or an underscore. Names beginning with gen_ are refused in either case, as
// are a leading digit before letters, a minus inside a name and an empty text. A list without
// values passes.
TEST(DlgMacroCutsData, VariableNamesInParameterValues) {
    const struct {
        Qvx_StringArray values;
        bool valid;
    } cases[] = {
        {{L"10", L"-2.5", L" 3 "}, true},
        {{L"depth", L"_gap2"}, true},
        {{L"gen_depth"}, false},
        {{L"GEN_x"}, false},
        {{L"2a"}, false},
        {{L"a-b"}, false},
        {{L""}, false},
        {{}, true},
    };
    for (const auto& c : cases) {
        DlgMacroCutsData d;
        d.paramValues = c.values;
        // The last case has no first value to print, so the message checks for an empty list
        // before it reads element 0.
        EXPECT_EQ(d.AreVarNamesValid(), c.valid) << (c.values.isEmpty() ? "" : base::toUtf8(c.values[0].str()));
    }
}

// Runs the same calls first without a drawing and then with one. The fake installs itself in its
// constructor, so the position of its declaration decides which calls can be answered.
TEST(DlgMacroCutsData, CutNamesAndTheTargetAskTheDrawing) {
    DlgMacroCutsData d;
    bool inUse = false;
    EXPECT_FALSE(d.CutNameInUse(AcDbObjectId(8), L"Top", L"Notch", inUse)) << "no drawing";
    EXPECT_FALSE(d.target.UserSelectMacro());

    FakeDrawing drawing;
    // The fake finds macro 8 by this key and then compares only the cut name. The module name
    // passed below plays no part in its answer.
    drawing.modules[8] = {L"Base", L"Top"};
    drawing.cutNames = {L"Notch"};
    ASSERT_TRUE(d.CutNameInUse(AcDbObjectId(8), L"Top", L"Notch", inUse));
    EXPECT_TRUE(inUse);
    ASSERT_TRUE(d.CutNameInUse(AcDbObjectId(8), L"Top", L"Corner", inUse));
    // The flag was still true from the call before, so false here shows that a free name is
    // written back and not just left alone.
    EXPECT_FALSE(inUse);

    // No macro is set to be picked yet, which the fake treats as a cancelled pick. The target has
    // to stay null then.
    EXPECT_FALSE(d.target.UserSelectMacro()) << "the pick is cancelled";
    EXPECT_TRUE(d.target.otherMacroId.isNull());
    drawing.pickedMacro = AcDbObjectId(8);
    ASSERT_TRUE(d.target.UserSelectMacro());
    EXPECT_EQ(d.target.otherMacroId, AcDbObjectId(8));
    Qvx_StringArray modules;
    ASSERT_TRUE(d.target.GetAllMods(d.target.otherMacroId, modules));
    EXPECT_EQ(modules, (Qvx_StringArray{L"Base", L"Top"}));
    // Macro 9 has no entry in the fake's modules, so an unknown macro fails instead of giving an
    // empty list.
    EXPECT_FALSE(d.target.GetAllMods(AcDbObjectId(9), modules));
}

// Follows the preview ids through drawing, removal of a cut and a change of profile. The record
// holds its own list of cuts and one preview id per cut, and both have to stay in step with the
// cuts in the drawing.
TEST(DlgProfCutsData, PreviewsAreDrawnOnceAndErased) {
    FakeDrawing drawing;
    drawing.cuts[40] = {L"Cut 1", L"Cut 2", L"Cut 3"};
    DlgProfCutsData d;
    d.profileId = AcDbObjectId(40);
    d.cutDescs = drawing.cuts[40];

    EXPECT_TRUE(d.drawCutPreview(1));
    EXPECT_TRUE(d.drawCutPreview(1));
    // The fake hands out ids from 500 and counts up with each preview. Two calls for cut 1 moved
    // the counter only to 501, so the second call found the preview already there.
    EXPECT_EQ(drawing.nextPreview, 501) << "drawn once";
    // Three cuts have the indexes 0 to 2, so 3 is refused. The next call then gets id 501 for cut
    // 2.
    EXPECT_FALSE(d.drawCutPreview(3));
    EXPECT_TRUE(d.drawCutPreview(2));
    // Erasing a preview that was never drawn counts as success, but it must not reach the drawing
    // with a null id. The empty erased list shows that.
    EXPECT_TRUE(d.removeCutPreview(0)) << "no preview to erase";
    EXPECT_TRUE(drawing.erased.empty());

    // Removes the middle cut, which has preview 500. "Cut 3" moves from index 2 to 1 and takes its
    // preview 501 along; without that shift the id would belong to the wrong cut.
    ASSERT_TRUE(d.removeCut(1));
    EXPECT_EQ(drawing.erased, std::vector<std::int64_t>{500}) << "its preview goes first";
    EXPECT_EQ(d.cutDescs, (Qvx_StringArray{L"Cut 1", L"Cut 3"}));
    EXPECT_EQ(drawing.cuts[40], d.cutDescs);
    EXPECT_EQ(d.previewIds[1], AcDbObjectId(501)) << "the previews move with their cuts";
    // Two cuts are left, so index 2, valid before the removal, is now out of range.
    EXPECT_FALSE(d.removeCut(2));

    // Only cut 1 still has a preview, so just 501 is added to the erased ids. Cut 0 never had one
    // and adds nothing.
    d.removeAllCutPreviews();
    EXPECT_EQ(drawing.erased, (std::vector<std::int64_t>{500, 501}));

    drawing.cuts[41] = {L"Other"};
    EXPECT_FALSE(d.selectOtherProf()) << "the pick is cancelled";
    drawing.pickedProfile = AcDbObjectId(41);
    // A successful pick replaces both the profile id and the descriptions, which are read again
    // from the drawing for profile 41.
    ASSERT_TRUE(d.selectOtherProf());
    EXPECT_EQ(d.profileId, AcDbObjectId(41));
    EXPECT_EQ(d.cutDescs, (Qvx_StringArray{L"Other"}));
    Qvx_StringArray descs;
    d.getCutDescs(descs);
    EXPECT_EQ(descs, d.cutDescs);
}

// Three macro files share two modules. In each row of fileModules the first text is the module's
// name and the others are its properties. Brace3 has two rows, a plate with "Welded" and a cleat
// without properties, so it can pass by either one.
class MacroFilter : public testing::Test {
protected:
    void SetUp() override {
        drawing.macroFiles = {L"Plate1.dwg", L"Cleat12.dwg", L"Brace3.dwg"};
        drawing.fileModules[L"Plate1.dwg"].append({L"Plate", L"Bolted"});
        drawing.fileModules[L"Cleat12.dwg"].append({L"Cleat", L"Bolted", L"Welded"});
        drawing.fileModules[L"Brace3.dwg"].append({L"Plate", L"Welded"});
        drawing.fileModules[L"Brace3.dwg"].append({L"Cleat"});
        // One state for two modules: the second is left out on purpose, to see what initialize
        // fills in for it.
        AcArray<bool> states;
        states.append(true);
        filter.initialize({L"Plate", L"Cleat"}, states, 64, 48);
    }
    Qvx_StringArray filtered() const {
        Qvx_StringArray files;
        EXPECT_TRUE(filter.getFilteredMacros(files));
        return files;
    }
    // Declared before the filter, so the drawing link is installed when the filter is built and is
    // still there when the filter is destroyed.
    FakeDrawing drawing;
    Qvx_MacroPropsFilter filter;
};

// A file passes when at least one of its modules is switched on and has no property that is
// switched off. The steps change one switch at a time, and each result builds on the switches set
// before it.
TEST_F(MacroFilter, ModulesAndPropertiesNarrowTheMacros) {
    EXPECT_EQ(filter.moduleStates, AcArray<bool>().append(true).append(true)) << "a module without a state is on";
    EXPECT_EQ(filtered(), drawing.macroFiles);
    ASSERT_TRUE(filter.setModuleStatus(L"Cleat", false));
    // Cleat12 has only a cleat module and drops out. Brace3 stays because its plate row is still
    // on.
    EXPECT_EQ(filtered(), (Qvx_StringArray{L"Plate1.dwg", L"Brace3.dwg"}));
    ASSERT_TRUE(filter.setModulePropStatus(L"Plate", L"Welded", false));
    // Brace3's plate has "Welded" and its cleat is still off, so neither row lets it through.
    // Plate1 has only "Bolted" and is not touched.
    EXPECT_EQ(filtered(), (Qvx_StringArray{L"Plate1.dwg"}));
    ASSERT_TRUE(filter.setModuleStatus(L"Cleat", true));
    EXPECT_EQ(filtered(), (Qvx_StringArray{L"Plate1.dwg", L"Cleat12.dwg", L"Brace3.dwg"}))
        << "Brace3 passes by its cleat module";
    ASSERT_TRUE(filter.setModulePropStatus(L"Plate", L"Welded", true));
    // The row keeps one entry when no property is off any more, so code that reads it cannot take
    // an empty row as the sign for "nothing off".
    EXPECT_TRUE(filter.propertiesOff[0].length() == 1) << "switched on again";
    // Only modules given to initialize can be switched. An unknown one is refused for its own
    // state and for its properties.
    EXPECT_FALSE(filter.setModuleStatus(L"Beam", false));
    EXPECT_FALSE(filter.setModulePropStatus(L"Beam", L"Welded", false));
    Qvx_StringArray all;
    ASSERT_TRUE(filter.getAllDwgFiles(all));
    EXPECT_EQ(all, drawing.macroFiles);
}

// Properties are collected per module over the files: the plate gets "Bolted" from Plate1 and
// "Welded" from Brace3. Each states row runs parallel to its text row, with the module's own state
// first.
TEST_F(MacroFilter, MergedPropertiesPerModule) {
    filter.setModulePropStatus(L"Cleat", L"Welded", false);
    filter.setModuleStatus(L"Plate", false);
    Qvx_Array<Qvx_StringArray> rows, texts;
    Qvx_Array<AcArray<bool>> states;
    ASSERT_TRUE(filter.getMergedProperties(rows, texts, states));
    ASSERT_EQ(rows.length(), 2);
    EXPECT_EQ(rows[0], (Qvx_StringArray{L"Plate", L"Bolted", L"Welded"}));
    EXPECT_EQ(rows[1], (Qvx_StringArray{L"Cleat", L"Bolted", L"Welded"}));
    EXPECT_EQ(texts[1], rows[1]) << "names without a translation show as they are";
    // Switching the plate off changes only its first state. Its properties keep theirs, so they
    // are as before when the module is switched on again.
    EXPECT_EQ(states[0], AcArray<bool>().append(false).append(true).append(true));
    EXPECT_EQ(states[1], AcArray<bool>().append(true).append(true).append(false));

    Qvx_MacroPropsFilter none;
    EXPECT_FALSE(none.getMergedProperties(rows, texts, states));
    // rows[0] serves as the output here, so the failed call above must have left the rows in
    // place. The names it held are replaced by the files.
    EXPECT_TRUE(none.getFilteredMacros(rows[0])) << "without modules every macro passes";
    EXPECT_EQ(rows[0], drawing.macroFiles);
}

// The three flags choose one of three lists, and the fake records which number was asked for. The
// third flag arrives there as list 3.
TEST(DynArrayData, ValidDimensionNamesComeFromTheDrawing) {
    DynArrayData a;
    Qvx_StringArray names;
    EXPECT_FALSE(a.getValidDimNames({}, L"Plate", 2, true, false, false, names));
    FakeDrawing drawing;
    drawing.dimNames = {L"Length", L"Width"};
    EXPECT_FALSE(a.getValidDimNames({}, L"Plate", 2, true, true, false, names)) << "exactly one list";
    ASSERT_TRUE(a.getValidDimNames({}, L"Plate", 2, false, false, true, names));
    EXPECT_EQ(names, drawing.dimNames);
    // One entry only: the call with two flags was turned down before it reached the drawing.
    EXPECT_EQ(drawing.dimLists, std::vector<int>{3});
}

// appendNewGrp returns the index of the new group, not its id. The ids differ from the indexes
// here, 4 and 5 against 0 and 1, so a mix-up of the two would show.
TEST(SectionLibrary, NewGroupsAndDisplayNames) {
    SectionGroupArray groups;
    EXPECT_EQ(groups.appendNewGrp(), 0);
    // Set by hand so that the next id has to be worked out from the ids in use and not from the
    // number of groups.
    groups[0].id = 4;
    EXPECT_EQ(groups.appendNewGrp(), 1);
    EXPECT_EQ(groups[1].id, 5) << "the next free id";
    EXPECT_NE(groups[1].name, groups[0].name);
    EXPECT_EQ(groups[1].names[1].str(), L"New group");
    // Takes the names away from the second group only, so that one call shows both the usual name
    // and the fallback.
    groups[1].names.removeAll();
    Qvx_StringArray names;
    AcArray<int> ids;
    groups.namesOfAllGroups(names, ids);
    EXPECT_EQ(names[0].str(), L"New group") << "the English name";
    EXPECT_EQ(names[1], groups[1].name) << "without names: the group's name";
    EXPECT_EQ(ids, AcArray<int>().append(4).append(5));

    SectionType type;
    EXPECT_TRUE(type.getName().isEmpty());
    type.names = {L"Nieuw type", L"New type"};
    // The name comes from index 1, the English one, although index 0 is filled as well.
    EXPECT_EQ(type.getName().str(), L"New type");
}

// Points the global settings at a temporary library. TearDown resets them before the fixture's
// members are destroyed, so the settings do not go on naming a deleted folder in the next test.
class RecordLibrary : public testing::Test {
protected:
    void SetUp() override { gSettings.setLibDir(library.folder()); }
    void TearDown() override { gSettings.reset(); }
    TempFolder library;
};

TEST_F(RecordLibrary, AvailableSectionFiles) {
    library.write("User Sections/Plate.dwg", "");
    library.write("User Sections/Plate.bmp", "");
    library.write("prof/HEB.pr", "");
    library.write("prof/HEA.pr", "");
    library.write("Section Images/I.bmp", "");
    DlgEditLibData d;
    d.GetAvailableFiles();
    EXPECT_EQ(d.userSectionFiles, (Qvx_StringArray{L"Plate.dwg"}));
    EXPECT_EQ(d.tableNames, (Qvx_StringArray{L"HEA", L"HEB"}));
    EXPECT_EQ(d.imageFiles, (Qvx_StringArray{L"I.bmp"}));
}

TEST_F(RecordLibrary, DstvPointGroupsWriteAndReadBack) {
    DlgDstvPoints groups;
    Qvx_Array<Qvx_DstvPointInfo> points;
    points.append(Qvx_DstvPointInfo(L"Default"));
    // The cells of a group file are separated by tabs, so a tab inside a name has to be encoded on
    // writing for the name to come back whole.
    Qvx_DstvPointInfo corner(L"Corner\ttab");
    corner.setSelectGeomExtent(false, 1, 3);
    corner.setPlateSelection(4, 12.75);
    corner.setDrillFullHole(true, false, 20);
    points.append(corner);
    ASSERT_TRUE(groups.writeToFile(L"Plates", points));
    // Writes a file without any content past writeToFile, so the reader meets one that lacks even
    // the heading line.
    ASSERT_TRUE(ObjectExportWriteFile(groups.getDstvPointsFolder() + L"Empty.dat", {}));

    Qvx_StringArray names;
    ASSERT_TRUE(groups.getAllDstvPointsFiles(names));
    EXPECT_EQ(names, (Qvx_StringArray{L"Empty", L"Plates"}));
    Qvx_Array<Qvx_DstvPointInfo> read;
    ASSERT_TRUE(groups.readFromFile(L"Plates", read));
    ASSERT_EQ(read.length(), 2);
    EXPECT_EQ(read[1].toJson(), corner.toJson());
    EXPECT_EQ(read[0].toJson(), points[0].toJson());
    // The array still holds the two points read before, so the empty result shows that reading
    // replaces its contents.
    ASSERT_TRUE(groups.readFromFile(L"Empty", read));
    EXPECT_TRUE(read.isEmpty()) << "an empty file is an empty group";

    EXPECT_TRUE(groups.getStandardDstvPointsFile().isEmpty());
    ASSERT_TRUE(groups.setStandardDstvPointsFile(L"Plates"));
    EXPECT_EQ(groups.getStandardDstvPointsFile().str(), L"Plates");
    ASSERT_TRUE(groups.getAllDstvPointsFiles(names));
    EXPECT_EQ(names.length(), 2) << "the standard's note is no group";

    // A group name becomes a file name in the groups' folder. A path out of it, a subfolder, an
    // empty name and a reserved Windows device name are each refused for writing, reading and as
    // the standard.
    for (const wchar_t* bad : {L"..\\x", L"a\\b", L"", L"NUL"}) {
        EXPECT_FALSE(groups.writeToFile(bad, points)) << bad;
        EXPECT_FALSE(groups.readFromFile(bad, read)) << bad;
        EXPECT_FALSE(groups.setStandardDstvPointsFile(bad)) << bad;
    }
    EXPECT_FALSE(groups.readFromFile(L"Missing", read));
}

// Cells are matched to fields by the column names in the second line. A text for drillRadius and
// the value 99999 for plateSelection leave 16 and 0, the unknown column is skipped, and the rest
// of the row is still read.
TEST_F(RecordLibrary, DstvCellsThatDoNotReadKeepTheDefaults) {
    library.write("DSTV Points/Hand.dat",
                  "QVX-TABLE 1\nname\tdrillRadius\tplateSelection\tcolour\tselectGeomExtent\n"
                  "A\tbig\t99999\tred\t0\nB\n");
    DlgDstvPoints groups;
    Qvx_Array<Qvx_DstvPointInfo> read;
    ASSERT_TRUE(groups.readFromFile(L"Hand", read));
    ASSERT_EQ(read.length(), 2);
    EXPECT_EQ(read[0].name().str(), L"A");
    EXPECT_EQ(read[0].drillRadius(), 16);
    EXPECT_EQ(read[0].plateSelection(), 0);
    EXPECT_FALSE(read[0].selectGeomExtent());
    // Row B ends after its name, and the missing cells leave it equal to a point newly made with
    // that name.
    EXPECT_TRUE(read[1] == Qvx_DstvPointInfo(L"B"));
}

} // namespace
