#pragma once
// The formula dialog's launchers as the core module calls them, and the
// controls of the dialog the reliability tests press.

#include "core/Qvx_Array.h"
#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "spreadsheet/CFormula.h"

void EvaluateSS();
void ReadSSFile(const Qvx_String& fileName, Qvx_String& title, Qvx_StringArray& columnNames,
                Qvx_Array<Qvx_StringArray>& rows);
