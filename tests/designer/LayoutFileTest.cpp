// Layout files under the designer root folder: names, reading, writing with
// the picture, identifiers, and the list queries.

#include "DesignerFixture.h"

#include "core/FileFaults.h"
#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "designer/DesignerLaunchers.h"
#include "platform/base/Text.h"

#include <cerrno>
#include <filesystem>


namespace {

namespace fs = std::filesystem;

class LayoutFileTest : public DesignerTest {
protected:
    // A layout of two cell edits and a label, as a document.
    void fill(Qvx_DlgDesignerData& data) {
        // The label sits between the two edits, so a query for edit names has something to leave
        // out in the middle and an order to keep. Only the horizontal fractions are set; the
        // vertical ones stay at their defaults.
        for (auto [type, name] : {std::pair{CtrlCellEdit, L"Width"}, std::pair{CtrlLabel, L"Plate"},
                                  std::pair{CtrlCellEdit, L"Height"}}) {
            Qvx_DesignerControl c;
            c.type = type;
            c.contents = name;
            c.topLeftX = 0.25;
            c.bottomRightX = 0.5;
            data.append(c);
        }
    }
    paint::Bitmap picture(int w, int h) { return paint::Bitmap::color(w, h, base::Color::rgb(200, 30, 30)); }
};

TEST_F(LayoutFileTest, RootFolderLiesInTheLibrary) {
    EXPECT_EQ(getDesignerRootFolder(), gSettings.libDir() + L"Dialog Templates\\Dialog Design\\");
}

TEST_F(LayoutFileTest, ModuleImagesAreTheLayoutsByRelativeName) {
    writeLayout("a.txt", "");
    writeLayout("sub/b.txt", "");
    writeFile("a.bmp", "");
    writeFile("sub/notes.doc", "");
    // The stale entry shows that the call replaces the array's contents instead of adding to them.
    // The picture and the .doc file must not appear in the result.
    Qvx_StringArray names{L"stale"};
    getModuleImages(names);
    EXPECT_EQ(names, (Qvx_StringArray{L"a", L"sub\\b"}));
}

TEST_F(LayoutFileTest, NamesComeFromPathsBelowTheRootInAnyCaseAndSeparator) {
    std::wstring lib = library.folder().str();
    // Each row tries one rule of turning a path into a name. Case, forward slashes and doubled
    // separators do not matter for the root, and the name comes back with backslashes and in the
    // case it was given. Only the final .txt is cut, so c.d.txt gives c.d. "Dialog DesignX" shares
    // the root's beginning but is another folder, and sub\..\..\a.txt climbs out of the root,
    // while the dots in a..b are just part of a name.
    struct {
        std::wstring path;
        bool below;
        const wchar_t* name;
    } cases[] = {
        {lib + L"Dialog Templates\\Dialog Design\\endplate.txt", true, L"endplate"},
        {lib + L"dialog templates/DIALOG DESIGN/Sub/Cleat.TXT", true, L"Sub\\Cleat"},
        {lib + L"Dialog Templates//Dialog Design\\a\\b\\c.d.txt", true, L"a\\b\\c.d"},
        {lib + L"Dialog Templates\\Dialog DesignX\\a.txt", false, L""},
        {lib + L"Dialog Templates\\Dialog Design\\sub\\..\\..\\a.txt", false, L""},
        {lib + L"Dialog Templates\\Dialog Design\\a..b.txt", true, L"a..b"},
        {lib + L"prof\\HEA.txt", false, L""},
        {L"endplate.txt", false, L""},
    };
    Qvx_DlgDesignerData data;
    for (const auto& k : cases) {
        // Set beforehand because a refused path must leave the caller's string as it was.
        Qvx_String name = L"unchanged";
        EXPECT_EQ(data.getNameFromFile(k.path, name), k.below) << base::toUtf8(k.path);
        EXPECT_EQ(name, k.below ? Qvx_String(k.name) : Qvx_String(L"unchanged")) << base::toUtf8(k.path);
    }
}

TEST_F(LayoutFileTest, WritesAndReadsBackEveryControl) {
    Qvx_DlgDesignerData data;
    fill(data);
    // The second part is left unset on purpose. In the stored list each part is followed by a
    // semicolon, so the empty one must still keep its place between "Options" and "with
    // stiffeners".
    Qvx_DesignerControl flex;
    flex.type = CtrlFlexButton;
    flex.contents = L"Stiffener";
    flex.flexPart1 = L"Options";
    flex.flexPart3 = L"with stiffeners";
    data.append(flex);
    ASSERT_TRUE(data.writeToFile(root() + L"sub\\plate.txt"));
    EXPECT_EQ(data.getName(), L"sub\\plate");

    Qvx_PropertiesList stored;
    ASSERT_TRUE(stored.readFromFile(root() + L"sub\\plate.txt"));
    // For four controls this is 29 entries, so storing one more key per control makes this line
    // fail.
    EXPECT_EQ(stored.count(), 1 + 4 * 7); // the count and seven keys per control, nothing else
    int count = 0;
    EXPECT_TRUE(stored.getProperty(L"nrOfControls", count));
    EXPECT_EQ(count, 4);
    Qvx_String listText;
    // Key suffixes count from 0, so the flex button, the fourth control, is found under 3.
    EXPECT_TRUE(stored.getProperty(L"comboList3", listText));
    EXPECT_EQ(listText, L"Options;;with stiffeners;");

    Qvx_DlgDesignerData back;
    // Another case and separator than at writing still finds the file. The name then follows the
    // path passed in, not the spelling used when the file was saved.
    ASSERT_TRUE(back.readFromFile(root() + L"SUB/Plate.txt", /*withPicture=*/false));
    EXPECT_EQ(back.getName(), L"SUB\\Plate");
    ASSERT_EQ(back.getNrControls(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(*back.getControl(i), *data.getControl(i)) << i;
}

TEST_F(LayoutFileTest, LayoutWithoutCountReadsAsEmpty) {
    writeLayout("empty.txt", "S\tcontents0\tlost\n");
    Qvx_DlgDesignerData data;
    // Filled first, so that a count of 0 afterwards proves that the read replaced the old
    // controls. The contents0 line alone does not create a control, yet the read succeeds and the
    // document takes the file's name.
    fill(data);
    EXPECT_TRUE(data.readFromFile(root() + L"empty.txt", false));
    EXPECT_EQ(data.getNrControls(), 0);
    EXPECT_EQ(data.getName(), L"empty");
}

TEST_F(LayoutFileTest, MissingKeysReadAsDefaultsAndDamagedLinesAreSkipped) {
    // A line holds a kind letter, a key and a value, separated by tabs. Control 0 has no type and
    // falls back to a label; control 1 has no position. Its type stands after the broken line, so
    // reading it as a cell edit shows that the lines following a damaged one still count.
    writeLayout("partial.txt", "I\tnrOfControls\t2\nR\ttopLeftX0\t0.5\nS\tcontents1\tB\nbroken line\nI\ttype1\t2\n");
    Qvx_DlgDesignerData data;
    ASSERT_TRUE(data.readFromFile(root() + L"partial.txt", false));
    ASSERT_EQ(data.getNrControls(), 2);
    EXPECT_EQ(data.getControl(0)->type, CtrlLabel);
    EXPECT_EQ(data.getControl(0)->topLeftX, 0.5);
    EXPECT_EQ(data.getControl(1)->type, CtrlCellEdit);
    EXPECT_EQ(data.getControl(1)->contents, L"B");
}

TEST_F(LayoutFileTest, FailedReadsLeaveTheDocument) {
    // Four different reasons to fail: no such file, a well-formed layout outside the root, a count
    // far above the limit, and a folder that bears a layout's name.
    writeLayout("huge.txt", "I\tnrOfControls\t2000000000\n");
    library.write("outside.txt", "QVX-PROPERTIES 1\nI\tnrOfControls\t1\n");
    fs::create_directories(rootPath() / "folder.txt");
    Qvx_DlgDesignerData data;
    fill(data);
    // Saving first gives the document a name, so the loop can check that a failed read changes
    // neither the controls nor the name.
    ASSERT_TRUE(data.writeToFile(root() + L"kept.txt"));
    for (const Qvx_String& path : {root() + L"missing.txt", library.folder() + L"outside.txt", root() + L"huge.txt",
                                   root() + L"folder.txt"}) {
        EXPECT_FALSE(data.readFromFile(path, true)) << base::toUtf8(path.str());
        EXPECT_EQ(data.getNrControls(), 3);
        EXPECT_EQ(data.getName(), L"kept");
    }
}

TEST_F(LayoutFileTest, WritingOutsideTheRootWritesNothing) {
    Qvx_DlgDesignerData data;
    fill(data);
    EXPECT_FALSE(data.writeToFile(library.folder() + L"elsewhere.txt"));
    EXPECT_FALSE(fs::exists(library.path() / "elsewhere.txt"));
    // A refused write must not name the document either.
    EXPECT_TRUE(data.getName().isEmpty());
}

TEST_F(LayoutFileTest, FailedWriteReportsAndKeepsThePreviousFile) {
    Qvx_DlgDesignerData data;
    fill(data);
    ASSERT_TRUE(data.writeToFile(root() + L"plate.txt"));
    std::string before = library.read("Dialog Templates/Dialog Design/plate.txt");
    // With one control less, the new contents differ from those on disk. An unchanged file then
    // really means that the failed save left it alone, not that the same bytes were written again.
    data.removeControl(0);
    // Makes the first write operation fail as if the disk were full. The fault is cleared right
    // after the save, so that it cannot reach later file access.
    core::FileFaults::failNth(core::FileOp::Write, 1, ENOSPC);
    EXPECT_FALSE(data.writeToFile(root() + L"plate.txt"));
    core::FileFaults::clear();
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/plate.txt"), before);
    // A layout that could not be saved under another name keeps its own.
    core::FileFaults::failNth(core::FileOp::Write, 1, ENOSPC);
    EXPECT_FALSE(data.writeToFile(root() + L"renamed.txt"));
    core::FileFaults::clear();
    EXPECT_EQ(data.getName(), L"plate");
    EXPECT_FALSE(fs::exists(rootPath() / "renamed.txt"));
}

TEST_F(LayoutFileTest, MoreControlsThanAFileMayHoldAreNotWritten) {
    Qvx_DlgDesignerData data;
    fill(data);
    ASSERT_TRUE(data.writeToFile(root() + L"plate.txt"));
    std::string before = library.read("Dialog Templates/Dialog Design/plate.txt");
    // Stops at one control above the limit, the smallest number that must be refused.
    while (data.getNrControls() <= Qvx_DlgDesignerData::kMaxControls) {
        Qvx_DesignerControl c;
        data.append(c);
    }
    EXPECT_FALSE(data.writeToFile(root() + L"plate.txt"));
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/plate.txt"), before);
    // Removing one control brings the list down to exactly the limit, which reading must accept as
    // well as writing.
    data.removeControl(0);
    EXPECT_TRUE(data.writeToFile(root() + L"plate.txt")); // the limit itself is written and read back
    Qvx_DlgDesignerData again;
    EXPECT_TRUE(again.readFromFile(root() + L"plate.txt", false));
    EXPECT_EQ(again.getNrControls(), Qvx_DlgDesignerData::kMaxControls);
}

TEST_F(LayoutFileTest, SavingUnderANewNameCopiesThePicture) {
    writePicture("plate.bmp", picture(40, 30));
    // Smaller than the source picture, so a copy that failed to replace it would show in the byte
    // comparison.
    writePicture("other/copy.bmp", picture(8, 8)); // replaced
    writeLayout("plate.txt", "I\tnrOfControls\t0\n");
    Qvx_DlgDesignerData data;
    ASSERT_TRUE(data.readFromFile(root() + L"plate.txt", true));
    // The document was read as "plate", so saving it under another name takes plate.bmp along to
    // other/copy.bmp.
    ASSERT_TRUE(data.writeToFile(root() + L"other\\copy.txt"));
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/other/copy.bmp"),
              library.read("Dialog Templates/Dialog Design/plate.bmp"));
    EXPECT_EQ(data.getName(), L"other\\copy");
    // Saving again under the same name keeps the picture as it is.
    ASSERT_TRUE(data.writeToFile(root() + L"other\\copy.txt"));
    EXPECT_EQ(library.read("Dialog Templates/Dialog Design/other/copy.bmp"),
              library.read("Dialog Templates/Dialog Design/plate.bmp"));
}

TEST_F(LayoutFileTest, ReadingWithThePictureReplacesTheOldOne) {
    writePicture("a.bmp", picture(40, 30));
    writeLayout("a.txt", "I\tnrOfControls\t0\n");
    // No b.bmp is written, so reading b together with its picture has to drop the one left from a.
    writeLayout("b.txt", "I\tnrOfControls\t0\n");
    Qvx_DlgDesignerData data;
    ASSERT_TRUE(data.readFromFile(root() + L"a.txt", true));
    EXPECT_EQ(data.picture().size(), (base::Size{40, 30}));
    EXPECT_EQ(data.pictureMask().size(), (base::Size{40, 30}));
    ASSERT_TRUE(data.readFromFile(root() + L"b.txt", false));
    EXPECT_FALSE(data.picture().isNull()); // without the picture the old one stays
    ASSERT_TRUE(data.readFromFile(root() + L"b.txt", true));
    EXPECT_TRUE(data.picture().isNull()); // b has none
}

TEST_F(LayoutFileTest, IdentifiersAreTheSmallestFreeInTheRange) {
    openDialog();
    Qvx_DlgDesignerData data;
    // The range includes both ends, so 1000 to 1002 gives three identifiers.
    ASSERT_TRUE(data.initialize(dialog.get(), 1000, 1002, 0, 0, 0, 0, 0, false));
    Qvx_DesignerControl c;
    // The identifier is returned and also written into the argument. The same variable can
    // therefore be appended again and again; the number left in it from the last call has no
    // effect on the next.
    EXPECT_EQ(data.append(c), 1000);
    EXPECT_EQ(c.resourceId, 1000);
    EXPECT_EQ(data.append(c), 1001);
    EXPECT_EQ(data.append(c), 1002);
    // Frees 1001 in the middle. The next append must take that gap; the one after it finds the
    // range used up and gets 0.
    data.removeControl(1);
    EXPECT_EQ(data.append(c), 1001);
    EXPECT_EQ(data.append(c), 0);
    EXPECT_EQ(c.resourceId, 0);
    EXPECT_EQ(data.getNrControls(), 4); // appended also without an identifier
    EXPECT_EQ(data.getControl(3)->resourceId, 0);
}

TEST_F(LayoutFileTest, NeverInitialisedDocumentHandsOutZero) {
    Qvx_DlgDesignerData data;
    for (int i = 0; i < 3; ++i) {
        Qvx_DesignerControl c;
        // A leftover number that append must overwrite with 0, as this document has no range to
        // draw from.
        c.resourceId = 55;
        EXPECT_EQ(data.append(c), 0);
    }
    EXPECT_EQ(data.getControl(2)->resourceId, 0);
    int index = -1;
    // 0 means "no identifier", so looking it up finds nothing although three controls carry it.
    EXPECT_FALSE(data.findCtrlFromResource(0, index));
    // Start at 1 so that an argument the call leaves untouched would show in the sum.
    int w = 1, h = 1;
    data.getImageSize(w, h);
    EXPECT_EQ(w + h, 0);
}

TEST_F(LayoutFileTest, QueriesOverTheList) {
    openDialog();
    Qvx_DlgDesignerData data;
    data.initialize(dialog.get(), 33000, 33099, 0, 0, 0, 0, 0, false);
    // The controls get 33000 to 33003 in this order. The label and the combo share a name except
    // for case, so the search for an edit control must pass over the label at 0 and stop at 1.
    for (auto [type, name] : {std::pair{CtrlLabel, L"Width"}, std::pair{CtrlCellCombo, L"width"},
                              std::pair{CtrlBoltCount2, L"Bolts"}, std::pair{CtrlCellEdit, L"Depth"}}) {
        Qvx_DesignerControl c;
        c.type = type;
        c.contents = name;
        data.append(c);
    }
    int index = -1;
    EXPECT_TRUE(data.findEditCtrlWithContents(L"WIDTH", index));
    EXPECT_EQ(index, 1);
    // The bolt count control has this name but does not count as an edit control here.
    EXPECT_FALSE(data.findEditCtrlWithContents(L"Bolts", index));
    EXPECT_TRUE(data.findCtrlFromResource(33003, index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(data.getControlFromRes(33002)->contents, L"Bolts");
    EXPECT_EQ(data.getControlFromRes(-5), nullptr);
    EXPECT_TRUE(data.isTypeBoltCount(33002));
    EXPECT_FALSE(data.isTypeBoltCount(33003));
    Qvx_ControlType type = CtrlLabel;
    EXPECT_TRUE(data.getDynControlType(33003, type));
    EXPECT_EQ(type, CtrlCellEdit);
    // 33099 lies inside the range, but no control has been given it.
    EXPECT_FALSE(data.getDynControlType(33099, type));
    EXPECT_EQ(data.getControl(4), nullptr);
    EXPECT_EQ(data.getControlWrite(-1), nullptr);
    EXPECT_FALSE(data.removeControl(4));
    Qvx_StringArray names{L"stale"};
    data.getAllCtrlNames(names);
    // Only the plain cell edit is listed; the label, the combo and the bolt count are left out.
    EXPECT_EQ(names, (Qvx_StringArray{L"Depth"}));
}

TEST_F(LayoutFileTest, DocumentsAreNotCopied) {
    Qvx_DlgDesignerData data;
    fill(data);
    // Copy construction gives an empty document, and assignment leaves the target as it was: it
    // keeps its one control and does not take over the three of the source.
    Qvx_DlgDesignerData copy(data);
    EXPECT_EQ(copy.getNrControls(), 0);
    Qvx_DlgDesignerData target;
    Qvx_DesignerControl c;
    target.append(c);
    target = data;
    EXPECT_EQ(target.getNrControls(), 1);
}

TEST_F(LayoutFileTest, ControlNamesOfALayoutFile) {
    Qvx_DlgDesignerData data;
    fill(data);
    ASSERT_TRUE(data.writeToFile(root() + L"names.txt"));
    Qvx_StringArray names{L"stale"};
    GetImageDlgCtrlNames(root() + L"names.txt", names);
    EXPECT_EQ(names, (Qvx_StringArray{L"Width", L"Height"}));
    // A layout that cannot be read empties the array, so names from the call before do not linger.
    GetImageDlgCtrlNames(root() + L"missing.txt", names);
    EXPECT_TRUE(names.isEmpty());
}

} // namespace
