#pragma once
// What a record's header needs for its JSON form (docs/records.md): the
// JSON type and the member pass, declared only.

#include <nlohmann/json_fwd.hpp>

namespace core {
class RecordFields;
}
