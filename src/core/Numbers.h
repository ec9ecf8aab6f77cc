#pragma once
// Number helpers of the core module.

// The multiple of step nearest to value (halves away from zero); value
// itself when step is 0 or not finite.
double ObjectExportRoundTo(double value, double step);

// Reorders the first `count` keys ascending and the items with them; equal
// keys keep their order and keys that are not numbers go last.
void ObjectExportSort(double* keys, int* items, int count);
