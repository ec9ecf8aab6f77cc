#include "automation/Script.h"

#include "platform/ui/KeyTranslation.h"

#include <set>
#include <sstream>

namespace automation {

namespace {

// The end of a JSON value starting at s[i] ('"', '[' or '{'), or npos.
std::size_t jsonEnd(const std::string& s, std::size_t i) {
    int depth = 0;
    bool inString = false;
    for (std::size_t k = i; k < s.size(); ++k) {
        char c = s[k];
        if (inString) {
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
            std::size_t end = line.find_first_of(" \t\r", i);
            w.raw = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
            auto n = nlohmann::json::parse(w.raw, nullptr, false);
            w.value = (!n.is_discarded() && n.is_number()) ? n : nlohmann::json(w.raw);
            i = end == std::string::npos ? line.size() : end;
        }
        words.push_back(std::move(w));
    }
    return true;
}

bool isInt(const Word& w) { return w.value.is_number_integer(); }
bool isText(const Word& w) { return w.quoted && w.value.is_string(); }
bool isName(const Word& w) { return !w.quoted && w.value.is_string(); }

bool flagsOk(const std::vector<Word>& w, std::size_t from, std::set<std::string> allowed) {
    for (std::size_t i = from; i < w.size(); ++i)
        if (!isName(w[i]) || !allowed.count(w[i].raw))
            return false;
    return true;
}

// The value a property is compared with must be of its kind, so that a
// mistyped value stops the script instead of failing or passing by chance.
std::string checkPropertyValue(const std::string& prop, const Word& v) {
    if (prop == "enabled" || prop == "visible")
        return (isName(v) && (v.raw == "true" || v.raw == "false")) || (isInt(v) && v.value >= 0 && v.value <= 1)
                   ? ""
                   : "expect ID " + prop + " true|false";
    if (prop == "checked")
        return isInt(v) && v.value >= 0 && v.value <= 2 ? "" : "expect ID checked 0|1|2";
    if (prop == "selected")
        return isInt(v) && v.value >= -1 ? "" : "expect ID selected INDEX";
    if (prop == "count")
        return isInt(v) && v.value >= 0 ? "" : "expect ID count NUMBER";
    if (prop == "items")
        return v.quoted && v.value.is_array() ? "" : "expect ID items [TEXT, ...]";
    return "";
}

std::string checkExpect(const std::vector<Word>& w) {
    if (w.empty())
        return "expect needs what to check";
    const std::string& what = w[0].raw;
    if (isName(w[0])) {
        if (what == "cell")
            return w.size() == 5 && isInt(w[1]) && isInt(w[2]) && isInt(w[3]) && isText(w[4])
                       ? ""
                       : "expect cell ID COL ROW TEXT";
        if (what == "dialog")
            return w.size() == 2 && (isInt(w[1]) || (isName(w[1]) && std::set<std::string>{"messagebox", "filedialog", "menu", "none"}.count(w[1].raw)))
                       ? ""
                       : "expect dialog NUMBER|messagebox|filedialog|menu|none";
        if (what == "title" || what == "message" || what == "print")
            return w.size() == 2 && isText(w[1]) ? "" : "expect " + what + " TEXT";
        if (what == "file")
            return (w.size() == 2 || (w.size() == 3 && isText(w[2]))) && (isText(w[1]) || isName(w[1]))
                       ? ""
                       : "expect file PATH [TEXT]";
        return "unknown expectation '" + what + "'";
    }
    static const std::set<std::string> props = {"text", "enabled", "visible", "checked", "selected", "items", "count"};
    if (!isInt(w[0]) || w.size() != 3 || !isName(w[1]) || !props.count(w[1].raw))
        return "expect ID text|enabled|visible|checked|selected|items|count VALUE";
    return checkPropertyValue(w[1].raw, w[2]);
}

} // namespace

std::string checkStep(const Step& s) {
    const auto& w = s.words;
    const std::string& v = s.verb;
    if (v == "launch")
        return (w.size() == 1 || (w.size() == 2 && w[1].value.is_array())) && isName(w[0]) ? "" : "launch NAME [ARGS]";
    if (v == "return")
        return w.size() == 1 && w[0].value.is_array() ? "" : "return JSON-ARRAY";
    if (v == "type")
        return w.size() == 2 && isInt(w[0]) && isText(w[1]) ? "" : "type ID TEXT";
    if (v == "click" || v == "dblclick")
        return w.size() == 1 && isInt(w[0]) ? "" : v + " ID";
    if (v == "mouse") {
        if (w.size() < 3 || !isInt(w[0]) || !isInt(w[1]) || !isInt(w[2]))
            return "mouse ID X Y [down|up|move|click] [shift] [ctrl]";
        return flagsOk(w, 3, {"down", "up", "move", "click", "shift", "ctrl"}) ? "" : "mouse: unknown word";
    }
    if (v == "key") {
        if (w.empty() || (!isName(w[0]) && !isInt(w[0])))
            return "key KEY [shift] [ctrl] [alt]";
        if (!keyOf(w[0]))
            return "unknown key '" + w[0].raw + "'";
        return flagsOk(w, 1, {"shift", "ctrl", "alt"}) ? "" : "key: unknown modifier";
    }
    if (v == "select")
        return w.size() == 2 && isInt(w[0]) && (isInt(w[1]) || isText(w[1])) ? "" : "select ID INDEX|TEXT";
    if (v == "cell")
        return w.size() == 4 && isInt(w[0]) && isInt(w[1]) && isInt(w[2]) && isText(w[3]) ? "" : "cell ID COL ROW TEXT";
    if (v == "cellclick") {
        if (w.size() < 3 || !isInt(w[0]) || !isInt(w[1]) || !isInt(w[2]))
            return "cellclick ID COL ROW [right] [shift] [ctrl]";
        return flagsOk(w, 3, {"right", "shift", "ctrl"}) ? "" : "cellclick: unknown word";
    }
    if (v == "answer") {
        static const std::set<std::string> b = {"ok", "cancel", "yes", "no", "abort", "retry", "ignore"};
        return w.size() == 1 && isName(w[0]) && b.count(w[0].raw) ? "" : "answer ok|cancel|yes|no|abort|retry|ignore";
    }
    if (v == "file")
        return w.size() == 1 && (isText(w[0]) || isName(w[0])) ? "" : "file PATH|cancel";
    if (v == "menu")
        return w.size() == 1 && (isInt(w[0]) || (isName(w[0]) && w[0].raw == "cancel")) ? "" : "menu INDEX|cancel";
    if (v == "activate")
        return w.size() == 1 && isInt(w[0]) ? "" : "activate TEMPLATE";
    if (v == "pick")
        return w.size() == 1 && (w[0].quoted || w[0].raw == "cancel") ? "" : "pick JSON|cancel";
    if (v == "wait")
        return w.size() == 1 && isInt(w[0]) && w[0].value.get<long long>() >= 0 ? "" : "wait MS";
    if (v == "expect")
        return checkExpect(w);
    if (v == "snapshot")
        return w.size() == 1 && (isText(w[0]) || isName(w[0])) ? "" : "snapshot PATH";
    return "unknown step '" + v + "'";
}

std::optional<int> keyOf(const Word& w) {
    if (w.quoted)
        return std::nullopt;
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
        if (std::string bad = checkStep(s); !bad.empty()) {
            error = {lineNo, bad};
            return std::nullopt;
        }
        steps.push_back(std::move(s));
    }
    return steps;
}

} // namespace automation
