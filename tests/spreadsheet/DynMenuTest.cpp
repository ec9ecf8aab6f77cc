// The context-menu builder: entries from levels and item types, the ten
// fixed command ids, and a choice made by clicking the shown menu.

#include "SpreadFixture.h"

#include "spreadsheet/dynMenu.h"

namespace {

using Items = std::vector<dynMenu::Item>;

AcArray<int> levelsOf(std::initializer_list<int> levels) {
    AcArray<int> out;
    for (int l : levels)
        out.append(l);
    return out;
}

// What a menu shows, one text per entry: "-" a separator, ">" a submenu
// (followed by its entries and "<"), "[x]" ticked, "(o)" radio, "~" greyed.
std::wstring describe(const ui::PopupMenu& menu) {
    // Separators and submenus are dealt with first and leave the loop early, as the text gives no
    // id for them. A submenu is described by a recursive call between its ">" and "<" marks, so
    // any depth can be compared as one string.
    std::wstring out;
    for (const auto& item : menu.items()) {
        if (item.isSeparator()) {
            out += L"-|";
            continue;
        }
        if (item.submenu) {
            out += L">" + item.text + L"|" + describe(*item.submenu) + L"<|";
            continue;
        }
        // Radio is tested before the tick, so an entry with both flags shows as "(o)" only. Greyed
        // is independent of both and can follow either mark.
        if (item.flags & ui::mf::Radio)
            out += L"(o)";
        else if (item.flags & ui::mf::Checked)
            out += L"[x]";
        if (item.isGrayed())
            out += L"~";
        out += item.text + L"=" + std::to_wstring(item.id) + L"|";
    }
    return out;
}

struct BuildCase {
    const char* name;
    std::vector<int> levels;
    Items items;
    std::wstring shown;
};

class DynMenuBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(DynMenuBuild, ShowsTheEntriesItsLevelsAndTypesDescribe) {
    const BuildCase& c = GetParam();
    AcArray<int> levels;
    for (int l : c.levels)
        levels.append(l);
    dynMenu menu;
    menu.build(levels, c.items);
    ASSERT_NE(menu.rootMenu(), nullptr);
    EXPECT_EQ(describe(*menu.rootMenu()), c.shown);
}

// The texts count from 1, so the text "c11" is the eleventh command, the first for which no id is
// left.
Items numbered(int count, int type = dynMenu::Normal) {
    Items out;
    for (int i = 1; i <= count; ++i)
        out.push_back({Qvx_String(L"c" + std::to_wstring(i)), type});
    return out;
}

// Ids are handed out in the order of the fixed list, which jumps from 32812 to 32816 and from
// 32818 to 32800. Separators and submenus take none, but an entry of type 7 uses one up without
// being shown: "b" after it gets 32816. An entry whose level is 0 or deeper than the open menu is
// passed over and uses no id, so in the last case "c" still gets the first one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DynMenuBuild,
    ::testing::Values(
        BuildCase{"kinds", {1, 1, 1, 1, 1}, {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}, {L"e", 5}},
                  L"a=32811|[x]b=32812|(o)c=32816|~d=32817|-|"},
        BuildCase{"unknownTypeIsNormalAndSkipTakesAnId", {1, 1, 1}, {{L"a", 9}, {L"", 7}, {L"b", 1}},
                  L"a=32811|b=32816|"},
        BuildCase{"eleventhCommandIsDropped", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, numbered(11),
                  L"c1=32811|c2=32812|c3=32816|c4=32817|c5=32818|c6=32800|c7=32801|c8=32802|c9=32803|"
                  L"c10=32804|"},
        BuildCase{"submenuTakesTheFollowingDeeperEntries", {1, 1, 2, 2, 1},
                  {{L"a", 1}, {L"More", 6}, {L"b", 1}, {L"c", 1}, {L"d", 1}},
                  L"a=32811|>More|b=32812|c=32816|<|d=32817|"},
        BuildCase{"nestedSubmenusAndReturnToAnOuterLevel", {1, 2, 3, 2, 2},
                  {{L"S", 6}, {L"T", 6}, {L"x", 1}, {L"y", 1}, {L"z", 1}},
                  L">S|>T|x=32811|<|y=32812|z=32816|<|"},
        BuildCase{"deeperThanCurrentAndLevelZeroAreSkipped", {2, 0, 1, 3}, {{L"a", 1}, {L"b", 1}, {L"c", 1}, {L"d", 1}},
                  L"c=32811|"}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

TEST(DynMenuIds, CommandIndexTurnsAnIdBackIntoItsPosition) {
    for (std::size_t i = 0; i < dynMenu::kCommandIds.size(); ++i)
        EXPECT_EQ(dynMenu::commandIndex(dynMenu::kCommandIds[i]), static_cast<int>(i));
    // 32813 lies in the gap of the id list, so an id cannot be turned into a position by
    // subtraction. 0 is what show returns when nothing is chosen, and it has no position either.
    EXPECT_EQ(dynMenu::commandIndex(32813), -1);
    EXPECT_EQ(dynMenu::commandIndex(0), -1);
}

TEST_F(SpreadTest, ShownMenuSendsTheClickedCommandToItsOwner) {
    RecordingDialog& owner = openPlainDialog();
    dynMenu menu;
    // The click is queued before show is called, because show returns only once the menu has
    // closed.
    input.then([&](ui::ScriptedInput& in) {
        auto* m = topMenu();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->menu().count(), 3);
        // The separator counts as an entry on the screen, so "b" is at index 2 although it is the
        // second command.
        in.push(ui::synth::click(m->clientToScreen(m->itemRect(2).center())));
    });
    const base::Point at = owner.clientToScreen(base::Point{10, 10});
    const int chosen =
        menu.show(0, at.x, at.y, &owner, levelsOf({1, 1, 1}), {{L"a", 1}, {L"", 5}, {L"b", 1}});
    EXPECT_EQ(chosen, 32812);
    EXPECT_EQ(owner.commands, (std::vector<int>{32812}));
    // A second show builds a new menu.
    input.push(ui::synth::key(ui::vk::Escape));
    // Escape closes the menu without a choice, which gives 0. The description below has only the
    // new entry, so nothing of the first menu was carried over.
    EXPECT_EQ(menu.show(0, at.x, at.y, &owner, levelsOf({1}), {{L"only", 1}}), 0);
    EXPECT_EQ(describe(*menu.rootMenu()), L"only=32811|");
}

