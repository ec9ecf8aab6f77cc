/*
 * Creates a uniquely named directory on construction and deletes its whole tree on destruction.
 */
#include "FuzzFolder.h"

#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

FuzzFolder::FuzzFolder(const char* name) {
    std::error_code error;
    fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // mkdtemp overwrites the six X's in place, so this must be a writable string.
    std::string pattern = (base / (std::string("qvx-") + name + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    m_path = pattern;
}

FuzzFolder::~FuzzFolder() {
    std::error_code error;
    fs::remove_all(m_path, error);
}
