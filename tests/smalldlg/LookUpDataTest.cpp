// The lookup record's defaults and scripted form.

#include "core/RecordJson.h"
#include "smalldlg/MkLookUpDlgData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(LookUpData, DefaultsAndJsonRoundTrip) {
    MkLookUpDlgData d;
    EXPECT_EQ(d.listIndexA, 2);
    EXPECT_EQ(d.listIndexB, 0);
    EXPECT_EQ(d.radioChoice, 0);
    EXPECT_FALSE(d.checkValue);
    EXPECT_EQ(d.exitCode, 0);

    // Each member set here differs from its default, so one lost on the way through JSON would
    // break the equality below.
    d.value3 = L"J2";
    d.items3 = {L"JR", L"J0", L"J2"};
    d.listIndexA = -1;
    d.checkValue = true;
    d.exitCode = 2;
    MkLookUpDlgData read;
    read.fromJson(d.toJson());
    EXPECT_EQ(read, d);
    // A key that is no member is refused even with a harmless value, and a bool does not accept
    // the number 1.
    EXPECT_THROW(read.fromJson(nlohmann::json::parse(R"({"value6": ""})")), core::RecordError);
    EXPECT_THROW(read.fromJson(nlohmann::json::parse(R"({"checkValue": 1})")), core::RecordError);
}

} // namespace
