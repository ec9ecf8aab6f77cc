#include "smalldlg/MkLookUpDlgData.h"

#include "core/RecordJson.h"

nlohmann::json MkLookUpDlgData::toJson() const {
    return {{"value1", core::toJson(value1)},   {"items1", core::toJson(items1)},
            {"value2", core::toJson(value2)},   {"items2", core::toJson(items2)},
            {"value3", core::toJson(value3)},   {"items3", core::toJson(items3)},
            {"value4", core::toJson(value4)},   {"items4", core::toJson(items4)},
            {"listIndexA", listIndexA},         {"value5", core::toJson(value5)},
            {"items5", core::toJson(items5)},   {"listIndexB", listIndexB},
            {"radioChoice", radioChoice},       {"checkValue", checkValue},
            {"exitCode", exitCode}};
}

void MkLookUpDlgData::fromJson(const nlohmann::json& json) {
    core::RecordReader r(json, "MkLookUpDlgData");
    r.read("value1", value1);
    r.read("items1", items1);
    r.read("value2", value2);
    r.read("items2", items2);
    r.read("value3", value3);
    r.read("items3", items3);
    r.read("value4", value4);
    r.read("items4", items4);
    r.read("listIndexA", listIndexA);
    r.read("value5", value5);
    r.read("items5", items5);
    r.read("listIndexB", listIndexB);
    r.read("radioChoice", radioChoice);
    r.read("checkValue", checkValue);
    r.read("exitCode", exitCode);
    r.finish();
}
