// Model updates from the macro dialogs: values applied to the macros of the
// demo drawing, corrected where the macro cannot take them (in the drawing
// and in the record the dialog refreshes from), printed, and drawn.

#include "DrawingFixture.h"

#include "core/MacroItemCode.h"
#include "core/drawing/DrawingView.h"
#include "core/drawing/MacroInstance.h"
#include "core/drawing/ModelUpdate.h"
#include "platform/base/Text.h"
#include "platform/ui/Snapshot.h"
#include "core/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

const AcDbObjectId kEndPlate(101), kBaseA(102), kBaseB(103), kBracing(104), kCleat(105);

// Builds the two lists that UpdateModule takes side by side: what kind of item changed, and its
// index among the items of that kind on the tab. In these tests 1 is a cell, 2 a bolt pattern, 3
// the bolt, 4 a profile, 5 an array and 6 a cut. So {1, 1} with {1, 3} names the cells at index 1
// and 3.
AcArray<int> codes(std::initializer_list<int> list) {
    AcArray<int> a;
    for (int c : list)
        a.append(c);
    return a;
}

// The tests play the dialog's part: take a copy of a macro's record, change values in it, and hand
// it to the update with the codes of what changed. They then compare the copy, the record in the
// drawing and the parts drawn from it.
class ModelUpdateTest : public DrawingTest {
protected:
    // The record a macro dialog of the macro would hold.
    MacroData recordOf(AcDbObjectId macro) { return drawing().macro(macro)->record; }
    // Gives a reference into the record, so a test can type a value through it and read the
    // correction at the same place. A missing tab or cell throws, which fails the test in place of
    // following a null pointer.
    MacroCell& cell(MacroData& data, const wchar_t* tab, const wchar_t* name) {
        MacroTabData* t = data.tab(tab);
        int i = -1;
        if (!t || !t->findCellWithName(name, i))
            throw std::runtime_error("no cell");
        return t->cells[i];
    }
    // The error names the part, since a part may be absent just because an update drew the macro
    // differently.
    const core::DrawingObject& part(AcDbObjectId macro, const std::wstring& name) {
        for (AcDbObjectId id : drawing().partsOf(macro))
            if (drawing().find(id)->name == name)
                return *drawing().find(id);
        throw std::runtime_error("no part " + base::toUtf8(name));
    }
    // Counts by the start of the name, as repeated parts are numbered: "Bolt " finds "Bolt 1.1"
    // and its fellows.
    int partsNamed(AcDbObjectId macro, const std::wstring& prefix) {
        int n = 0;
        for (AcDbObjectId id : drawing().partsOf(macro))
            n += drawing().find(id)->name.starts_with(prefix);
        return n;
    }
    // The extent along x. The end plate is drawn from its side, so for that part this is its
    // thickness.
    double width(const core::DrawingObject& o) { return o.shape.bounds().max.x - o.shape.bounds().min.x; }
    std::string out() const { return base::toUtf8(printed()); }
};

TEST_F(ModelUpdateTest, AValueBeyondItsLimitComesBackCorrectedIsPrintedAndDrawn) {
    ui::Window frame;
    frame.create({L"Frame", L"Drawing", ui::ws::Popup | ui::ws::Visible, 0, base::Rect::fromSize(0, 0, 800, 600)});
    core::DrawingView::createIn(frame, frame.clientRect());
    // Taken before the update, to compare with the picture of the same window afterwards.
    const auto before = ui::renderWindow(frame).encodePng();

    MacroData data = recordOf(kEndPlate);
    // Above the limit of 50, so the update has to correct it in three places: this record, the
    // macro's own record and the plate's outline.
    cell(data, L"Plate", L"PlateThickness").value = L"80";
    ASSERT_TRUE(UpdateModule(L"Plate", data, codes({1}), codes({0})));

    EXPECT_EQ(cell(data, L"Plate", L"PlateThickness").value, L"50") << "the dialog refreshes from the corrected record";
    EXPECT_EQ(cell(drawing().macro(kEndPlate)->record, L"Plate", L"PlateThickness").value, L"50");
    EXPECT_NEAR(width(part(kEndPlate, L"End plate")), 50, 1e-9);
    EXPECT_THAT(out(), HasSubstr("*Corrected* PlateThickness: 80 is more than 50; corrected to 50.\n"));
    EXPECT_THAT(out(), HasSubstr("Updated macro 101 (End plate A), tab \"Plate\": \"PlateThickness\".\n"));
    // The test does not ask for a redraw itself; the view has to show the changed drawing by its
    // own means.
    EXPECT_NE(ui::renderWindow(frame).encodePng(), before);
    EXPECT_FALSE(data.busyFlag);
    frame.destroy();
}

