// Table-file reader: any bytes read without a crash, and the rows read write
// out and read back unchanged.

#include "core/TableFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Qvx_Array<Qvx_StringArray> rows = core::parseTableFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!(core::parseTableFile(core::formatTableFile(rows)) == rows))
        std::abort();
    return 0;
}
