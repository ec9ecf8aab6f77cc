// The macro definition editor's operations on the demo drawing's column
// base (macro 102, three modules): what each does to the macro and to the
// editor's record, and what it prints.

#include "DrawingFixture.h"

#include "core/DrawingLink.h"
#include "core/Files.h"
#include "core/Qvx_Settings.h"
#include "core/drawing/MacroEditing.h"
#include "core/drawing/MacroInstance.h"
#include "platform/base/Text.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// The column base that every test here edits. The drawing holds a second macro made from the same
// definition, 103, which serves to show that a change stays with one macro.
const AcDbObjectId kBaseA(102);

// Each test starts with data filled from macro 102. The operations take that record, change the
// macro in the drawing and bring the record up to date, so the tests look at both sides.
class MacroEditingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // an empty record.
        ASSERT_TRUE(core::editorRecordOf(kBaseA, data));
    }
    void TearDown() override {
        // The cut editor test installs a lambda that refers to its own local variables. Taking it
        // out here keeps a later test from calling it once they are gone, and gives each test a
        // start without an editor.
        core::setMacroCutEditor(nullptr);
        DrawingTest::TearDown();
    }
    // Searches the drawing anew at each call, so a test that calls it before and after an
    // operation compares the old place with the new one. Of parts with the same name it gives the
    // first; if there is none it throws, which fails the test.
    const core::DrawingObject& part(const std::wstring& name) {
        for (AcDbObjectId id : drawing().partsOf(kBaseA))
            if (drawing().find(id)->name == name)
                return *drawing().find(id);
        throw std::runtime_error("no part");
    }
    std::string out() const { return base::toUtf8(printed()); }
    EditConstrData data;
};

TEST_F(MacroEditingTest, TheRecordDescribesTheCurrentModule) {
    EXPECT_EQ(data.macroId, kBaseA);
    EXPECT_EQ(data.modules, (Qvx_StringArray{L"Base plate", L"Anchors", L"Grout"}));
    EXPECT_EQ(data.moduleName, L"Base plate");
    ASSERT_EQ(data.constraintRows.length(), 2);
    // With no choice made yet, the first constraint of the first module is the current one.
    EXPECT_EQ(data.currentConstraintId, 1);
    ASSERT_EQ(data.geometryIds.length(), 2);
    EXPECT_EQ(data.geometryIds[0], part(L"Base plate").id);
    EXPECT_EQ(data.geometryIds[1].asOldId(), 10) << "a geometry may be an object of its own";
    EXPECT_EQ(data.dimNames, (Qvx_StringArray{L"PlateWidth", L"PlateThickness", L"AnchorDiameter", L"AnchorLength", L"GroutThickness"}));
    Qvx_StringArray names;
    ASSERT_TRUE(MacroGetModules(&data, names));
    EXPECT_EQ(names, data.modules);
}

TEST_F(MacroEditingTest, EnumerationPicturesAreTheInstallationsFiles) {
    EditConstrData plate;
    ASSERT_TRUE(core::editorRecordOf(AcDbObjectId(101), plate));
    // The pictures belong to the item at index 1 of the end plate macro, one for each of its three
    // choices.
    ASSERT_EQ(plate.enumBitmaps[1].length(), 3);
    EXPECT_EQ(plate.enumBitmaps[1][0], gSettings.qvxDir() + L"icons\\Parallel.bmp");
    EXPECT_TRUE(core::fileOrFolderExists(plate.enumBitmaps[1][0]));
    // A text in percent signs is passed on as it stands; only the names of picture files get the
    // installation's folder in front.
    EXPECT_EQ(plate.enumBitmaps[1][2], L"%radioBreak%");
}