TEST_F(ModelUpdateTest, ValuesWithinTheLimitsAreTakenAsTheyAre) {
    MacroData data = recordOf(kEndPlate);
    cell(data, L"Plate", L"PlateHeight").value = L"600";
    cell(data, L"Plate", L"Stiffeners").value = L"0";
    // Two cells are sent in one update: index 1 is the height and index 3 the check box for the
    // stiffeners.
    ASSERT_TRUE(UpdateModule(L"Plate", data, codes({1, 1}), codes({1, 3})));
    EXPECT_EQ(cell(data, L"Plate", L"PlateHeight").value, L"600");
    const core::Box plate = part(kEndPlate, L"End plate").shape.bounds();
    EXPECT_NEAR(plate.max.y - plate.min.y, 600, 1e-9);
    EXPECT_EQ(partsNamed(kEndPlate, L"Stiffener"), 0) << "the stiffeners are drawn only while the check box is on";
    // Not needs no using declaration, because the compiler finds it through the namespace of the
    // matcher it is given.
    EXPECT_THAT(out(), Not(HasSubstr("*Corrected*")));
}

TEST_F(ModelUpdateTest, CorrectionsOfEachKindOfItem) {
    MacroData data = recordOf(kEndPlate);
    // A text that is no number cannot be moved to a limit, so the value the macro had before, 90,
    // comes back.
    cell(data, L"Plate", L"BoltPitch").value = L"wide";
    // A reference into data, so the corrected counts and diameter are read through it after the
    // update.
    MacroTabData& bolts = *data.tab(L"Bolts");
    // Each value breaks another rule: 12 is over the limit of 8, 2.6 is rounded to 3, and 22 is
    // not a size of the assembly and becomes 20.
    bolts.patterns[0].count1 = L"12";
    bolts.patterns[0].count2 = L"2.6";
    bolts.bolt.diameter = L"22";
    // An update covers one tab, so the changes on Plate and Bolts need a call each.
    ASSERT_TRUE(UpdateModule(L"Plate", data, codes({1}), codes({2})));
    ASSERT_TRUE(UpdateModule(L"Bolts", data, codes({2, 3}), codes({0, 0})));
    EXPECT_EQ(cell(data, L"Plate", L"BoltPitch").value, L"90");
    EXPECT_EQ(bolts.patterns[0].count1, L"8");
    EXPECT_EQ(bolts.patterns[0].count2, L"3");
    EXPECT_EQ(bolts.bolt.diameter, L"20");
    // Drawn from the corrected counts: 8 * 3 = 24 bolts. The next line checks the corrected
    // diameter in the same way, as a radius of 20 / 2 = 10.
    EXPECT_EQ(partsNamed(kEndPlate, L"Bolt "), 24);
    EXPECT_NEAR(part(kEndPlate, L"Bolt 1.1").shape.radius, 10, 1e-9);
    EXPECT_THAT(out(), HasSubstr("*Corrected* BoltPitch: \"wide\" is not a number; it stays 90.\n"));
    EXPECT_THAT(out(), HasSubstr("*Corrected* Bolts count: 12 is more than 8; corrected to 8.\n"));
    EXPECT_THAT(out(), HasSubstr("*Corrected* Bolts second count: 2.6 is not a whole number; corrected to 3.\n"));
    EXPECT_THAT(out(), HasSubstr("*Corrected* diameter 22 is not made in M 8.8 DIN 931; corrected to 20.\n"));

    MacroData cleat = recordOf(kCleat);
    MacroTabData& t = *cleat.tab(L"Cleat");
    t.arrays[0].value1 = L"4";
    // A choice the cut does not have; the record comes back with 2. The array's value in the line
    // above is within its range and gives four stiffeners.
    t.cuts[0].selected = 7;
    ASSERT_TRUE(UpdateModule(L"Cleat", cleat, codes({5, 6}), codes({0, 0})));
    EXPECT_EQ(partsNamed(kCleat, L"Stiffener "), 4);
    EXPECT_EQ(t.cuts[0].selected, 2);
    EXPECT_THAT(out(), HasSubstr("*Corrected* Corner: there is no choice 7; corrected to 2.\n"));
}

