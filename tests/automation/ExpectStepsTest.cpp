// Expectations: how `return` compares, what each `expect` reads and the
// message a failed one gives.

#include "ScriptFixture.h"

#include "automation/JsonMatch.h"

namespace {

using nlohmann::json;

// Both sides are JSON texts that the test parses, so a row can be written just as a script would
// write it after `return`.
struct MatchCase {
    const char* expected;
    const char* actual;
    bool matches;
};

class ReturnMatchTest : public ::testing::TestWithParam<MatchCase> {};

// The reason is printed only when the result differs from the row, together with both texts.
TEST_P(ReturnMatchTest, ComparesOnlyWhatIsGiven) {
    const MatchCase& c = GetParam();
    std::string why;
    EXPECT_EQ(automation::jsonMatches(json::parse(c.expected), json::parse(c.actual), true, why), c.matches)
        << c.expected << " against " << c.actual << ": " << why;
}

// The rows fix these rules. A null accepts any value in its place. The outer list may be shorter
// than the actual one but not longer, while a nested list must have the same length: [1] matches
// [1, "a", 3], but [["x"]] does not match [["x", "y"]]. A record needs only the members it names,
// at any depth, and a named member that is absent fails. Numbers compare by value, so 1.0 equals
// 1, and true counts as 1; the text "1" does not equal the number 1.
INSTANTIATE_TEST_SUITE_P(Cases, ReturnMatchTest,
                         ::testing::Values(MatchCase{"[1, \"a\"]", "[1, \"a\"]", true},
                                           MatchCase{"[null, \"a\"]", "[5, \"a\"]", true},
                                           MatchCase{"[1]", "[1, \"a\", 3]", true},
                                           MatchCase{"[2]", "[1, \"a\"]", false},
                                           MatchCase{"[1, 2, 3]", "[1, 2]", false},
                                           MatchCase{"[1.0]", "[1]", true},
                                           MatchCase{"[true]", "[1]", true},
                                           MatchCase{"[1]", "[true]", true},
                                           MatchCase{"[0]", "[true]", false},
                                           MatchCase{"[{\"a\": 1}]", "[{\"a\": 1, \"b\": 2}]", true},
                                           MatchCase{"[{\"a\": null}]", "[{\"a\": 7}]", true},
                                           MatchCase{"[{\"a\": 2}]", "[{\"a\": 1, \"b\": 2}]", false},
                                           MatchCase{"[{\"c\": 1}]", "[{\"a\": 1}]", false},
                                           MatchCase{"[{\"a\": {\"x\": 1}}]", "[{\"a\": {\"x\": 1, \"y\": 2}}]", true},
                                           MatchCase{"[[\"x\"]]", "[[\"x\", \"y\"]]", false},
                                           MatchCase{"[[\"x\", null]]", "[[\"x\", \"y\"]]", true},
                                           MatchCase{"[\"1\"]", "[1]", false},
                                           MatchCase{"[{}]", "[5]", false}));

const OutcomeCase kExpect[] = {
    {"ReturnOfARecordLauncher", "launch Record [{\"a\": 3}]\nreturn [6, {\"b\": \"x\"}, [1, 2]]\n", 0, ""},
    {"ReturnSkipsNull", "launch Record [{\"b\": \"y\"}]\nreturn [null, {\"b\": \"y\"}]\n", 0, ""},
    {"PrintSinceTheLastPrint", "launch Print [[\"one\", \"two\"]]\nexpect print \"one\"\nexpect print \"two\"\n", 0, ""},
    {"PrintAlreadyMatched", "launch Print [[\"one\", \"two\"]]\nexpect print \"two\"\nexpect print \"one\"\n", 1,
     "t.qvx:3: expected a printed line containing \"one\" but"},
    {"PrintTwiceOnlyWhenPrintedTwice",
     "launch Print [[\"same\", \"same\"]]\nexpect print \"same\"\nexpect print \"same\"\nexpect print \"same\"\n", 1,
     "t.qvx:4: expected a printed line containing \"same\""},
    {"FileUnderTheLibrary", "expect file \"Sub Folder\\\\note.txt\" \"second line\"\n", 0, ""},
    {"FileFoundWithoutRegardToCase", "expect file \"sub folder/NOTE.TXT\"\n", 0, ""},
    {"FileWithoutTheText", "expect file \"Sub Folder/note.txt\" \"third\"\n", 1, "t.qvx:1: expected "},
    {"FileMissing", "expect file \"Sub Folder/none.txt\"\n", 1, "t.qvx:1: expected a file "},
    {"CheckedMismatch", "launch Controls\nexpect 105 checked 1\n", 1,
     "t.qvx:2: expected control 105 checked 1 but it is 0"},
    {"SelectedMismatch", "launch Controls\nselect 104 1\nexpect 104 selected 2\n", 1,
     "t.qvx:3: expected control 104 selected 2 but it is 1"},
    {"ItemsMismatch", "launch Controls\nexpect 104 items [\"alpha\"]\n", 1,
     "t.qvx:2: expected control 104 items [\"alpha\"] but they are [\"alpha\",\"beta\",\"gamma\"]"},
    {"CountMismatch", "launch Controls\nexpect 112 count 2\n", 1, "t.qvx:2: expected control 112 count 2 but it has 3"},
    {"CountOfAControlWithoutItems", "launch Controls\nexpect 100 count 0\nclick 2\n", 2, "t.qvx:2: control 100 has no items"},
    {"CheckedOfAnEdit", "launch Controls\nexpect 100 checked 0\nclick 2\n", 2, "t.qvx:2: control 100 is not a button"},
    {"EnabledMismatch", "launch Controls\nexpect 110 enabled true\n", 1,
     "t.qvx:2: expected control 110 enabled true but it is false"},
    {"CellMismatch", "launch Controls\nexpect cell 113 1 1 \"7\"\n", 1,
     "t.qvx:2: expected cell (1, 1) to show \"7\" but it shows \"6\""},
    {"DialogMismatch", "launch Controls\nexpect dialog messagebox\n", 1,
     "t.qvx:2: expected a message box but the target is dialog 700"},
    {"MessageMismatch", "launch Ask\nexpect message \"Delete\"\n", 1,
     "t.qvx:2: expected a message containing \"Delete\" but it says \"Keep the changes?\""},
    {"FocusMismatch", "launch Controls\nexpect focus 105\n", 1,
     "t.qvx:2: expected control 105 to have the focus but control 100 has it"},
    {"FocusOfTheWindowItself", "launch Controls\nexpect focus 0\n", 1,
     "t.qvx:2: expected the window itself to have the focus but control 100 has it"},
    {"FocusNeedsAnId", "launch Controls\nexpect focus\n", 2, "t.qvx:2: expect focus ID"},
    {"SelectMissingText", "launch Controls\nselect 104 \"delta\"\n", 1, "t.qvx:2: expected an item \"delta\""},
};

// The values in the messages come from the fixture: three list entries, three tabs, the formula
// 2*3 and the first edit holding the focus. A change there must be repeated in these rows. The
// case names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Expect, OutcomeTest, ::testing::ValuesIn(kExpect),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
