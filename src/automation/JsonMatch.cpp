/*
 * Walks the expected and the actual value side by side by recursion and stops at the first
 * mismatch. The innermost call writes the reason into `why`, and each caller puts its member name
 * or index in front on the way back: [null, {"x": 3}] against [0, {"x": 4}] gives "[1] x: expected
 * 3, got 4".
 */
#include "automation/JsonMatch.h"

namespace automation {

// `why` is written only on a mismatch and keeps its old content on a match.
bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual, bool topLevel, std::string& why) {
    using nlohmann::json;
    if (expected.is_null())
        return true;
    if (expected.is_object()) {
        if (!actual.is_object()) {
            why = "not a record: " + actual.dump();
            return false;
        }
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!actual.contains(it.key())) {
                why = "no member " + it.key();
                return false;
            }
            if (!jsonMatches(it.value(), actual.at(it.key()), false, why)) {
                why = it.key() + ": " + why;
                return false;
            }
        }
        return true;
    }
    if (expected.is_array()) {
        // Nested calls pass topLevel as false, so [1] matches [1, 2], but [[1]] does not match
        // [[1, 2]].
        if (!actual.is_array() || (topLevel ? expected.size() > actual.size() : expected.size() != actual.size())) {
            why = "expected " + std::to_string(expected.size()) + " values, got " + actual.dump();
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!jsonMatches(expected[i], actual[i], false, why)) {
                why = "[" + std::to_string(i) + "] " + why;
                return false;
            }
        return true;
    }
    // Both sides are read as double, so 3 matches 3.0.
    if (expected.is_number() && actual.is_number()) {
        if (expected.get<double>() == actual.get<double>())
            return true;
    } else if (expected.is_boolean() && actual.is_number()) {
        // A flag may come back as a number: true matches any value but 0, such as 2.
        if (expected.get<bool>() == (actual.get<double>() != 0))
            return true;
    } else if (expected.is_number() && actual.is_boolean()) {
        if ((expected.get<double>() != 0) == actual.get<bool>())
            return true;
    } else if (expected == actual) {
        return true;
    }
    why = "expected " + expected.dump() + ", got " + actual.dump();
    return false;
}

} // namespace automation
