/*
 * Makes a uniquely named folder for a test, reads and writes raw bytes below it, and deletes it in
 * the destructor.
 */
#include "TempFolder.h"

#include "platform/base/Text.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place, so pattern holds the real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "qvx-core-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overloads do not throw on file system errors, and owner rights are restored
    // first so a folder made read-only can be emptied.
    std::error_code error;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(m_path, error);
}

Qvx_String TempFolder::folder() const {
    return Qvx_String(base::fromUtf8(m_path.string() + "/"));
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(m_path / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
