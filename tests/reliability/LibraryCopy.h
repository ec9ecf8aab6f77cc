#pragma once
// A copy of a library folder as the session's library folder, dialog size
// store and working folder, so that everything the dialogs write (files,
// relative names typed into them, stored sizes) lands in the copy. The
// settings, the size store and the working folder are given back, and the
// copy removed, when the object goes away.

#include "TempFolder.h"

#include <filesystem>

class LibraryCopy {
public:
    explicit LibraryCopy(const std::filesystem::path& library);
    ~LibraryCopy();
    LibraryCopy(const LibraryCopy&) = delete;
    LibraryCopy& operator=(const LibraryCopy&) = delete;

    std::filesystem::path root() const { return m_folder.path() / "library"; }

private:
    TempFolder m_folder;
    std::filesystem::path m_previousWorkingFolder;
};
