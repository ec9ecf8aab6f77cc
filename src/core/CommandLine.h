#pragma once
// Where the core module and the dialogs print diagnostics: the CAD host's
// command line. The host installs its own sink; until then the default
// sink keeps a transcript in memory and echoes to standard output.

#include <string_view>

namespace core {

class CommandLine {
public:
    virtual ~CommandLine() = default;
    virtual void write(std::wstring_view text) = 0;

    // Formats like the host's printing function: "%s" takes a wide string and
    // "%c" a wide character, as on the host; everything else is printf's.
    void print(const wchar_t* format, ...);
};

// The current sink. setCommandLine(nullptr) brings back the default one.
CommandLine& commandLine();
void setCommandLine(CommandLine* sink);

} // namespace core
