// What changed in a macro tab between two copies of it, as the pages hand
// it to the drawing (docs/macro-item-codes.md).

#include "core/MacroItemCode.h"
#include "core/MacroTabData.h"

namespace {

// Collects changes into three lists owned by the caller and held by reference, so they must
// outlive this object. Each add appends one entry to all three, which keeps them aligned by index.
class Changes {
public:
    Changes(Qvx_StringArray& names, AcArray<int>& codes1, AcArray<int>& codes2)
        : m_names(names), m_codes1(codes1), m_codes2(codes2) {}

    void add(const Qvx_String& name, MacroItemKind kind, int index) {
        m_names.append(name);
        m_codes1.append(static_cast<int>(kind));
        m_codes2.append(index);
    }

    // Items compare without their control ids, which only say where the
    // dialog shows them; an item present in one list only has changed.
    template <class Item, class NameOf>
    void compare(const Qvx_Array<Item>& before, const Qvx_Array<Item>& after, MacroItemKind kind, NameOf nameOf) {
        // Items are paired by position, not by name, and the longer list sets the count. With A,
        // B, C before and A, C after, index 1 reports C (B against C) and index 2 reports C again
        // (only in the old list).
        const int count = before.length() > after.length() ? before.length() : after.length();
        for (int i = 0; i < count; ++i) {
            const Item* b = before.at(i);
            const Item* a = after.at(i);
            if (!a || !b || !sameValues(*b, *a))
                add(nameOf(a ? *a : *b), kind, i);
        }
    }

    template <class Item>
    static bool sameValues(Item a, Item b) {
        // Both items are copies, so clearing their ids leaves the tabs untouched. A type without
        // removeDlgReferences is compared as it is.
        if constexpr (requires { a.removeDlgReferences(); }) {
            a.removeDlgReferences();
            b.removeDlgReferences();
        }
        return a == b;
    }

private:
    Qvx_StringArray& m_names;
    AcArray<int>& m_codes1;
    AcArray<int>& m_codes2;
};

template <class Item>
Qvx_String nameOf(const Item& item) {
    return item.name;
}

// The block name and the item lists are left out because differences reports them as entries of
// their own.
bool sameFrame(const MacroTabData& a, const MacroTabData& b) {
    return a.kind == b.kind && a.name == b.name && a.layoutFile == b.layoutFile && a.blockListOn == b.blockListOn;
}

} // namespace

bool MacroTabData::differences(const MacroTabData& before, const MacroTabData& after, Qvx_StringArray& names,
                               AcArray<int>& codes1, AcArray<int>& codes2) {
    // The result is read from codes1 at the end, so entries left from an earlier call would count
    // as changes.
    names.removeAll();
    codes1.removeAll();
    codes2.removeAll();
    Changes changes(names, codes1, codes2);
    changes.compare(before.cells, after.cells, MacroItemKind::Cell, nameOf<MacroCell>);
    changes.compare(before.patterns, after.patterns, MacroItemKind::Pattern, nameOf<MacroPatternProps>);
    if (!Changes::sameValues(before.bolt, after.bolt))
        changes.add(L"bolt", MacroItemKind::Bolt, 0);
    changes.compare(before.profiles, after.profiles, MacroItemKind::Profile,
                    [](const MacroProfData& p) { return p.groupName; });
    changes.compare(before.arrays, after.arrays, MacroItemKind::Array, nameOf<DynArrayData>);
    changes.compare(before.cuts, after.cuts, MacroItemKind::Cut, nameOf<MacroCutData>);
    changes.compare(before.flexGroups, after.flexGroups, MacroItemKind::FlexGroup, nameOf<MacroFlexGroup>);
    changes.compare(before.segmentedProfs, after.segmentedProfs, MacroItemKind::SegmentedProfile,
                    [](const MacroProfSegmentedData& s) { return s.segName; });
    if (before.blockName != after.blockName)
        changes.add(L"blockName", MacroItemKind::DrawingList, 0);
    // This code has no name or position, so codes1 can be one longer than the other two lists. A
    // changed cell plus a new tab name gives two codes but one name.
    if (!sameFrame(before, after))
        codes1.append(kMacroCodeTabChanged);
    return !codes1.isEmpty();
}
