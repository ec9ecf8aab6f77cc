// The sizes a user can reach by hand or by accident, each handled within a
// stated time and memory or refused with a clear message, never a crash or
// a hang: a layout of 10,000 controls (and one at the limit of 1,000), a
// property list of 50 MB, a spreadsheet of 1,000,000 filled cells and a
// text of 1,000,000 characters in an edit. Every case prints what it took
// ("limit ...: 0.42 s, 96 MB"), the figures of docs/reliability.md.
//
// The bounds hold for the release build; a debug build gets eight times
// the time, and a sanitizer build forty times the time and three times the
// memory, which is what those builds cost. The two heaviest cases take
// minutes under the sanitizers: there they run in ./run soak (QVX_SOAK=1),
// not in ./run test.

#include "FormulaLaunchers.h"
#include "LibraryFixture.h"

#include "core/Qvx_PropertiesList.h"
#include "core/TableFile.h"
#include "core/Texts.h"
#include "designer/DesignerLaunchers.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/base/Text.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/SheetFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/Styles.h"
#include "platform/grid/CellRef.h"
#include "platform/ui/DialogTemplate.h"
#include "spreadsheet/CDlgSSOptions.h"
#include "spreadsheet/Qvx_DlgPromptString.h"

#include <chrono>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

bool startGridDialog(const Qvx_StringArray& columnHeaders, const Qvx_StringArray& rowHeaders,
                     Qvx_Array<Qvx_StringArray>& rows, bool addRemove, Qvx_String sizeKey, Qvx_String title);

