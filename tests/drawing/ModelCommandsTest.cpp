// The drawing operations that work on objects, coordinate systems, bolt
// assemblies, offset types and the clash check: what each changes in the
// drawing and what it prints.

#include "DrawingFixture.h"

#include "core/ProfOffsetTypes.h"
#include "core/Texts.h"
#include "core/drawing/BoltAssemblies.h"
#include "core/drawing/ClashCheck.h"
#include "core/drawing/DrawingCommands.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class ModelCommandsTest : public DrawingTest {
protected:
    std::string out() const { return base::toUtf8(printed()); }
    // Without an owner the plate stands on its own in the drawing; with one it becomes a part of
    // that macro.
    AcDbObjectId addPlate(double x, double y, double w, double h, AcDbObjectId owner = {}) {
        core::DrawingObject p;
        p.kind = core::ObjectKind::Plate;
        p.owner = owner;
        p.shape = core::Shape::rectangle({x, y}, {1, 0}, w, h);
        return drawing().add(p);
    }
    // The macro has a name but no shape, so what a test sees of its extent comes from the plates
    // added with it as their owner.
    AcDbObjectId addMacro() {
        core::DrawingObject m;
        m.kind = core::ObjectKind::Macro;
        m.name = L"Knee";
        return drawing().add(m);
    }
};

TEST_F(ModelCommandsTest, HighlightingMarksTheObjectAndItsPartsAndIsPrinted) {
    const AcDbObjectId macro = addMacro();
    const AcDbObjectId part = addPlate(0, 0, 10, 10, macro);
    // Highlighting has to raise the revision, which tells the drawing's new state from the old
    // one.
    const int revision = drawing().revision();
    EXPECT_TRUE(HighlightObject(macro));
    EXPECT_TRUE(object(part.asOldId()).highlighted);
    EXPECT_GT(drawing().revision(), revision);
    EXPECT_TRUE(UnHighlightObject(macro));
    EXPECT_FALSE(object(part.asOldId()).highlighted);
    // An id that is not in the drawing gives false and a printed line.
    EXPECT_FALSE(HighlightObject(AcDbObjectId(999)));
    EXPECT_THAT(out(), HasSubstr("Highlighted macro " + std::to_string(macro.asOldId()) + " (Knee).\n"));
    EXPECT_THAT(out(), HasSubstr("Unhighlighted macro"));
    EXPECT_THAT(out(), HasSubstr("Highlight: the drawing has no object 999.\n"));
    HighlightObject(AcDbObjectId(10));
    HighlightObject(AcDbObjectId(11));
    EXPECT_TRUE(UnHighlightConstraints());
    EXPECT_FALSE(object(10).highlighted || object(11).highlighted);
    // Only objects 10 and 11 are counted, since the macro's own highlight was already taken off
    // above.
    EXPECT_THAT(out(), HasSubstr("Unhighlighted 2 objects.\n"));
}

TEST_F(ModelCommandsTest, ErasingAMacroErasesItsParts) {
    const AcDbObjectId macro = addMacro();
    const AcDbObjectId part = addPlate(0, 0, 10, 10, macro);
    EXPECT_TRUE(EraseObject(macro));
    EXPECT_EQ(drawing().find(part), nullptr);
    // The macro went with the first call, so a second one finds nothing to erase and reports that.
    EXPECT_FALSE(EraseObject(macro));
    EXPECT_THAT(out(), HasSubstr("Erased macro"));
    EXPECT_THAT(out(), HasSubstr("Erase: the drawing has no object"));
}

TEST_F(ModelCommandsTest, ANewCoordinateSystemIsTemporaryAndListedWithTheOthers) {
    AcDbObjectId created;
    ASSERT_TRUE(createCoordSys(created));
    EXPECT_TRUE(object(created.asOldId()).temporary);
    AcArray<AcDbObjectId> ids;
    Qvx_StringArray names;
    ASSERT_TRUE(getAllCoordSys(ids, names));
    // The demo drawing brings two coordinate systems of its own; the new one comes after them and
    // gets the first free UCS name.
    ASSERT_EQ(ids.length(), 3);
    EXPECT_EQ(ids[0].asOldId(), 1);
    EXPECT_EQ(names[1], L"Rafter UCS");
    EXPECT_EQ(ids[2], created);
    EXPECT_EQ(names[2], L"UCS 1");
    EXPECT_THAT(out(), HasSubstr("Created temporary coordinate system"));
}

TEST_F(ModelCommandsTest, ZoomShowsTheCurrentMacroOrEverything) {
    const AcDbObjectId macro = addMacro();
    addPlate(1000, 1000, 100, 50, macro);
    // ZoomCommand takes no argument and goes by the current macro, so this has to be set first.
    core::setCurrentMacro(macro);
    ASSERT_TRUE(ZoomCommand());
    EXPECT_TRUE(drawing().viewBox().contains({1050, 1025}));
    // The macro's only plate is far from the origin, so a view fitted to it leaves the origin out.
    EXPECT_FALSE(drawing().viewBox().contains({0, 0}));
    EXPECT_EQ(drawing().viewTitle(), L"Knee");
    core::setCurrentMacro({});
    ASSERT_TRUE(ZoomCommand());
    // An empty view box stands for the whole drawing; no box around all objects is worked out.
    EXPECT_TRUE(drawing().viewBox().isEmpty());
    EXPECT_THAT(out(), HasSubstr("Zoomed to macro"));
    EXPECT_THAT(out(), HasSubstr("Zoomed to the whole drawing.\n"));
}

