#pragma once
// Bolt assemblies of the library: "Bolts\Assemblies.txt" is a table file
// whose first row names the columns ("Assembly", "Diameters", ...) and whose
// other rows give an assembly's name and the diameters it comes in, as
// numbers separated by blanks ("12 16 20").

#include "core/Qvx_String.h"
#include "core/Qvx_StringArray.h"
#include "platform/host/AcArray.h"

// The assembly names in the file's order; false when the file cannot be read.
bool GetAssemblies(Qvx_StringArray& assemblies);
// The diameters of one assembly; false (and no change) for an unknown one.
bool GetDiameters(const Qvx_String& assembly, AcArray<double>& diameters);

namespace core {
// Every diameter some assembly offers, ascending, each once.
AcArray<double> allDiameters();
} // namespace core
