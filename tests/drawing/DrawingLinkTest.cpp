// What records ask of the simulated drawing through core::DrawingLink.

#include "DrawingFixture.h"

#include "core/DlgProfCutsData.h"
#include "core/DrawingLink.h"
#include "core/DynArrayData.h"
#include "core/MacrosInDlgData.h"
#include "core/Qvx_Settings.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class DrawingLinkTest : public DrawingTest {
protected:
    // Usable between SetUp and TearDown only, as TearDown sets the link to null.
    core::DrawingLink& link() { return *core::drawingLink(); }
    std::string out() const { return base::toUtf8(printed()); }
};

TEST_F(DrawingLinkTest, APickedMacroAndItsModules) {
    MacrosInDlgData target;
    // Two answers are queued for one selection. Profile 13 is turned down with a message and the
    // pick is asked again, which then takes macro 102. With the first answer alone the selection
    // would have no macro to return.
    answerPick(R"({"id": 13})");
    answerPick(R"({"id": 102})");
    ASSERT_TRUE(target.UserSelectMacro());
    EXPECT_EQ(target.otherMacroId.asOldId(), 102);
    EXPECT_THAT(out(), HasSubstr("profile 13 (Beam) is not a macro"));
    Qvx_StringArray modules;
    ASSERT_TRUE(target.GetAllMods(target.otherMacroId, modules));
    EXPECT_EQ(modules, (Qvx_StringArray{L"Base plate", L"Anchors", L"Grout"}));
    EXPECT_FALSE(target.GetAllMods(AcDbObjectId(13), modules));
    bool inUse = false;
    // The cut is found although its name is written here with a small "a", so names match
    // regardless of case.
    ASSERT_TRUE(link().cutNameInUse(AcDbObjectId(102), L"Anchors", L"anchor hole", inUse));
    EXPECT_TRUE(inUse);
    // A name counts as used only within its own module: the anchor hole belongs to Anchors, so it
    // is free in Grout.
    ASSERT_TRUE(link().cutNameInUse(AcDbObjectId(102), L"Grout", L"Anchor hole", inUse));
    EXPECT_FALSE(inUse);
    // A false result means the module doesn't exist. That differs from a true result with inUse
    // false, which means the name is free.
    EXPECT_FALSE(link().cutNameInUse(AcDbObjectId(102), L"Roof", L"Anchor hole", inUse));
}

TEST_F(DrawingLinkTest, DimensionNamesForArrays) {
    DynArrayData array;
    AcArray<AcDbObjectId> ids;
    ids.append(AcDbObjectId(105));
    Qvx_StringArray names;
    ASSERT_TRUE(array.getValidDimNames(ids, L"Cleat", 2, true, false, false, names));
    EXPECT_EQ(names, (Qvx_StringArray{L"Gauge", L"BoltRows", L"Pitch", L"CleatLength"}));
    // Without this, the next question would be about both macros.
    ids.removeAll();
    ids.append(AcDbObjectId(102));
    ASSERT_TRUE(array.getValidDimNames(ids, L"Base", 2, false, false, true, names));
    // The list passed in still held the cleat's names, so the call replaces its content and does
    // not append.
    EXPECT_EQ(names, (Qvx_StringArray{L"BaseMargin", L"AnchorEdge", L"AnchorCount", L"GroutGap"}));
    // The name that worked for macro 105 is refused for macro 102.
    EXPECT_FALSE(array.getValidDimNames(ids, L"Cleat", 2, true, false, false, names));
}

TEST_F(DrawingLinkTest, TheCutsOfAProfileArePreviewedAndRemoved) {
    DlgProfCutsData cuts;
    answerPick(R"({"id": 13})");
    ASSERT_TRUE(cuts.selectOtherProf());
    ASSERT_EQ(cuts.cutDescs, (Qvx_StringArray{L"Cope top 120 x 40", L"Cope bottom 120 x 40"}));
    // Counted before the preview, because the preview is a real object of the drawing until it is
    // removed.
    const std::size_t before = drawing().objects().size();
    ASSERT_TRUE(cuts.drawCutPreview(1));
    EXPECT_EQ(drawing().objects().size(), before + 1);
    EXPECT_TRUE(drawing().objects().back().temporary);
    EXPECT_THAT(out(), HasSubstr("Drew temporary cut"));
    cuts.removeAllCutPreviews();
    EXPECT_EQ(drawing().objects().size(), before);
    // The index counts in cutDescs. Entry 0 is the top cope, object 14 of the drawing, and once it
    // is erased the bottom cope moves up to index 0.
    ASSERT_TRUE(cuts.removeCut(0));
    EXPECT_EQ(cuts.cutDescs, (Qvx_StringArray{L"Cope bottom 120 x 40"}));
    EXPECT_EQ(drawing().find(AcDbObjectId(14)), nullptr);
    EXPECT_THAT(out(), HasSubstr("Erased cut 14 (Cope top 120 x 40) of profile 13 (Beam).\n"));
}

TEST_F(DrawingLinkTest, TheLibrarysMacrosWithTheirModulesAndProperties) {
    Qvx_StringArray files;
    ASSERT_TRUE(link().libraryMacros(files));
    ASSERT_EQ(files.length(), 4);
    EXPECT_TRUE(files[0].endsWith(L"BasePlate.dwg"));
    Qvx_Array<Qvx_StringArray> modules;
    ASSERT_TRUE(link().macroFileModules(files[0], modules));
    ASSERT_EQ(modules.length(), 3);
    // Each entry starts with the module's name, followed by the names that belong to it.
    EXPECT_EQ(modules[1], (Qvx_StringArray{L"Anchors", L"Cast in", L"Drilled"}));
    // An ordinary drawing is no macro file, so the call fails and prints the reason.
    EXPECT_FALSE(link().macroFileModules(gSettings.libDir() + L"Drawings\\Demo.dwg", modules));
    EXPECT_THAT(out(), HasSubstr("defines no macro"));
}

} // namespace
