#pragma once
// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes away.

#include "core/Qvx_String.h"

#include <filesystem>
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder as the dialogs write it: host path plus a trailing separator.
    Qvx_String folder() const;
    // Writes bytes to a file below the folder, making its folders.
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;

private:
    std::filesystem::path m_path;
};