TEST_F(MacroEditingTest, ModulesAreChosenRenamedAddedAndRemoved) {
    ASSERT_TRUE(SetCurrentModule(&data, L"Anchors"));
    EXPECT_EQ(data.moduleName, L"Anchors");
    // Choosing a module replaces the constraint lists of the record. The ids do not start again in
    // each module, so the first constraint of Anchors is 3 and not 1.
    EXPECT_EQ(data.constraintIds[0], 3);
    EXPECT_FALSE(SetCurrentModule(&data, L"Roof"));
    // Refused since another module has this name; the next line shows that a name of blanks is
    // refused too. Neither attempt changes the current module, which the later message still calls
    // "Anchors".
    EXPECT_FALSE(RenameModule(&data, L"Grout"));
    EXPECT_FALSE(RenameModule(&data, L"  "));
    ASSERT_TRUE(RenameModule(&data, L"Anchor bolts"));
    EXPECT_EQ(data.modules[1], L"Anchor bolts");
    // The command number that adds a module. The new one becomes current, has no constraints, and
    // is named after its place: three exist, so it is "Module 4".
    const int add = 11;
    ASSERT_TRUE(StartMacroCommand(&data, add));
    EXPECT_EQ(data.moduleName, L"Module 4");
    EXPECT_TRUE(data.constraintRows.isEmpty());
    ASSERT_TRUE(RemoveModule(&data, L"Module 4"));
    EXPECT_EQ(data.modules.length(), 3);
    // The removed module was the current one and the last, so the module before it takes over.
    EXPECT_EQ(data.moduleName, L"Grout");
    EXPECT_THAT(out(), HasSubstr("Module \"Anchors\" renamed to \"Anchor bolts\".\n"));
    EXPECT_THAT(out(), HasSubstr("*Error* The module cannot be named \"Grout\".\n"));
}

TEST_F(MacroEditingTest, AConstraintBetweenPickedGeometries) {
    const int distance = 7;
    // The answers are queued before the command starts, because it asks for both geometries while
    // it runs and returns only when it has them.
    answerPick("{\"id\": " + std::to_string(part(L"Anchor left").id.asOldId()) + "}");
    answerPick("{\"id\": " + std::to_string(part(L"Anchor right").id.asOldId()) + "}");
    ASSERT_TRUE(StartMacroCommand(&data, distance));
    ASSERT_EQ(data.constraintRows.length(), 3);
    EXPECT_EQ(data.constraintRows[2][1], L"Distance");
    EXPECT_EQ(data.constraintRows[2][2], L"Anchor left");
    // The value is measured from the drawing, not typed in: 400 - 50 - 50 = 300.
    EXPECT_EQ(data.constraintValues[2], L"300") << "400 wide, anchors 50 in from each edge";
    // The new constraint goes to the end of the list and becomes the current one.
    EXPECT_EQ(data.currentConstraintId, data.constraintIds[2]);
    EXPECT_THAT(out(), HasSubstr("Select the second geometry: "));

    // A whole copy, so that the comparison after the cancelled pick covers every field the record
    // compares and not just the rows.
    const EditConstrData before = data;
    answerPick("cancel");
    EXPECT_FALSE(StartMacroCommand(&data, distance));
    EXPECT_EQ(data, before);
    const int hidden = 10;
    EXPECT_FALSE(StartMacroCommand(&data, hidden));
}

TEST_F(MacroEditingTest, ADimensionWithAVariableMovesTheParts) {
    ASSERT_TRUE(SetCurrentModule(&data, L"Anchors"));
    // Kept as a number, since the part's shape changes with the update.
    const double before = part(L"Anchor left").shape.bounds().min.x;
    // The value of this constraint was 50, so the anchor moves by 80 - 50 = 30. The dimension is
    // tied to the variable AnchorEdge, and the typed value ends up in the variable as well.
    data.constraintValues[0] = L"80";
    int row = 0;
    ASSERT_TRUE(UpdateConstraint(&data, row));
    EXPECT_NEAR(part(L"Anchor left").shape.bounds().min.x, before + 30, 1e-9);
    EXPECT_EQ(data.varValues[0], 80);
}