TEST_F(ModelCommandsTest, TheClashCheckMarksOverlappingPartsUntilTheDialogCloses) {
    const AcDbObjectId macro = addMacro();
    const AcDbObjectId clear = addPlate(2000, 1000, 100, 100, macro);
    const AcDbObjectId into = addPlate(3000, 2000, 100, 100, macro); // through the beam: a member, no clash
    // It belongs to no macro and is not in ids, yet it is marked too: a clash is looked for
    // between the given macro's parts and the rest of the drawing.
    const AcDbObjectId other = addPlate(3050, 2050, 200, 20);   // a plate of its own
    AcArray<AcDbObjectId> ids;
    ids.append(macro);
    // The calls follow the dialog's order: started, information reset, then the check.
    clashInitDlgStarted(3);
    clashResetInfo(3, ids);
    // False means that clashes were found; true means there were none to report.
    EXPECT_FALSE(clashcheck(3, ids));
    EXPECT_TRUE(drawing().clashing().count(into.asOldId()));
    EXPECT_TRUE(drawing().clashing().count(other.asOldId()));
    EXPECT_FALSE(drawing().clashing().count(13)) << "the beam is a member";
    EXPECT_FALSE(drawing().clashing().count(clear.asOldId()));
    EXPECT_THAT(out(), HasSubstr("Clash check: 1 clash:\n  plate " + std::to_string(into.asOldId()) + " with plate " +
                                     std::to_string(other.asOldId()) + "\n"));
    // Switching the check off takes the marks away at once. While it is off the same overlap gives
    // true, as if there were no clash, and switching it on lets the check find it again.
    clashSetStatus(false);
    EXPECT_TRUE(drawing().clashing().empty());
    EXPECT_TRUE(clashcheck(3, ids));
    clashSetStatus(true);
    EXPECT_FALSE(clashcheck(3, ids));
    clashDlgClosed(3);
    EXPECT_TRUE(drawing().clashing().empty());
    // Closing the dialog clears the marks but leaves the check switched on.
    EXPECT_TRUE(clashGetStatus());
}

TEST_F(ModelCommandsTest, AssembliesAndTheirDiameters) {
    Qvx_StringArray names;
    ASSERT_TRUE(GetAssemblies(names));
    ASSERT_EQ(names.length(), 4);
    EXPECT_EQ(names[0], L"M 8.8 DIN 931");
    AcArray<double> d;
    // The name is given in small letters on purpose: assemblies are found whatever the case.
    ASSERT_TRUE(GetDiameters(L"m 4.6 din 7990", d));
    ASSERT_EQ(d.length(), 3);
    EXPECT_EQ(d[2], 20);
    // An unknown assembly gives false and must leave the caller's list as it was, without emptying
    // it.
    AcArray<double> before = d;
    EXPECT_FALSE(GetDiameters(L"M 99", d));
    EXPECT_EQ(d, before);
    const AcArray<double> all = core::allDiameters();
    // Sizes made in several assemblies are listed once.
    EXPECT_EQ(all.length(), 7); // 12 16 20 24 27 30 36
    EXPECT_EQ(all[6], 36);
}

TEST_F(ModelCommandsTest, OffsetTypesAndTheirListPositionsCorrespond) {
    const Qvx_StringArray items = getOffsetTypeStrings(false);
    ASSERT_EQ(items.length(), 14);
    // Positions 0 to 12 stand for offset types. The last, 13, is a word and not a type, so it has
    // no type further down.
    EXPECT_EQ(items[13], dialString(695));
    EXPECT_EQ(getOffsetTypeStrings(true).length(), 14);
    // The nine points of the section's box, as the advanced profile dialog's radios place them.
    const int pointPositions[] = {9, 5, 10, 7, 3, 8, 11, 6, 12};
    for (int point = 1; point <= 9; ++point) {
        // The table is indexed by point less one: point 5 is at index 4, which gives position 3,
        // and both directions of the mapping must agree on that.
        const int position = pointPositions[point - 1];
        EXPECT_EQ(getProfOffsetType(position), point) << "position " << position;
        EXPECT_EQ(getDlgOffsetType(point, false), position) << "point " << point;
    }
    // Goes there and back for all 13 positions, which also covers 0, 1, 2 and 4, the ones missing
    // from the table of points.
    for (int position = 0; position < 13; ++position)
        EXPECT_EQ(getDlgOffsetType(getProfOffsetType(position), false), position);
    EXPECT_EQ(getProfOffsetType(13), -1);
    EXPECT_EQ(getProfOffsetType(-2), -1);
    // With the flag set the centre is shown as the last entry, the word, although that position
    // cannot be turned back into a type.
    EXPECT_EQ(getDlgOffsetType(kOffsetCentre, true), 13);
    // An unknown type falls back to the first position, so the list always has something selected.
    EXPECT_EQ(getDlgOffsetType(77, false), 0);
}

TEST_F(ModelCommandsTest, BasePlanesEndWithTheWorldAndTheAutomaticWord) {
    const Qvx_StringArray planes = getBasePlaneStrings(false);
    ASSERT_EQ(planes.length(), 4);
    EXPECT_EQ(planes[1], dialString(697));
    // The last entry is the same text that ends the list of offset types.
    EXPECT_EQ(planes[3], dialString(695));
}

} // namespace
