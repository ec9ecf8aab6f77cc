// The profile groups of a macro tab and their merged properties.

#include "core/MacroTabData.h"
#include "core/Texts.h"

#include <vector>

namespace {

Qvx_String automaticWord() { return dialString(695); }

// A property of a profile as the merge sees it: one member, or members
// that only mean something together (the offset type and its automatic
// flag). `mixed` gives the merged value where the members differ; without
// it the first member's value stands.
struct Property {
    // These are plain function pointers, so the lambdas stored here cannot capture; the members
    // reach them as template arguments.
    bool (*same)(const MacroProfData&, const MacroProfData&);
    void (*copy)(const MacroProfData& from, MacroProfData& to);
    void (*mixed)(MacroProfData& merged);
};

template <auto... Members>
Property property(void (*mixed)(MacroProfData&) = nullptr) {
    // The folds bind the listed members together: one unequal member makes the whole property
    // differ, and copy then writes them all.
    return {[](const MacroProfData& a, const MacroProfData& b) { return ((a.*Members == b.*Members) && ...); },
            [](const MacroProfData& from, MacroProfData& to) { ((to.*Members = from.*Members), ...); }, mixed};
}

template <auto Member>
Property automaticText() {
    return property<Member>([](MacroProfData& merged) { merged.*Member = automaticWord(); });
}

const std::vector<Property>& properties() {
    using P = MacroProfData;
    // Built on the first call and shared afterwards. Profile members not listed here, such as the
    // button control ids, keep the first member's value in a merge and are not written to a group.
    static const std::vector<Property> all = {
        property<&P::groupName>(),
        automaticText<&P::profileName>(),
        property<&P::offsetTypeAuto, &P::offsetType>([](P& m) { m.offsetTypeAuto = true; }),
        property<&P::offsetX>(),
        property<&P::offsetY>(),
        property<&P::onSegment>(),
        property<&P::segmentNo>(),
        property<&P::pointChosen, &P::sectionPoint>(),
        automaticText<&P::rotation>(),
        property<&P::sideFlag>([](P& m) { m.sideFlag = 2; }),
        property<&P::coordRef, &P::coordId>([](P& m) {
            // The word and the id change together, so that no single member's coordinate id stays
            // beside the automatic word.
            m.coordRef = automaticWord();
            m.coordId = AcDbObjectId::kNull;
        }),
        property<&P::morphed>(),
        automaticText<&P::profileName2>(),
        automaticText<&P::morphText1>(),
        automaticText<&P::morphText2>(),
        property<&P::morphIndex>(),
    };
    return all;
}

// The indices ascend, so the front one is the group's first member in list order.
std::vector<int> membersOf(const Qvx_Array<MacroProfData>& profiles, const Qvx_String& group) {
    std::vector<int> members;
    for (int i = 0; i < profiles.length(); ++i)
        if (profiles[i].groupName == group)
            members.push_back(i);
    return members;
}

} // namespace

bool MacroTabData::getMergedPropsOfGroup(const Qvx_String& group, MacroProfData& props) const {
    const std::vector<int> members = membersOf(profiles, group);
    if (members.empty())
        return false;
    MacroProfData merged = profiles[members.front()];
    for (const Property& p : properties()) {
        for (int m : members) {
            // The comparison uses the stored first member, not merged, which a mixed function may
            // already have changed. One difference settles the property: offsets X of 5, 5 and 8
            // merge to 5, while differing rotations become the automatic word.
            if (!p.same(profiles[m], profiles[members.front()])) {
                if (p.mixed)
                    p.mixed(merged);
                break;
            }
        }
    }
    // The result stands for the whole group, so it must not carry the first member's object id.
    merged.profileId = AcDbObjectId::kNull;
    props = merged;
    return true;
}

bool MacroTabData::setMergedPropsOfGroup(const Qvx_String& group, const MacroProfData& props) {
    MacroProfData current;
    if (!getMergedPropsOfGroup(group, current))
        return false;
    // The members are gathered before anything is written, because groupName is itself a property:
    // once it is copied, a search for the old group would no longer find them.
    const std::vector<int> members = membersOf(profiles, group);
    for (const Property& p : properties()) {
        // Offsets X of 5 and 8 merge to 5, so passing 5 leaves both alone and passing 7 sets both
        // to 7.
        if (p.same(props, current))
            continue;
        for (int m : members)
            p.copy(props, profiles[m]);
    }
    return true;
}

void MacroTabData::getProfGroups(Qvx_StringArray& groups) const {
    groups.removeAll();
    for (int i = 0; i < profiles.length(); ++i)
        if (!groups.contains(profiles[i].groupName))
            groups.append(profiles[i].groupName);
}

void MacroTabData::getProfIdsOfGroup(const Qvx_String& group, AcArray<AcDbObjectId>& ids) const {
    ids.removeAll();
    // The ids follow list order, and a null id is appended like the others.
    for (int m : membersOf(profiles, group))
        ids.append(profiles[m].profileId);
}

bool MacroTabData::advBtnForEveryGroup() const {
    Qvx_StringArray groups;
    getProfGroups(groups);
    for (const Qvx_String& group : groups) {
        bool hasButton = false;
        // One member with a nonzero id is enough for its group.
        for (int m : membersOf(profiles, group))
            hasButton |= profiles[m].advBtnCtrlId != 0;
        if (!hasButton)
            return false;
    }
    return true;
}
