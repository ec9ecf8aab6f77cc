/*
 * Checks which file names are refused and for what reason, and how a refusal is announced. A table
 * drives checkFileName directly; the other two tests go through warnInvalidFileName, first with a
 * handler that records caption and text, then with the default message box answered by scripted
 * input. The handler is shared state, so the test that installs one has to take it out again
 * before it ends.
 */
#include "core/FileNameCheck.h"
#include "core/Texts.h"
#include "platform/ui/MessageBox.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>

namespace {

using core::FileNameProblem;

TEST(FileNameCheck, NamesThatWouldLeaveTheFolderOrBreakTheFileSystemAreRefused) {
    struct Case {
        std::wstring name;
        FileNameProblem problem;
    };
    // Near misses stand beside the refusals: COM0 and CONSOLE pass while Com7 and nul.txt fail, so
    // neither letter case nor an extension hides a device name. Length goes by encoded bytes, not
    // characters: 100 times ä is 200 bytes in UTF-8 and passes, 101 times is 202 and fails, as do
    // 201 plain letters.
    const Case cases[] = {
        {L"Base plate 1", FileNameProblem::None},
        {L"HEA-100 (copy)", FileNameProblem::None},
        {L".hidden", FileNameProblem::None},
        {L"", FileNameProblem::Empty},
        {L"   ", FileNameProblem::Empty},
        {L"sub/name", FileNameProblem::Separator},
        {L"..\\up", FileNameProblem::Separator},
        {L"..", FileNameProblem::DotDot},
        {L".", FileNameProblem::DotDot},
        {L"a..b", FileNameProblem::DotDot},
        {L"what?", FileNameProblem::ReservedCharacter},
        {L"a:b", FileNameProblem::ReservedCharacter},
        {L"tab\there", FileNameProblem::ReservedCharacter},
        {L"CON", FileNameProblem::DeviceName},
        {L"nul.txt", FileNameProblem::DeviceName},
        {L"Com7", FileNameProblem::DeviceName},
        {L"LPT1 .shp", FileNameProblem::DeviceName},
        {L"COM0", FileNameProblem::None},
        {L"CONSOLE", FileNameProblem::None},
        {L"name.", FileNameProblem::TrailingDotOrBlank},
        {L"name ", FileNameProblem::TrailingDotOrBlank},
        {std::wstring(201, L'a'), FileNameProblem::TooLong},
        {std::wstring(100, L'ä'), FileNameProblem::None},
        {std::wstring(101, L'ä'), FileNameProblem::TooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::checkFileName(Qvx_String(c.name)), c.problem) << c.name;
}

TEST(FileNameCheck, WarningNamesTheProblem) {
    Qvx_String caption, message;
    core::setFileNameWarning([&](const Qvx_String& c, const Qvx_String& m) {
        caption = c;
        message = m;
    });
    // An accepted name returns false and must not reach the handler, hence the message that is
    // still empty.
    EXPECT_FALSE(warnInvalidFileName(L"good"));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(warnInvalidFileName(L"a/b"));
    // The handler refers to the two local strings, so it has to go before they do.
    core::setFileNameWarning(nullptr);
    EXPECT_EQ(caption, dialString(884));
    EXPECT_EQ(message, Qvx_String(L"\"a/b\"\n") + dialString(1902));
    for (auto problem : {FileNameProblem::Empty, FileNameProblem::Separator, FileNameProblem::DotDot,
                         FileNameProblem::ReservedCharacter, FileNameProblem::DeviceName,
                         FileNameProblem::TrailingDotOrBlank, FileNameProblem::TooLong})
        EXPECT_TRUE(hasDialString(core::fileNameProblemText(problem)));
}

using WarningBox = UiTest;

TEST_F(WarningBox, ByDefaultAWarningMessageBoxShowsTheProblemAndOkClosesIt) {
    std::wstring caption, text;
    unsigned type = 0;
    // Queued before the call below, because that call returns only once the box is closed. The
    // values are copied out, since the box is gone by the time they are compared.
    then([&](ui::ScriptedInput& in) {
        auto* box = dynamic_cast<ui::MessageBoxDialog*>(ui::app().activeWindow());
        ASSERT_NE(box, nullptr);
        caption = box->text();
        text = box->message();
        type = box->type();
        in.push(ui::synth::click(*box->item(ui::id::Ok)));
    });
    EXPECT_TRUE(warnInvalidFileName(L"LPT1"));
    EXPECT_EQ(caption, dialString(884).str());
    EXPECT_EQ(text, L"\"LPT1\"\n" + dialString(1905).str());
    // The mask drops the other bits of the type, so only the icon is compared.
    EXPECT_EQ(type & ui::mb::IconMask, ui::mb::IconWarning);
    EXPECT_EQ(ui::app().activeWindow(), nullptr) << "the box is gone";
}

} // namespace
