// A private temporary HOME and XDG folders for one test program, removed when it ends.
#pragma once

#include <filesystem>

namespace testing_support {

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR at fresh
// folders below one temporary directory, so that no test reads or writes the real user's files,
// even when ctest runs several test programs at once.
class TemporaryHome {
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

}  // namespace testing_support
