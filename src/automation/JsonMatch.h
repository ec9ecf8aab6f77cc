#pragma once
// Compares an expected JSON value with an actual one as `return` does:
// null skips a value, a record compares only the members it names, numbers
// compare by value, and at the top level a shorter list compares a prefix.

#include <nlohmann/json.hpp>

#include <string>

namespace automation {

bool jsonMatches(const nlohmann::json& expected, const nlohmann::json& actual, bool topLevel, std::string& why);

} // namespace automation
