#pragma once
// The drawing operations as automation scripts call them (`launch NAME
// [ARGS]`), for scripts that test a flow in the drawing without a dialog:
// each takes its arguments as a JSON array in signature order and returns
// the result followed by every argument after the call, as the launchers'
// scripted forms do. A wrong argument throws core::RecordError, which ends
// the script with exit status 2 and the reason.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace core {

using ScriptFunction = std::function<nlohmann::json(const nlohmann::json& args)>;

std::vector<std::pair<std::string, ScriptFunction>> drawingScriptFunctions();

} // namespace core
