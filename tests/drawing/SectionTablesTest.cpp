// The section tables as the drawing reads them: a profile name's table, its
// kind or template drawing, sizes and the names users see.

#include "core/Qvx_SectionTables.h"
#include "core/Qvx_Settings.h"
#include "core/drawing/ProfileShape.h"

#include "core/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Reads two small tables from a temporary library folder and looks up profiles by table name, dash
// and SysName. The second line of a table file is either a kind number, as in HEA, or a template
// drawing, as in Beam. Settings and tables are globals, so each test loads its own and puts them
// back afterwards.
class SectionTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tmp.write("prof/HEA.pr", "QVX-TABLE 1\n1\nSysName\tI/O\tEnglish\tWidth\tDepth\n200\t1\tHEA200\t200\t190\n220\t0\tHEA220\t220\t210\n");
        tmp.write("prof/Beam.pr", "QVX-TABLE 1\nBeam.DWG\nSysName\tI/O\tEnglish\n1\t1\t\n");
        // The folder must be set before the reload, which reads the tables from there.
        gSettings.setLibDir(tmp.folder());
        gSectionTables.reload();
    }
    void TearDown() override {
        // Resetting first makes the reload drop the tables of the temporary folder, so they do not
        // reach later tests.
        gSettings.reset();
        gSectionTables.reload();
    }
    TempFolder tmp;
};

TEST_F(SectionTablesTest, TheTableOfAProfileNameWithItsKindOrTemplate) {
    const Qvx_SectionTable* hea = gSectionTables.findTable(L"HEA-200");
    ASSERT_NE(hea, nullptr);
    EXPECT_EQ(hea->name, L"HEA");
    EXPECT_EQ(hea->type, 1);
    EXPECT_TRUE(hea->templateFile.isEmpty());
    const Qvx_SectionTable* beam = gSectionTables.findTable(L"Beam-1");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->type, 0);
    EXPECT_EQ(beam->templateFile, L"Beam.DWG");
    // No table is found for an unknown prefix, a name without its dash, or the path of a user's
    // drawing.
    EXPECT_EQ(gSectionTables.findTable(L"UPN-100"), nullptr);
    EXPECT_EQ(gSectionTables.findTable(L"HEA200"), nullptr);
    EXPECT_EQ(gSectionTables.findTable(L"User Sections\\Plate-1.dwg"), nullptr);
    ASSERT_EQ(hea->profileNames().length(), 1); // HEA220 is not active
    EXPECT_EQ(hea->profileNames()[0], L"HEA-200");
}

TEST_F(SectionTablesTest, UserNamesComeFromTheLanguageColumn) {
    Qvx_String name = L"unchanged";
    // The lookup ignores case and also finds row 220, although that row is left out of
    // profileNames().
    EXPECT_TRUE(gSectionTables.getUserName(L"hea-220", name));
    EXPECT_EQ(name, L"HEA220");
    name = L"unchanged";
    EXPECT_FALSE(gSectionTables.getUserName(L"HEA-999", name));
    EXPECT_FALSE(gSectionTables.getUserName(L"Beam-1", name)); // an empty entry
    EXPECT_EQ(name, L"unchanged");
}

TEST_F(SectionTablesTest, SectionSizesForOutlines) {
    const core::SectionSize size = core::sectionSize(L"HEA-200");
    EXPECT_TRUE(size.known);
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.depth, 190);
    EXPECT_FALSE(core::sectionSize(L"User Sections\\Plate.dwg").known);
    // A row that the table lacks still gets a width, 100.
    EXPECT_EQ(core::sectionSize(L"HEA-999").width, 100);
}

} // namespace