TEST_F(ModelUpdateTest, ProfilesTakeKnownSectionsAndTheirOutlinesFollow) {
    MacroData data = recordOf(kBracing);
    MacroTabData& t = *data.tab(L"Profiles");
    // Remembered so that the end of the test can show the part is still the same object after two
    // updates.
    const AcDbObjectId diagonal = t.profiles[0].profileId;
    ASSERT_FALSE(diagonal.isNull()) << "the profile records know their parts";
    // An unknown section is not swapped for a similar one; the profile keeps the one it had.
    t.profiles[0].profileName = L"UPN-999";
    t.profiles[1].profileName = L"UPN-160";
    // A full turn is taken off: 450 - 360 = 90.
    t.profiles[1].rotation = L"450";
    ASSERT_TRUE(UpdateModule(L"Profiles", data, codes({4, 4}), codes({0, 1})));
    EXPECT_EQ(t.profiles[0].profileName, L"UPN-100");
    EXPECT_EQ(t.profiles[1].rotation, L"90");
    EXPECT_EQ(object(t.profiles[1].profileId.asOldId()).section, L"UPN-160");
    EXPECT_THAT(out(), HasSubstr("*Corrected* Diagonals: the section UPN-999 is not in the library; it stays UPN-100.\n"));
    EXPECT_THAT(out(), HasSubstr("*Corrected* Diagonals: the rotation 450 is corrected to 90.\n"));

    // The advanced profile dialog's code applies every profile of the tab.
    t.profiles[2].profileName = L"HEA-140";
    // The list of indexes is empty, as this code stands for the whole tab. The third profile,
    // which neither earlier code named, is applied by it.
    ASSERT_TRUE(UpdateModule(L"Profiles", data, codes({kMacroCodeAdvancedProfile}), codes({})));
    EXPECT_EQ(object(t.profiles[2].profileId.asOldId()).section, L"HEA-140");
    EXPECT_EQ(t.profiles[0].profileId, diagonal) << "a part keeps its id while its values change";
}

TEST_F(ModelUpdateTest, UpdatesThatCannotApply) {
    MacroData data = recordOf(kEndPlate);
    AcArray<int> none;
    // The tab is looked up before anything else matters: even with no codes at all, an unknown tab
    // makes the update fail.
    EXPECT_FALSE(UpdateModule(L"Gussets", data, none, none));
    EXPECT_THAT(out(), HasSubstr("UpdateModule: the record has no tab \"Gussets\".\n"));
    // The update goes to the macros listed in macroIds and not to the one the record was copied
    // from, so an id the drawing lacks makes it fail.
    data.macroIds.removeAll();
    data.macroIds.append(AcDbObjectId(999));
    EXPECT_FALSE(UpdateModule(L"Plate", data, codes({1}), codes({0})));
    EXPECT_THAT(out(), HasSubstr("UpdateModule: the drawing has no macro 999.\n"));
    // A fresh copy, because data now points at a macro that does not exist.
    MacroData unchanged = recordOf(kEndPlate);
    EXPECT_TRUE(UpdateModule(L"Plate", unchanged, none, none)) << "a collect with nothing changed applies nothing";
}

