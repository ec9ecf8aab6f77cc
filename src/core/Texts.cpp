/*
 * Looks a number up in the dialog or general table for the current language and wraps the result
 * as a Qvx_String, building a bracketed placeholder when neither that language nor English has it.
 */
#include "core/Texts.h"

#include "core/Qvx_MacroLangs.h"
#include "core/TextTables.h"

namespace {

Qvx_String lookup(core::TextTable table, int number, const wchar_t* placeholder) {
    const std::wstring* text =
        core::TextTables::instance().find(table, number, gMacroLangs.GetCurLanguage().str());
    if (text)
        return Qvx_String(*text);
    return Qvx_String(L"[").append(placeholder).append(L" ").append(number).append(L"]");
}

} // namespace

Qvx_String dialString(int number) {
    return lookup(core::TextTable::Dialog, number, L"dialString");
}

Qvx_String string(int number) {
    return lookup(core::TextTable::General, number, L"string");
}

// Asks the English table alone, so the answer does not depend on the current language.
bool hasDialString(int number) {
    return core::TextTables::instance().hasEnglish(core::TextTable::Dialog, number);
}

bool hasString(int number) {
    return core::TextTables::instance().hasEnglish(core::TextTable::General, number);
}
