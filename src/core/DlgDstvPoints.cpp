/*
 * Keeps groups of points as table files in one folder, with the name of the standard group in a
 * text file beside them. Columns are not listed in the code: the JSON form of a default
 * Qvx_DstvPointInfo supplies the member names for the header and the kinds by which cells are read
 * back. cellOf and valueOf are the two directions of that conversion. Reading, writing and
 * choosing the standard group pass the name through groupPath before they touch a file.
 */
#include "core/DlgDstvPoints.h"

#include "core/FileNameCheck.h"
#include "core/Files.h"
#include "core/NumberText.h"
#include "core/Qvx_Settings.h"
#include "core/RecordJson.h"
#include "core/TableFile.h"
#include "platform/base/Text.h"

namespace {

using nlohmann::json;

const wchar_t* const kExtension = L".dat";
const wchar_t* const kStandardFile = L"Standard.txt";

// A point's value as a table cell, and back by the kind of the default
// point's value.
Qvx_String cellOf(const json& value) {
    // Text, booleans and whole numbers are handled first; what remains is taken as a real, so a
    // member must be one of these four kinds.
    if (value.is_string())
        return core::stringFromJson(value, "cell");
    if (value.is_boolean())
        return value.get<bool>() ? L"1" : L"0";
    if (value.is_number_integer())
        return Qvx_String(value.get<int>());
    return Qvx_String(core::formatRealExact(value.get<double>()));
}

// null (which no member takes) for a cell that does not read.
json valueOf(const Qvx_String& cell, const json& kind) {
    // The cell alone does not tell its type, as "1" may be text, true or a number, so the default
    // value's kind decides. For a boolean just "1" and "0" are accepted, the two forms cellOf
    // writes.
    int whole = 0;
    double real = 0;
    if (kind.is_string())
        return core::toJson(cell);
    if (kind.is_boolean())
        return cell == L"1" ? json(true) : cell == L"0" ? json(false) : json();
    if (kind.is_number_integer())
        return core::parseInt(cell.str(), whole) ? json(whole) : json();
    return core::parseReal(cell.str(), real) ? json(real) : json();
}

} // namespace

Qvx_String DlgDstvPoints::getDstvPointsFolder() const { return gSettings.libDir() + L"DSTV Points\\"; }

// Sets path only when the name passes the check, so a refused name yields no path to use.
bool DlgDstvPoints::groupPath(const Qvx_String& name, Qvx_String& path) const {
    if (core::checkFileName(name) != core::FileNameProblem::None)
        return false;
    path = getDstvPointsFolder() + name + kExtension;
    return true;
}

bool DlgDstvPoints::getAllDstvPointsFiles(Qvx_StringArray& names) const {
    Qvx_StringArray paths;
    ObjectExportFindFiles(getDstvPointsFolder(), Qvx_String(L"*") + kExtension, paths);
    names.removeAll();
    for (const Qvx_String& path : paths) {
        Qvx_String file;
        getFileName(path, file);
        names.append(removeExtension(file));
    }
    return true;
}

Qvx_String DlgDstvPoints::getStandardDstvPointsFile() const {
    Qvx_StringArray lines;
    // A missing file and an empty one both give an empty name. The name is not checked here;
    // readFromFile does that when it is used.
    if (!ObjectExportReadFile(getDstvPointsFolder() + kStandardFile, lines) || lines.isEmpty())
        return {};
    return lines[0];
}

bool DlgDstvPoints::setStandardDstvPointsFile(const Qvx_String& name) {
    Qvx_String path;
    // The order matters: a refused name stops before the folder is created. The path itself is not
    // used, and the file receives the bare group name.
    return groupPath(name, path) && ObjectExportCreateDirectory(getDstvPointsFolder()) &&
           ObjectExportWriteFile(getDstvPointsFolder() + kStandardFile, {name});
}

bool DlgDstvPoints::readFromFile(const Qvx_String& name, Qvx_Array<Qvx_DstvPointInfo>& points) const {
    Qvx_String path;
    Qvx_String tableName;
    Qvx_Array<Qvx_StringArray> rows;
    if (!groupPath(name, path) || !readFile(path, tableName, rows))
        return false;
    const json kinds = Qvx_DstvPointInfo().toJson();
    Qvx_Array<Qvx_DstvPointInfo> read;
    // Row 0 is the header. An empty file has no rows, so the loop is skipped and the group is
    // empty.
    for (int r = 1; r < rows.length(); ++r) {
        Qvx_DstvPointInfo info;
        // A row shorter than the header leaves the remaining members at their defaults, and cells
        // beyond the header are ignored.
        for (int c = 0; c < rows[0].length() && c < rows[r].length(); ++c) {
            const std::string member = base::toUtf8(rows[0][c].str());
            auto kind = kinds.find(member);
            if (kind == kinds.end())
                continue;
            try {
                // Builds an object with a single member, so that a cell which fails costs that one
                // value and not the whole point.
                info.fromJson(json{{member, valueOf(rows[r][c], *kind)}});
            } catch (const core::RecordError&) {
                // An unreadable or out-of-range cell: the default stands.
            }
        }
        read.append(info);
    }
    // The caller's array is replaced only here, so it keeps its contents if the file could not be
    // read.
    points = std::move(read);
    return true;
}

bool DlgDstvPoints::writeToFile(const Qvx_String& name, const Qvx_Array<Qvx_DstvPointInfo>& points) const {
    Qvx_String path;
    if (!groupPath(name, path) || !ObjectExportCreateDirectory(getDstvPointsFolder()))
        return false;
    Qvx_Array<Qvx_StringArray> rows;
    Qvx_StringArray header;
    // The header comes from a default point and the cells from the points themselves.
    // nlohmann::json keeps members sorted by name, so both loops run in the same order and the
    // columns line up. With no points the header is still written, and it reads back as an empty
    // group.
    const json members = Qvx_DstvPointInfo().toJson();
    for (const auto& [member, value] : members.items())
        header.append(Qvx_String(base::fromUtf8(member)));
    rows.append(header);
    for (int i = 0; i < points.length(); ++i) {
        const json j = points[i].toJson();
        Qvx_StringArray row;
        for (const auto& [member, value] : j.items())
            row.append(cellOf(value));
        rows.append(row);
    }
    return writeFile(path, rows);
}
