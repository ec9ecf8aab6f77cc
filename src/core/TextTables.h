#pragma once
// The numbered text tables, embedded from resources/texts/: for every
// language a dialog table (dialString) and a general table (string), each
// a file of "number<TAB>text" lines, and languages.txt naming the languages
// ("code<TAB>name", in the order the library's tables use). English is the
// complete language; another language may leave numbers out, which then
// read in English.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {

enum class TextTable { Dialog, General };

class TextTables {
public:
    static const TextTables& instance();

    // The text in that language, or in English when the language lacks it;
    // null when no table has the number.
    const std::wstring* find(TextTable table, int number, std::wstring_view languageName) const;
    bool hasEnglish(TextTable table, int number) const;
    std::vector<int> numbers(TextTable table, std::wstring_view languageName) const;
    const std::vector<std::wstring>& languageNames() const { return m_names; }

    // Reads "number<TAB>text" lines into table; returns the lines it could not read.
    static int parseTable(std::string_view bytes, std::unordered_map<int, std::wstring>& table);

private:
    TextTables();
    using Table = std::unordered_map<int, std::wstring>;
    struct Language {
        std::wstring code;
        Table dialog;
        Table general;
    };
    const Language* language(std::wstring_view name) const;
    static const Table& tableOf(const Language& language, TextTable table);

    std::vector<std::wstring> m_names;
    std::unordered_map<std::wstring, Language> m_languages; // by name
};

} // namespace core
