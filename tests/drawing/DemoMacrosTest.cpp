// The demo library's macro files with what goes with them: their preview
// pictures beside them, property files of each macro, and record files of
// the demo drawing's macros for scripts ("Records\"). The committed files
// must be what this generator makes; with QVX_WRITE_DEMO_LIBRARY=1 the test
// writes them into demo/library instead.

#include "DrawingFixture.h"

#include "core/DrawingLink.h"
#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/Qvx_Settings.h"
#include "core/TempFolder.h"
#include "core/drawing/MacroEditing.h"
#include "core/drawing/MacroInstance.h"
#include "core/drawing/PreviewPictures.h"
#include "platform/base/Text.h"
#include "platform/paint/BmpWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Built from the source folder the build passes in, so the tests find the committed files from
// whatever directory they are started in.
const fs::path kLibrary = fs::path(QVX_SOURCE_DIR) / "demo/library";
// File name stems of the library's macros. The last test expects the library to list exactly 4
// macro files, so a new macro needs an entry here and a new count there.
const char* const kMacros[] = {"BasePlate", "Bracing", "EndPlate", "StiffenedCleat"};

// Binary mode keeps line ends as they are, so two files compare byte for byte. A file that can't
// be opened gives an empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// ASSERT_TRUE returns from this function only, which is why it returns void. After a missing tab
// or cell the test is marked as failed, but the caller's next change still runs.
void setCell(MacroData& data, const wchar_t* tab, const wchar_t* cell, const wchar_t* value) {
    int i = -1;
    MacroTabData* t = data.tab(tab);
    ASSERT_TRUE(t && t->findCellWithName(cell, i)) << base::toUtf8(cell);
    t->cells[i].value = value;
}

