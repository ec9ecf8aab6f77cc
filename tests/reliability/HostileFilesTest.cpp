// Files a hostile user or a damaged disk hands the dialogs, through the
// launchers a user reaches: read-only targets, names as long as the file
// system allows, pipes and devices named as files, paths that climb out of
// their drive, and layouts with a stray byte or in an older encoding. Every
// save either writes the complete file or fails with the writer's message
// and leaves the old file as it was, with its permissions.

#include "FormulaLaunchers.h"
#include "LibraryFixture.h"

#include "core/Qvx_Array.h"
#include "designer/DesignerLaunchers.h"
#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"
#include "platform/ui/Styles.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>


namespace {

namespace fs = std::filesystem;

constexpr int kDesignerAdd = 1300;
constexpr int kDesignerSaveAs = 1302;
const char* const kLayouts = "Dialog Templates/Dialog Design/";

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A sheet file whose cell (1,1), the title ReadSSFile gives, holds `title`.
void writeSheet(const fs::path& path, const std::wstring& title) {
    grid::Sheet sheet;
    sheet.setRowCount(2);
    sheet.setColumnCount(2);
    sheet.setText(1, 1, title);
    writeBytes(path, grid::SheetFile::write(sheet));
}

// A hang is a failure, not a stuck test run.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    ~Watchdog() { ::alarm(0); }
};

class HostileFilesTest : public LibraryTest {
protected:
    // Opens the formula dialog, names `file` and presses the button.
    void pressInFormulaDialog(const std::wstring& file, int button) {
        thenType(CFormula::kFileName, file);
        thenClick(button);
        thenClick(ui::id::Ok);
        EvaluateSS();
    }
};

TEST_F(HostileFilesTest, SavesLeaveAReadOnlyFileAsItWasAndSaySo) {
    // The formula dialog's Save.
    const fs::path sheet = hostFile("drives/c/a/readonly.sss");
    writeSheet(sheet, L"kept");
    fs::permissions(sheet, fs::perms(0444));
    const std::string sheetBefore = bytesOf(sheet);
    pressInFormulaDialog(L"c:\\a\\readonly.sss", CFormula::kSaveToFile);
    EXPECT_NE(printed().find("Save failed"), std::string::npos) << printed();
    EXPECT_EQ(bytesOf(sheet), sheetBefore);
    EXPECT_EQ(fs::status(sheet).permissions(), fs::perms(0444));

    // The designer's save question and its Save As onto the read-only layout.
    const fs::path layout = hostFile(std::string(kLayouts) + "endplate.txt");
    fs::permissions(layout, fs::perms(0444));
    const std::string layoutBefore = bytesOf(layout);
    thenClick(kDesignerAdd);
    thenClick(kDesignerSaveAs);
    thenChooseFile(L"endplate");
    thenAnswerIfAsked(ui::id::Yes); // replace it?
    thenAnswerIfAsked(ui::id::Ok);  // not saved
    thenClick(ui::id::Ok);
    thenAnswerIfAsked(ui::id::Yes); // save the changes?
    thenAnswerIfAsked(ui::id::Ok);  // not saved
    thenClick(ui::id::Ok);
    thenAnswerIfAsked(ui::id::No);
    StartDlgDesigner(libraryFolder() + L"Dialog Templates\\Dialog Design\\endplate.txt");
    EXPECT_EQ(bytesOf(layout), layoutBefore);
    EXPECT_EQ(fs::status(layout).permissions(), fs::perms(0444));
    int notSaved = 0;
    for (const std::wstring& m : messages)
        notSaved += m.find(L"could not be saved") != std::wstring::npos;
    EXPECT_EQ(notSaved, 2) << "both saves tell the user";
}

TEST_F(HostileFilesTest, FilesWithTheLongestNamesAreSaved) {
    for (std::size_t length : {240u, 246u, 251u, 255u}) {
        const std::wstring name = std::wstring(length - 4, L'x') + L".sss";
        pressInFormulaDialog(L"c:\\a\\" + name, CFormula::kSaveToFile);
        EXPECT_TRUE(fs::is_regular_file(hostFile("drives/c/a/" + base::toUtf8(name)))) << length;
    }
    EXPECT_EQ(printed().find("Save failed"), std::string::npos) << printed();
}

