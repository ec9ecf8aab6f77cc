#pragma once
// Free string and list helpers of the core module. Searches that take a
// matchCase flag compare letters without regard to case when it is false.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"

// Splits text at every occurrence of separator, keeping empty pieces, so that
// joining the pieces with the separator gives the text back. An empty text
// gives an empty list; an empty separator gives the text as the only piece.
Qvx_StringArray strToArr(const Qvx_String& text, const Qvx_String& separator);
// A list of up to five strings; trailing empty strings are left out.
Qvx_StringArray stringArr(const Qvx_String& s1, const Qvx_String& s2 = {}, const Qvx_String& s3 = {},
                          const Qvx_String& s4 = {}, const Qvx_String& s5 = {});
// Splits every line at the separator character into a row of cells, and back.
Qvx_Array<Qvx_StringArray> arrToArrArr(const Qvx_StringArray& lines, wchar_t separator);
Qvx_StringArray arrArrToArr(const Qvx_Array<Qvx_StringArray>& rows, wchar_t separator);

// A name derived from base that the list does not hold (compared without
// regard to case, since such names become file names): base itself when it
// is free, else base with its trailing number counted up ("100" -> "101",
// "New table" -> "New table1").
Qvx_String findNonExistingString(const Qvx_StringArray& list, const Qvx_String& base);
// Position of the first decimal digit; false and position unchanged when none.
bool findFirstNumbers(const Qvx_String& text, int& position);

bool hasSubString(const Qvx_String& text, const Qvx_String& sub, bool matchCase);
// First occurrence of sub at or after `from`; foundAt unchanged when none.
bool findFirst(const Qvx_String& text, const Qvx_String& sub, bool matchCase, int& foundAt, int from = 0);
// Replaces every occurrence of `what`, scanning on after each replacement
// (so a replacement that contains `what` is not searched again). True when
// anything was replaced.
bool replaceSubString(Qvx_String& text, const Qvx_String& what, const Qvx_String& with, bool matchCase);
// The part of text before the first occurrence of symbol; false and
// `before` unchanged when symbol does not occur.
bool getSubstrBefore(const Qvx_String& text, const Qvx_String& symbol, Qvx_String& before);
// Splits at every occurrence of symbol (as strToArr) and returns the number of parts.
int splitStringAtSymbol(const Qvx_String& text, const Qvx_String& symbol, Qvx_StringArray& parts);
bool startsWithNumber(const Qvx_String& text);
Qvx_String stripNumbersAtEnd(const Qvx_String& text);
bool hasDuplicates(const Qvx_StringArray& list, bool matchCase = true);

// Natural order of names: letters without regard to case, runs of digits by
// their value ("HEA100" after "HEA20"); ties broken by the plain text.
int naturalCompare(const Qvx_String& a, const Qvx_String& b);
// Inserts text into a list kept in natural order, after any equal entries,
// and returns its position.
int ObjectExportAddToSorted(Qvx_StringArray& sorted, const Qvx_String& text);
