#pragma once
// Fixture of the reliability tests: a fresh copy of the demo library as the
// library folder, the dialogs library attached with its resources current,
// virtual time, scripted input, the core module printing on the host's
// command line, and steps that drive the dialogs' loops.

#include "TempFolder.h"
#include "platform/ui/ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Replaces the library copy by a fresh one.
    void renewLibrary();
    // The host path of a file below the library copy ("prof/HEA.pr").
    std::filesystem::path hostFile(const std::string& relative) const;
    // The library folder as the dialogs write it, with a trailing separator.
    Qvx_String libraryFolder() const;
    // Everything printed on the command line since the test began.
    std::string printed() const;

    // Steps that run when the next loop asks for input. A click goes to
    // control `id` of the active window, and so does typing, which replaces
    // the control's text; a file is chosen in the file
    // dialog on top by typing its name; a question, when a message box is
    // on top, is answered with `button` (or the box's first button when it
    // has no such button) and its text noted in `messages`.
    void thenClick(int id);
    void thenKey(int key);
    void thenType(int id, const std::wstring& text);
    void thenChooseFile(const std::wstring& name);
    void thenTypeInCell(int grid, int column, int row, const std::wstring& text);
    void thenAnswerIfAsked(int button);

    TempFolder temp;
    ui::ScriptedInput input;
    std::vector<std::wstring> messages;
};
