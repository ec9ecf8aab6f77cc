/*
 * Turns script text into steps, line by line. parseScript skips blank lines and comments,
 * splitLine cuts the rest into words with jsonEnd finding where a quoted text, list or record
 * stops, and definitionOf then judges the verb and its words. The first bad line ends the parsing
 * with its number and reason, and no steps are handed out, so a caller never gets part of a
 * script.
 */
#include "automation/Script.h"

#include "automation/StepTable.h"
#include "platform/ui/KeyTranslation.h"

#include <sstream>

namespace automation {

namespace {

// The end of a JSON value starting at s[i] ('"', '[' or '{'), or npos.
std::size_t jsonEnd(const std::string& s, std::size_t i) {
    // Both kinds of bracket share one depth, so `[1}` passes here and is turned down by the JSON
    // parser later. For `[1,"]"] x` the bracket inside the text is skipped and the result is 7.
    int depth = 0;
    bool inString = false;
    for (std::size_t k = i; k < s.size(); ++k) {
        char c = s[k];
        if (inString) {
            // An escaped character is stepped over, so `\"` does not end the text.
            if (c == '\\')
                ++k;
            else if (c == '"') {
                inString = false;
                if (depth == 0)
                    return k + 1;
            }
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}') {
            if (--depth == 0)
                return k + 1;
        }
    }
    return std::string::npos;
}

bool splitLine(const std::string& line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        Word w;
        if (c == '"' || c == '[' || c == '{') {
            std::size_t end = jsonEnd(line, i);
            if (end == std::string::npos) {
                error = "unterminated " + std::string(c == '"' ? "text" : c == '[' ? "list" : "record");
                return false;
            }
            w.raw = line.substr(i, end - i);
            auto parsed = nlohmann::json::parse(w.raw, nullptr, false);
            if (parsed.is_discarded()) {
                error = "bad JSON: " + w.raw;
                return false;
            }
            w.value = std::move(parsed);
            w.quoted = true;
            i = end;
        } else {
            // A bare word runs to the next blank, even over quotes or brackets inside it.
            std::size_t end = line.find_first_of(" \t\r", i);
            w.raw = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            auto n = nlohmann::json::parse(w.raw, nullptr, false);
            // Only numbers keep a JSON type: 12 becomes a number, while true and 007 stay strings.
            w.value = (!n.is_discarded() && n.is_number()) ? n : nlohmann::json(w.raw);
            i = end == std::string::npos ? line.size() : end;
        }
        words.push_back(std::move(w));
    }
    return true;
}

} // namespace

bool Step::has(const char* word, std::size_t from) const {
    for (std::size_t i = from; i < words.size(); ++i)
        if (words[i].is(word))
            return true;
    return false;
}

std::optional<int> keyOf(const Word& w) {
    if (w.quoted)
        return std::nullopt;
    // The raw word is used because the value of a bare 7 is a number, not a string.
    return ui::keyFromName(w.raw);
}

std::optional<std::vector<Step>> parseScript(const std::string& text, ScriptError& error) {
    std::vector<Step> steps;
    // A byte order mark, as editors on the desktop write, is not part of the first step.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(bom) ? text.substr(bom.size()) : text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // A line that passes this test has at least one word, which words.front() below relies on.
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        Step s;
        s.line = lineNo;
        std::vector<Word> words;
        std::string why;
        if (!splitLine(line, words, why)) {
            error = {lineNo, why};
            return std::nullopt;
        }
        s.verb = words.front().raw;
        s.words.assign(words.begin() + 1, words.end());
        if (std::string bad; !definitionOf(s, bad)) {
            error = {lineNo, bad};
            return std::nullopt;
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

} // namespace automation
