/*
 * Writes two sheets from text and makes two read-only copies of files that the library must
 * already hold.
 */
#include "HostileFiles.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kAutoRecalcBit = 1 << 7;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void copyReadOnly(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // Write permission goes last, once the copy has its contents.
    fs::permissions(to, fs::perms(0444));
}

} // namespace

std::string doublingSheet(bool autoRecalc) {
    std::string text = "QVXSSS 1\nsize 1 48\noptions " + std::to_string(autoRecalc ? kAutoRecalcBit : 0) + "\n";
    text += "cell 1 1 0 v \"ab\"\n";
    // Each row doubles the length of the one above: row 1 has 2 characters, row 2 has 4, row 3 has
    // 8, so row 48 would have 2^48. Few bytes on disk therefore ask for an enormous result.
    for (int r = 2; r <= 48; ++r)
        text += "cell 1 " + std::to_string(r) + " 0 f \"A" + std::to_string(r - 1) + "&A" + std::to_string(r - 1) +
                "\"\n";
    return text + "end\n";
}

void addHostileFiles(const fs::path& library) {
    const fs::path sheets = library / "drives" / "c" / "a";
    write(sheets / "bomb.sss", doublingSheet(true));
    write(sheets / "huge.sss", "QVXSSS 1\nsize 18278 16777216\ncell 1 1 0 v \"huge\"\nend\n");
    copyReadOnly(sheets / "t3.sss", sheets / "readonly.sss");
    const fs::path layouts = library / "Dialog Templates" / "Dialog Design";
    copyReadOnly(layouts / "endplate.txt", layouts / "readonly.txt");
    copyReadOnly(layouts / "endplate.bmp", layouts / "readonly.bmp");
}