TEST_F(ModelUpdateTest, TheBusyFlagIsRaisedWhileTheModelWorks) {
    // Makes an update hold the busy flag for 100 ms, long enough for the step queued below to see
    // it raised.
    core::holdBusyFlag(100);
    MacroData data = recordOf(kEndPlate);
    cell(data, L"Plate", L"PlateHeight").value = L"500";
    bool busyMeanwhile = false;
    // Queued before the update, which does not return until the work is done. The step runs in the
    // meantime, notes the flag, and then pushes 100 ms of time, which lets the hold come to its
    // end.
    then([&](ui::ScriptedInput& in) {
        busyMeanwhile = data.busyFlag;
        in.push(ui::TimeInput{100});
    });
    const auto start = ui::app().clock().now();
    ASSERT_TRUE(UpdateModule(L"Plate", data, codes({1}), codes({1})));
    core::holdBusyFlag(0);
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_FALSE(data.busyFlag);
    // Measured on the application's clock, which the scripted input moves on.
    EXPECT_GE(ui::app().clock().now() - start, 100);
    EXPECT_THAT(out(), HasSubstr("The model works for 100 ms.\n"));
}

TEST_F(ModelUpdateTest, LoadedPropertiesGoToEveryTabWithCodes) {
    MacroData data = recordOf(kEndPlate);
    cell(data, L"Plate", L"PlateHeight").value = L"380";
    cell(data, L"Welds", L"WeldWeb").value = L"40";
    // One entry for each tab, in the order of the tabs, with the same meaning as the two lists of
    // UpdateModule. A tab without changes still needs its empty entry, or the codes after it would
    // go to the wrong tab.
    AcArray<AcArray<int>> codes1, codes2;
    codes1.append(codes({1}));
    codes1.append(AcArray<int>());
    codes1.append(codes({1}));
    codes2.append(codes({1}));
    codes2.append(AcArray<int>());
    codes2.append(codes({1}));
    ASSERT_TRUE(setAllToMacro(data, codes1, codes2));
    EXPECT_EQ(cell(drawing().macro(kEndPlate)->record, L"Plate", L"PlateHeight").value, L"380");
    // Loaded values pass through the same limits as typed ones: 40 comes back as 15.
    EXPECT_EQ(cell(data, L"Welds", L"WeldWeb").value, L"15");
}

TEST_F(ModelUpdateTest, AGroupsPresetIsAppliedAndShown) {
    MacroData data = recordOf(kEndPlate);
    // Only the group is chosen here. The height of 300 comes from the group's preset, and it has
    // to reach the record, the plate and the macro's own record.
    data.curGroup = 1; // flush end plate
    ASSERT_TRUE(UpdateAllFilterModified(data, true));
    EXPECT_EQ(cell(data, L"Plate", L"PlateHeight").value, L"300");
    const core::Box plate = part(kEndPlate, L"End plate").shape.bounds();
    EXPECT_NEAR(plate.max.y - plate.min.y, 300, 1e-9);
    EXPECT_EQ(drawing().macro(kEndPlate)->record.curGroup, 1);
    EXPECT_THAT(out(), HasSubstr("for group 1: PlateHeight 300.\n"));
}

TEST_F(ModelUpdateTest, OtherMacrosArePickedOnlyWhenTheyAreOfOneKind) {
    MacroData data = recordOf(kEndPlate);
    // Macro 102 is a column base and 101 an end plate. The refusal names the definition of the
    // first one picked, and the record keeps the macro it had.
    answerPick(R"({"ids": [102, 101]})");
    EXPECT_FALSE(SelectOtherMacros(data));
    EXPECT_EQ(data.macroIds[0], kEndPlate);
    EXPECT_THAT(out(), HasSubstr("*Invalid selection*: the macros are not all made from Macros\\BasePlate.dwg.\n"));
    // A part of a macro stands for its macro.
    answerPick("{\"ids\": [102, " + std::to_string(drawing().partsOf(kBaseB).front().asOldId()) + "]}");
    // A successful pick turns the record into one for the picked macros: its ids, tabs and caption
    // are those of the two column bases, and nothing of the end plate is left.
    ASSERT_TRUE(SelectOtherMacros(data));
    ASSERT_EQ(data.macroIds.length(), 2);
    EXPECT_EQ(data.macroIds[1], kBaseB);
    EXPECT_EQ(data.tabs[0].name, L"Base");
    EXPECT_EQ(data.caption, L"Column base (2 macros)");
    EXPECT_FALSE(data.busyFlag);
}

