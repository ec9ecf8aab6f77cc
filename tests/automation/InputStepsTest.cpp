// Input steps reach the controls as a person's input would: each script
// drives dialog 700 (or a menu, a message box, timers) and checks what the
// controls show with `expect`; it must run to the end with status 0.

#include "ScriptFixture.h"

namespace {

// A script passes only if all its steps succeed, so the expected values stand inside the script.
struct ScriptCase {
    const char* name;
    const char* script;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of ScriptCase; without it the struct would be shown as raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// ScriptTest already brings the test base class, so only the parameter interface is added here.
class InputStepTest : public ScriptTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(InputStepTest, RunsToTheEnd) {
    automation::RunResult r = run(GetParam().script);
    EXPECT_EQ(r.exitCode, 0) << describe(GetParam().script, r);
}

// Menu positions count from 0 and pass over separators and grey entries: in the Menu launcher One
// is 0, Sub is 1 and Two is 2, so "menu 2" returns id 30, while "menu 1" opens the submenu, whose
// entry 0 returns 41. In the key script Home, X with shift and 7 turn "ab" into "X7ab", and End
// with Backspace leaves "X7a". The point 160 160 of the window lies in check box 105, which the
// template puts at 120 150 with size 80 by 20. Scripts that launch twice must finish the first
// launch before the second.
const ScriptCase kInput[] = {
    {"TypeReplacesTheWholeText", R"(launch Controls
type 100 "abc"
expect 100 text "abc"
type 100 "xy"
expect 100 text "xy"
type 100 ""
expect 100 text ""
click 2
return [2])"},
    {"TypeIntoEditableCombos", R"(launch Controls
select 102 1
type 102 "typed"
expect 102 text "typed"
type 103 "simple"
expect 103 text "simple"
type 101 "refused"
expect 101 text ""
click 2)"},
    {"SelectByIndexAndByText", R"(launch Controls
select 104 2
expect 104 selected 2
select 104 "alpha"
expect 104 selected 0
select 101 1
expect 101 selected 1
expect 101 text "beta"
select 101 "gamma"
expect 101 text "gamma"
select 102 "beta"
expect 102 selected 1
expect 102 text "beta"
select 103 2
expect 103 selected 2
expect 103 text "gamma"
select 103 "alpha"
expect 103 selected 0
select 112 "Three"
expect 112 selected 2
select 112 0
expect 112 selected 0
click 2)"},
    {"ItemsAndCount", R"(launch Controls
expect 104 items ["alpha", "beta", "gamma"]
expect 101 items ["alpha", "beta", "gamma"]
expect 112 items ["One", "Two", "Three"]
expect 103 count 3
expect 112 count 3
expect 104 selected -1
click 2)"},
    {"CheckBoxesRadiosAndThreeStates", R"(launch Controls
click 105
expect 105 checked 1
click 105
expect 105 checked 0
click 106
expect 106 checked 1
click 106
expect 106 checked 2
click 106
expect 106 checked 0
click 107
expect 107 checked 1
click 108
expect 108 checked 1
expect 107 checked 0
click 2)"},
    {"HiddenAndDisabledControlsDoNotReact", R"(launch Controls
expect 109 visible false
expect 110 enabled false
expect 105 enabled true
expect 121 visible false
click 109
click 110
click 121
expect 121 checked 0
expect dialog 700
click 2
return [2])"},
    {"KeysWithModifiers", R"(launch Controls
type 100 "ab"
key Home
key X shift
key 7
expect 100 text "X7ab"
key End
key Backspace
expect 100 text "X7a"
key A ctrl
key Delete
expect 100 text ""
key Escape
return [2])"},
    {"FunctionKeyDropsACombo", R"(launch Controls
select 101 0
key F4
key Down
key Enter
expect 101 selected 1
expect dialog 700
key Enter
return [1])"},
    {"MouseOnTheWindowAndOnAControl", R"(launch Controls
mouse 0 160 160
expect 105 checked 1
mouse 105 5 5 down
expect 105 checked 1
mouse 105 5 5 up
expect 105 checked 0
mouse 105 5 5 click
expect 105 checked 1
click 2)"},
    {"GridCellsAndHeaders", R"(launch Controls
cell 113 3 2 "hello"
expect cell 113 3 2 "hello"
expect cell 113 1 1 "6"
expect cell 113 2 0 "B"
expect cell 113 0 3 "3"
cell 113 2 1 ""
expect cell 113 2 1 ""
cellclick 113 2 3
expect print "cmd 113 1281 cell 2 3"
cellclick 113 2 0
expect print "cmd 113 1281 cell 2 0"
cellclick 113 0 3
expect print "cmd 113 1281 cell 0 3"
cellclick 113 3 2 right
expect print "cmd 113 1283 cell 3 2"
click 2)"},
    {"TypeIntoTheActiveGridCell", R"(launch Controls
cellclick 113 3 2
type 113 "abc"
key Enter
expect cell 113 3 2 "abc"
cellclick 113 2 1
type 113 "yz"
key Enter
expect cell 113 2 1 "yz"
click 2)"},
    {"DoubleClick", R"(launch Controls
dblclick 104
expect print "cmd 104 2"
click 2)"},
    {"MenuCountsEntriesThatCanBeChosen", R"(launch Menu
expect dialog menu
menu 2
return [30]
launch Menu
menu 1
expect dialog menu
menu 0
return [41]
launch Menu
menu cancel
expect dialog none
return [0])"},
    {"MessageBox", R"(launch Ask
expect dialog messagebox
expect title "Ask"
expect message "the changes"
answer no
return [7]
launch Ask
answer cancel
return [2])"},
    {"ModelessWindowFromAModalDialog", R"(launch WithFind
click 111
expect dialog 701
type 200 "needle"
activate 700
expect dialog 700
expect 100 text ""
activate 701
expect dialog 701
expect 200 text "needle"
click 2
expect dialog 700
click 2
return [2])"},
    // Typing without a control goes to the focus: the first tab stop when
    // the dialog opens, then where Tab takes it.
    {"TypeAtTheFocus", R"(launch Controls
expect focus 100
type "ab"
expect 100 text "ab"
key Tab
expect focus 101
key Tab
expect focus 102
type "cd"
expect 102 text "cd"
key Tab shift
key Tab shift
expect focus 100
type "x"
expect 100 text "x"
key Escape
return [2])"},
    {"FocusInAModelessWindowAndBack", R"(launch WithFind
click 111
expect dialog 701
expect focus 200
type "needle"
activate 700
expect focus 111
activate 701
expect focus 200
expect 200 text "needle"
click 2
expect dialog 700
click 2
return [2])"},
    {"WaitFiresDueTimersInOrder", R"(launch Timers
wait 5
wait 40
expect print "timer early"
expect print "timer late"
click 2
return [2])"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, InputStepTest, ::testing::ValuesIn(kInput),
                         [](const auto& info) { return std::string(info.param.name); });

// Typing gives one change notification per character, as keystrokes do;
// clicks on hidden and disabled buttons give none.
TEST_F(ScriptTest, NotificationsAreThoseOfRealInput) {
    // Edit 100 starts empty, so the three typed characters are the only changes. Button 109 is
    // hidden and 110 disabled; 105 shows that a click on a usable control does get through.
    automation::RunResult r = run("launch Controls\ntype 100 \"abc\"\nclick 109\nclick 110\nclick 105\nclick 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.message;
    std::string out = printed();
    std::size_t changes = 0;
    // The line break in the searched text makes the code match as a whole, so a longer number
    // starting with 768 would not count.
    for (auto at = out.find("cmd 100 768\n"); at != std::string::npos; at = out.find("cmd 100 768\n", at + 1))
        ++changes;
    EXPECT_EQ(changes, 3u) << out;
    // No code is given here, so a notification of any kind from these two buttons fails the test.
    EXPECT_EQ(out.find("cmd 109"), std::string::npos) << out;
    EXPECT_EQ(out.find("cmd 110"), std::string::npos) << out;
    EXPECT_NE(out.find("cmd 105 0\n"), std::string::npos) << out;
}

// A wait fires only the timers that are due, also with no window open.
TEST_F(ScriptTest, WaitFiresOnlyTimersThatAreDue) {
    // The timers are set for 10 and 30. After 15 only the early one is due; closing the dialog and
    // waiting 40 more brings the total to 55, so the late one fires with no window left.
    automation::RunResult r = run("launch Timers\nwait 15\nclick 2\nwait 40\n");
    ASSERT_EQ(r.exitCode, 0) << r.message;
    std::string out = printed();
    auto early = out.find("timer early"), closed = out.find("cmd 2 0"), late = out.find("timer late");
    // Must come first: a missing late line would be npos, the largest value, and would pass the
    // last comparison. The two comparisons below fail by themselves if the early or the closing
    // line is missing, since npos is then on their left side.
    ASSERT_NE(late, std::string::npos) << out;
    EXPECT_LT(early, closed) << out;
    EXPECT_LT(closed, late) << out;
}

} // namespace
