/*
 * Loads numbered texts for each language from files embedded in the program and looks them up by
 * table, number and language name. The constructor reads languages.txt, then the dialog and
 * general tables in the folder named after each language's code. Lookups go through instance() and
 * don't change the tables. find falls back to English, whereas hasEnglish and numbers look at a
 * single language.
 */
#include "core/TextTables.h"

#include "core/FieldEscaping.h"
#include "core/NumberText.h"
#include "core/TextCodec.h"
#include "platform/base/Embedded.h"
#include "platform/base/Text.h"

#include <algorithm>

QVX_DECLARE_EMBEDDED(core_texts);

namespace core {

namespace {

constexpr std::wstring_view kEnglish = L"English";

// A table's text may need a space at its end; "\s" writes one where an
// editor would strip a plain trailing space. The other escapes are those of
// FieldEscaping.h.
std::wstring tableText(std::wstring_view raw) {
    std::wstring text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A backslash is taken together with the character after it, so an escaped backslash
        // followed by "s" stays a backslash and an "s". A lone backslash at the end is kept as it
        // is.
        if (raw[i] == L'\\' && i + 1 < raw.size()) {
            text += raw[i + 1] == L's' ? std::wstring(L" ") : unescapeField(raw.substr(i, 2));
            ++i;
        } else {
            text += raw[i];
        }
    }
    return text;
}

bool isComment(std::wstring_view line) {
    std::size_t first = line.find_first_not_of(L" \t");
    // Blank lines count as comments too, so they don't add to the number of bad lines.
    return first == std::wstring_view::npos || line[first] == L'#';
}

} // namespace

int TextTables::parseTable(std::string_view bytes, std::unordered_map<int, std::wstring>& table) {
    int bad = 0;
    forEachLine(bytes, [&](std::wstring_view line) {
        if (isComment(line))
            return;
        std::size_t tab = line.find(L'\t');
        int number = 0;
        if (tab == std::wstring_view::npos || !parseInt(line.substr(0, tab), number)) {
            ++bad;
            return;
        }
        // Assigning through the index lets a later line with the same number replace the earlier
        // one.
        table[number] = tableText(line.substr(tab + 1));
    });
    return bad;
}

TextTables::TextTables() {
    std::vector<base::EmbeddedFile> files = base::embeddedFiles(qvx_embedded_core_texts());
    auto fileText = [&](const std::string& name) {
        auto it = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.name == name; });
        // A missing file reads as empty text, which leaves that table without entries instead of
        // failing.
        return it == files.end() ? std::string_view() : it->text();
    };
    forEachLine(fileText("languages.txt"), [&](std::wstring_view line) {
        std::size_t tab = line.find(L'\t');
        if (isComment(line) || tab == std::wstring_view::npos)
            return;
        Language language{std::wstring(line.substr(0, tab)), {}, {}};
        std::string code = base::toUtf8(language.code);
        parseTable(fileText(code + "/dialog.txt"), language.dialog);
        parseTable(fileText(code + "/general.txt"), language.general);
        std::wstring name(line.substr(tab + 1));
        // Keeps the order of languages.txt, which the unordered map of languages would lose.
        m_names.push_back(name);
        m_languages.emplace(name, std::move(language));
    });
}

const TextTables& TextTables::instance() {
    // Built on the first call and shared by all later ones.
    static const TextTables tables;
    return tables;
}

const TextTables::Language* TextTables::language(std::wstring_view name) const {
    auto it = m_languages.find(std::wstring(name));
    return it == m_languages.end() ? nullptr : &it->second;
}

const TextTables::Table& TextTables::tableOf(const Language& language, TextTable table) {
    return table == TextTable::Dialog ? language.dialog : language.general;
}

const std::wstring* TextTables::find(TextTable table, int number, std::wstring_view languageName) const {
    // The requested language comes first, and English is tried when the language is unknown or
    // lacks the number. The returned pointer refers to the stored text and is valid as long as
    // this object.
    for (std::wstring_view name : {languageName, kEnglish}) {
        if (const Language* lang = language(name)) {
            const Table& t = tableOf(*lang, table);
            if (auto it = t.find(number); it != t.end())
                return &it->second;
        }
    }
    return nullptr;
}

bool TextTables::hasEnglish(TextTable table, int number) const {
    const Language* english = language(kEnglish);
    return english && tableOf(*english, table).count(number) != 0;
}

std::vector<int> TextTables::numbers(TextTable table, std::wstring_view languageName) const {
    std::vector<int> out;
    if (const Language* lang = language(languageName)) {
        for (const auto& entry : tableOf(*lang, table))
            out.push_back(entry.first);
    }
    // The map yields its numbers in no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace core
