// The value lists that bound controls offer, the automatic word, and where
// a tab's layout file lies.

#include "macroedit/MacroPageBinding.h"

#include "core/Files.h"
#include "core/PathMapper.h"
#include "core/Qvx_MacroLangs.h"
#include "core/Qvx_Settings.h"
#include "core/Texts.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "sections/Qvx_ProfValuesTable.h"

namespace {

constexpr int kAutomaticWord = 695;

} // namespace

Qvx_StringArray rotationItems() {
    return {L"0\u00B0", L"90\u00B0", L"180\u00B0", L"270\u00B0", dialString(kAutomaticWord)};
}

// The old content of `items` is dropped first. The result is true even when the search finds no
// drawing, and the list then holds just the automatic word, which is appended last in either case.
bool drawingItems(const Qvx_String& folder, Qvx_StringArray& items) {
    const Qvx_String dir = core::withTrailingSeparator(gSettings.libDir() + folder);
    items.removeAll();
    Qvx_StringArray paths;
    ObjectExportFindFiles(dir, L"*.dwg", paths);
    for (const Qvx_String& path : paths) {
        Qvx_String name;
        if (getFileName(path, name))
            items.append(removeExtension(name));
    }
    items.append(dialString(kAutomaticWord));
    return true;
}

bool isAutomaticWord(const Qvx_String& text, bool matchCase) {
    return text.equal(dialString(kAutomaticWord), matchCase);
}

// The automatic word counts as no difference, whatever `value` holds.
bool differsFromValue(const Qvx_String& text, const Qvx_String& value) {
    return !isAutomaticWord(text) && text != value;
}

// Both lists are filled in step, so index i in `displays` is the text for index i in `names`. The
// automatic word closes both.
void profileLists(const Qvx_String& profileName, Qvx_StringArray& names, Qvx_StringArray& displays) {
    names.removeAll();
    displays.removeAll();
    const int dash = profileName.find(L"-");
    Qvx_String tableName;
    // The table name is the part before the first dash: "HEA-200" has its dash at 3 and gives
    // "HEA", so "HEA.pr" is read. Without a dash the whole name is used.
    profileName.getSubStringAt(0, dash < 0 ? profileName.length() : dash, tableName);
    Qvx_ProfValuesTable table;
    Qvx_StringArray sysNames, flags, userNames;
    // The tests run left to right, so an empty table name reads no file. If any step fails, the
    // lists hold the automatic word alone.
    if (!tableName.isEmpty() && table.readFromFile(tableName + L".pr") && table.getColumn(sysNames, 0) &&
        table.getColumn(flags, 1)) {
        // User names are optional: without that column, or with an empty or missing cell, the
        // system name is displayed instead.
        const bool hasUserNames = table.getColumn(userNames, table.getColumnIdx(gMacroLangs.GetCurLanguage()));
        for (int i = 0; i < sysNames.length() && i < flags.length(); ++i) {
            if (flags[i] != L"1")
                continue;
            names.append(table.prefix + L"-" + sysNames[i]);
            const bool named = hasUserNames && i < userNames.length() && !userNames[i].isEmpty();
            displays.append(named ? userNames[i] : sysNames[i]);
        }
    }
    names.append(dialString(kAutomaticWord));
    displays.append(dialString(kAutomaticWord));
}

Qvx_String macroLayoutPath(const Qvx_String& layoutFile) {
    return core::isFullPath(layoutFile) ? layoutFile : getDesignerRootFolder() + layoutFile;
}
