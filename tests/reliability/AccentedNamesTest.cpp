// File and folder names outside ASCII, as users in most languages have
// them, through every place where a name passes between the windows' wide
// text and the host file system: the file dialog, the core module's open
// and save dialog, the search for a file by pattern and the spreadsheet
// files of a grid. Each once ended the session with an exception.

#include "LibraryFixture.h"

#include "core/DlgOpenSave.h"
#include "module/DialogSupport.h"
#include "platform/base/Text.h"
#include "platform/ui/Styles.h"

#include <fstream>

void EvaluateSS();

namespace {

namespace fs = std::filesystem;

const std::wstring kName = L"Tr\u00e4ger \u00e9t\u00e9 \u4e2d";

class AccentedNamesTest : public LibraryTest {
protected:
    fs::path folder() const { return hostFile(base::toUtf8(kName)); }
    Qvx_String folderText() const { return libraryFolder() + Qvx_String(kName) + L"\\"; }
};

TEST_F(AccentedNamesTest, TheOpenAndSaveDialogListsEntersAndChoosesThem) {
    fs::create_directories(folder() / base::toUtf8(kName));
    std::ofstream(folder() / base::toUtf8(kName + L".txt")) << "I\tnrOfControls\t0\n";
    thenChooseFile(kName); // a folder: entered
    thenChooseFile(L"..");
    thenChooseFile(kName + L".txt");
    Qvx_String path = folderText();
    ASSERT_TRUE(DlgOpenSave(FileDlgMode::Open, path, L"txt", L"Layouts (*.txt)", L"Open", nullptr));
    EXPECT_EQ(path, folderText() + Qvx_String(kName + L".txt"));
}

TEST_F(AccentedNamesTest, APatternFindsThem) {
    fs::create_directories(folder());
    std::ofstream(folder() / base::toUtf8(kName + L".bmp")) << "x";
    EXPECT_TRUE(fileExists(folderText() + L"*.bmp"));
    EXPECT_FALSE(fileExists(folderText() + L"*.txt"));
}

TEST_F(AccentedNamesTest, AGridSavesAndLoadsThem) {
    const std::wstring file = L"c:\\a\\" + kName + L".sss";
    thenType(1000, file);
    thenClick(1001); // save
    thenClick(1087); // load
    thenClick(ui::id::Ok);
    EvaluateSS();
    EXPECT_TRUE(fs::exists(hostFile("drives/c/a/" + base::toUtf8(kName) + ".sss")));
    EXPECT_EQ(printed().find("failed"), std::string::npos) << printed();
}

} // namespace
