#pragma once
// The default command line: everything printed is kept in order, so tests
// and the automation runner can read what the dialogs reported.

#include "core/CommandLine.h"

#include <string>

namespace core {

class TranscriptCommandLine : public CommandLine {
public:
    explicit TranscriptCommandLine(bool echo = true) : m_echo(echo) {}

    void write(std::wstring_view text) override;
    const std::wstring& transcript() const { return m_transcript; }
    void clear() { m_transcript.clear(); }

    // The sink used while no host sink is installed.
    static TranscriptCommandLine& defaultSink();

private:
    std::wstring m_transcript;
    bool m_echo;
};

} // namespace core
