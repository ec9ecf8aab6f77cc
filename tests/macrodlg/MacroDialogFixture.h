#pragma once
// Fixture of the macro dialog tests: the library attached, a copy of the
// demo library with its drawing open (the end plate A is macro 101), the
// command line kept as a transcript, virtual time and scripted input.

#include "LibraryCopy.h"
#include "core/MacroData.h"
#include "core/CommandLine.h"
#include "macrodlg/CDlgMacro.h"
#include "platform/base/Text.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

class MacroPage;

inline void PrintTo(const Qvx_String& text, std::ostream* os) { *os << '"' << base::toUtf8(text.str()) << '"'; }

class MacroDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The record the drawing keeps for a demo macro (101 the end plate A,
    // 102 and 103 the column bases, 104 the wall bracing, 105 the cleat B).
    MacroData macroRecord(std::int64_t id) const;
    // A record of macro 101 whose first tab shows the layout `layoutFile`.
    MacroData endPlateWith(const Qvx_String& layoutFile) const;
    // Opens a modeless dialog (keeping the focus) and runs the input queued so far.
    CDlgMacro* openModeless(const MacroData& data, int* slot = nullptr);
    CDlgMacro* dialogIn(int slot) const;
    // Runs what is queued, for modeless dialogs.
    void run() { ui::runQueued(input); }
    void click(const ui::Window& window) { input.push(ui::synth::click(window)); }
    void key(int key, ui::Modifiers mods = {}) { input.push(ui::synth::key(key, mods)); }
    void type(const std::wstring& text) { input.push(ui::synth::text(text)); }
    void wait(int ms) { input.push(ui::TimeInput{ms}); }

    // How often the command line printed the text, since the start or the last clear.
    int printedCount(const std::wstring& text) const;
    const std::wstring& printed() const;
    void clearPrinted();
    // Writes the layout `name` (without extension) on a white picture below the layout folder.
    struct Control {
        int type;
        base::Rect rect;
        const wchar_t* contents;
        const wchar_t* list = L""; // the merged list text (command parts of cell buttons)
    };
    void writeLayout(const std::string& name, const std::vector<Control>& controls,
                     base::Size picture = {400, 300}) const;

    ui::ScriptedInput input;

private:
    // The core module prints on the host's command line, as in the CAD program.
    class HostLine : public core::CommandLine {
    public:
        void write(std::wstring_view text) override;
    };
    HostLine m_line;
    std::unique_ptr<LibraryCopy> m_library;
};

// The designed control of a page showing the cell `name`.
ui::Window* cellControl(MacroPage& page, const wchar_t* name);
