// Layout file reader: any file is read or refused without a crash, and a
// layout that was read writes out and reads back as the same layout.

#include "FuzzFolder.h"
#include "core/Qvx_PropertiesList.h"
#include "core/Qvx_Settings.h"
#include "designer/Qvx_DlgDesignerData.h"
#include "platform/base/Text.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A library folder of its own for the whole run.
struct Library {
    FuzzFolder folder{"fuzz-layout"};
    Library() {
        fs::create_directories(folder.path() / "Dialog Templates" / "Dialog Design");
        gSettings.setLibDir(Qvx_String(base::fromUtf8(folder.path().string() + "/")));
    }
    fs::path file(const char* name) const { return folder.path() / "Dialog Templates" / "Dialog Design" / name; }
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
