// Macro definitions: the demo macros read, and a damaged definition is
// refused with the place of the fault, so its macros draw nothing.

#include "DrawingFixture.h"

#include "core/TempFolder.h"
#include "core/drawing/MacroDefinition.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class MacroDefinitionTest : public DrawingTest {
protected:
    // Runs after each test's own body and before the base class takes the drawing down, so no test
    // meets definitions that an earlier one has read.
    void TearDown() override {
        core::forgetMacroDefinitions();
        DrawingTest::TearDown();
    }
};

TEST_F(MacroDefinitionTest, TheDemoMacrosRead) {
    for (const wchar_t* name : {L"EndPlate", L"BasePlate", L"Bracing", L"StiffenedCleat"}) {
        const core::MacroDefinition* d = core::macroDefinition(Qvx_String(L"Macros\\") + name + L".dwg");
        // A fatal assertion, because the lines after it read through d and would crash on a
        // definition that was refused.
        ASSERT_NE(d, nullptr) << base::toUtf8(name);
        EXPECT_EQ(d->name, name);
        EXPECT_FALSE(d->record.tabs.isEmpty());
        EXPECT_FALSE(d->parts.empty());
        EXPECT_FALSE(d->modules.empty());
    }
    // The base plate is the macro whose modules the editor's tests choose, rename and remove, so
    // they depend on this count.
    EXPECT_EQ(core::macroDefinition(L"Macros\\BasePlate.dwg")->modules.size(), 3u);
}

// One damaged definition: the JSON text that goes in as the drawing's macroDefinition member, and
// the words its refusal must contain. The name also becomes part of a file name, so it has to be
// unique and usable in a path.
struct BadDefinition {
    const char* name;
    const char* definition;
    const char* reason;
};

TEST_F(MacroDefinitionTest, ADamagedDefinitionNamesThePlaceOfTheFault) {
    // The reasons spell out the path to the fault, and entries of a list are counted from 1: the
    // only part of a list is "parts entry 1", though its index is 0.
    const BadDefinition cases[] = {
        {"no name", R"({"record": {}})", "macro definition needs name"},
        {"bad record", R"({"name": "X", "record": {"tabs": 3}})", "MacroData"},
        {"bad part kind", R"({"name": "X", "record": {}, "parts": [{"kind": "gusset", "name": "G"}]})",
         "macro definition.parts entry 1.kind must be plate, bolts, profile, segmented, cut, array or block"},
        {"size of the wrong kind", R"({"name": "X", "record": {}, "parts": [{"kind": "plate", "name": "P", "x": true, "y": 0, "width": 1, "height": 1}]})",
         "macro definition.parts entry 1.x must be an expression"},
        {"limits reversed", R"({"name": "X", "record": {}, "limits": {"A": [5, 1]}})", "macro definition.limits.A must be a pair"},
        {"unknown member", R"({"name": "X", "record": {}, "colour": 1})", "macro definition has no member colour"},
        {"bad preset", R"({"name": "X", "record": {}, "groups": [{"A": 1}]})", "macro definition.groups entry 1.A must be a text"},
    };
    TempFolder tmp;
    for (const auto& c : cases) {
        const std::string file = std::string("Bad ") + c.name + ".dwg";
        // The drawing around the definition is valid and empty, so only the definition can be the
        // cause of a refusal.
        tmp.write(file, std::string(R"({"drawing": 1, "objects": [], "macroDefinition": )") + c.definition + "}");
        EXPECT_EQ(core::macroDefinition(tmp.folder() + Qvx_String(base::fromUtf8(file))), nullptr) << c.name;
        // Reading the printed text does not clear it, so the output of earlier cases may still be
        // there. The check proves something only because no two cases expect the same reason.
        EXPECT_THAT(base::toUtf8(printed()), HasSubstr(c.reason)) << c.name;
    }
}

TEST_F(MacroDefinitionTest, AMacroOfADamagedDefinitionIsNotInserted) {
    TempFolder tmp;
    // This definition has no name, which is the first fault of the test above.
    tmp.write("Broken.dwg", R"({"drawing": 1, "objects": [], "macroDefinition": {"record": {}}})");
    const std::size_t before = drawing().objects().size();
    EXPECT_TRUE(drawing().insertMacro(tmp.folder() + L"Broken.dwg", {0, 0}, 0, L"").isNull());
    // The count of objects shows that a refused macro leaves neither the macro itself nor some of
    // its parts behind.
    EXPECT_EQ(drawing().objects().size(), before);
    const AcDbObjectId id = drawing().insertMacro(L"Macros\\EndPlate.dwg", {2000, 1000}, 0, L"Second end plate");
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(drawing().partsOf(id).size(), 11u); // the plate, two stiffeners and 4 x 2 bolts
    EXPECT_THAT(base::toUtf8(printed()), HasSubstr("Inserted macro " + std::to_string(id.asOldId()) + " (Second end plate)"));
}

} // namespace
