// Every file the product writes, with each step of its write failing in
// turn (every write, sync, close and rename, with a full disk and with an
// input/output error): afterwards each file is either the previous one or
// the complete new one, the new ones are those written before the failing
// step (so a layout never gets the picture of another), nothing else has
// changed, no temporary file is left, and when the files are not all new
// the failure was reported where that writer reports it.

#include "LibraryFixture.h"

#include "core/DlgSizeStore.h"
#include "core/FileFaults.h"
#include "core/Files.h"
#include "core/Qvx_PropertiesList.h"
#include "core/StringHelpers.h"
#include "core/TableFile.h"
#include "designer/DesignerLaunchers.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "core/Texts.h"
#include "platform/base/Text.h"
#include "platform/host/HostCommandLine.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"
#include "platform/paint/BmpWriter.h"
#include "platform/paint/Canvas.h"
#include "platform/ui/Styles.h"
#include "sections/Qvx_ProfValuesTable.h"

#include <cerrno>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

void EvaluateSS();
bool startGridDialog(const Qvx_StringArray& columns, const Qvx_StringArray& second, Qvx_Array<Qvx_StringArray>& rows,
                     bool flag, Qvx_String templateName, Qvx_String text);

namespace {

namespace fs = std::filesystem;
using core::FileFaults;
using core::FileOp;

using Files = std::map<std::string, std::string>; // path below the folder -> bytes

Files filesBelow(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

class WriteFaultsTest;

struct Writer {
    const char* name;
    // The files it writes, below the test's folder, in the order it writes them.
    std::vector<std::string> files;
    // Makes the files that the write replaces.
    std::function<void(WriteFaultsTest&)> prepare;
    // Writes; true when a failure was reported where this writer reports it.
    std::function<bool(WriteFaultsTest&)> write;
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

class WriteFaultsTest : public LibraryTest, public ::testing::WithParamInterface<Writer> {
protected:
    void TearDown() override {
        FileFaults::clear();
        core::DlgSizeStore::instance().setFile({});
        LibraryTest::TearDown();
    }

    // The library and configuration as they are before each write.
    Files freshFiles() {
        renewLibrary();
        fs::remove_all(configFolder());
        host::HostCommandLine::instance().clear();
        messages.clear();
        input.clear();
        GetParam().prepare(*this);
        return filesBelow(temp.path());
    }

public:
    fs::path configFolder() const { return temp.path() / "config"; }
    Qvx_String layoutFolder() const { return getDesignerRootFolder(); }
    void writeText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    bool saidOnCommandLine(const char* text) const { return printed().find(text) != std::string::npos; }
    bool messageSaid(const Qvx_String& text) const {
        for (const std::wstring& m : messages)
            if (m.find(text.str()) != std::wstring::npos)
                return true;
        return false;
    }
};

// ---- the writers ---------------------------------------------------------------------

void previousList(WriteFaultsTest& t) { t.writeText(t.hostFile("list.txt"), "I\tcount\t1\n"); }

bool writeList(WriteFaultsTest& t) {
    Qvx_PropertiesList list;
    list.setProperty(L"count", 2);
    list.setProperty(L"name", Qvx_String(L"plate"));
    return !list.writeToFile(t.libraryFolder() + L"list.txt");
}

void previousTable(WriteFaultsTest& t) { t.writeText(t.hostFile("table.pr"), "old\n"); }

bool writeTable(WriteFaultsTest& t) {
    Qvx_Array<Qvx_StringArray> rows;
    rows.append(strToArr(L"a;b;c", L";"));
    rows.append(strToArr(L"1;2;3", L";"));
    return !writeFile(t.libraryFolder() + L"table.pr", rows);
}

bool writeLines(WriteFaultsTest& t) {
    return !ObjectExportWriteFile(t.libraryFolder() + L"table.pr", strToArr(L"first;second", L";"));
}

bool copyOverPrevious(WriteFaultsTest& t) {
    return !core::copyFile(t.libraryFolder() + L"prof\\HEA.pr", t.libraryFolder() + L"table.pr", true);
}

bool writeProfileTable(WriteFaultsTest&) {
    Qvx_ProfValuesTable table;
    if (!table.readFromFile(L"HEA.pr") || table.rows.isEmpty())
        throw std::runtime_error("the demo table HEA.pr does not read");
    table.rows[0][0] = L"changed";
    return !table.writeToFile(L"HEA.pr");
}

// A layout saved over another one that has its own picture: the layout and
// then its picture are written.
void previousCopy(WriteFaultsTest& t) {
    t.writeText(t.hostFile("Dialog Templates/Dialog Design/copy.txt"), "I\tnrOfControls\t0\n");
    fs::copy_file(t.hostFile("Dialog Templates/Dialog Design/baseplate.bmp"),
                  t.hostFile("Dialog Templates/Dialog Design/copy.bmp"));
}

bool writeLayout(WriteFaultsTest& t) {
    Qvx_DlgDesignerData layout;
    if (!layout.readFromFile(t.layoutFolder() + L"endplate.txt", /*withPicture=*/true))
        throw std::runtime_error("the demo layout endplate.txt does not read");
    bool written = layout.writeToFile(t.layoutFolder() + L"copy.txt");
    return !written || t.saidOnCommandLine("Picture not copied");
}

// The same save through the designer: add a control, save under the name
// of the other layout, replace it, and close.
bool saveInDesigner(WriteFaultsTest& t) {
    t.thenClick(1300);
    t.thenClick(1302);
    t.thenChooseFile(L"copy.txt");
    t.thenAnswerIfAsked(ui::id::Yes); // replace the other layout
    t.thenAnswerIfAsked(ui::id::Ok);  // the layout could not be saved
    t.thenClick(ui::id::Ok);
    t.thenAnswerIfAsked(ui::id::No); // save first?
    StartDlgDesigner(t.layoutFolder() + L"endplate.txt");
    return t.messageSaid(dialString(9802)) || t.saidOnCommandLine("Picture not copied");
}

void previousAndChosenPicture(WriteFaultsTest& t) {
    paint::writeBmpFile(t.hostFile("Dialog Templates/Dialog Design/chosen.bmp").string(),
                        paint::Bitmap::color(24, 16, base::Color::rgb(200, 30, 30)));
}

bool choosePictureInDesigner(WriteFaultsTest& t) {
    t.thenClick(1303);
    t.thenChooseFile(L"chosen.bmp");
    t.thenClick(ui::id::Ok);
    t.thenAnswerIfAsked(ui::id::No);
    StartDlgDesigner(t.layoutFolder() + L"endplate.txt");
    return t.saidOnCommandLine("Picture not copied");
}

void previousSheet(WriteFaultsTest& t) {
    grid::Sheet sheet;
    sheet.setText(1, 1, L"previous");
    grid::SheetFile::save(sheet, t.hostFile("sheet.sss").string());
}

bool writeSheet(WriteFaultsTest& t) {
    grid::Sheet sheet;
    sheet.setText(1, 1, L"new");
    sheet.setFormula(2, 1, L"A1&\"!\"");
    return !grid::SheetFile::save(sheet, t.hostFile("sheet.sss").string());
}

// The formula dialog's "Save to File" on the file it opened, after an edit.
bool saveInFormulaDialog(WriteFaultsTest& t) {
    t.thenTypeInCell(1004, 7, 2, L"changed");
    t.thenClick(1001);
    t.thenClick(ui::id::Ok);
    EvaluateSS();
    return t.saidOnCommandLine("Save failed");
}

// The string grid dialog stores its size when it closes.
void previousSizes(WriteFaultsTest& t) {
    t.writeText(t.configFolder() / "dialogs.txt", "QVX-DIALOGS 1\nsize\tDLG_OTHER\t0\t0\t200\t100\n");
    core::DlgSizeStore::instance().setFile(t.configFolder() / "dialogs.txt");
}

bool storeSizeOfStringGrid(WriteFaultsTest& t) {
    Qvx_Array<Qvx_StringArray> rows;
    rows.append(strToArr(L"HEA200;3000", L";"));
    t.thenKey(ui::vk::Escape);
    startGridDialog(strToArr(L"Profile;Length", L";"), {}, rows, true, L"", L"Sizes");
    return t.saidOnCommandLine("*Error* Dialog sizes not saved");
}

void previousPicture(WriteFaultsTest& t) {
    paint::writeBmpFile(t.hostFile("picture.bmp").string(), paint::Bitmap::color(4, 4, base::Color::rgb(0, 0, 255)));
}

bool writeBitmap(WriteFaultsTest& t) {
    std::string reason;
    bool written = paint::writeBmpFile(t.hostFile("picture.bmp").string(),
                                       paint::Bitmap::color(8, 6, base::Color::rgb(0, 128, 0)), &reason);
    return !written && reason.find("picture.bmp") != std::string::npos;
}

void previousPng(WriteFaultsTest& t) { paint::Canvas(4, 4).writePng(t.hostFile("snapshot.png").string()); }

bool writePng(WriteFaultsTest& t) {
    paint::Canvas canvas(16, 8, base::Color::rgb(10, 20, 30));
    std::string reason;
    bool written = canvas.writePng(t.hostFile("snapshot.png").string(), &reason);
    return !written && reason.find("snapshot.png") != std::string::npos;
}

const std::string kCopy = "library/Dialog Templates/Dialog Design/copy";
const std::string kEndplatePicture = "library/Dialog Templates/Dialog Design/endplate.bmp";

const Writer kWriters[] = {
    {"PropertyList", {"library/list.txt"}, previousList, writeList},
    {"TableFile", {"library/table.pr"}, previousTable, writeTable},
    {"LinesFile", {"library/table.pr"}, previousTable, writeLines},
    {"FileCopy", {"library/table.pr"}, previousTable, copyOverPrevious},
    {"ProfileTable", {"library/prof/HEA.pr"}, [](WriteFaultsTest&) {}, writeProfileTable},
    {"LayoutAndPicture", {kCopy + ".txt", kCopy + ".bmp"}, previousCopy, writeLayout},
    {"DesignerSave", {kCopy + ".txt", kCopy + ".bmp"}, previousCopy, saveInDesigner},
    {"DesignerPicture", {kEndplatePicture}, previousAndChosenPicture, choosePictureInDesigner},
    {"SpreadsheetFile", {"library/sheet.sss"}, previousSheet, writeSheet},
    {"FormulaDialogSave", {"library/drives/c/a/t3.sss"}, [](WriteFaultsTest&) {}, saveInFormulaDialog},
    {"StoredSizes", {"config/dialogs.txt"}, previousSizes, storeSizeOfStringGrid},
    {"Bitmap", {"library/picture.bmp"}, previousPicture, writeBitmap},
    {"Snapshot", {"library/snapshot.png"}, previousPng, writePng},
};

constexpr FileOp kSteps[] = {FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename};
constexpr int kErrors[] = {ENOSPC, EIO};

std::string stepName(FileOp op, int nth, int error) {
    static const char* names[] = {"write", "sync", "close", "rename"};
    return std::string(names[static_cast<int>(op)]) + " " + std::to_string(nth) + " failing with " +
           (error == ENOSPC ? "ENOSPC" : "EIO");
}

} // namespace

// Each listed file is the previous one or the new one, and the new ones
// come first in the order of writing; every other file is as before.
void expectPreviousOrComplete(const Writer& writer, const Files& before, const Files& written, const Files& after) {
    bool newSoFar = true;
    for (const std::string& file : writer.files) {
        bool complete = after.count(file) && after.at(file) == written.at(file);
        bool previous = before.count(file) ? after.count(file) && after.at(file) == before.at(file) : !after.count(file);
        EXPECT_TRUE(previous || complete) << file << " is neither the previous file nor the new one";
        EXPECT_TRUE(newSoFar || !complete) << file << " is new although a file written before it is not";
        newSoFar = newSoFar && complete;
    }
    Files others = after, othersBefore = before;
    for (const std::string& file : writer.files) {
        others.erase(file);
        othersBefore.erase(file);
    }
    EXPECT_EQ(others, othersBefore) << "files other than the written ones changed, or a temporary file was left";
}

TEST_P(WriteFaultsTest, EveryFailingStepKeepsThePreviousFileAndIsReported) {
    const Writer& writer = GetParam();
    const Files before = freshFiles();
    FileFaults::clear();
    ASSERT_FALSE(writer.write(*this)) << "a write without faults reports a failure";
    const Files written = filesBelow(temp.path());
    for (const std::string& file : writer.files)
        ASSERT_TRUE(written.count(file) && (!before.count(file) || before.at(file) != written.at(file)))
            << file << " is not written";
    std::map<FileOp, int> steps;
    for (FileOp op : kSteps)
        steps[op] = FileFaults::count(op);
    ASSERT_EQ(steps[FileOp::Rename], static_cast<int>(writer.files.size())) << "not every file goes through the file layer";

    for (FileOp op : kSteps) {
        for (int nth = 1; nth <= steps[op]; ++nth) {
            for (int error : kErrors) {
                SCOPED_TRACE(stepName(op, nth, error));
                freshFiles();
                FileFaults::clear();
                FileFaults::failNth(op, nth, error);
                const bool reported = writer.write(*this);
                ASSERT_GE(FileFaults::count(op), nth) << "the fault did not fire";
                FileFaults::clear();
                const Files after = filesBelow(temp.path());
                expectPreviousOrComplete(writer, before, written, after);
                if (after != written)
                    EXPECT_TRUE(reported) << "the failed write was not reported";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFaultsTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });
