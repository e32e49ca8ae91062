// The fuzzing process's own temporary folder.
#include "fuzz/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzzing {

namespace {

// Makes one uniquely named folder on first use and writes inputs into it, with Folder's
// constructor and destructor tying the directory to the life of a static object.
struct Folder {
    Folder() {
        const char* base = std::getenv("TMPDIR");
        // mkdtemp replaces the X's in place, so the string must be writable and holds the real
        // name afterwards.
        std::string pattern =
            std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/zelvo-fuzz.XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();  // a fuzzer with nowhere to write would only report false findings
        }
        path = pattern;
    }
    ~Folder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& scratchFolder() {
    static const Folder folder;
    return folder.path;
}

std::filesystem::path writeScratchFile(const std::string& name, const std::uint8_t* data,
                                       std::size_t size) {
    const std::filesystem::path file = scratchFolder() / name;
    // The stream closes on return, so the bytes are flushed before the caller opens the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace fuzzing
