// Writes and reads test ZIP files with libzip, bypassing the layer under test.
#include "platform/archive/tests/ZipFixture.h"

#include <stdlib.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace archive_fixture {

namespace fs = std::filesystem;

void writeZip(const fs::path& path, const Entries& entries) {
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an existing file, which ZIP_CREATE alone would keep.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (zip == nullptr) {
        throw std::runtime_error("cannot create " + path.string());
    }
    for (const auto& [name, content] : entries) {
        // libzip copies nothing here: the buffers live in `entries` until zip_close.
        zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
        // A successful zip_file_add takes over the source. After a failed one it still belongs to
        // the caller and must be freed here; freeing a null source does nothing.
        if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + name);
        }
    }
    // libzip writes the file only now. A failed zip_close leaves the handle allocated, so it has
    // to be discarded before the throw.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::string> zipNames(const fs::path& path) {
    std::vector<std::string> names;
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (zip == nullptr) {
        return names;
    }
    const zip_int64_t total = zip_get_num_entries(zip, 0);
    for (zip_int64_t index = 0; index < total; ++index) {
        // An unreadable name becomes an empty string, so that positions in the result still match
        // the archive's indexes.
        const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(index), 0);
        names.emplace_back(name != nullptr ? name : "");
    }
    zip_discard(zip);
    return names;
}

// An archive that cannot be opened, a missing entry and an empty entry all give the same empty
// string.
std::string zipEntry(const fs::path& path, const std::string& name) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (zip == nullptr) {
        return {};
    }
    std::string content;
    if (zip_file_t* file = zip_fopen(zip, name.c_str(), 0)) {
        char buffer[4096];
        zip_int64_t got = 0;
        // 0 marks the end and a negative value an error, so only positive counts reach the cast.
        // An entry of 5000 bytes needs at least two rounds.
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0) {
            content.append(buffer, static_cast<std::size_t>(got));
        }
        zip_fclose(file);
    }
    zip_discard(zip);
    return content;
}

// Empty bytes leave a file of zero length, which the zero-byte set tests start from.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output << bytes;
}

ScratchFolder::ScratchFolder() {
    const char* home = std::getenv("HOME");
    std::string pattern = (fs::path(home != nullptr ? home : "/tmp") / "scratch.XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // pattern holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a scratch folder");
    }
    m_path = pattern;
}

// The error code overload keeps a failed removal from throwing out of the destructor.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::vector<std::string> ScratchFolder::fileNamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        if (!item.is_directory()) {
            names.push_back(item.path().filename().string());
        }
    }
    // Directory iteration has no fixed order; sorting lets tests compare with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace archive_fixture
