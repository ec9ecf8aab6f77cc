/*
 * Keeps each printed text in the transcript and, when echo is on, also writes it to stdout as
 * UTF-8, flushed at once.
 */
#include "core/TranscriptCommandLine.h"

#include "platform/base/Text.h"

#include <cstdio>

namespace core {

void TranscriptCommandLine::write(std::wstring_view text) {
    m_transcript += text;
    if (m_echo) {
        std::string utf8 = base::toUtf8(text);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        std::fflush(stdout);
    }
}

TranscriptCommandLine& TranscriptCommandLine::defaultSink() {
    static TranscriptCommandLine sink;
    return sink;
}

} // namespace core
