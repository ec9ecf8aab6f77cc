// Drawing files: what is written reads back the same, and a damaged file
// is refused with a reason that names the object and member, leaving the
// open drawing as it was.

#include "DrawingFixture.h"

#include "core/TableFile.h"
#include "core/drawing/DrawingFile.h"
#include "core/TempFolder.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::HasSubstr;

class DrawingFileTest : public DrawingTest {};

TEST_F(DrawingFileTest, TheDemoDrawingHoldsItsProfilesWithOutlinesFromTheSectionTables) {
    const core::DrawingObject& column = object(10);
    EXPECT_EQ(column.kind, core::ObjectKind::Profile);
    EXPECT_EQ(column.section, L"HEA-200");
    // HEA200 is 190 deep; turned by 90 degrees the depth shows, centred on the axis.
    const core::Box b = column.shape.bounds();
    // Half of the depth of 190 lies on each side of the axis at x = 0, so the outline runs from
    // -95 to 95.
    EXPECT_NEAR(b.min.x, -95, 1e-9);
    EXPECT_NEAR(b.max.x, 95, 1e-9);
    EXPECT_NEAR(b.max.y, 4000, 1e-9);
}

// writeDrawingFile stores the objects it is given, temporary ones included: the bolt added here is
// temporary and must come back. Leaving such objects out is the work of save(), which the next
// test covers.
TEST_F(DrawingFileTest, WrittenObjectsReadBackEqual) {
    TempFolder tmp;
    core::DrawingObject bolt;
    bolt.kind = core::ObjectKind::Bolt;
    bolt.name = L"M20";
    bolt.assembly = L"M 8.8";
    bolt.diameter = L"20";
    // The radius of 10 agrees with the diameter text "20" above.
    bolt.shape = core::Shape::circle({50, 60}, 10);
    bolt.owner = AcDbObjectId(10);
    bolt.temporary = true;
    drawing().add(bolt);
    const Qvx_String path = tmp.folder() + L"copy.dwg";
    std::vector<core::DrawingObject> all = drawing().objects();
    ASSERT_TRUE(core::writeDrawingFile(path, all));
    core::DrawingFileContents contents;
    ASSERT_TRUE(core::readDrawingFile(path, contents));
    const std::vector<core::DrawingObject>& read = contents.objects;
    ASSERT_EQ(read.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Objects are matched by position, so the file must also keep their order. Comparing the
        // JSON forms covers the members that are written, and the point count checks the outline
        // itself.
        EXPECT_EQ(core::objectToJson(read[i]), core::objectToJson(all[i])) << "object " << i;
        EXPECT_EQ(read[i].shape.points.size(), all[i].shape.points.size()) << "object " << i;
    }
}

TEST_F(DrawingFileTest, SavingLeavesTemporaryObjectsOut) {
    TempFolder tmp;
    core::DrawingObject t;
    t.kind = core::ObjectKind::Plate;
    t.temporary = true;
    t.shape = core::Shape::rectangle({0, 0}, {1, 0}, 10, 10);
    // The id given by add() is kept, since it is the only way to ask for this object after the
    // drawing is opened again.
    const AcDbObjectId id = drawing().add(t);
    ASSERT_TRUE(drawing().save(tmp.folder() + L"saved.dwg"));
    ASSERT_TRUE(drawing().open(tmp.folder() + L"saved.dwg"));
    EXPECT_EQ(drawing().find(id), nullptr);
    // A lasting object must still be there, otherwise an empty file would pass the check above.
    EXPECT_NE(drawing().find(AcDbObjectId(10)), nullptr);
}

// The name labels a failure, the text is the whole content of the file, and the reason is a part
// of the message that must be printed.
struct BadFile {
    const char* name;
    const char* text;
    const char* reason;
};

TEST_F(DrawingFileTest, DamagedFilesAreRefusedWithTheirReasonAndChangeNothing) {
    // The cases go from the outside in: first the JSON syntax, then the drawing header, then
    // single members, and last rules about ids. Where the object has an id, the expected reason
    // names it, as in "drawing object 5.radius", so that a user can find the place in the file.
    const BadFile cases[] = {
        {"not JSON", "{\"drawing\": 1, \"objects\": [", "parse error"},
        {"not a drawing", "{\"objects\": []}", "not a drawing file"},
        {"unknown kind", R"({"drawing": 1, "objects": [{"id": 5, "kind": "tree"}]})", "drawing object 5.kind must be"},
        {"unknown member", R"({"drawing": 1, "objects": [{"id": 5, "kind": "plate", "colour": 3, "corners": [[0,0],[1,0],[1,1]]}]})",
         "drawing object 5 has no member colour"},
        {"wrong kind of value", R"({"drawing": 1, "objects": [{"id": 5, "kind": "bolt", "centre": [0, 0], "radius": "big"}]})",
         "drawing object 5.radius must be a number"},
        {"profile without its axis", R"({"drawing": 1, "objects": [{"id": 5, "kind": "profile", "section": "HEA-200"}]})",
         "drawing object 5.from must be"},
        {"outline of two points", R"({"drawing": 1, "objects": [{"id": 5, "kind": "plate", "corners": [[0,0],[1,0]]}]})",
         "drawing object 5.corners must be a list of at least three points"},
        {"an id twice", R"({"drawing": 1, "objects": [{"id": 5, "kind": "coordsys"}, {"id": 5, "kind": "coordsys"}]})",
         "object id 5 is used twice"},
        {"no id", R"({"drawing": 1, "objects": [{"kind": "coordsys"}]})", "needs a whole-number id"},
    };
    TempFolder tmp;
    const std::size_t before = drawing().objects().size();
    // Held in a variable of its own, to be compared after each refused file.
    const Qvx_String path = drawing().path();
    for (const auto& c : cases) {
        tmp.write("bad.dwg", c.text);
        // Read just before opening, so the check below shows that this one refusal left the
        // revision alone.
        const int revision = drawing().revision();
        EXPECT_FALSE(drawing().open(tmp.folder() + L"bad.dwg")) << c.name;
        // The transcript is not cleared between the rounds, so each reason has to be a text that
        // no earlier case prints. A new case needs wording of its own for the same cause.
        EXPECT_THAT(base::toUtf8(printed()), HasSubstr(c.reason)) << c.name;
        EXPECT_EQ(drawing().objects().size(), before) << c.name;
        EXPECT_EQ(drawing().revision(), revision) << c.name;
        EXPECT_EQ(drawing().path(), path) << c.name;
    }
    // A file that isn't there fails with a different message from one that can be read but is
    // damaged.
    EXPECT_FALSE(drawing().open(tmp.folder() + L"missing.dwg"));
    EXPECT_THAT(base::toUtf8(printed()), HasSubstr("Cannot read the drawing"));
}

} // namespace
