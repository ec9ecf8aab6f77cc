#pragma once
// What a thumbnail list shows: the thumbnail size, the picture files
// (Windows-style paths) and one label per file.

#include "core/Qvx_StringArray.h"
#include "core/RecordFwd.h"

struct ImageListData {
    int thumbWidth = 64;
    int thumbHeight = 64;
    Qvx_StringArray imageFiles;
    Qvx_StringArray labels; // a file without a label shows its name without folder and extension

    nlohmann::json toJson() const;
    void fromJson(const nlohmann::json& json);
    void fields(core::RecordFields& f);

    friend bool operator==(const ImageListData&, const ImageListData&) = default;
};
