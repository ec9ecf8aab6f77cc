// Spreadsheet files built to exhaust the session, through the launchers a
// user reaches, each in a process limited to 4 GB of address space (the
// sanitizer build reserves far more for itself and runs them unlimited):
// formulas that double a text on every row, files that declare the largest
// size the grid allows, and lookups chained through a hundred tables. Each
// ends with an error value or a bounded read, never with an allocation
// failure, a crash or work that follows the declared size.

#include "FormulaLaunchers.h"
#include "LibraryFixture.h"

#include "core/Qvx_Array.h"
#include "core/Qvx_StringArray.h"
#include "platform/base/Text.h"
#include "platform/grid/SpreadApi.h"
#include "platform/ui/Application.h"
#include "platform/ui/CellView.h"
#include "platform/ui/Clipboard.h"
#include "support/HostileFiles.h"

#include <fstream>
#include <sys/resource.h>


namespace {

namespace fs = std::filesystem;


// The address space of the process is limited while this lives.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t bytes) {
#if !defined(QVX_SANITIZED)
        ::getrlimit(RLIMIT_AS, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = std::min(bytes, m_old.rlim_max);
        ::setrlimit(RLIMIT_AS, &limited);
#else
        (void)bytes;
#endif
    }
    ~AddressSpaceLimit() {
#if !defined(QVX_SANITIZED)
        ::setrlimit(RLIMIT_AS, &m_old);
#endif
    }

private:
    rlimit m_old{};
};

constexpr rlim_t kFourGigabytes = rlim_t(4) << 30;

class HostileSheetsTest : public LibraryTest {
protected:
    void writeFile(const std::string& relative, const std::string& text) {
        fs::create_directories(hostFile(relative).parent_path());
        std::ofstream(hostFile(relative), std::ios::binary) << text;
    }
    void read(const wchar_t* file) {
        title = L"before";
        columns = Qvx_StringArray{L"before"};
        rows = Qvx_Array<Qvx_StringArray>();
        ReadSSFile(file, title, columns, rows);
    }
    void thenClickCell(int column, int row) {
        input.then([column, row](ui::ScriptedInput& in) {
            ui::Window* grid = ui::app().activeWindow()->descendant(CFormula::kGrid);
            auto* cells = dynamic_cast<ui::CellView*>(grid);
            in.push(ui::synth::click(grid->clientToScreen(cells->revealCell(column, row).center())));
        });
    }
    void thenCopy() {
        input.then([](ui::ScriptedInput& in) { in.push(ui::synth::key('C', {false, true, false})); });
    }

    AddressSpaceLimit limit{kFourGigabytes};
    Qvx_String title;
    Qvx_StringArray columns;
    Qvx_Array<Qvx_StringArray> rows;
};

// 48 rows, each joining the row before with itself: without a limit the
// last would hold 2^48 characters.
TEST_F(HostileSheetsTest, TextsThatDoubleOnEveryRowEndInAnErrorValue) {
    writeFile("drives/c/a/bomb.sss", doublingSheet(true));
    read(L"c:\\a\\bomb.sss");
    ASSERT_EQ(rows.length(), 48);
    EXPECT_EQ(rows[0][0], Qvx_String(L"ab"));
    EXPECT_EQ(rows[13][0].length(), 16384);
    EXPECT_EQ(rows[14][0], Qvx_String(L"#VALUE!"));
    EXPECT_EQ(rows[47][0], Qvx_String(L"#VALUE!"));

    // Loaded in the formula dialog and calculated again by the button.
    writeFile("drives/c/a/manual.sss", doublingSheet(false));
    thenType(CFormula::kFileName, L"c:\\a\\manual.sss");
    thenClick(CFormula::kLoadFromFile);
    thenClick(CFormula::kRecalculate);
    thenClick(ui::id::Ok);
    EvaluateSS();
    EXPECT_EQ(printed().find("Load failed"), std::string::npos) << printed();
    read(L"c:\\a\\manual.sss");
    EXPECT_EQ(rows[47][0], Qvx_String(L"")) << "saved without results, read without calculating";
}

