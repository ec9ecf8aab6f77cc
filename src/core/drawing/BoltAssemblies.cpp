/*
 * Answers questions about bolt assemblies from a table file in the library directory. Each public
 * function goes through readAssemblies, which parses the file afresh, so nothing is cached between
 * calls. GetAssemblies and GetDiameters also count as a use of the drawing, while allDiameters
 * does not.
 */
#include "core/drawing/BoltAssemblies.h"

#include "core/Qvx_Settings.h"
#include "core/TableFile.h"
#include "core/drawing/Drawing.h"

#include <algorithm>
#include <cwchar>
#include <sstream>

namespace {

struct Assembly {
    Qvx_String name;
    AcArray<double> diameters;
};

// The file's assemblies; empty when it cannot be read. The file is read
// on every call: it is small, and the library may change between calls.
std::vector<Assembly> readAssemblies(bool& ok) {
    Qvx_String prefix;
    Qvx_Array<Qvx_StringArray> rows;
    ok = readFile(gSettings.libDir() + L"Bolts\\Assemblies.txt", prefix, rows);
    std::vector<Assembly> out;
    if (!ok || rows.length() == 0)
        return out;
    int nameCol = 0, diameterCol = -1;
    rows[0].find(L"Assembly", nameCol, /*matchCase=*/false);
    rows[0].find(L"Diameters", diameterCol, /*matchCase=*/false);
    for (int i = 1; i < rows.length(); ++i) {
        const Qvx_StringArray& row = rows[i];
        // A row too short to reach the name column, or with a blank name, is skipped.
        if (row.length() <= nameCol || row[nameCol].trimmed().isEmpty())
            continue;
        Assembly a{row[nameCol].trimmed(), {}};
        if (diameterCol >= 0 && diameterCol < row.length()) {
            std::wistringstream in(row[diameterCol].str());
            for (std::wstring word; in >> word;) {
                wchar_t* end = nullptr;
                double d = std::wcstod(word.c_str(), &end);
                // A word counts only if wcstod consumed all of it and the value is positive: "12
                // 16x -5 20" gives 12 and 20.
                if (end != word.c_str() && !*end && d > 0)
                    a.diameters.append(d);
            }
        }
        out.push_back(a);
    }
    return out;
}

} // namespace

bool GetAssemblies(Qvx_StringArray& assemblies) {
    core::drawing().noteUse();
    bool ok = false;
    auto all = readAssemblies(ok);
    // A readable file without assemblies still returns true, with an empty list.
    if (!ok)
        return false;
    Qvx_StringArray names;
    for (const Assembly& a : all)
        names.append(a.name);
    assemblies = names;
    return true;
}

bool GetDiameters(const Qvx_String& assembly, AcArray<double>& diameters) {
    core::drawing().noteUse();
    bool ok = false;
    // Names were trimmed on reading, so trimming the argument is enough. The first match wins, and
    // an unreadable file ends in false like an unknown name.
    for (const Assembly& a : readAssemblies(ok))
        if (a.name.equal(assembly.trimmed(), /*matchCase=*/false)) {
            diameters = a.diameters;
            return true;
        }
    return false;
}

namespace core {

AcArray<double> allDiameters() {
    bool ok = false;
    std::vector<double> all;
    for (const Assembly& a : readAssemblies(ok))
        for (double d : a.diameters)
            all.push_back(d);
    std::sort(all.begin(), all.end());
    // unique drops only neighbouring equals, hence the sort before it: 12 16 20 and 16 24 become
    // 12 16 20 24.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    AcArray<double> out;
    for (double d : all)
        out.append(d);
    return out;
}

} // namespace core
