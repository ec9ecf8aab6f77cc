/*
 * Checks print's formatting through the fixture's transcript, and that text still reaches the
 * default sink once no other is installed.
 */
#include "core/CommandLine.h"

#include "CommandLineTranscript.h"

#include <gtest/gtest.h>

namespace {

using CommandLine = CommandLineTranscript;

TEST_F(CommandLine, FormatsLikeTheHost) {
    core::commandLine().print(L"Loading spreadsheet:%s\n", L"c:\\a\\t3.sss");
    core::commandLine().print(L"%d%%%c", 42, L'!');
    EXPECT_EQ(printed(), L"Loading spreadsheet:c:\\a\\t3.sss\n42%!");
}

TEST_F(CommandLine, DefaultSinkKeepsATranscript) {
    core::setCommandLine(nullptr);
    core::TranscriptCommandLine& sink = core::TranscriptCommandLine::defaultSink();
    // The default sink may already hold text, so only what follows this position is compared.
    std::size_t before = sink.transcript().size();
    core::commandLine().write(L"Save failed\n");
    EXPECT_EQ(sink.transcript().substr(before), L"Save failed\n");
}

} // namespace