// A file of a few bytes may declare 18,278 columns by 16,777,216 rows: the
// work of reading and copying it follows its filled cells.
TEST_F(HostileSheetsTest, DeclaredSizesDoNotDecideTheWork) {
    writeFile("drives/c/a/empty.sss", "QVXSSS 1\nsize 18278 16777216\nend\n");
    read(L"c:\\a\\empty.sss");
    EXPECT_EQ(title, Qvx_String());
    EXPECT_EQ(rows.length(), 0);
    EXPECT_EQ(columns.length(), 0);

    writeFile("drives/c/a/few.sss",
              "QVXSSS 1\nsize 8 1048576\ncell 1 1 0 v \"title\"\ncell 3 2 0 v \"x\"\ncell 2 3 0 v \"y\"\nend\n");
    read(L"c:\\a\\few.sss");
    EXPECT_EQ(title, Qvx_String(L"title"));
    ASSERT_EQ(rows.length(), 3) << "to the last filled row";
    EXPECT_EQ(columns.length(), 3) << "to the last filled column";
    EXPECT_EQ(rows[1][2], Qvx_String(L"x"));
    EXPECT_EQ(rows[2][1], Qvx_String(L"y"));

    // Filled cells far apart: even the filled part is too large to read.
    writeFile("drives/c/a/far.sss",
              "QVXSSS 1\nsize 18278 16777216\ncell 1 1 0 v \"a\"\ncell 18278 16777216 0 v \"z\"\nend\n");
    read(L"c:\\a\\far.sss");
    EXPECT_EQ(title, Qvx_String(L"a"));
    EXPECT_EQ(rows.length(), 0);
    EXPECT_NE(printed().find("Spreadsheet too large to read: c:\\a\\far.sss"), std::string::npos) << printed();

    // The whole of the declared sheet selected and copied.
    writeFile("drives/c/a/one.sss", "QVXSSS 1\nsize 18278 16777216\noptions 17180921241\ncell 1 1 0 v \"x\"\nend\n");
    ui::app().clipboard().setText(L"before");
    thenType(CFormula::kFileName, L"c:\\a\\one.sss");
    thenClick(CFormula::kLoadFromFile);
    thenClickCell(0, 0);
    thenCopy();
    thenClick(ui::id::Ok);
    EvaluateSS();
    EXPECT_EQ(ui::app().clipboard().text(), L"x\r\n");
}

// Each table's formula looks up the formula of the next table: 100 tables.
// The formulas alternate between A1 and A2, so none refers to its own cell.
TEST_F(HostileSheetsTest, LookupsNestedThroughManyTablesEndWithAnErrorValue) {
    constexpr int kTables = 100;
    for (int i = 0; i < kTables; ++i) {
        const std::string own = i % 2 ? "2" : "1", next = i % 2 ? "A1" : "A2";
        writeFile("drives/c/a/chain" + std::to_string(i) + ".sss",
                  "QVXSSS 1\nsize 2 2\ncell 1 " + own + " 0 f \"FROMTABLE(\\\"c:\\\\a\\\\chain" +
                      std::to_string(i + 1) + ".sss\\\"," + next + ")\"\nend\n");
    }
    thenTypeInCell(CFormula::kGrid, 7, 1, L"=FROMTABLE(\"c:\\a\\chain0.sss\",A1)");
    thenClick(CFormula::kRecalculate);
    // Every nested table's dialog stays open until the user closes it.
    int opened = 0;
    for (int i = 0; i < kTables + 1; ++i)
        input.then([&opened](ui::ScriptedInput& in) {
            ui::Window* top = ui::app().activeWindow();
            if (top && top->descendant(CFormula::kGrid) && ui::app().modalDepth() > 1) {
                ++opened;
                in.push(ui::synth::click(*top->descendant(ui::id::Ok)));
            }
        });
    std::wstring shown;
    input.then([&shown](ui::ScriptedInput&) {
        grid::SSGetData(ui::app().activeWindow()->descendant(CFormula::kGrid)->handle(), 7, 1, shown);
    });
    thenClick(ui::id::Ok);
    EvaluateSS();
    EXPECT_EQ(opened, 64) << "the nesting ends at 64 tables";
    EXPECT_EQ(shown, L"#VALUE!") << "the error value of the deepest call reaches the sheet";
}

} // namespace
