/*
 * Carries the edits held in a macro dialog's record into the macros of the drawing and rebuilds
 * their parts. The apply functions turn kind and position codes into calls on one TabApplier per
 * macro, which finds the matching item in the macro's own record, checks the new value and stores
 * the accepted one in both places. Each macro that changed is then rebuilt by one makeParts call
 * and logged. SelectOtherMacros works the other way and replaces the dialog's record with a copy
 * of a picked macro's record. The functions that change the record or its macros hold a Busy
 * object meanwhile, whose optional delay is shared through g_busyMs.
 */
#include "core/drawing/ModelUpdate.h"

#include "core/MacroItemCode.h"
#include "core/Qvx_SectionTables.h"
#include "core/Qvx_Settings.h"
#include "core/Texts.h"
#include "core/drawing/BoltAssemblies.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingCommands.h"
#include "core/drawing/MacroInstance.h"
#include "core/drawing/Pick.h"
#include "core/Files.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {

using namespace core;

// Delay in milliseconds that each Busy adds on construction; holdBusyFlag sets it and keeps it
// from going negative. At zero, neither the wait nor its log line happens.
int g_busyMs = 0;

// Raises the record's busy flag while the model works, for the time the
// script asked the model to take, and lowers it on every way out.
class Busy {
public:
    // Keeps a reference, so the record must outlive this object. The wait runs inside the
    // constructor, so the flag is already up and the caller's later statements have not started.
    explicit Busy(MacroData& data) : m_data(data) {
        m_data.busyFlag = true;
        if (g_busyMs > 0) {
            drawing().log(L"The model works for " + std::to_wstring(g_busyMs) + L" ms.\n");
            // The end time is fixed once, before the loop: with the clock at 1000 and a delay of
            // 250, the condition becomes true at 1250.
            const std::int64_t until = ui::app().clock().now() + g_busyMs;
            ui::app().runModalLoop([until] { return ui::app().clock().now() >= until; });
        }
    }
    ~Busy() { m_data.busyFlag = false; }

private:
    MacroData& m_data;
};

