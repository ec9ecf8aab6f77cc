#pragma once
// Number helpers of the core module.

// The multiple of step nearest to value (halves away from zero), for a
// decimal step the decimal multiple (0.3 to 0.1 gives 0.3, 0.35 gives 0.4);
// value itself when step is 0 or either is not finite.
double ObjectExportRoundTo(double value, double step);

// Reorders the first `count` keys ascending and the items with them; equal
// keys keep their order and keys that are not numbers go last.
void ObjectExportSort(double* keys, int* items, int count);