// A property file: a macro of the demo drawing with some values changed.
struct PropertyFile {
    // Names the file without folder or extension: "EndPlate heavy" ends up as "Macro
    // Properties/EndPlate heavy.mpr".
    const wchar_t* name;
    // Object id of the macro in Demo.dwg whose record is the starting point.
    std::int64_t macro;
    std::function<void(MacroData&)> change;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PropertyFile>& propertyFiles() {
    static const std::vector<PropertyFile> files = {
        {L"EndPlate heavy", 101,
         [](MacroData& d) {
             setCell(d, L"Plate", L"PlateThickness", L"30");
             setCell(d, L"Plate", L"PlateHeight", L"560");
             // Unlike setCell, this goes through the tab pointer and the first pattern unchecked.
             // The macro must have a Bolts tab with at least one pattern.
             d.tab(L"Bolts")->patterns[0].count1 = L"5";
             d.tab(L"Bolts")->bolt.diameter = L"24";
         }},
        {L"EndPlate light", 101,
         [](MacroData& d) {
             setCell(d, L"Plate", L"PlateThickness", L"15");
             setCell(d, L"Plate", L"PlateHeight", L"360");
             d.tab(L"Bolts")->patterns[0].count1 = L"3";
             d.tab(L"Bolts")->bolt.diameter = L"16";
         }},
        {L"BasePlate large", 102,
         [](MacroData& d) {
             setCell(d, L"Base", L"PlateWidth", L"600");
             setCell(d, L"Base", L"PlateThickness", L"40");
             setCell(d, L"Base", L"AnchorDiameter", L"30");
         }},
        {L"Bracing heavy", 104,
         [](MacroData& d) {
             // Needs a Profiles tab with at least two profiles, and both get the same section.
             d.tab(L"Profiles")->profiles[0].profileName = L"UPN-160";
             d.tab(L"Profiles")->profiles[1].profileName = L"UPN-160";
         }},
    };
    return files;
}

class DemoMacrosTest : public DrawingTest {
protected:
    // Exactly "1" turns writing on. An unset variable or another value means comparing.
    bool writing() const {
        const char* w = std::getenv("QVX_WRITE_DEMO_LIBRARY");
        return w && std::string(w) == "1";
    }
    // Where generated files go: the library itself when writing, else a scratch folder.
    fs::path target() const { return writing() ? kLibrary : tmp.path(); }
    // Does nothing when writing, since target() is then the library and a file would be compared
    // with itself. The two contents are compared inside EXPECT_TRUE so that a failure prints the
    // file's name and not its bytes.
    void compare(const std::string& relative) {
        if (!writing())
            EXPECT_TRUE(readBytes(target() / relative) == readBytes(kLibrary / relative)) << relative << " differs from its generator";
    }
    // Made anew for each test, because gtest builds a fixture object per test.
    TempFolder tmp;
};

TEST_F(DemoMacrosTest, PreviewPicturesAreWhatTheGeneratorMakes) {
    for (const char* name : kMacros) {
        const std::string picture = std::string("Macros/") + name + ".bmp";
        // The scratch folder has no Macros folder yet, and a folder that already exists is no
        // error here.
        fs::create_directories((target() / picture).parent_path());
        // Drawings are named relative to the library with backslashes, while the picture's own
        // path uses slashes for the host's file system.
        const paint::Bitmap preview = core::macroPreview(Qvx_String(L"Macros\\") + base::fromUtf8(name) + L".dwg", 160, 120);
        ASSERT_FALSE(preview.isNull()) << name;
        ASSERT_TRUE(paint::writeBmpFile((target() / picture).string(), preview));
        compare(picture);
    }
}

TEST_F(DemoMacrosTest, TheUserSectionsPictureIsWhatTheGeneratorMakes) {
    const std::string picture = "User Sections/Plate.bmp";
    fs::create_directories((target() / picture).parent_path());
    const paint::Bitmap b = core::drawingPicture(L"User Sections\\Plate.dwg", 80, 80);
    ASSERT_FALSE(b.isNull());
    ASSERT_TRUE(paint::writeBmpFile((target() / picture).string(), b));
    compare(picture);
    // A drawing that is not in the library gives a null bitmap, which the caller has to check for.
    EXPECT_TRUE(core::drawingPicture(L"User Sections\\Missing.dwg", 80, 80).isNull());
}

TEST_F(DemoMacrosTest, PropertyFilesAreWhatTheGeneratorMakes) {
    for (const PropertyFile& file : propertyFiles()) {
        MacroData data = drawing().macro(AcDbObjectId(file.macro))->record;
        file.change(data);
        // writeToFile takes a bare name and places the file under the library folder of the
        // settings. That folder is pointed at the target for this one call and set back before
        // reading, so the load below uses the committed file. If the assertion leaves the test in
        // between, TearDown resets the settings.
        gSettings.setLibDir(Qvx_String(base::fromUtf8(target().string() + "/")));
        ASSERT_TRUE(data.writeToFile(file.name)) << base::toUtf8(file.name);
        gSettings.setLibDir(Qvx_String(base::fromUtf8(kLibrary.string() + "/")));
        compare("Macro Properties/" + base::toUtf8(file.name) + ".mpr");
        // Loading it into the macro's own record takes every value.
        MacroData loaded = drawing().macro(AcDbObjectId(file.macro))->record;
        // Starts at -1 so that the 0 expected below can only come from readFromFile.
        int missing = -1;
        ASSERT_TRUE(loaded.readFromFile(file.name, missing));
        EXPECT_EQ(missing, 0);
    }
}

TEST_F(DemoMacrosTest, RecordFilesOfTheDemoMacrosAreWhatTheGeneratorMakes) {
    struct RecordFile {
        const char* name;
        nlohmann::json json;
    };
    // Macro 102 is also written in the two forms its dialogs work on, the editor record and the
    // settings record, besides its plain macro record below.
    EditConstrData editor;
    ASSERT_TRUE(core::editorRecordOf(AcDbObjectId(102), editor));
    MacroSettingsData settings;
    ASSERT_TRUE(GetMacroSettings(AcDbObjectId(102), settings));
    const RecordFile files[] = {
        {"End plate A.json", drawing().macro(AcDbObjectId(101))->record.toJson()},
        {"Base A.json", drawing().macro(AcDbObjectId(102))->record.toJson()},
        {"Wall bracing.json", drawing().macro(AcDbObjectId(104))->record.toJson()},
        {"Cleat B.json", drawing().macro(AcDbObjectId(105))->record.toJson()},
        {"Base A editor.json", editor.toJson()},
        {"Base A settings.json", settings.toJson()},
    };
    fs::create_directories(target() / "Records");
    for (const RecordFile& f : files) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before compare reads it. Binary mode and the fixed tab indent keep the bytes
        // the same on every platform.
        std::ofstream(target() / "Records" / f.name, std::ios::binary) << f.json.dump(1, '\t') << "\n";
        compare(std::string("Records/") + f.name);
    }
}

TEST_F(DemoMacrosTest, EveryMacroFileHasItsPictureAndTheSelectionDialogFindsThem) {
    Qvx_StringArray files;
    ASSERT_TRUE(core::drawingLink()->libraryMacros(files));
    // One file for each name in kMacros.
    ASSERT_EQ(files.length(), 4);
    for (const Qvx_String& f : files)
        EXPECT_TRUE(fs::exists(core::hostPath(changeExtension(f, L"bmp")))) << base::toUtf8(f.str());
}

} // namespace
