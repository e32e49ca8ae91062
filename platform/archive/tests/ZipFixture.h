// Set files for tests, written and read with libzip directly, independent of our archive layer.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace archive_fixture {

using Entries = std::vector<std::pair<std::string, std::string>>;  // name, content

// Writes a ZIP file holding the entries in the given order (deflated), replacing the file.
void writeZip(const std::filesystem::path& path, const Entries& entries);

// The entry names of a ZIP file in directory order; empty when it cannot be opened.
std::vector<std::string> zipNames(const std::filesystem::path& path);

// The content of one entry, or nothing when it is missing.
std::string zipEntry(const std::filesystem::path& path, const std::string& name);

void writeFile(const std::filesystem::path& path, const std::string& bytes);

// A fresh empty folder below the test program's temporary home, removed by the destructor.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::vector<std::string> fileNames() const { return fileNamesIn(m_path); }
    // The names of the files (not folders) in a folder, sorted.
    static std::vector<std::string> fileNamesIn(const std::filesystem::path& folder);

private:
    std::filesystem::path m_path;
};

}  // namespace archive_fixture