TEST_F(ModelUpdateTest, ABlockListSwapsTheBlockPart) {
    MacroData data = recordOf(kCleat);
    EXPECT_EQ(partsNamed(kCleat, L"Angle"), 2);
    ASSERT_TRUE(swapBlockRefs(data, L"Cleat", L"Blocks\\Plate cleat.dwg"));
    // The name is the file's own, without folder or extension.
    EXPECT_EQ(data.tabs[0].blockName, L"Plate cleat");
    // The parts of the old block go and those of the new one come: two angles give way to four
    // fins.
    EXPECT_EQ(partsNamed(kCleat, L"Angle"), 0);
    EXPECT_EQ(partsNamed(kCleat, L"Fin"), 4);
    // A block file that cannot be found makes the swap fail.
    EXPECT_FALSE(swapBlockRefs(data, L"Cleat", L"Blocks\\Missing.dwg"));
    EXPECT_THAT(out(), HasSubstr("replaced by Plate cleat.\n"));
}

TEST_F(ModelUpdateTest, MergedDiametersOfMacrosWithDifferentAssemblies) {
    MacroData data = recordOf(kEndPlate);
    AcArray<double> d;
    ASSERT_TRUE(GetMergedDiameters(data, L"Bolts", d));
    // The six sizes of the assembly the macro starts with, to be compared with those after the
    // change.
    EXPECT_EQ(d.length(), 6);
    data.tab(L"Bolts")->bolt.assembly = L"M 10.9 HV";
    // Code 3 sends the bolt with its new assembly to the macro. The merged list is asked for again
    // only after that, and now ends with 36.
    ASSERT_TRUE(UpdateModule(L"Bolts", data, codes({3}), codes({0})));
    ASSERT_TRUE(GetMergedDiameters(data, L"Bolts", d));
    EXPECT_EQ(d[5], 36);
}

TEST_F(ModelUpdateTest, ReApplyAndViewsGoThroughTheRecord) {
    MacroData data = recordOf(kBaseA);
    // The record reaches the drawing through its own methods here, without a call to the update
    // functions.
    EXPECT_TRUE(data.reApply());
    EXPECT_TRUE(data.changeView(L"Base", Qvx_ViewFront));
    EXPECT_EQ(drawing().viewTitle(), L"Base A, front view of Base");
    EXPECT_TRUE(data.changeView(L"Base", Qvx_ViewBack));
    // The back view ends the front view: the title is empty again.
    EXPECT_TRUE(drawing().viewTitle().empty());
}

TEST_F(ModelUpdateTest, ASavedDrawingKeepsItsMacrosValuesAndPartIds) {
    MacroData data = recordOf(kEndPlate);
    cell(data, L"Plate", L"PlateThickness").value = L"30";
    ASSERT_TRUE(UpdateModule(L"Plate", data, codes({1}), codes({0})));
    // The id is kept and not a reference to the part, since opening a file replaces the drawing's
    // objects.
    const AcDbObjectId plate = part(kEndPlate, L"End plate").id;
    TempFolder tmp;
    ASSERT_TRUE(drawing().save(tmp.folder() + L"saved.dwg"));
    // Opened into the same drawing, so what is read below comes from the file: the value in the
    // record, the part's id and the outline 30 wide.
    ASSERT_TRUE(drawing().open(tmp.folder() + L"saved.dwg"));
    EXPECT_EQ(cell(drawing().macro(kEndPlate)->record, L"Plate", L"PlateThickness").value, L"30");
    EXPECT_EQ(part(kEndPlate, L"End plate").id, plate);
    EXPECT_NEAR(width(part(kEndPlate, L"End plate")), 30, 1e-9);
}

} // namespace
