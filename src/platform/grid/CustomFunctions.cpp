/*
 * Keeps the functions a program adds, one entry per upper-case name, and moves wide text into and
 * out of memory blocks. add checks everything before it touches the list, so a refused call leaves
 * it as it was.
 */
#include "platform/grid/CustomFunctions.h"

#include "platform/base/CaseFold.h"
#include "platform/grid/FunctionLibrary.h"

#include <cctype>
#include <cstring>

namespace grid {

bool CustomFunctions::add(std::string_view name, int minArgs, int maxArgs, CustomFunctionCallback callback,
                          unsigned flags) {
    std::string upper(name);
    for (char& c : upper) {
        // The cast keeps isalnum defined for chars that are negative.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.')
            return false;
        c = base::asciiUpper(c);
    }
    if (upper.empty() || FunctionLibrary::find(upper) >= 0 || minArgs < 0 || maxArgs < minArgs || maxArgs > 255 ||
        !callback)
        return false;
    // Copies upper rather than moving it, because the search below still compares against it.
    CustomFunction fn{upper, minArgs, maxArgs, std::move(callback), flags};
    for (auto& existing : m_functions)
        if (existing.name == upper) {
            existing = std::move(fn);
            return true;
        }
    m_functions.push_back(std::move(fn));
    return true;
}

// The pointer points into the vector, so a later add or clear can invalidate it.
const CustomFunction* CustomFunctions::find(std::string_view upperName) const {
    for (const auto& fn : m_functions)
        if (fn.name == upperName)
            return &fn;
    return nullptr;
}

// The caller owns the returned block. If locking fails, the block is freed here, as nobody else
// would get its handle.
base::GlobalHandle textToBlock(std::wstring_view text) {
    std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    base::GlobalHandle handle = base::GlobalMemory::allocate(bytes);
    if (!handle)
        return nullptr;
    void* data = base::GlobalMemory::lock(handle);
    if (!data) {
        base::GlobalMemory::free(handle);
        return nullptr;
    }
    std::memcpy(data, text.data(), text.size() * sizeof(wchar_t));
    base::GlobalMemory::unlock(handle);
    return handle;
}

bool textFromBlock(base::GlobalHandle handle, std::wstring& out) {
    // The block's size bounds the scan, so text without a terminator ends with the block. The
    // handle is not freed here.
    std::size_t chars = base::GlobalMemory::size(handle) / sizeof(wchar_t);
    const auto* data = static_cast<const wchar_t*>(base::GlobalMemory::lock(handle));
    if (!data)
        return false;
    std::size_t len = 0;
    while (len < chars && data[len] != L'\0')
        ++len;
    out.assign(data, len);
    base::GlobalMemory::unlock(handle);
    return true;
}

} // namespace grid
