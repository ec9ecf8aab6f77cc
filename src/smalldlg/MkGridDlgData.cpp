#include "smalldlg/MkGridDlgData.h"

#include "core/RecordJson.h"

nlohmann::json MkGridDlgData::toJson() const {
    return {{"count1", count1},
            {"distances1", core::toJson(distances1)},
            {"name1", core::toJson(name1)},
            {"count2", count2},
            {"distances2", core::toJson(distances2)},
            {"name2", core::toJson(name2)},
            {"option", option}};
}

void MkGridDlgData::fromJson(const nlohmann::json& json) {
    core::RecordReader r(json, "MkGridDlgData");
    r.read("count1", count1);
    r.read("distances1", distances1);
    r.read("name1", name1);
    r.read("count2", count2);
    r.read("distances2", distances2);
    r.read("name2", name2);
    r.read("option", option);
    r.finish();
}
