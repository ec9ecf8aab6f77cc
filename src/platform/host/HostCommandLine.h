#pragma once
// The host's command line: everything applications print is kept as a
// transcript (the automation runner reads it) and echoed to standard
// output when echo is on.

#include <cstdarg>
#include <string>
#include <string_view>

namespace host {

class HostCommandLine {
public:
    static HostCommandLine& instance();

    void write(std::wstring_view text);
    const std::wstring& transcript() const { return m_transcript; }
    void clear() { m_transcript.clear(); }
    void setEcho(bool on) { m_echo = on; }
    int promptCount() const { return m_prompts; }
    int displayUpdates() const { return m_updates; }
    void postPrompt();
    void updateDisplay() { ++m_updates; }

private:
    std::wstring m_transcript;
    bool m_echo = false;
    int m_prompts = 0;
    int m_updates = 0;
};

// Formats like printf, except that "%s" takes a wide string and "%c" a
// wide character, as the host's wide printing does.
std::wstring formatHost(const wchar_t* format, va_list args);

} // namespace host

// Prints on the host's command line; returns the number of characters.
int acutPrintf(const wchar_t* format, ...);
// Shows the command prompt again after an application printed or ended a dialog.
void acedPostCommandPrompt();
// Brings the drawing on screen up to date.
void acedUpdateDisplay();
