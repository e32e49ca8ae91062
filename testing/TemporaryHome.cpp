// Creates and removes the temporary home folders of a test program.
#include "testing/TemporaryHome.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace testing_support {

// Makes a uniquely named folder, then one subfolder for each variable, and overwrites the
// variables of the whole process. Anything that reads them must therefore run after construction.
// The destructor deletes the tree without restoring the variables.
TemporaryHome::TemporaryHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvo-home.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary home folder");
    }
    m_root = pattern;
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& folder : folders) {
        const std::filesystem::path path = m_root / folder.folder;
        std::filesystem::create_directories(path);
        setenv(folder.variable, path.c_str(), 1);
    }
    // Replacing the mode gives exactly 0700, whatever the umask was.
    std::filesystem::permissions(m_root / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
}

TemporaryHome::~TemporaryHome() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

}  // namespace testing_support
