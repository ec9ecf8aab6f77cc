// The simulated drawing's side of core::DrawingLink: what the records ask
// of the drawing (docs/drawing-model.md).

#include "core/DrawingLink.h"

#include "core/Files.h"
#include "core/MacroData.h"
#include "core/Qvx_Settings.h"
#include "core/drawing/Drawing.h"
#include "core/drawing/DrawingCommands.h"
#include "core/drawing/MacroInstance.h"
#include "core/drawing/ModelUpdate.h"
#include "core/drawing/Pick.h"

#include <array>
#include <optional>

namespace core {

namespace {

// Apart from the remembered view, the methods keep no state: each call looks its ids up in the
// shared drawing again, so an id that no longer resolves is met with false or skipped.
class SimulatedDrawingLink : public DrawingLink {
public:
    // Directions 0 to 2 zoom to the macros and differ only in the title, as the box is the same
    // for each. Direction 3 goes back to the remembered view and succeeds even if there is none.
    bool changeView(const MacroData& data, const Qvx_String& tabName, int direction) override {
        Drawing& d = drawing();
        d.noteUse();
        if (direction == 3) {
            if (m_saved) {
                d.setView(m_saved->first, m_saved->second);
                m_saved.reset();
            }
            d.log(L"View restored.\n");
            return true;
        }
        static const std::array<const wchar_t*, 3> names = {L"front", L"top", L"side"};
        Box box;
        std::wstring what;
        for (AcDbObjectId id : data.macroIds)
            if (const DrawingObject* o = d.find(id)) {
                box.add(d.extentsOf(id));
                what += (what.empty() ? L"" : L", ") + o->name;
            }
        // The range check has to come before the direction indexes the three names below.
        if (box.isEmpty() || direction < 0 || direction > 2)
            return false;
        // Only the first change stores the view. Going front, then top, then back therefore
        // returns to the view before front, not to front.
        if (!m_saved)
            m_saved.emplace(d.viewBox(), d.viewTitle());
        const std::wstring title = what + L", " + names[static_cast<std::size_t>(direction)] + L" view of " + tabName.str();
        d.setView(box.inflated(200), title);
        d.log(L"View: " + title + L".\n");
        return true;
    }

    bool reApply(MacroData& data) override { return reApplyMacros(data); }

    bool userSelectMacro(AcDbObjectId& macroId) override { return pickOne(L"Select a macro", ObjectKind::Macro, macroId); }
    bool userSelectProfile(AcDbObjectId& profileId) override {
        return pickOne(L"Select a profile", ObjectKind::Profile, profileId);
    }

    bool macroModules(const AcDbObjectId& macroId, Qvx_StringArray& modules) override {
        drawing().noteUse();
        MacroInstance* m = drawing().macro(macroId);
        if (!m)
            return false;
        Qvx_StringArray names;
        for (const ModuleDefinition& mod : m->modules)
            names.append(mod.name);
        // The list is built apart and then assigned, so names the caller passed in are replaced
        // and not added to.
        modules = names;
        return true;
    }

    bool cutNameInUse(const AcDbObjectId& macroId, const Qvx_String& module, const Qvx_String& cutName, bool& inUse) override {
        drawing().noteUse();
        MacroInstance* m = drawing().macro(macroId);
        // An unknown macro and an unknown module both end in false, with inUse left as the caller
        // set it.
        ModuleDefinition* mod = m ? m->module(module) : nullptr;
        if (!mod)
            return false;
        // Case is ignored, so "Cut1" counts as taken when "CUT1" exists.
        inUse = mod->cutNames.contains(cutName, /*matchCase=*/false);
        return true;
    }

    // The number cells of the tab (list 1 and 2) and the modules' variables
    // (list 3) of the first macro the drawing has.
    bool validDimNames(const AcArray<AcDbObjectId>& macroIds, const Qvx_String& tabName, int mode, int list,
                       Qvx_StringArray& names) override {
        drawing().noteUse();
        for (AcDbObjectId id : macroIds) {
            MacroInstance* m = drawing().macro(id);
            const MacroTabData* t = m ? m->record.tab(tabName) : nullptr;
            // A macro lacking this tab is passed over too, even for list 3, whose names come from
            // the modules and not from the tab.
            if (!t)
                continue;
            Qvx_StringArray found;
            if (list == 3) {
                for (const ModuleDefinition& mod : m->modules)
                    found.append(mod.editor.varNames);
            } else {
                for (int i = 0; i < t->cells.length(); ++i)
                    if (t->cells[i].cellKind == MacroCell::NumberEdit)
                        found.append(t->cells[i].name);
            }
            names = found;
            return true;
        }
        return false;
    }

