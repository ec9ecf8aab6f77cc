// The step table: every step's form decides which words it takes, and the
// manual shows every form.

#include "automation/Script.h"
#include "automation/StepTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using automation::StepDefinition;

// A form as it stands in a table cell of the manual, '|' escaped.
std::string asInTable(const std::string& form) {
    std::string out;
    // A bare '|' would end the cell in a Markdown table, so menu INDEX|cancel becomes menu
    // INDEX\|cancel. Both arms are strings because a literal and a char have no common type.
    for (char c : form)
        out += c == '|' ? std::string("\\|") : std::string(1, c);
    // The closing backquote makes the match cover a whole form: one that is merely the beginning
    // of a longer form is not found in the longer one's cell.
    return "`" + out + "`";
}

TEST(StepTable, theManualShowsEveryForm) {
    std::ifstream in(std::string(QVX_SOURCE_DIR) + "/docs/automation.md");
    // Stops here when the manual cannot be opened; going on would report each form as missing.
    ASSERT_TRUE(in) << "docs/automation.md";
    std::stringstream manual;
    manual << in.rdbuf();
    for (const StepDefinition* d : automation::stepDefinitions())
        EXPECT_NE(manual.str().find(asInTable(d->form.text())), std::string::npos) << d->form.text();
}

// Groups the names of the forms by verb. A verb with a single form may leave its name empty; a
// verb with several needs a different, non-empty name for each.
TEST(StepTable, formsOfOneVerbAreToldApartByTheirNames) {
    std::map<std::string, std::vector<std::string>> names;
    for (const StepDefinition* d : automation::stepDefinitions())
        names[d->form.verb()].push_back(d->form.name());
    for (const auto& [verb, forms] : names) {
        if (forms.size() == 1)
            continue;
        std::set<std::string> distinct(forms.begin(), forms.end());
        // The set drops duplicates: the names text, text, items would leave two entries for three
        // forms.
        EXPECT_EQ(distinct.size(), forms.size()) << verb;
        // A single empty name passes the size check above, so it is looked for separately.
        EXPECT_FALSE(distinct.count("")) << verb;
    }
}

struct FormCase {
    const char* line;
    const char* reason; // empty when the line fits its step
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.line; }

class StepFormTest : public ::testing::TestWithParam<FormCase> {};

// Only parses the line, with no launcher registry or window at hand, so launch StartX fits here
// whether or not such a launcher exists.
TEST_P(StepFormTest, checksTheWords) {
    automation::ScriptError error;
    const bool parsed = automation::parseScript(GetParam().line, error).has_value();
    // The reason is compared whole and has no FILE:LINE prefix. The conditional has type
    // std::string, so the comparison goes by content and not by pointer.
    EXPECT_EQ(parsed ? "" : error.reason, GetParam().reason);
}

// Quotes and limits decide several pairs: menu cancel fits but menu "cancel" does not, and select
// takes -1 but not -2. Optional words need not follow the order of the form, as ctrl click shift
// shows. The last two rows spell out the whole list of expect forms, so a new form of expect
// changes both.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepFormTest,
    ::testing::Values(FormCase{"mouse 100 1 2", ""}, FormCase{"mouse 100 1 2 shift down", ""},
                      FormCase{"mouse 100 1 2 ctrl click shift", ""},
                      FormCase{"mouse 100 1 2 right", "mouse ID X Y [down|up|move|click] [shift] [ctrl]"},
                      FormCase{"mouse 100 1", "mouse ID X Y [down|up|move|click] [shift] [ctrl]"},
                      FormCase{"key A alt ctrl shift", ""}, FormCase{"key 7", ""},
                      FormCase{"key Enter \"shift\"", "key KEY [shift] [ctrl] [alt]"},
                      FormCase{"key Return", "unknown key 'Return'"}, FormCase{"launch StartX", ""},
                      FormCase{"launch StartX [1, {\"a\": 2}]", ""},
                      FormCase{"launch StartX {}", "launch NAME [ARGS]"},
                      FormCase{"launch \"StartX\"", "launch NAME [ARGS]"}, FormCase{"return [true]", ""},
                      FormCase{"select 1 -1", ""}, FormCase{"select 1 \"beta\"", ""},
                      FormCase{"select 1 -2", "select ID INDEX|TEXT"}, FormCase{"select 1 beta", "select ID INDEX|TEXT"},
                      FormCase{"menu cancel", ""}, FormCase{"menu \"cancel\"", "menu INDEX|cancel"},
                      FormCase{"file cancel", ""}, FormCase{"file prof\\a.pr", ""},
                      FormCase{"answer maybe", "answer ok|cancel|yes|no|abort|retry|ignore"},
                      FormCase{"pick {\"x\": 1}", ""}, FormCase{"pick 3", "pick JSON|cancel"},
                      FormCase{"wait 0", ""}, FormCase{"expect 1 enabled 1", ""},
                      FormCase{"expect 1 visible false", ""}, FormCase{"expect 1 text 12", ""},
                      FormCase{"expect 1 count -1", "expect ID count COUNT"},
                      FormCase{"expect 1 checked 1 2", "expect ID checked 0|1|2"},
                      FormCase{"expect file \"a.txt\" \"b\"", ""}, FormCase{"expect file a.txt", ""},
                      FormCase{"expect file 5", "expect file PATH [TEXT]"},
                      FormCase{"expect dialog 242", ""},
                      FormCase{"expect 1 colour 3",
                               "'expect' takes ID text, ID enabled, ID visible, ID checked, ID selected, ID items, "
                               "ID count, cell, dialog, focus, title, message, print, file"},
                      FormCase{"expect",
                               "'expect' takes ID text, ID enabled, ID visible, ID checked, ID selected, ID items, "
                               "ID count, cell, dialog, focus, title, message, print, file"}));

} // namespace
