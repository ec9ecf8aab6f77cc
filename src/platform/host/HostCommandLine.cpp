/*
 * Formats the host's wide printf strings and collects the output in one shared command line
 * object. acutPrintf passes its arguments through formatHost and hands the finished text to write,
 * which extends the transcript and, with echo on, sends UTF-8 to standard output. Prompts take the
 * same path, so they appear in the transcript too.
 */
#include "platform/host/HostCommandLine.h"

#include "platform/base/Text.h"

#include <cstdio>
#include <cwchar>
#include <vector>

namespace host {

HostCommandLine& HostCommandLine::instance() {
    static HostCommandLine line;
    return line;
}

void HostCommandLine::write(std::wstring_view text) {
    m_transcript.append(text);
    if (m_echo) {
        std::string out = base::toUtf8(text);
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    }
}

void HostCommandLine::postPrompt() {
    ++m_prompts;
    write(L"\nCommand: ");
}

// First rewrites the format for the C library, then prints into a buffer that grows until the text
// fits.
std::wstring formatHost(const wchar_t* format, va_list args) {
    if (!format)
        return {};
    // The host's "%s" and "%c" are wide; the C library's wide printf wants
    // "%ls" and "%lc" for that.
    std::wstring f;
    for (const wchar_t* p = format; *p; ++p) {
        f.push_back(*p);
        if (*p != L'%')
            continue;
        // Both percent signs are copied together; otherwise the second would be taken as the start
        // of a new conversion.
        if (p[1] == L'%') {
            f.push_back(*++p);
            continue;
        }
        const wchar_t* q = p + 1;
        // Skips flags, width and precision to reach the conversion letter: "%-8s" becomes "%-8ls".
        // An explicit l or h leaves the conversion as written.
        while (*q && std::wcschr(L"-+ #0123456789.*", *q))
            ++q;
        bool hasLength = *q == L'l' || *q == L'h';
        if (!hasLength && (*q == L's' || *q == L'c')) {
            f.append(p + 1, q);
            f.push_back(L'l');
            f.push_back(*q);
            p = q;
        }
    }
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list copy;
        // Each attempt consumes its argument list, so every retry needs a fresh copy.
        va_copy(copy, args);
        int n = std::vswprintf(buffer.data(), buffer.size(), f.c_str(), copy);
        va_end(copy);
        // vswprintf gives a negative result for a short buffer as well as for a conversion error,
        // so the size limit below is what ends the loop when growing does not help.
        if (n >= 0 && static_cast<std::size_t>(n) < buffer.size())
            return std::wstring(buffer.data(), n);
        if (buffer.size() > (1u << 20))
            return std::wstring(buffer.data());
        buffer.resize(buffer.size() * 4);
    }
}

} // namespace host

int acutPrintf(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring text = host::formatHost(format, args);
    va_end(args);
    host::HostCommandLine::instance().write(text);
    return static_cast<int>(text.size());
}

void acedPostCommandPrompt() { host::HostCommandLine::instance().postPrompt(); }

void acedUpdateDisplay() { host::HostCommandLine::instance().updateDisplay(); }