    // A profile without cuts gives true and an empty list; false means the id is not a profile.
    bool profileCuts(const AcDbObjectId& profileId, Qvx_StringArray& descriptions) override {
        if (!isProfile(profileId))
            return false;
        Qvx_StringArray found;
        // The position of a name here is the index that drawCutPreview and removeCut expect, since
        // all three go through cutsOf.
        for (AcDbObjectId id : cutsOf(profileId))
            found.append(Qvx_String(drawing().find(id)->name));
        descriptions = found;
        return true;
    }

    bool drawCutPreview(const AcDbObjectId& profileId, int index, AcDbObjectId& previewId) override {
        const std::vector<AcDbObjectId> cuts = cutsOf(profileId);
        // This also catches an id that is not a profile: its cut list is empty, so no index fits.
        if (index < 0 || index >= static_cast<int>(cuts.size()))
            return false;
        Drawing& d = drawing();
        // Works on a copy, so the cut itself stays unchanged. The copy gives up the cut's id and
        // owner and is marked temporary before it is added as an object of its own.
        DrawingObject preview = *d.find(cuts[static_cast<std::size_t>(index)]);
        preview.id = {};
        preview.owner = {};
        preview.temporary = true;
        preview.highlighted = false;
        preview.name = L"preview of " + preview.name;
        previewId = d.add(preview);
        d.log(L"Drew " + d.find(previewId)->describe() + L".\n");
        return true;
    }

    bool removeCut(const AcDbObjectId& profileId, int index) override {
        // The list is read afresh on each call, so indexes taken before a removal may name a
        // different cut afterwards: with cuts 0, 1 and 2, erasing 0 leaves the old 1 at place 0.
        const std::vector<AcDbObjectId> cuts = cutsOf(profileId);
        if (index < 0 || index >= static_cast<int>(cuts.size()))
            return false;
        Drawing& d = drawing();
        const AcDbObjectId cut = cuts[static_cast<std::size_t>(index)];
        // The description is taken while the cut still exists, because the log line is written
        // after the erase.
        const std::wstring what = d.find(cut)->describe();
        d.erase(cut);
        d.log(L"Erased " + what + L" of " + d.find(profileId)->describe() + L".\n");
        return true;
    }

    bool eraseObject(const AcDbObjectId& id) override { return EraseObject(id); }

    bool libraryMacros(Qvx_StringArray& files) override {
        drawing().noteUse();
        return ObjectExportFindFilesRecursive(gSettings.libDir() + L"Macros\\", L"*.dwg", files);
    }

    bool macroFileModules(const Qvx_String& file, Qvx_Array<Qvx_StringArray>& modules) override {
        drawing().noteUse();
        const MacroDefinition* def = macroDefinition(file);
        if (!def)
            return false;
        Qvx_Array<Qvx_StringArray> rows;
        for (const ModuleDefinition& mod : def->modules) {
            // Each row holds the module's name first and its properties after it, so a module
            // without properties still gives a row of one entry.
            Qvx_StringArray row;
            row.append(mod.name);
            row.append(mod.properties);
            rows.append(row);
        }
        modules = rows;
        return true;
    }

private:
    // Limits the pick to one kind of object and takes the first id of the answer. When the pick
    // gives no answer, id keeps its value.
    static bool pickOne(const wchar_t* prompt, ObjectKind kind, AcDbObjectId& id) {
        auto answer = pickInDrawing({prompt, PickKind::Object, {kind}});
        if (!answer)
            return false;
        id = answer->ids.front();
        return true;
    }
    static bool isProfile(AcDbObjectId id) {
        // Notes the use on behalf of profileCuts, drawCutPreview and removeCut, which reach the
        // drawing through this check and do not note it themselves.
        drawing().noteUse();
        const DrawingObject* o = drawing().find(id);
        return o && o->kind == ObjectKind::Profile;
    }
    static std::vector<AcDbObjectId> cutsOf(AcDbObjectId profile) {
        std::vector<AcDbObjectId> cuts;
        if (!isProfile(profile))
            return cuts;
        for (AcDbObjectId id : drawing().partsOf(profile))
            if (drawing().find(id)->kind == ObjectKind::Cut)
                cuts.push_back(id);
        return cuts;
    }

    // The view box and title from before the first macro view; empty while there is nothing to go
    // back to.
    std::optional<std::pair<Box, std::wstring>> m_saved;
};

} // namespace

void installDrawing() {
    // Static because setDrawingLink is handed a plain pointer, which must stay valid after this
    // function returns. A second call passes the same object, with any remembered view still in
    // it.
    static SimulatedDrawingLink link;
    setDrawingLink(&link);
}

} // namespace core
