// The stored dialog sizes file, which users may copy or edit by hand: any
// bytes load without a crash (lines that cannot be read are dropped), and
// what a store saves it loads back and saves unchanged.

#include "FuzzFolder.h"
#include "core/DlgSizeStore.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One file for the whole run.
struct StoreFile {
    FuzzFolder folder{"fuzz-sizes"};
    fs::path path() const { return folder.path() / "dialogs.txt"; }
    std::string read() const {
        std::ifstream in(path(), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StoreFile file;
    std::ofstream(file.path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    core::DlgSizeStore loaded(file.path());
    if (!loaded.save())
        std::abort();
    const std::string saved = file.read();
    core::DlgSizeStore again(file.path());
    if (!again.save() || file.read() != saved)
        std::abort();
    return 0;
}
