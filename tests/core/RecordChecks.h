#pragma once
// Checks shared by the record tests.

#include "core/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

// Reading `json` into a copy of `filled` is refused with an error that
// begins with `message`, and the copy stays equal to `filled`.
template <class Record>
void expectRefused(const Record& filled, const char* json, const char* message) {
    Record target = filled;
    try {
        target.fromJson(nlohmann::json::parse(json));
        ADD_FAILURE() << json << " was read";
    } catch (const core::RecordError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << json << ": " << e.what();
    }
    EXPECT_TRUE(target == filled) << json << " changed the record";
}
