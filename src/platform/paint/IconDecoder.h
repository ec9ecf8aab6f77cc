#pragma once
// Decodes the project's text picture format (docs/icons.md): a size, a
// palette of one-character keys, and one row of keys per pixel row. Icons
// use it with a transparent key; the 16-colour bitmaps use opaque keys only.

#include "platform/paint/Bitmap.h"

#include <string>
#include <string_view>

namespace paint {

// Largest side a text picture may have.
inline constexpr int kMaxIconSide = 256;

// A colour bitmap with alpha; null (with the line and reason in *error) when
// the text does not follow the format.
Bitmap decodeIcon(std::string_view text, std::string* error = nullptr);

} // namespace paint
