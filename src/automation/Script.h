#pragma once
// Automation scripts: one step per line, words separated by spaces, texts,
// lists and records written as JSON. Parsing checks every step against the
// step table, so that a script with a wrong step does not start at all.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace automation {

struct Word {
    std::string raw;        // as written
    nlohmann::json value;   // a JSON value, or the raw word as a string
    bool quoted = false;    // written as JSON (string, list, record)

    // A bare word written as it stands ("shift", "cancel").
    bool is(const char* word) const { return !quoted && raw == word; }
};

struct Step {
    int line = 0;
    std::string verb;
    std::vector<Word> words;

    // The accessors of words whose kind the step's form has checked.
    int integer(std::size_t i) const { return words[i].value.get<int>(); }
    std::string text(std::size_t i) const { return words[i].value.get<std::string>(); }
    // Whether the bare word appears from word `from` on (a flag).
    bool has(const char* word, std::size_t from) const;
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

// Parses the text; on a malformed line returns nullopt and the error.
std::optional<std::vector<Step>> parseScript(const std::string& text, ScriptError& error);

// The key a `key` step names ("Enter", "F5", "A", "7"); nullopt when unknown.
std::optional<int> keyOf(const Word& word);

} // namespace automation
