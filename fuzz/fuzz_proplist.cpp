// Property-list reader: any bytes read without a crash, and what was read
// writes out and reads back as the same list.

#include "core/Qvx_PropertiesList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Qvx_PropertiesList list;
    list.readFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string written = list.writeToText();
    Qvx_PropertiesList again;
    if (again.readFromText(written) != 0 || again.count() != list.count() || again.writeToText() != written)
        std::abort();
    return 0;
}
