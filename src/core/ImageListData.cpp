/*
 * Lists the record's members once in fields(), while toJson() and fromJson() hand the whole record
 * to the core JSON helpers.
 */
#include "core/ImageListData.h"

#include "core/RecordJson.h"

void ImageListData::fields(core::RecordFields& f) {
    f.field("thumbWidth", thumbWidth);
    f.field("thumbHeight", thumbHeight);
    f.field("imageFiles", imageFiles);
    f.field("labels", labels);
}

nlohmann::json ImageListData::toJson() const { return core::recordToJson(*this); }

void ImageListData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "ImageListData"); }
