#pragma once
// Decimal number text, independent of the process locale: the point is the
// decimal separator. The lenient readers follow the desktop runtime's
// _wtoi/_wtof: leading blanks are skipped and the longest leading number is
// taken ("12abc" is 12, "abc" is 0, "2,5" is 2). The strict readers accept
// only a whole number text and report failure otherwise.

#include <string>
#include <string_view>

namespace core {

int leadingInt(std::wstring_view text);
double leadingReal(std::wstring_view text);

bool parseInt(std::wstring_view text, int& value);
bool parseReal(std::wstring_view text, double& value);

// Fixed-point text with `precision` decimals; with trimZeros the trailing
// zeros of the fraction (and a bare point) are removed. Negative zero prints
// as zero.
std::wstring formatReal(double value, int precision, bool trimZeros);
// The shortest text that reads back as exactly the same double.
std::wstring formatRealExact(double value);
std::string formatRealExactUtf8(double value);

} // namespace core
