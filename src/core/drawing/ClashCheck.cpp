/*
 * Tests the parts of a dialog's macros for overlap with the rest of the drawing and keeps the
 * result per dialog slot. The drawing holds a single set of clashing ids, so showFindings hands it
 * the union over the slots whenever findings or the switch change.
 */
#include "core/drawing/ClashCheck.h"

#include "core/drawing/Drawing.h"

#include <map>
#include <set>

namespace {

using namespace core;

struct SlotFindings {
    AcArray<AcDbObjectId> macros;
    std::set<std::int64_t> clashing;
};

bool g_on = true;
std::map<int, SlotFindings> g_slots;

void showFindings() {
    std::set<std::int64_t> all;
    if (g_on)
        for (const auto& [slot, f] : g_slots)
            all.insert(f.clashing.begin(), f.clashing.end());
    drawing().setClashing(std::move(all));
}

// True for a macro itself and for the parts it owns.
bool isPartOf(const DrawingObject& o, const AcArray<AcDbObjectId>& macros) {
    return macros.contains(o.id) || macros.contains(o.owner);
}

// The profiles of their own are the members connections are made on: a
// macro's plates and bolts lie on them by design and never clash with them.
bool isMember(const DrawingObject& o) { return o.kind == ObjectKind::Profile && o.owner.isNull(); }

} // namespace

void clashInitDlgStarted(int slot) {
    drawing().noteUse();
    g_slots[slot] = {};
}

void clashResetInfo(int slot, const AcArray<AcDbObjectId>& macroIds) {
    drawing().noteUse();
    g_slots[slot] = {macroIds, {}};
    showFindings();
}

bool clashGetStatus() { return g_on; }

void clashSetStatus(bool on) {
    Drawing& d = drawing();
    d.noteUse();
    if (on == g_on)
        return;
    // Switching off hides the findings but keeps them in g_slots; switching on shows the kept ones
    // again without running a new check.
    g_on = on;
    d.log(on ? L"Clash check on.\n" : L"Clash check off.\n");
    showFindings();
}

bool clashcheck(int slot, const AcArray<AcDbObjectId>& macroIds) {
    Drawing& d = drawing();
    d.noteUse();
    SlotFindings& findings = g_slots[slot];
    findings.macros = macroIds;
    // Old findings go before the switch is tested, so a check made while off leaves this slot
    // empty.
    findings.clashing.clear();
    if (!g_on) {
        showFindings();
        return true;
    }
    std::wstring pairs;
    int count = 0;
    for (const DrawingObject& part : d.objects()) {
        if (!isPartOf(part, macroIds) || part.temporary)
            continue;
        for (const DrawingObject& other : d.objects()) {
            // One side is always inside the macros and the other outside, so a pair is met once.
            // Only the outside object is tested with isMember.
            if (isPartOf(other, macroIds) || other.temporary || isMember(other) || !part.shape.overlaps(other.shape))
                continue;
            findings.clashing.insert(part.id.asOldId());
            findings.clashing.insert(other.id.asOldId());
            pairs += L"\n  " + part.describe() + L" with " + other.describe();
            // Counts pairs, not objects: one part overlapping two others gives two clashes but
            // three marked ids.
            ++count;
        }
    }
    showFindings();
    d.log(count == 0 ? L"Clash check: no clashes.\n"
                     : L"Clash check: " + std::to_wstring(count) + (count == 1 ? L" clash:" : L" clashes:") + pairs + L"\n");
    return count == 0;
}

void clashDlgClosed(int slot) {
    drawing().noteUse();
    g_slots.erase(slot);
    showFindings();
}
