/*
 * Keeps formulas under names in a map keyed by the upper-case name. Each lookup, change and
 * removal folds its argument to that key, while the entry holds the name as given. set and rename
 * store a name without testing it, so isValidName has to be asked before them.
 */
#include "platform/grid/NamedExpressions.h"

#include "platform/base/CaseFold.h"
#include "platform/grid/FormulaLexer.h"

#include <cctype>

namespace grid {

namespace {

// UTF-8 bytes from 0x80 up count as letters. The cast matters because isalpha is undefined for
// negative values.
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

} // namespace

std::string NamedExpressions::upper(std::string_view name) { return base::asciiUpper(name); }

bool NamedExpressions::isValidName(std::string_view name) {
    if (name.empty() || name.size() > 255 || !(isLetter(name[0]) || name[0] == '_' || name[0] == '\\'))
        return false;
    for (char c : name.substr(1))
        if (!(isLetter(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '_' || c == '.'))
            return false;
    std::string u = upper(name);
    if (u == "TRUE" || u == "FALSE")
        return false;
    // Whatever reads as a reference in some style is no name.
    for (RefStyle style : {RefStyle::A1, RefStyle::R1C1}) {
        std::vector<LexToken> tokens;
        if (name[0] == '\\')
            break;
        if (!FormulaLexer(name, style).tokenize(tokens) || tokens.size() != 2 || tokens[0].kind != LexToken::Kind::Ident)
            return false;
    }
    return true;
}

const NamedExpressions::Entry* NamedExpressions::find(std::string_view name) const {
    auto it = m_entries.find(upper(name));
    return it == m_entries.end() ? nullptr : &it->second;
}

void NamedExpressions::set(std::string name, Formula code) {
    std::string key = upper(name);
    m_entries[key] = Entry{std::move(name), std::move(code)};
}

bool NamedExpressions::remove(std::string_view name) { return m_entries.erase(upper(name)) > 0; }

bool NamedExpressions::rename(std::string_view from, std::string to) {
    auto it = m_entries.find(upper(from));
    std::string key = upper(to);
    // Changing only the case, as from "rate" to "Rate", gives the same key and is allowed. Both
    // tests come before anything is moved, so a refusal changes nothing.
    if (it == m_entries.end() || (key != it->first && m_entries.count(key)))
        return false;
    Entry entry = std::move(it->second);
    // Pointers to this entry that find or all gave out end here, even when the key stays the same.
    m_entries.erase(it);
    entry.name = std::move(to);
    m_entries[key] = std::move(entry);
    return true;
}

std::vector<const NamedExpressions::Entry*> NamedExpressions::all() const {
    std::vector<const Entry*> out;
    for (const auto& [key, entry] : m_entries)
        out.push_back(&entry);
    return out;
}

std::vector<NamedExpressions::Entry*> NamedExpressions::all() {
    std::vector<Entry*> out;
    for (auto& [key, entry] : m_entries)
        out.push_back(&entry);
    return out;
}

} // namespace grid