TEST_F(MacroEditingTest, EquationsSetTheirVariablesAndFaultyOnesArePrinted) {
    ASSERT_TRUE(SetCurrentModule(&data, L"Anchors"));
    // With a plate 400 wide the first equation gives 400 / 4 = 100, and the third builds on that
    // result: 100 * 2 = 200. The second has no value; it is reported and left out, while the
    // others still count.
    data.equations = Qvx_StringArray{L"AnchorEdge = PlateWidth / 4", L"Spare = ", L"Twice = AnchorEdge * 2"};
    // Succeeds in spite of the faulty equation, so a caller learns of the fault from the printed
    // text and not from the result.
    ASSERT_TRUE(UpdateVarsEqs(&data));
    // Twice was not a variable before and is added by its equation; Spare does not appear because
    // its equation failed.
    EXPECT_EQ(data.varNames, (Qvx_StringArray{L"AnchorEdge", L"AnchorCount", L"Twice"}));
    EXPECT_EQ(data.varValues[0], 100);
    EXPECT_EQ(data.varValues[2], 200);
    // The plate is centred on 0, so its left edge is at -200. The anchor's axis lies 100 further
    // in, and its outline reaches 10 to the left of the axis, which gives -110.
    EXPECT_NEAR(part(L"Anchor left").shape.bounds().min.x, -200 + 100 - 10, 1e-9);
    EXPECT_THAT(out(), HasSubstr("*Error* Equation 2 \"Spare = \": a value is missing.\n"));
}

TEST_F(MacroEditingTest, SortingDeletingAndHighlighting) {
    ASSERT_TRUE(SortConstraints(&data, 1, 2));
    EXPECT_EQ(data.constraintRows[0][0], L"Distance 1");
    ASSERT_TRUE(SortConstraints(&data, 2, 1));
    EXPECT_EQ(data.constraintRows[0][1], L"Distance");
    EXPECT_EQ(data.constraintRows[1][1], L"Symmetric");
    // Rows are counted in the order now shown, so after the second sort row 1 is the symmetric
    // constraint. It ties the base plate to the column, object 10, and highlighting marks both.
    int row = 1;
    ASSERT_TRUE(HighlightConstraint(&data, row));
    EXPECT_TRUE(part(L"Base plate").highlighted);
    EXPECT_TRUE(object(10).highlighted);
    ASSERT_TRUE(DeleteConstraint(&data, row));
    EXPECT_EQ(data.constraintRows.length(), 1);
    // One row is left, so row 5 is past the end and nothing is deleted.
    row = 5;
    EXPECT_FALSE(DeleteConstraint(&data, row));
}

TEST_F(MacroEditingTest, TheContextMenuOfAConstraint) {
    Qvx_StringArray items;
    AcArray<int> actions, checked;
    ASSERT_TRUE(ConstrContextMenu(&data, 0, items, actions, checked));
    EXPECT_EQ(items.length(), 5);
    EXPECT_EQ(items[2], L"%BREAK%");
    // One fewer than the items, because the break has no action. Positions in the two lists
    // therefore differ by one after the break: item 3 belongs to the action at index 2.
    EXPECT_EQ(actions.length(), 4);
    EXPECT_TRUE(checked.contains(3));
    int action = 3;
    // Action 3 works as a switch: its mark is there before it runs and gone when the menu is built
    // again.
    ASSERT_TRUE(ContextMenuAction(&data, 0, action));
    ASSERT_TRUE(ConstrContextMenu(&data, 0, items, actions, checked));
    EXPECT_FALSE(checked.contains(3)) << "switched off";
    // Action 2 moves the view to the constraint's geometries, so the middle of the base plate must
    // lie within the view box.
    action = 2;
    ASSERT_TRUE(ContextMenuAction(&data, 0, action));
    EXPECT_TRUE(drawing().viewBox().contains(part(L"Base plate").shape.bounds().center()));
    EXPECT_FALSE(ConstrContextMenu(&data, 9, items, actions, checked));
}

