#pragma once
// Tables the profile table tests share.

#include "core/Qvx_MacroLangs.h"
#include "platform/base/Text.h"
#include "sections/Qvx_ProfValuesTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

// Failures show rows as text.
inline void PrintTo(const Qvx_StringArray& row, std::ostream* os) {
    *os << "{";
    for (int i = 0; i < row.length(); ++i)
        *os << (i ? ", \"" : "\"") << base::toUtf8(row[i].str()) << "\"";
    *os << "}";
}

inline void PrintTo(const Qvx_Array<Qvx_StringArray>& rows, std::ostream* os) {
    *os << "{";
    for (int i = 0; i < rows.length(); ++i) {
        *os << (i ? ", " : "");
        PrintTo(rows[i], os);
    }
    *os << "}";
}

inline Qvx_Array<Qvx_StringArray> rowsOf(std::initializer_list<Qvx_StringArray> list) {
    Qvx_Array<Qvx_StringArray> rows;
    for (const auto& row : list)
        rows.append(row);
    return rows;
}

// Three I-section sizes, the middle one inactive, with Dutch and English names.
inline Qvx_ProfValuesTable threeHeaSizes() {
    Qvx_ProfValuesTable t;
    t.prefix = L"HEA";
    t.title = L"1";
    t.columnNames = {L"SysName", L"I/O", L"Nederlands", L"English", L"Depth"};
    t.rows = rowsOf({{L"100", L"1", L"HEA100", L"HEA100", L"96"},
                     {L"120", L"0", L"HEA120", L"HEA120", L"114"},
                     {L"140", L"1", L"HEA140", L"HEA140", L"133"}});
    return t;
}

// English is the current language for the test's duration.
class EnglishNames : public ::testing::Test {
protected:
    void SetUp() override { gMacroLangs.SetCurLanguage(L"English"); }
};
