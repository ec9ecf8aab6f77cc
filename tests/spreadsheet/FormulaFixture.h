#pragma once
// Fixtures of the formula dialog tests: a temporary library folder whose
// drives/c stands for drive C, the library's resources, virtual time,
// scripted input and the command line's transcript; table files written
// from sheets; steps that drive the formula dialog on top through real
// input when its modal loop asks for it.

#include "core/TempFolder.h"
#include "platform/grid/Sheet.h"
#include "platform/ui/ScriptedInput.h"
#include "spreadsheet/CFormula.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

class FormulaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // "c:\" followed by relative with backslashes, and the host file it names.
    static Qvx_String onDriveC(const std::string& relative);
    std::filesystem::path hostFile(const std::string& relative) const;
    // A sheet of the given size filled by `fill`, saved as a table file on
    // drive C; returns its Windows path.
    Qvx_String writeTable(const std::string& relative, int columns, int rows,
                          const std::function<void(grid::Sheet&)>& fill);
    Qvx_String writeBytes(const std::string& relative, const std::string& bytes) const;
    // What the command line printed since the test began.
    std::wstring printed() const;

    // The formula dialog on top (the target of the steps below), or null.
    static CFormula* topFormula();
    // Steps that run when a modal loop asks for input.
    void thenClick(int id);
    void thenType(int id, const std::wstring& text);
    void thenTypeCell(int column, int row, const std::wstring& text);
    void thenCheck(std::function<void(CFormula&)> check);
    // Expects a nested formula dialog on top of `depth` formula dialogs in
    // all, and closes it with OK.
    void thenCloseNested(int depth);

    // A formula dialog in mode 1 on `file`, driven by the queued steps.
    void runFormula(const Qvx_String& file);

    TempFolder library;
    ui::ScriptedInput input;
};
