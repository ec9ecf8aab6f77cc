#pragma once
// Automation scripts: one step per line, words separated by spaces, texts,
// lists and records written as JSON. Parsing checks every step's form, so
// that a script with a wrong step does not start at all.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace automation {

struct Word {
    std::string raw;        // as written
    nlohmann::json value;   // a JSON value, or the raw word as a string
    bool quoted = false;    // written as JSON (string, list, record)
};

struct Step {
    int line = 0;
    std::string verb;
    std::vector<Word> words;
};

struct ScriptError {
    int line = 0;
    std::string reason;
};

// Parses the text; on a malformed line returns nullopt and the error.
std::optional<std::vector<Step>> parseScript(const std::string& text, ScriptError& error);

// The key a `key` step names ("Enter", "F5", "A", "7"); nullopt when unknown.
std::optional<int> keyOf(const Word& word);

// Checks a step's words against the step table; empty when it fits.
std::string checkStep(const Step& step);

} // namespace automation
