// Layout file reader: any file is read or refused without a crash, and a
// layout that was read writes out and reads back as the same layout.

#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/base/Text.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A library folder of its own for the whole run, removed at exit; in memory
// where the system offers it, because every layout write is synced.
struct Library {
    fs::path folder;
    Library() {
        std::error_code error;
        fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "qvx-fuzz-layout-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        fs::create_directories(folder / "Dialog Templates" / "Dialog Design");
        gSettings.setLibDir(Qvx_String(base::fromUtf8(folder.string() + "/")));
    }
    ~Library() {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    fs::path file(const char* name) const { return folder / "Dialog Templates" / "Dialog Design" / name; }
};

// The controls as the file stores them (reals that are no numbers compare by their text).
std::string listOf(const Qvx_DlgDesignerData& layout) {
    Qvx_PropertiesList list;
    for (int i = 0; i < layout.getNrControls(); ++i)
        layout.getControl(i)->setToPropList(list, i);
    return list.writeToText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Library library;
    std::ofstream(library.file("input.txt"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Qvx_String root = getDesignerRootFolder();
    Qvx_DlgDesignerData layout;
    if (!layout.readFromFile(root + L"input.txt", /*withPicture=*/true))
        return 0; // refused as damaged: an announced count beyond the limit
    if (!layout.writeToFile(root + L"again.txt"))
        std::abort();
    Qvx_DlgDesignerData back;
    if (!back.readFromFile(root + L"again.txt", true) || listOf(back) != listOf(layout))
        std::abort();
    return 0;
}