// A pipe without a writer blocks whoever opens it for reading, and a device
// never ends: both are refused at once wherever a file is read.
TEST_F(HostileFilesTest, PipesAndDevicesAreRefusedWithoutWaiting) {
    Watchdog watchdog(60);
    const fs::path pipe = hostFile("drives/c/a/pipe.sss");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    Qvx_String title = L"before";
    Qvx_StringArray columns;
    Qvx_Array<Qvx_StringArray> rows;
    ReadSSFile(L"c:\\a\\pipe.sss", title, columns, rows);
    EXPECT_EQ(title, Qvx_String());
    EXPECT_EQ(rows.length(), 10) << "the grid of a file that did not load";

    pressInFormulaDialog(L"c:\\a\\pipe.sss", CFormula::kLoadFromFile);
    EXPECT_NE(printed().find("Load failed"), std::string::npos) << printed();

    // A lookup in a pipe: the table dialog opens on an empty grid.
    thenTypeInCell(CFormula::kGrid, 2, 1, L"=FROMTABLE(\"c:\\a\\pipe.sss\",B2)");
    thenClick(ui::id::Ok); // the table's dialog
    thenClick(ui::id::Ok);
    EvaluateSS();

    // A layout whose lists name the pipe and a device that never ends.
    std::string layout = "QVX-PROPERTIES 1\nI\tnrOfControls\t2\n";
    const std::string lists[] = {pipe.string(), "/dev/zero"};
    for (int i = 0; i < 2; ++i)
        layout += "I\ttype" + std::to_string(i) + "\t3\nS\tcontents" + std::to_string(i) + "\tx\nS\tcomboList" +
                  std::to_string(i) + "\t" + lists[i] + "\n";
    writeBytes(hostFile(std::string(kLayouts) + "lists.txt"), layout);
    thenClick(ui::id::Ok);
    EXPECT_TRUE(StartDlgDesigner(libraryFolder() + L"Dialog Templates\\Dialog Design\\lists.txt"));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// "..\" goes up as on the desktop: at a drive's root it stops, so a drive
// path never reads another drive's folder or any file of the host.
TEST_F(HostileFilesTest, DrivePathsStayInTheirDriveFolder) {
    writeSheet(hostFile("drives/d/a/t3.sss"), L"drive d");
    writeSheet(hostFile("secret.sss"), L"library");
    writeSheet(hostFile("drives/c/t3.sss"), L"drive c");
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"c:\\..\\d\\a\\t3.sss", L""},
        {L"c:\\..\\..\\secret.sss", L""},
        {L"c:\\..\\..\\..\\..\\..\\..\\..\\..\\..\\t3.sss", L"drive c"},
        {L"c:\\a\\..\\..\\t3.sss", L"drive c"},
    };
    for (const auto& [path, title] : cases) {
        Qvx_String read = L"before";
        Qvx_StringArray columns;
        Qvx_Array<Qvx_StringArray> rows;
        ReadSSFile(path, read, columns, rows);
        EXPECT_EQ(read, Qvx_String(title)) << base::toUtf8(path);
    }
}

// A stray byte costs one character of a UTF-8 layout; an older layout in
// the desktop's Windows-1252 is written back in it, byte for byte.
TEST_F(HostileFilesTest, LayoutsKeepTheirTextAndEncoding) {
    const std::string utf8 = "QVX-PROPERTIES 1\nI\tnrOfControls\t2\nI\ttype0\t2\nS\tcontents0\tTr\xc3\xa4gerh\xc3\xb6he\n"
                             "I\ttype1\t2\nS\tcontents1\tBreite \xb5m\n";
    writeBytes(hostFile(std::string(kLayouts) + "damaged.txt"), utf8);
    Qvx_StringArray names;
    GetImageDlgCtrlNames(libraryFolder() + L"Dialog Templates\\Dialog Design\\damaged.txt", names);
    EXPECT_EQ(names, (Qvx_StringArray{L"Tr\u00e4gerh\u00f6he", L"Breite \u00b5m"}));

    // Saved under another name without an edit, the older file is the same file.
    const fs::path endplate = hostFile(std::string(kLayouts) + "endplate.txt");
    std::string older = bytesOf(endplate);
    const std::string plain = "Extended end plate", accented = "Verl\xe4ngerte Stirnplatte \x80";
    older.replace(older.find(plain), plain.size(), accented);
    writeBytes(endplate, older);
    thenClick(kDesignerSaveAs);
    thenChooseFile(L"copy");
    thenClick(ui::id::Ok);
    StartDlgDesigner(libraryFolder() + L"Dialog Templates\\Dialog Design\\endplate.txt");
    EXPECT_EQ(bytesOf(hostFile(std::string(kLayouts) + "copy.txt")), older);
}

} // namespace