namespace {

namespace fs = std::filesystem;

#if defined(QVX_SANITIZED)
constexpr bool kSanitized = true;
constexpr double kTimeFactor = 40;
constexpr double kMemoryFactor = 3;
#elif !defined(NDEBUG)
constexpr bool kSanitized = false;
constexpr double kTimeFactor = 8;
constexpr double kMemoryFactor = 1;
#else
constexpr bool kSanitized = false;
constexpr double kTimeFactor = 1;
constexpr double kMemoryFactor = 1;
#endif

bool heavyCasesSkipped() {
    const char* soak = std::getenv("QVX_SOAK");
    return kSanitized && !(soak && std::string(soak) == "1");
}

struct Bound {
    double seconds;  // in the release build
    double megabytes; // rise of the resident memory's peak
};

long statusKilobytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// Runs work once and checks the time it takes and how far the peak of the
// resident memory rises above what was resident before, against the bound.
void expectWithin(const char* what, const Bound& bound, const std::function<void()>& work) {
    ::malloc_trim(0); // memory freed before is given back, so that it is not counted as reused
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    const long before = statusKilobytes("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double megabytes = static_cast<double>(statusKilobytes("VmHWM:") - before) / 1024.0;
    std::printf("limit %s: %.2f s, %.0f MB (bound %.0f s, %.0f MB)\n", what, seconds, megabytes,
                bound.seconds * kTimeFactor, bound.megabytes * kMemoryFactor);
    EXPECT_LE(seconds, bound.seconds * kTimeFactor) << what;
    EXPECT_LE(megabytes, bound.megabytes * kMemoryFactor) << what;
}

class LimitsTest : public LibraryTest {
protected:
    Qvx_String layoutFolder() const { return getDesignerRootFolder(); }

    // The designer opened empty, then its Open command on the layout file
    // `name`; the message it shows is noted; then it is closed.
    void openInTheDesigner(const std::wstring& name) {
        thenClick(1299);
        thenChooseFile(name);
        thenAnswerIfAsked(ui::id::Ok);
        thenClick(ui::id::Ok);
        StartDlgDesigner(L"");
    }

    // A layout file of `count` edit controls in rows over the picture.
    void writeLayout(const std::string& name, int count) {
        std::ostringstream text;
        text << "QVX-PROPERTIES 1\nI\tnrOfControls\t" << count << "\n";
        for (int i = 0; i < count; ++i) {
            double x = (i % 20) / 20.0, y = (i / 20 % 50) / 50.0;
            text << "I\ttype" << i << "\t" << 1 << "\nR\ttopLeftX" << i << "\t" << x << "\nR\ttopLeftY" << i << "\t" << y
                 << "\nR\tbottomRightX" << i << "\t" << x + 0.04 << "\nR\tbottomRightY" << i << "\t" << y + 0.015
                 << "\nS\tcontents" << i << "\tfield" << i << "\nS\tlistText" << i << "\t\n";
        }
        std::ofstream(hostFile("Dialog Templates/Dialog Design/" + name), std::ios::binary) << text.str();
    }
};

TEST_F(LimitsTest, ALayoutOfTenThousandControlsIsRefusedWithAMessage) {
    writeLayout("huge.txt", 10000);
    expectWithin("layout of 10,000 controls, read", {1, 64}, [&] {
        Qvx_DlgDesignerData layout;
        EXPECT_FALSE(layout.readFromFile(layoutFolder() + L"huge.txt", /*withPicture=*/true));
        EXPECT_EQ(layout.getNrControls(), 0);
    });
    expectWithin("layout of 10,000 controls, opened in the designer", {2, 96}, [&] {
        openInTheDesigner(L"huge.txt");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(dialString(9803).str()), std::wstring::npos);
    EXPECT_NE(messages[0].find(L"1000"), std::wstring::npos) << "the message names the limit";
}

// A file beyond what any reader takes whole (256 MiB) is refused before it
// is read, whatever its name says it is.
TEST_F(LimitsTest, AFileTooLargeToReadIsRefusedAtOnce) {
    const fs::path giant = hostFile("Dialog Templates/Dialog Design/giant.txt");
    std::ofstream(giant, std::ios::binary).close();
    fs::resize_file(giant, std::uintmax_t(1) << 30); // sparse: takes no disk
    expectWithin("layout file of 1 GiB, read and opened in the designer", {1, 32}, [&] {
        Qvx_PropertiesList list;
        EXPECT_FALSE(list.readFromFile(layoutFolder() + L"giant.txt"));
        Qvx_String name;
        Qvx_Array<Qvx_StringArray> rows;
        EXPECT_FALSE(readFile(layoutFolder() + L"giant.txt", name, rows));
        openInTheDesigner(L"giant.txt");
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(dialString(9803).str()), std::wstring::npos);
}

TEST_F(LimitsTest, ALayoutAtTheLimitOpensInTheDesigner) {
    writeLayout("limit.txt", Qvx_DlgDesignerData::kMaxControls);
    expectWithin("layout of 1,000 controls, opened in the designer", {5, 256}, [&] {
        input.then([](ui::ScriptedInput& in) {
            auto* designer = dynamic_cast<ui::Dialog*>(ui::app().activeWindow());
            ASSERT_NE(designer, nullptr);
            EXPECT_NE(designer->text().find(L"<limit>"), std::wstring::npos) << "the layout is open";
            ui::renderWindow(*designer);
            in.push(ui::synth::click(*designer->item(ui::id::Ok)));
        });
        StartDlgDesigner(layoutFolder() + L"limit.txt");
    });
}

TEST_F(LimitsTest, APropertyListOfFiftyMegabytesReadsAndWrites) {
    if (heavyCasesSkipped())
        GTEST_SKIP() << "minutes under the sanitizers: run by ./run soak";
    const Qvx_String path = libraryFolder() + L"big.txt";
    {
        std::ofstream out(hostFile("big.txt"), std::ios::binary);
        out << "QVX-PROPERTIES 1\n";
        const std::string value(80, 'v');
        for (int i = 0; out.tellp() < 50 << 20; ++i)
            out << "S\tkey" << i << "\t" << value << "\nI\tcount" << i << "\t" << i << "\n";
    }
    ASSERT_GE(fs::file_size(hostFile("big.txt")), 50u << 20);
    Qvx_PropertiesList list;
    expectWithin("property list of 50 MB, read", {8, 1200}, [&] { ASSERT_TRUE(list.readFromFile(path)); });
    int last = -1;
    EXPECT_TRUE(list.getProperty(Qvx_String(L"count") + Qvx_String(list.count() / 2 - 1), last));
    EXPECT_EQ(last, list.count() / 2 - 1);
    expectWithin("property list of 50 MB, written", {8, 600}, [&] { EXPECT_TRUE(list.writeToFile(path)); });
}

TEST_F(LimitsTest, ASpreadsheetOfAMillionCellsLoadsAndReads) {
    if (heavyCasesSkipped())
        GTEST_SKIP() << "minutes under the sanitizers: run by ./run soak";
    constexpr int kColumns = 100, kRows = 10000;
    {
        std::ofstream out(hostFile("drives/c/a/million.sss"), std::ios::binary);
        out << "QVXSSS 1\nsize " << kColumns << " " << kRows << "\n";
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c)
                out << "cell " << c << " " << r << " 0 v \"" << (r * 1000 + c) << "\"\n";
        out << "end\n";
    }
    grid::Sheet sheet;
    expectWithin("spreadsheet of 1,000,000 cells, loaded", {10, 800}, [&] {
        ASSERT_TRUE(grid::SheetFile::load(sheet, hostFile("drives/c/a/million.sss").string()));
    });
    EXPECT_EQ(sheet.text(kColumns, kRows), std::to_wstring(kRows * 1000 + kColumns));
    Qvx_String title;
    Qvx_StringArray columns;
    Qvx_Array<Qvx_StringArray> rows;
    expectWithin("spreadsheet of 1,000,000 cells, read through ReadSSFile", {20, 1500},
                 [&] { ReadSSFile(L"c:\\a\\million.sss", title, columns, rows); });
    ASSERT_EQ(rows.length(), kRows);
    EXPECT_EQ(columns.length(), kColumns);
    EXPECT_EQ(rows[kRows - 1][kColumns - 1], std::to_wstring(kRows * 1000 + kColumns));
}

// An edit holds what a program puts into it; typing stops at the edit's
// limit of 30,000 characters, as on the desktop, and deleting goes on.
TEST_F(LimitsTest, AnEditTakesAMillionCharacters) {
    Qvx_DlgPromptString prompt;
    prompt.caption = L"Text";
    prompt.value = Qvx_String(std::wstring(1000000, L'x'));
    expectWithin("edit of 1,000,000 characters, typed into, painted", {10, 512}, [&] {
        input.then([](ui::ScriptedInput& in) {
            in.push(ui::synth::key(ui::vk::End));
            in.push(ui::synth::text(L"yz")); // beyond the limit: refused
            in.push(ui::synth::key(ui::vk::Back));
        });
        input.then([](ui::ScriptedInput& in) {
            ui::renderWindow(*ui::app().activeWindow());
            in.push(ui::synth::key(ui::vk::Return));
        });
        prompt.doModal();
    });
    ASSERT_TRUE(prompt.accepted);
    EXPECT_EQ(prompt.value.str(), std::wstring(999999, L'x'));
}

// Typing costs the same per key however long the text: 16,000 characters
// typed one by one into the text prompt's edit (a tenth of them in the
// sanitizer build outside ./run soak, with a tenth of the time).
TEST_F(LimitsTest, SixteenThousandCharactersAreTypedKeyByKey) {
    const int keys = heavyCasesSkipped() ? 1600 : 16000;
    // Keys that cost the length of the text took 29.5 s for 16,000.
    const double seconds = heavyCasesSkipped() ? 0.5 : 5;
    Qvx_DlgPromptString prompt;
    prompt.caption = L"Text";
    expectWithin("16,000 characters typed into an edit", {seconds, 64}, [&] {
        input.then([keys](ui::ScriptedInput& in) {
            for (int i = 0; i < keys; ++i)
                in.push(ui::synth::text(L"k"));
            in.push(ui::synth::key(ui::vk::Return));
        });
        prompt.doModal();
    });
    EXPECT_EQ(prompt.value.length(), keys);
}

// The string grid at the grid's limit of 18,278 columns opens in a time
// that grows with its columns, not with their square.
TEST_F(LimitsTest, AStringGridOfEveryColumnOpens) {
    Qvx_StringArray headers, row;
    for (int c = 0; c < grid::kMaxColumns; ++c) {
        headers.append(Qvx_String(L"c") + Qvx_String(c));
        row.append(Qvx_String(c));
    }
    Qvx_Array<Qvx_StringArray> rows;
    rows.append(row);
    expectWithin("string grid of 18,278 columns, opened and closed", {2, 128}, [&] {
        thenClick(ui::id::Ok);
        EXPECT_TRUE(startGridDialog(headers, {}, rows, true, L"", L"Wide"));
    });
    ASSERT_EQ(rows.length(), 1);
    EXPECT_EQ(rows[0], row);
}

// Grid options with the row count at the grid's limit: the names cost what
// the named rows cost, not what the count says.
TEST_F(LimitsTest, GridOptionsTakeTheLargestRowCount) {
    ui::DialogTemplate hostTemplate;
    hostTemplate.size = {400, 300};
    hostTemplate.style = ui::ws::Popup;
    ui::Dialog host(0);
    host.setTemplate(hostTemplate);
    host.createModeless();
    TSpread grid;
    grid.create(host, {0, 0, 400, 300}, 1);
    grid.setMaxCols(3);
    grid.setMaxRows(5);
    grid.setData(0, 2, L"second");
    expectWithin("grid options, row count at the limit of 16,777,216", {1, 64}, [&] {
        thenType(1019, std::to_wstring(grid::kMaxRows));
        thenClick(ui::id::Ok);
        EXPECT_TRUE(editGridOptions(grid));
    });
    int rowCount = 0;
    grid.getMaxRows(rowCount);
    EXPECT_EQ(rowCount, grid::kMaxRows);
    Qvx_String name;
    grid.getCellText(0, 2, 3, name);
    EXPECT_EQ(name, Qvx_String(L"second"));
    grid.destroyWindow();
    host.destroy();
}

} // namespace