TEST_F(MacroEditingTest, VariableNamesInUse) {
    ASSERT_TRUE(SetCurrentModule(&data, L"Anchors"));
    // Before each call inUse holds the opposite of the expected answer, so a call that returned
    // true without writing it would be noticed.
    bool inUse = true;
    Qvx_String own = L"AnchorEdge";
    ASSERT_TRUE(VarNameInUse(&data, own, inUse));
    EXPECT_FALSE(inUse) << "the current constraint's own variable";
    Qvx_String other = L"AnchorCount";
    ASSERT_TRUE(VarNameInUse(&data, other, inUse));
    EXPECT_TRUE(inUse);
    Qvx_String fresh = L"Spacing";
    ASSERT_TRUE(VarNameInUse(&data, fresh, inUse));
    EXPECT_FALSE(inUse);
}

TEST_F(MacroEditingTest, GeometryFlexibilityAndConstrainedGeometries) {
    AcDbObjectId plate = part(L"Base plate").id;
    long code = data.geometryFlexCodes[0];
    int choice = 2;
    // Choice 2 is kept in the record as flexibility 1, and the code handed in by reference comes
    // back as 1002.
    ASSERT_TRUE(UpdateGeomFlexibility(&data, plate, code, choice));
    EXPECT_EQ(data.geometryFlexibility[0], 1);
    EXPECT_EQ(code, 1002);
    // A choice outside the list is refused.
    choice = 4;
    EXPECT_FALSE(UpdateGeomFlexibility(&data, plate, code, choice));
    ASSERT_TRUE(UpdateConstrGeom(&data, plate, false));
    EXPECT_EQ(data.geometryConstrained[0], 0);
    AcDbObjectId column(10);
    EXPECT_FALSE(UpdateConstrGeom(&data, column, true)) << "the column's row has no check box";
    ASSERT_TRUE(GetGeomFlexibility(&data));
}

TEST_F(MacroEditingTest, SettingsAreKeptPerMacro) {
    MacroSettingsData s;
    ASSERT_TRUE(GetMacroSettings(kBaseA, s));
    // A value and a list of names are both changed, so the comparison further down covers more
    // than one kind of field.
    s.choice3 = 7;
    s.macroGroupNames = Qvx_StringArray{L"Foot"};
    ASSERT_TRUE(SetMacroSettings(kBaseA, s));
    MacroSettingsData read, other;
    ASSERT_TRUE(GetMacroSettings(kBaseA, read));
    EXPECT_EQ(read, s);
    // Macro 103 comes from the same definition as 102, so finding other settings there shows that
    // they are kept by macro and not by definition.
    ASSERT_TRUE(GetMacroSettings(AcDbObjectId(103), other));
    EXPECT_NE(other, s);
    // Object 10 is the column, which is not a macro and has no settings.
    EXPECT_FALSE(GetMacroSettings(AcDbObjectId(10), read));
}

TEST_F(MacroEditingTest, TheCutEditorOfAConstraint) {
    bool escaped = false;
    // No editor has been installed yet, so the call fails and says so, even though the constraint
    // exists.
    EXPECT_FALSE(StartEditMacroCutDlg(kBaseA, L"Anchors", 3, escaped));
    EXPECT_THAT(out(), HasSubstr("The macro cut editor is not available"));
    DlgMacroCutsData seen;
    core::setMacroCutEditor([&](DlgMacroCutsData& cut, bool& esc) {
        // The copy is taken before the name is changed, so seen keeps what the editor was handed:
        // the existing name "Distance 3".
        seen = cut;
        cut.cutName = L"Anchor sleeve";
        // What the editor sets here travels back through StartEditMacroCutDlg to the caller's
        // escaped.
        esc = true;
        return true;
    });
    ASSERT_TRUE(StartEditMacroCutDlg(kBaseA, L"Anchors", 3, escaped));
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(seen.editExisting);
    EXPECT_EQ(seen.cutName, L"Distance 3");
    bool inUse = false;
    // The new name is asked for through the drawing link, which shows that the edit reached the
    // macro and did not stop at the editor's own record.
    ASSERT_TRUE(core::drawingLink()->cutNameInUse(kBaseA, L"Anchors", L"Anchor sleeve", inUse));
    EXPECT_TRUE(inUse);
    // Here an editor is installed, so the failure comes from the unknown constraint 99.
    EXPECT_FALSE(StartEditMacroCutDlg(kBaseA, L"Anchors", 99, escaped));
}

} // namespace
