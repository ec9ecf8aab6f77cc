#pragma once
// Macro records for the core tests: a plate connection tab holding one item
// of every kind, and a macro of that tab and a profile tab.

#include "core/MacroData.h"

namespace fixtures {

// Cells "Thickness" and "Width", pattern "Bolts", a bolt, profiles 101 and
// 102 of group "Beam" and 103 of group "Column", array "Stiffeners" with two
// entries, cut "Corner", flex group "Chain" (buttons "a" free, "b" fixed),
// segmented profile "Seg".
MacroTabData plateTab();
// plateTab with control ids: cells 33001 and -1, pattern count -2 and
// button 33005, profile 101's list 33010 and advanced button 33011,
// array button -3, cut 33020.
MacroTabData boundPlateTab();
// Macro "Plate connection" with tabs "Plate" (boundPlateTab, a bolt tab)
// and "Profiles" (kind 2, its profiles only).
MacroData plateMacro();

} // namespace fixtures