// An entry of a submenu is chosen by opening the submenu and clicking it.
TEST_F(SpreadTest, ChoosingAnEntryOfASubmenuGivesItsId) {
    RecordingDialog& owner = openPlainDialog();
    dynMenu menu;
    auto clickItem = [this](int index) {
        input.then([this, index](ui::ScriptedInput& in) {
            // The top menu is looked up when the step runs, not when it is queued. The second
            // click therefore lands in the submenu that the first one opened.
            ui::MenuWindow* m = topMenu();
            ASSERT_NE(m, nullptr);
            in.push(ui::synth::click(m->clientToScreen(m->itemRect(index).center())));
        });
    };
    clickItem(1); // opens "More"
    clickItem(1); // its second entry
    const base::Point at = owner.clientToScreen(base::Point{10, 10});
    const int chosen = menu.show(0, at.x, at.y, &owner, levelsOf({1, 1, 2, 2, 1}),
                                 {{L"a", 1}, {L"More", 6}, {L"b", 1}, {L"c", 1}, {L"d", 1}});
    // "More" takes no id, so "a", "b" and "c" get the first three of the list: 32811, 32812 and
    // 32816. The last is at position 2, counted from 0.
    EXPECT_EQ(chosen, 32816);
    EXPECT_EQ(dynMenu::commandIndex(chosen), 2);
    EXPECT_EQ(owner.commands, (std::vector<int>{32816}));
    EXPECT_EQ(menu.submenuCount(), 1);
}

} // namespace
