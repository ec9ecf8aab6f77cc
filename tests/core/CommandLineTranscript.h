#pragma once
// Installs a quiet transcript as the command line for a test's duration.

#include "core/TranscriptCommandLine.h"

#include <gtest/gtest.h>

class CommandLineTranscript : public ::testing::Test {
protected:
    void SetUp() override { core::setCommandLine(&m_sink); }
    void TearDown() override { core::setCommandLine(nullptr); }
    const std::wstring& printed() const { return m_sink.transcript(); }

private:
    core::TranscriptCommandLine m_sink{false};
};
