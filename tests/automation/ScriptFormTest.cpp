// The form of a script and the outcome of a run: exit statuses, the
// FILE:LINE messages, comments, and steps that need a window.

#include "ScriptFixture.h"

#include "platform/base/Text.h"
#include "platform/ui/Application.h"

// GoogleTest calls this to show the parameter of a failing case; without it the struct would
// appear as raw bytes. It stays outside the unnamed namespace because the header declares it in
// the global one, next to OutcomeCase.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

namespace {

// Runs one row's script and checks the results with EXPECT, so a wrong status does not hide a
// wrong message or a window left open.
TEST_P(OutcomeTest, ExitStatusAndMessage) {
    const OutcomeCase& c = GetParam();
    automation::RunResult r = run(c.script);
    EXPECT_EQ(r.exitCode, c.exitCode) << describe(c.script, r);
    // The row gives only a part of the message. An empty text is found at position 0, so rows with
    // "" put no condition on the message.
    EXPECT_NE(r.message.find(c.message), std::string::npos) << describe(c.script, r);
    // Whatever the outcome, no dialog outlives the run.
    for (ui::Window* w : ui::app().topLevelWindows())
        EXPECT_FALSE(w->isCreated() && w != ui::app().mainWindow()) << base::toUtf8(w->text());
}

const OutcomeCase kOutcomes[] = {
    {"CommentsAndBlankLines", "\n   \n# a comment\n  \t# an indented comment\nlaunch Nothing\nreturn [null]\n", 0, ""},
    {"WindowsLineEnds", "launch Nothing\r\nreturn [null]\r\n", 0, ""},
    {"ByteOrderMark", "\xEF\xBB\xBFlaunch Nothing\nreturn [null]\n", 0, ""},
    {"LauncherOpeningNothingReturnsAtOnce", "launch Nothing\nexpect dialog none\nreturn [null]\n", 0, ""},
    {"UnknownStepStopsBeforeTheStart", "launch Controls\njump 3\n", 2, "t.qvx:2: unknown step 'jump'"},
    {"UnknownLauncher", "\nlaunch Nowhere\n", 2, "t.qvx:2: unknown launcher 'Nowhere'"},
    {"UnknownMember", "launch Record [{\"a\": 2, \"c\": 1}]\n", 2, "t.qvx:1: Record: the record has no member c"},
    {"TextMustBeJson", "launch Controls\ntype 100 abc\n", 2, "t.qvx:2: type [ID] TEXT"},
    {"UnknownKey", "key F13\n", 2, "t.qvx:1: unknown key 'F13'"},
    {"KeyDigitOutOfRange", "key 10\n", 2, "t.qvx:1: unknown key '10'"},
    {"NegativeWait", "wait -5\n", 2, "t.qvx:1: wait MS"},
    {"CheckedTakesZeroOneOrTwo", "launch Controls\nexpect 105 checked 3\n", 2, "t.qvx:2: expect ID checked 0|1|2"},
    {"EnabledTakesTrueOrFalse", "launch Controls\nexpect 105 enabled maybe\n", 2, "t.qvx:2: expect ID enabled true|false"},
    {"ItemsTakeAList", "launch Controls\nexpect 104 items 3\n", 2, "t.qvx:2: expect ID items"},
    {"UnknownDialogKind", "launch Controls\nexpect dialog window\n", 2, "t.qvx:2: expect dialog NUMBER|"},
    {"ClickNeedsAWindow", "click 1\n", 2, "t.qvx:1: 'click' needs a window"},
    {"KeyNeedsAWindow", "launch Nothing\nkey Enter\n", 2, "t.qvx:2: 'key' needs a window"},
    {"MenuNeedsAWindow", "menu 0\n", 2, "t.qvx:1: 'menu' needs a window"},
    {"AnswerNeedsAWindow", "answer ok\n", 2, "t.qvx:1: 'answer' needs a window"},
    {"SnapshotNeedsAWindow", "snapshot \"a.png\"\n", 2, "t.qvx:1: 'snapshot' needs a window"},
    {"UnknownControl", "launch Controls\nclick 999\n", 2, "t.qvx:2: dialog 700 has no control 999"},
    {"InputEndsInAModalDialog", "launch Controls\nexpect dialog 700\n", 2,
     "t.qvx:2: the script ends while dialog 700 is still open"},
    {"InputEndsInAMessageBox", "launch Ask\n", 2, "t.qvx:1: the script ends while a message box is still open"},
    {"LaunchWhileAModalIsOpen", "launch Controls\nlaunch Nothing\n", 2, "t.qvx:2: cannot launch while dialog 700"},
    {"FailedExpectationStops", "launch Controls\ntype 100 \"4\"\nexpect 100 text \"5\"\nclick 2\n", 1,
     "t.qvx:3: expected control 100 to show \"5\" but it shows \"4\""},
    {"ModelessWindowClosedAfterAFailure", "launch WithFind\nclick 111\nexpect dialog 701\nexpect title \"Other\"\n", 1,
     "t.qvx:4: expected the title \"Other\" but it is \"Find\""},
    {"ReturnBeforeTheCallEnded", "launch Controls\nreturn [1]\n", 1, "t.qvx:2: expected the call to have returned but"},
    {"ReturnMismatch", "launch Record [{\"a\": 3}]\nreturn [6, {\"a\": 4}]\n", 1,
     "t.qvx:2: expected [6, {\"a\": 4}] but the call returned"},
};

// The row's name becomes the last part of the test name, as in
// Form/OutcomeTest.ExitStatusAndMessage/UnknownKey, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Form, OutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