// Accepts a text only if the whole of it is one finite number. "12mm" fails because parsing stops
// at the m, "1e999" because it overflows to infinity, and an empty text because there is nothing
// to parse.
std::optional<double> numberOf(const Qvx_String& text) {
    const Qvx_String t = text.trimmed();
    wchar_t* end = nullptr;
    const double v = t.isEmpty() ? 0 : std::wcstod(t.c_str(), &end);
    // The empty test must come first: for an empty text wcstod is not called and end is still
    // null, so reading *end would crash.
    if (t.isEmpty() || *end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

Qvx_String numberText(double v) { return Qvx_String(v); }

// Sections and rotations with this text skip the checks below, and GetMergedDiameters takes it to
// mean that no single assembly is set.
bool isAutomatic(const Qvx_String& text) { return text == dialString(695); }

// Applies the items of one tab of the dialog's record to one macro,
// correcting what the macro cannot take in both.
class TabApplier {
public:
    // Serves one macro, and prepare() must have returned true before apply() is called, since
    // m_own and m_def are null until then. The shown tab is shared by the appliers of all the
    // record's macros, so a value corrected for the first macro is what the second one receives.
    TabApplier(MacroInstance& macro, MacroTabData& shown) : m_macro(macro), m_shown(shown) {}

    // False when the macro has no tab of that name.
    bool prepare() {
        // A macro without a definition is refused too, because the item methods read limits and
        // cut rules through m_def.
        m_own = m_macro.record.tab(m_shown.name);
        m_def = m_macro.definition();
        return m_own && m_def;
    }
    // The position is an index into the shown tab's array for that kind; the bolt and the drawing
    // list exist once per tab and ignore it. A position out of range or a kind not listed changes
    // nothing and adds nothing to changed().
    void apply(int kind, int position) {
        switch (static_cast<MacroItemKind>(kind)) {
        case MacroItemKind::Cell: applyCell(position); break;
        case MacroItemKind::Pattern: applyPattern(position); break;
        case MacroItemKind::Bolt: applyBolt(); break;
        case MacroItemKind::Profile: applyProfile(position); break;
        case MacroItemKind::Array: applyArray(position); break;
        case MacroItemKind::Cut: applyCut(position); break;
        case MacroItemKind::FlexGroup: applyFlexGroup(position); break;
        case MacroItemKind::SegmentedProfile: applySegmented(position); break;
        case MacroItemKind::DrawingList:
            // Only the name is taken over here; swapBlockRefs is what also sets the macro's block
            // file.
            m_own->blockName = m_shown.blockName;
            m_changed.push_back(L"blockName");
            break;
        default:
            // This code is compared as a plain int. It covers all profiles of the shown tab, so
            // its position is not used.
            if (kind == kMacroCodeAdvancedProfile)
                for (int i = 0; i < m_shown.profiles.length(); ++i)
                    applyProfile(i);
            break; // kMacroCodeTabChanged: nothing to apply
        }
    }
    const std::vector<std::wstring>& changed() const { return m_changed; }
    const std::vector<std::wstring>& corrections() const { return m_corrections; }

private:
    template <class Item>
    static bool valid(const Qvx_Array<Item>& items, int position) {
        // Positions come from the caller's code lists, so each item method tests them before
        // indexing.
        return position >= 0 && position < items.length();
    }
    void correct(std::wstring text) { m_corrections.push_back(std::move(text)); }

    // A number within the limits named `limitName` (and whole when asked):
    // the corrected text, or the previous one for a text that is no number.
    Qvx_String checkedNumber(const std::wstring& label, const std::wstring& limitName, const Qvx_String& value,
                             const Qvx_String& previous, bool whole) {
        // Falling back to the previous text means a typing error cannot wipe out a value the macro
        // already had.
        auto v = numberOf(value);
        if (!v) {
            correct(label + L": \"" + value.str() + L"\" is not a number; it stays " + previous.str());
            return previous;
        }
        // Rounding comes before the limits, so the limits have the last word. With limits 2 to 10,
        // "12.4" asked as whole becomes 12 and then 10, and is reported as more than 10. Halves
        // round away from zero, so 2.5 becomes 3.
        const double rounded = whole ? std::round(*v) : *v;
        double c = rounded;
        // A name without an entry in the definition is unlimited.
        const auto limit = m_def->limits.find(limitName);
        if (limit != m_def->limits.end())
            c = std::clamp(rounded, limit->second.first, limit->second.second);
        // An acceptable number keeps the text as typed, so "2.50" is not rewritten in another
        // format.
        if (c == *v)
            return value;
        // When c equals rounded, only the rounding changed the value. This case has to be tested
        // first, because limit may then be the end iterator and must not be read; the other two
        // cases arise only after a clamp, so an entry exists.
        const std::wstring why = c == rounded ? L"is not a whole number"
                                 : c > rounded ? L"is less than " + numberText(limit->second.first).str()
                                               : L"is more than " + numberText(limit->second.second).str();
        correct(label + L": " + value.str() + L" " + why + L"; corrected to " + numberText(c).str());
        return numberText(c);
    }

    void applyCell(int p) {
        if (!valid(m_shown.cells, p))
            return;
        MacroCell& shown = m_shown.cells[p];
        int i = -1;
        // The match is by name, since the macro's own cells need not stand at the same positions
        // as the shown ones. A name the macro lacks is skipped without a message.
        if (!m_own->findCellWithName(shown.name, i))
            return;
        MacroCell& own = m_own->cells[i];
        Qvx_String value = shown.value;
        // The cell's name serves as both the label and the limit key. A check box holding anything
        // but "0" or "1" goes back to the macro's value without a correction message, and other
        // kinds of cell are taken as they are.
        if (shown.cellKind == MacroCell::NumberEdit)
            value = checkedNumber(shown.name.str(), shown.name.str(), shown.value, own.value, false);
        else if (shown.cellKind == MacroCell::CheckBox && value != L"0" && value != L"1")
            value = own.value;
        // Writing back to the shown cell lets the dialog display what the macro really got.
        own.value = shown.value = value;
        m_changed.push_back(shown.name.str());
    }

    void applyPattern(int p) {
        if (!valid(m_shown.patterns, p))
            return;
        MacroPatternProps& shown = m_shown.patterns[p];
        int i = -1;
        if (!m_own->findPatternWithName(shown.name, i))
            return;
        MacroPatternProps& own = m_own->patterns[i];
        const std::wstring name = shown.name.str();
        // The counts are corrected in the shown pattern first, because the whole structure is
        // copied into the macro afterwards.
        shown.count1 = checkedNumber(name + L" count", name + L".count1", shown.count1, own.count1, true);
        // The second count is checked only for a pattern with two directions; otherwise it is
        // copied unchecked.
        if (shown.directions == 2)
            shown.count2 = checkedNumber(name + L" second count", name + L".count2", shown.count2, own.count2, true);
        own = shown;
        m_changed.push_back(name);
    }

    void applyBolt() {
        MacroBoltData& shown = m_shown.bolt;
        MacroBoltData& own = m_own->bolt;
        Qvx_StringArray assemblies;
        GetAssemblies(assemblies);
        // The assembly has to be settled before the diameter, because the diameters offered are
        // looked up for the assembly that remains after this step.
        if (!assemblies.contains(shown.assembly, /*matchCase=*/false)) {
            correct(L"assembly \"" + shown.assembly.str() + L"\" is not in the library; it stays \"" + own.assembly.str() + L"\"");
            shown.assembly = own.assembly;
        }
        AcArray<double> offered;
        auto d = numberOf(shown.diameter);
        // If no diameters can be had for the assembly, the text is left alone. Otherwise a text
        // that is no number counts as not offered and is replaced as well.
        if (GetDiameters(shown.assembly, offered) && !offered.isEmpty() && (!d || !offered.contains(*d))) {
            // Starting from the first entry gives a result even when d is empty. With 12, 16 and
            // 20 offered, 17 becomes 16; 18 lies midway between 16 and 20 and also becomes 16, as
            // a later entry must be strictly nearer to win.
            double nearest = offered[0];
            for (double o : offered)
                if (d && std::abs(o - *d) < std::abs(nearest - *d))
                    nearest = o;
            correct(L"diameter " + shown.diameter.str() + L" is not made in " + shown.assembly.str() + L"; corrected to " +
                    numberText(nearest).str());
            shown.diameter = numberText(nearest);
        }
        // Pointers are used so that the corrected text lands in the shown bolt before it is
        // copied. An empty text is allowed and stays empty; without that test it would be reported
        // as not a number.
        for (auto [text, old, name, limit] :
             {std::tuple{&shown.holeTolerance, &own.holeTolerance, L"hole tolerance", L"bolt.holeTolerance"},
              std::tuple{&shown.penetrationLength, &own.penetrationLength, L"penetration length", L"bolt.penetrationLength"},
              std::tuple{&shown.addedLength, &own.addedLength, L"added length", L"bolt.addedLength"}})
            if (!text->isEmpty())
                *text = checkedNumber(name, limit, *text, *old, false);
        own = shown;
        m_changed.push_back(L"bolt");
    }

    bool knownSection(const Qvx_String& name) const {
        // User sections are files in the library folder, while other names must lead to a table
        // and to a row in it.
        if (Qvx_SectionTables::isUserSection(name))
            return fileOrFolderExists(gSettings.libDir() + name);
        Qvx_String table, sysName;
        const Qvx_SectionTable* t = gSectionTables.findTable(name);
        // The order matters: the table must exist before it is searched, and splitProfileName
        // fills the sysName that findRow looks up.
        return t && Qvx_SectionTables::splitProfileName(name, table, sysName) && t->findRow(sysName) >= 0;
    }

    // Leaves the shown section either accepted as it was or set back to the macro's own; the
    // latter is not checked again.
    void checkSection(Qvx_String& shown, const Qvx_String& own, const std::wstring& what) {
        if (isAutomatic(shown) || knownSection(shown))
            return;
        correct(what + L": the section " + shown.str() + L" is not in the library; it stays " + own.str());
        shown = own;
    }

    void applyProfile(int p) {
        // Profiles are paired by position, not by name, so the index must be valid in both tabs.
        if (!valid(m_shown.profiles, p) || !valid(m_own->profiles, p))
            return;
        MacroProfData& shown = m_shown.profiles[p];
        MacroProfData& own = m_own->profiles[p];
        const std::wstring group = shown.groupName.str();
        checkSection(shown.profileName, own.profileName, group);
        // An empty or automatic rotation is a permitted setting, not a faulty angle.
        if (!isAutomatic(shown.rotation) && !shown.rotation.isEmpty()) {
            auto r = numberOf(shown.rotation);
            if (!r) {
                correct(group + L": the rotation \"" + shown.rotation.str() + L"\" is not an angle; it stays " + own.rotation.str());
                shown.rotation = own.rotation;
            } else if (*r < 0 || *r >= 360) {
                // Brings the angle into the range from 0 up to but not including 360. fmod keeps
                // the sign, so 360 is added and the remainder taken again: -30 gives 330, 725
                // gives 5, and -360 gives 360 and then 0.
                const double turned = std::fmod(std::fmod(*r, 360) + 360, 360);
                correct(group + L": the rotation " + shown.rotation.str() + L" is corrected to " + numberText(turned).str());
                shown.rotation = numberText(turned);
            }
        }
        // Each macro keeps its own profile object: a record of several macros
        // carries the first one's ids.
        const AcDbObjectId id = own.profileId;
        own = shown;
        own.profileId = id;
        m_changed.push_back(group);
    }

    void applyArray(int p) {
        if (!valid(m_shown.arrays, p))
            return;
        DynArrayData& shown = m_shown.arrays[p];
        int i = -1;
        if (!m_own->findArrayWithName(shown.name, i))
            return;
        DynArrayData& own = m_own->arrays[i];
        // Only value1 is checked, as a whole number; the other fields go over with the copy that
        // follows.
        shown.value1 = checkedNumber(shown.name.str() + L" count", shown.name.str() + L".value1", shown.value1, own.value1, true);
        own = shown;
        m_changed.push_back(shown.name.str());
    }

    void applyCut(int p) {
        if (!valid(m_shown.cuts, p))
            return;
        MacroCutData& shown = m_shown.cuts[p];
        int i = -1;
        if (!m_own->findCutWithName(shown.name, i))
            return;
        // A cut without a rule in the definition has the single choice 0.
        int choices = 1;
        for (const PartRule& rule : m_def->parts)
            if (rule.kind == PartRule::Kind::Cut && rule.item == shown.name.str())
                choices = static_cast<int>(rule.variants.size());
        if (shown.selected < 0 || shown.selected >= choices) {
            // With three variants the valid choices are 0 to 2, so 5 becomes 2 and -1 becomes 0.
            const int c = std::clamp(shown.selected, 0, choices - 1);
            correct(shown.name.str() + L": there is no choice " + std::to_wstring(shown.selected) + L"; corrected to " +
                    std::to_wstring(c));
            shown.selected = c;
        }
        // Only the choice is taken over; the rest of the macro's own cut data stays.
        m_own->cuts[i].selected = shown.selected;
        m_changed.push_back(shown.name.str());
    }

    void applyFlexGroup(int p) {
        if (!valid(m_shown.flexGroups, p))
            return;
        int i = -1;
        // Flex groups are copied whole, without checks or corrections.
        if (m_own->findFlexFixGroup(m_shown.flexGroups[p].name, i)) {
            m_own->flexGroups[i] = m_shown.flexGroups[p];
            m_changed.push_back(m_shown.flexGroups[p].name.str());
        }
    }

    void applySegmented(int p) {
        if (!valid(m_shown.segmentedProfs, p))
            return;
        MacroProfSegmentedData& shown = m_shown.segmentedProfs[p];
        // The loop goes on after a match, so every segmented profile of the macro with this name
        // gets the data.
        for (int i = 0; i < m_own->segmentedProfs.length(); ++i) {
            MacroProfSegmentedData& own = m_own->segmentedProfs[i];
            if (own.segName != shown.segName)
                continue;
            checkSection(shown.segProfile, own.segProfile, shown.segName.str());
            if (shown.clearance < 0) {
                correct(shown.segName.str() + L": the clearance " + numberText(shown.clearance).str() + L" is corrected to 0");
                shown.clearance = 0;
            }
            own = shown;
            m_changed.push_back(shown.segName.str());
        }
    }

    MacroInstance& m_macro;
    MacroTabData& m_shown;
    MacroTabData* m_own = nullptr;
    const MacroDefinition* m_def = nullptr;
    std::vector<std::wstring> m_changed;
    std::vector<std::wstring> m_corrections;
};

std::wstring joined(const std::vector<std::wstring>& items) {
    std::wstring text;
    // An item can be listed twice when its code was given twice, and is then named once. The
    // search includes the quotes so that a name inside a longer one is not mistaken for a repeat:
    // A, AB, A gives "A", "AB".
    for (const auto& i : items)
        if (text.find(L"\"" + i + L"\"") == std::wstring::npos)
            text += (text.empty() ? L"\"" : L", \"") + i + L"\"";
    return text;
}

// Applies one tab of the record to every macro it edits.
bool applyTab(MacroData& data, MacroTabData& shown, const AcArray<int>& codes1, const AcArray<int>& codes2) {
    // The two code lists are parallel. The result is true as soon as one macro has the tab, even
    // if no item of it changed.
    Drawing& d = drawing();
    bool any = false;
    for (AcDbObjectId id : data.macroIds) {
        MacroInstance* macro = d.macro(id);
        if (!macro) {
            // A macro that is gone or lacks the tab is logged and passed over, so the remaining
            // ones are still updated.
            d.log(L"UpdateModule: the drawing has no macro " + std::to_wstring(id.asOldId()) + L".\n");
            continue;
        }
        TabApplier applier(*macro, shown);
        if (!applier.prepare()) {
            d.log(L"UpdateModule: " + d.find(id)->describe() + L" has no tab \"" + shown.name.str() + L"\".\n");
            continue;
        }
        any = true;
        // A kind without a matching entry in codes2 gets position 0.
        for (int i = 0; i < codes1.length(); ++i)
            applier.apply(codes1[i], i < codes2.length() ? codes2[i] : 0);
        for (const std::wstring& c : applier.corrections())
            d.log(L"*Corrected* " + c + L".\n");
        if (applier.changed().empty())
            continue;
        // The parts are rebuilt once, after all items are in the macro's record, rather than once
        // per item. A macro with no changed item is not rebuilt at all.
        makeParts(d, *macro);
        d.log(L"Updated " + d.find(id)->describe() + L", tab \"" + shown.name.str() + L"\": " + joined(applier.changed()) + L".\n");
    }
    return any;
}

// The macros of the record that the drawing has.
std::vector<MacroInstance*> macrosOf(const MacroData& data) {
    // Keeps the order of macroIds, so the front entry is the first one that still exists. Missing
    // ids are dropped silently, unlike in applyTab.
    std::vector<MacroInstance*> found;
    for (AcDbObjectId id : data.macroIds)
        if (MacroInstance* m = drawing().macro(id))
            found.push_back(m);
    return found;
}

// Every item of a tab, as codes.
void allItems(const MacroTabData& t, AcArray<int>& codes1, AcArray<int>& codes2) {
    // Each call appends to both lists, which keeps them equally long. A tab with two cells and one
    // cut gives the kinds Cell, Cell, Cut with the positions 0, 1, 0.
    auto add = [&](MacroItemKind kind, int count) {
        for (int i = 0; i < count; ++i) {
            codes1.append(static_cast<int>(kind));
            codes2.append(i);
        }
    };
    // The bolt is included only for tabs of kind 1 and the drawing list only when it is switched
    // on.
    add(MacroItemKind::Cell, t.cells.length());
    add(MacroItemKind::Pattern, t.patterns.length());
    add(MacroItemKind::Bolt, t.kind == 1 ? 1 : 0);
    add(MacroItemKind::Profile, t.profiles.length());
    add(MacroItemKind::Array, t.arrays.length());
    add(MacroItemKind::Cut, t.cuts.length());
    add(MacroItemKind::FlexGroup, t.flexGroups.length());
    add(MacroItemKind::SegmentedProfile, t.segmentedProfs.length());
    add(MacroItemKind::DrawingList, t.blockListOn ? 1 : 0);
}

// The record's cells show the values of its first macro (after presets).
void showCellValues(MacroData& data, MacroInstance& macro) {
    for (int t = 0; t < data.tabs.length(); ++t) {
        MacroTabData& shown = data.tabs[t];
        // Tabs and cells are matched by name; a shown cell with no counterpart in the macro keeps
        // its value.
        if (const MacroTabData* own = macro.record.tab(shown.name))
            for (int c = 0; c < shown.cells.length(); ++c) {
                int i = -1;
                if (own->findCellWithName(shown.cells[c].name, i))
                    shown.cells[c].value = own->cells[i].value;
            }
    }
}

} // namespace

bool UpdateModule(const Qvx_String& tabName, MacroData& data, const AcArray<int>& codes1, const AcArray<int>& codes2) {
    Drawing& d = drawing();
    d.noteUse();
    MacroTabData* shown = data.tab(tabName);
    if (!shown) {
        d.log(L"UpdateModule: the record has no tab \"" + tabName.str() + L"\".\n");
        return false;
    }
    // Makes the first macro of the record the current one, before any item is applied.
    if (!data.macroIds.isEmpty())
        setCurrentMacro(data.macroIds[0]);
    // Has to be a named variable: it then lives until applyTab has returned, whereas a temporary
    // would lower the flag at once.
    Busy busy(data);
    return applyTab(data, *shown, codes1, codes2);
}

bool setAllToMacro(MacroData& data, const AcArray<AcArray<int>>& codes1, const AcArray<AcArray<int>>& codes2) {
    Drawing& d = drawing();
    d.noteUse();
    Busy busy(data);
    // With no macro left in the drawing the result is false whatever the tabs hold.
    bool ok = !macrosOf(data).empty();
    // codes1[i] belongs to data.tabs[i]. An empty list means the tab is untouched, and a missing
    // codes2 list makes all its positions 0.
    for (int i = 0; i < data.tabs.length() && i < codes1.length(); ++i)
        if (!codes1[i].isEmpty())
            ok = applyTab(data, data.tabs[i], codes1[i], i < codes2.length() ? codes2[i] : AcArray<int>()) && ok;
    return ok;
}

bool UpdateAllFilterModified(MacroData& data, bool changedGroup) {
    Drawing& d = drawing();
    d.noteUse();
    std::vector<MacroInstance*> macros = macrosOf(data);
    if (macros.empty())
        return false;
    Busy busy(data);
    // changedGroup says which of the two selections was altered, and only the presets of that one
    // are applied.
    const int choice = changedGroup ? data.curGroup : data.curSecond;
    for (MacroInstance* m : macros) {
        const MacroDefinition* def = m->definition();
        const auto& presets = changedGroup ? def->groupPresets : def->secondPresets;
        // Both selections are stored in the macro even if the choice has no preset; in that case
        // the macro is not rebuilt.
        m->record.curGroup = data.curGroup;
        m->record.curSecond = data.curSecond;
        if (choice < 0 || choice >= static_cast<int>(presets.size()))
            continue;
        std::wstring names;
        const auto& preset = presets[static_cast<std::size_t>(choice)];
        // A preset maps cell names to values, so it reaches cells of that name in any tab. Its
        // values come from the definition and do not pass through checkedNumber.
        for (int t = 0; t < m->record.tabs.length(); ++t)
            for (int c = 0; c < m->record.tabs[t].cells.length(); ++c) {
                MacroCell& cell = m->record.tabs[t].cells[c];
                if (auto it = preset.find(cell.name.str()); it != preset.end()) {
                    cell.value = Qvx_String(it->second);
                    names += (names.empty() ? L"" : L", ") + cell.name.str() + L" " + it->second;
                }
            }
        makeParts(d, *m);
        d.log(L"Updated " + d.find(m->id)->describe() + L" for " + (changedGroup ? L"group " : L"choice ") +
              std::to_wstring(choice) + (names.empty() ? L"" : L": " + names) + L".\n");
    }
    // Without this the dialog would go on showing the values from before the preset, and a later
    // apply would write them back.
    showCellValues(data, *macros.front());
    return true;
}

// Returns false when the pick is abandoned, holds no macro or mixes macro files; the record is
// unchanged in these cases.
bool SelectOtherMacros(MacroData& data) {
    Drawing& d = drawing();
    auto answer = pickInDrawing({L"Select the macros to edit", PickKind::Objects, {ObjectKind::Macro}});
    if (!answer)
        return false;
    std::vector<MacroInstance*> picked;
    // A macro picked twice is kept once, at its first place, since the front entry supplies the
    // data for the whole record.
    for (AcDbObjectId id : answer->ids)
        if (MacroInstance* m = d.macro(id); m && std::find(picked.begin(), picked.end(), m) == picked.end())
            picked.push_back(m);
    if (picked.empty())
        return false;
    // One record can describe only one kind of macro, so each file must equal the first one, apart
    // from upper and lower case.
    for (MacroInstance* m : picked)
        if (!m->file.equal(picked.front()->file, /*matchCase=*/false)) {
            d.log(L"*Invalid selection*: the macros are not all made from " + picked.front()->file.str() + L".\n");
            return false;
        }
    Busy busy(data);
    // A copy, so that the new ids, names and caption do not end up in the macro's own record.
    MacroData chosen = picked.front()->record;
    chosen.macroIds.removeAll();
    chosen.macroNames.removeAll();
    for (MacroInstance* m : picked) {
        chosen.macroIds.append(m->id);
        // Ids and names are appended together to keep the lists parallel. The file is the same for
        // all, so the first definition's name serves for each.
        chosen.macroNames.append(picked.front()->definition()->name);
    }
    if (picked.size() > 1)
        chosen.caption = chosen.caption + L" (" + Qvx_String(static_cast<int>(picked.size())) + L" macros)";
    // The flag belongs to the record being edited, not to the picked macro, so it is carried
    // across the replacement.
    chosen.closedFlag = data.closedFlag;
    data = chosen;
    data.busyFlag = true; // lowered by busy on the way out
    setCurrentMacro(picked.front()->id);
    d.log(L"Editing " + std::to_wstring(picked.size()) + (picked.size() == 1 ? L" macro" : L" macros") + L" of " +
          picked.front()->file.str() + L".\n");
    return true;
}

bool swapBlockRefs(MacroData& data, const Qvx_String& tabName, const Qvx_String& fileName) {
    Drawing& d = drawing();
    d.noteUse();
    MacroTabData* t = data.tab(tabName);
    if (!t || !t->blockListOn) {
        d.log(L"swapBlockRefs: the record has no tab \"" + tabName.str() + L"\" with a drawing list.\n");
        return false;
    }
    // A name that already starts with the library folder is used as it is; any other is resolved
    // by libraryFile.
    const Qvx_String path = fileName.startsWith(gSettings.libDir(), false) ? fileName : libraryFile(fileName);
    if (!fileOrFolderExists(path)) {
        d.log(L"swapBlockRefs: the drawing " + path.str() + L" does not exist.\n");
        return false;
    }
    Busy busy(data);
    Qvx_String stem;
    getFileName(removeExtension(path), stem);
    // The tabs store the bare name, while the macro's blocks entry holds the path under the tab's
    // name. Both are set before makeParts rebuilds the macro.
    t->blockName = stem;
    bool any = false;
    for (MacroInstance* m : macrosOf(data)) {
        if (MacroTabData* own = m->record.tab(tabName))
            own->blockName = stem;
        m->blocks[tabName.str()] = path;
        makeParts(d, *m);
        d.log(L"Blocks of " + d.find(m->id)->describe() + L", tab \"" + tabName.str() + L"\" replaced by " + stem.str() + L".\n");
        any = true;
    }
    return any;
}

bool GetMergedDiameters(const MacroData& data, const Qvx_String& tabName, AcArray<double>& diameters) {
    Drawing& d = drawing();
    d.noteUse();
    int index = -1;
    if (!data.findTab(tabName, index))
        return false;
    const Qvx_String& assembly = data.tabs[index].bolt.assembly;
    // A definite assembly decides alone, and the macros are not consulted.
    if (!assembly.isEmpty() && !isAutomatic(assembly))
        return GetDiameters(assembly, diameters);
    // The macros' assemblies differ: the diameters that every one offers.
    std::optional<std::vector<double>> common;
    // A macro without the tab, or whose assembly yields no diameters, is left out instead of
    // emptying the result.
    for (MacroInstance* m : macrosOf(data)) {
        const MacroTabData* own = m->record.tab(tabName);
        AcArray<double> offered;
        if (!own || !GetDiameters(own->bolt.assembly, offered))
            continue;
        std::vector<double> now(offered.begin(), offered.end());
        // Keeps only what this macro offers too, in the first macro's order: 12, 16, 20 followed
        // by 16, 20, 24 leaves 16, 20.
        if (common)
            std::erase_if(*common, [&](double v) { return std::find(now.begin(), now.end(), v) == now.end(); });
        else
            common = now;
    }
    // An unset optional means that no macro contributed, and the caller's array is left alone.
    // Macros with nothing in common are a different case: the result is then true with an empty
    // array.
    if (!common)
        return false;
    AcArray<double> out;
    for (double v : *common)
        out.append(v);
    diameters = out;
    return true;
}

namespace core {

// Sends every item of every tab through the same checks as a single edit, so values outside the
// limits are corrected here too. Each macro is rebuilt once per tab that changed.
bool reApplyMacros(MacroData& data) {
    Drawing& d = drawing();
    d.noteUse();
    if (macrosOf(data).empty())
        return false;
    Busy busy(data);
    bool ok = true;
    for (int i = 0; i < data.tabs.length(); ++i) {
        AcArray<int> codes1, codes2;
        allItems(data.tabs[i], codes1, codes2);
        // The call comes first so that all tabs are applied even after one has failed.
        ok = applyTab(data, data.tabs[i], codes1, codes2) && ok;
    }
    return ok;
}

// Takes effect for Busy objects created afterwards; a negative time counts as no delay.
void holdBusyFlag(int milliseconds) { g_busyMs = std::max(0, milliseconds); }

} // namespace core
