#pragma once
// The item codes of a macro tab's differences, as MacroTabData::differences
// gives them and UpdateModule and setAllToMacro read them
// (docs/macro-item-codes.md). Each changed item gives its name, its kind
// (first code list) and its position in its list (second code list); the
// fixed codes stand at the end of the first list, without name or position.

enum class MacroItemKind : int {
    Cell = 1,
    Pattern = 2,
    Bolt = 3,
    Profile = 4,
    Array = 5,
    Cut = 6,
    FlexGroup = 7,
    SegmentedProfile = 8,
    DrawingList = 9,
};

// The tab itself changed (its kind, name, layout file or drawing-list
// switch), or it exists in only one of the two records: its pages are
// rebuilt; the drawing has nothing to apply for it, so loading properties
// takes it out before setAllToMacro.
inline constexpr int kMacroCodeTabChanged = -12;
// The merged properties of a profile group were set from the advanced
// profile dialog: every profile of the tab is applied again.
inline constexpr int kMacroCodeAdvancedProfile = -13;
