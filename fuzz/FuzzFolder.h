#pragma once
// A folder of its own for a fuzz run, in memory where the system offers it
// (every write of the product is synced, which costs little there), removed
// with everything in it when the run ends.

#include <filesystem>

class FuzzFolder {
public:
    explicit FuzzFolder(const char* name);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
