/*
 * Both directions use the path's narrow native form and take its bytes as UTF-8.
 */
#include "platform/base/PathText.h"

#include "platform/base/Text.h"

namespace base {

std::filesystem::path pathFromText(std::wstring_view text) { return std::filesystem::path(toUtf8(text)); }

std::wstring textFromPath(const std::filesystem::path& path) { return fromUtf8(path.native()); }

} // namespace base
