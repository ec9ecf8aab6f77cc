#pragma once
// Text n of the core module's two numbered tables in the current language
// (gMacroLangs.GetCurLanguage), falling back to English. A number no table
// has reads as a visible placeholder, "[dialString n]" or "[string n]", so
// a missing text shows on screen instead of an empty caption.

#include "core/Qvx_String.h"

Qvx_String dialString(int number);
Qvx_String string(int number);

// Whether the English table has the number (English is the complete language).
bool hasDialString(int number);
bool hasString(int number);
