/*
 * Gathers the file names offered by the section library editor and exchanges the record with JSON.
 * One helper searches a folder below the library directory and reduces each path found to its
 * name, while fields() ties each JSON key to its member.
 */
#include "core/DlgEditLibData.h"

#include "core/Files.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"

namespace {

// The names of the files matching pattern in the library's folder, with or
// without their extension.
Qvx_StringArray libraryFiles(const wchar_t* folder, const wchar_t* pattern, bool keepExtension) {
    Qvx_StringArray paths;
    Qvx_StringArray names;
    // The two parts are joined as they stand, so libDir() has to end in a separator; the folders
    // passed in end in their own.
    ObjectExportFindFiles(gSettings.libDir() + folder, pattern, paths);
    for (const Qvx_String& path : paths) {
        Qvx_String name;
        getFileName(path, name);
        names.append(keepExtension ? name : removeExtension(name));
    }
    return names;
}

} // namespace

void DlgEditLibData::GetAvailableFiles() {
    userSectionFiles = libraryFiles(L"User Sections\\", L"*.dwg", true);
    tableNames = libraryFiles(L"prof\\", L"*.pr", false);
    imageFiles = libraryFiles(L"Section Images\\", L"*.bmp", true);
}

void DlgEditLibData::fields(core::RecordFields& f) {
    f.field("userSectionFiles", userSectionFiles);
    f.field("tableNames", tableNames);
    f.field("imageFiles", imageFiles);
    f.records("groups", groups);
    f.records("types", types);
}

nlohmann::json DlgEditLibData::toJson() const { return core::recordToJson(*this); }

void DlgEditLibData::fromJson(const nlohmann::json& json) { core::recordFromJson(*this, json, "DlgEditLibData"); }
