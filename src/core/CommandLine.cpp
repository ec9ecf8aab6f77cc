#include "core/CommandLine.h"

#include "core/TranscriptCommandLine.h"

#include <cstdarg>
#include <cwchar>
#include <string>

namespace core {

namespace {

CommandLine* gSink = nullptr;

// The host's wide printf reads %s as a wide string; the C library's wide
// printf reads it as a narrow one. Rewrite the conversions to the C form.
std::wstring hostFormatToC(const wchar_t* format) {
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%')
            continue;
        ++p;
        while (*p && std::wcschr(L"-+ #0123456789.*", *p))
            out += *p++;
        if (*p == L's' || *p == L'c')
            out += L'l';
        if (!*p)
            break;
        out += *p;
    }
    return out;
}

} // namespace

void CommandLine::print(const wchar_t* format, ...) {
    std::wstring cFormat = hostFormatToC(format);
    std::wstring buffer(256, L'\0');
    for (;;) {
        va_list args;
        va_start(args, format);
        int n = std::vswprintf(buffer.data(), buffer.size(), cFormat.c_str(), args);
        va_end(args);
        if (n >= 0) {
            buffer.resize(static_cast<std::size_t>(n));
            break;
        }
        if (buffer.size() >= (1u << 20)) {
            buffer = cFormat; // unformattable: print the format itself rather than nothing
            break;
        }
        buffer.assign(buffer.size() * 4, L'\0');
    }
    write(buffer);
}

CommandLine& commandLine() {
    return gSink ? *gSink : TranscriptCommandLine::defaultSink();
}

void setCommandLine(CommandLine* sink) {
    gSink = sink;
}

} // namespace core
