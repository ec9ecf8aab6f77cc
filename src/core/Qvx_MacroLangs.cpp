/*
 * Picks the current language and looks texts up in per-category translation tables. GetString asks
 * dictionary() for the category's table, then joins the row found by the folded key with the
 * column found by the language name. GetStringChopSymbols strips both ends of a text first and
 * passes what is left to GetString. Tables are read on first use into the mutable cache
 * m_dictionaries, so even const calls change shared state.
 */
#include "core/Qvx_MacroLangs.h"

#include "core/Qvx_Settings.h"
#include "core/TableFile.h"
#include "core/TextTables.h"
#include "platform/base/CaseFold.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>

Qvx_MacroLangs gMacroLangs;

namespace {

bool isKnownLanguage(const std::wstring& name) {
    const auto& names = core::TextTables::instance().languageNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isWordChar(wchar_t c) {
    // Every character above 0x7F counts as part of a word whatever the C locale says, so an
    // accented letter is never stripped as a symbol.
    return std::iswalnum(static_cast<wint_t>(c)) || c > 0x7F;
}

// Length of the run at the start of text that counts as symbols.
std::size_t leadingSymbols(std::wstring_view text, std::wstring_view symbols) {
    std::size_t i = 0;
    for (;;) {
        std::size_t start = i;
        while (i < text.size() && !isWordChar(text[i]))
            ++i;
        std::size_t word = i;
        while (word < text.size() && isWordChar(text[word]) && symbols.find(text[word]) != std::wstring_view::npos)
            ++word;
        // A run of symbol characters counts only when a non-word character follows it. With
        // symbols "x", "x Length" gives 2 (the x and the blank), "xLength" gives 0, and a lone "x"
        // also gives 0 and so is left to be translated.
        bool wholeWord = word > i && word < text.size() && !isWordChar(text[word]);
        if (!wholeWord)
            return i;
        i = word;
        if (i == start)
            return i;
    }
}

std::wstring reversed(std::wstring_view text) {
    return std::wstring(text.rbegin(), text.rend());
}

} // namespace

// The order is the chosen language, then the environment, then English. The environment is read
// again on each call until SetCurLanguage succeeds, and its name must match a known one exactly,
// letter case included.
Qvx_String Qvx_MacroLangs::GetCurLanguage() const {
    if (!m_current.isEmpty())
        return m_current;
    if (const char* env = std::getenv("QVX_LANGUAGE")) {
        std::wstring name = base::fromUtf8(env);
        if (isKnownLanguage(name))
            return Qvx_String(name);
    }
    return Qvx_String(L"English");
}

bool Qvx_MacroLangs::SetCurLanguage(const Qvx_String& name) {
    if (!isKnownLanguage(name.str()))
        return false;
    m_current = name;
    return true;
}

void Qvx_MacroLangs::GetAllLanguages(Qvx_StringArray& names) const {
    names.removeAll();
    for (const std::wstring& name : core::TextTables::instance().languageNames())
        names.append(Qvx_String(name));
}

const Qvx_MacroLangs::Dictionary& Qvx_MacroLangs::dictionary(const Qvx_String& category) const {
    Qvx_String libDir = gSettings.libDir();
    Dictionary& dict = m_dictionaries[category.str()];
    // A table read under another library folder is read again. An empty folder never counts as a
    // hit.
    if (dict.libDir == libDir && !dict.libDir.isEmpty())
        return dict;
    // The folder is stored before reading, so a file that cannot be read stays cached as an empty
    // table until the folder changes or reloadTranslations is called.
    dict = Dictionary{libDir, {}, {}};
    Qvx_String file = libDir + L"Languages/" + (category.isEmpty() ? Qvx_String(L"General") : category) + L".txt";
    Qvx_String name;
    Qvx_Array<Qvx_StringArray> rows;
    if (!readFile(file, name, rows) || rows.isEmpty())
        return dict;
    // Column 0 holds the keys, so languages start at 1. emplace keeps the first of two equal
    // names, and likewise the first of two rows whose keys fold alike.
    for (int c = 1; c < rows[0].length(); ++c)
        dict.columns.emplace(rows[0][c].str(), c);
    for (int r = 1; r < rows.length(); ++r) {
        if (rows[r].length() > 0)
            dict.rows.emplace(base::foldCase(rows[r][0].str()), rows[r]);
    }
    return dict;
}

Qvx_String Qvx_MacroLangs::GetString(const Qvx_String& category, const Qvx_String& text) const {
    const Dictionary& dict = dictionary(category);
    auto column = dict.columns.find(GetCurLanguage().str());
    auto row = dict.rows.find(base::foldCase(text.str()));
    // Rows may be shorter than the header row: with the language in column 2, a row of two cells
    // has no translation and the text comes back unchanged.
    if (column == dict.columns.end() || row == dict.rows.end() || column->second >= row->second.length())
        return text;
    const Qvx_String& translation = row->second[column->second];
    return translation.isEmpty() ? text : translation;
}

Qvx_String Qvx_MacroLangs::GetStringChopSymbols(const Qvx_String& category, const Qvx_String& text,
                                                bool keepSymbols, const Qvx_String& symbols) const {
    std::wstring_view all = text.str();
    std::size_t head = leadingSymbols(all, symbols.str());
    // The tail is measured on the reversed text and capped by what the head left over. For "***"
    // the head is 3 and the tail min(3, 0) = 0, so the symbols are not put back twice and the
    // middle length cannot wrap below zero.
    std::size_t tail = std::min(leadingSymbols(reversed(all), symbols.str()), all.size() - head);
    Qvx_String middle(std::wstring(all.substr(head, all.size() - head - tail)));
    // An empty middle is not looked up, because a table row with an empty key cell would match it.
    Qvx_String translated = middle.isEmpty() ? middle : GetString(category, middle);
    if (!keepSymbols)
        return translated;
    return Qvx_String(std::wstring(all.substr(0, head))) + translated +
           Qvx_String(std::wstring(all.substr(all.size() - tail)));
}
