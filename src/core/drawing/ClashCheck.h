#pragma once
// The clash check of the macro dialogs: while it is switched on, the parts
// of the macros a dialog edits are checked against every other object of
// the drawing but the profiles of their own (the members connections are
// made on) after each update, and the parts found overlapping are drawn
// in red. Each open macro dialog (by its slot) keeps its own findings, which
// go when it closes or its macros change.

#include "platform/host/AcArray.h"

void clashInitDlgStarted(int slot);
// Forgets the findings of the slot; the slot now works on macroIds.
void clashResetInfo(int slot, const AcArray<AcDbObjectId>& macroIds);
// Whether the check is switched on (it is at start).
bool clashGetStatus();
// Switches the check on or off; off removes every red mark.
void clashSetStatus(bool on);
// Checks the macros' parts when the check is on and prints what it found;
// true when it found no clash (and when it is off).
bool clashcheck(int slot, const AcArray<AcDbObjectId>& macroIds);
void clashDlgClosed(int slot);
