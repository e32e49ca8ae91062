// The copy into a hidden file, the older set to the trash, the rename into place.
#include "shell/SetFileImport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QString>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/trash/RecycleFile.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { release(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }
    bool release() {
        const bool closed = m_descriptor < 0 || ::close(m_descriptor) == 0;
        m_descriptor = -1;
        return closed;
    }

private:
    int m_descriptor;
};

// The hidden copy in the program folder; removed when it goes unless it was put in place.
class PartialCopy {
public:
    explicit PartialCopy(const fs::path& folder, const std::string& fileName) {
        std::string pattern = (folder / ("." + fileName + ".part-XXXXXX")).string();
        m_descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (m_descriptor >= 0) {
            m_path = pattern;
        }
    }
    ~PartialCopy() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
        if (!m_path.empty()) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }
    PartialCopy(const PartialCopy&) = delete;
    PartialCopy& operator=(const PartialCopy&) = delete;

    // Copies every byte of `source` and makes it durable; false on any failure.
    bool fillFrom(const fs::path& source) {
        if (m_descriptor < 0) {
            return false;
        }
        Descriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
        if (input.get() < 0) {
            return false;
        }
        std::vector<char> buffer(64 * 1024);
        for (;;) {
            const ssize_t got = ::read(input.get(), buffer.data(), buffer.size());
            if (got < 0) {
                return false;
            }
            if (got == 0) {
                break;
            }
            for (ssize_t written = 0; written < got;) {
                const ssize_t now = ::write(m_descriptor, buffer.data() + written,
                                            static_cast<std::size_t>(got - written));
                if (now <= 0) {
                    return false;
                }
                written += now;
            }
        }
        const bool durable = ::fsync(m_descriptor) == 0;
        const bool closed = ::close(m_descriptor) == 0;
        m_descriptor = -1;
        return durable && closed;
    }

    const fs::path& path() const { return m_path; }

    // Renames the copy to `target`, replacing a file of that exact name.
    bool putInPlace(const fs::path& target) {
        if (m_path.empty() || m_descriptor >= 0 || ::rename(m_path.c_str(), target.c_str()) != 0) {
            return false;
        }
        m_path.clear();
        return true;
    }

private:
    int m_descriptor = -1;
    fs::path m_path;
};

bool sameContents(const fs::path& first, const fs::path& second) {
    std::error_code error;
    if (fs::file_size(first, error) != fs::file_size(second, error) || error) {
        return false;
    }
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    std::vector<char> bufferA(64 * 1024);
    std::vector<char> bufferB(64 * 1024);
    while (a && b) {
        a.read(bufferA.data(), static_cast<std::streamsize>(bufferA.size()));
        b.read(bufferB.data(), static_cast<std::streamsize>(bufferB.size()));
        if (a.gcount() != b.gcount() ||
            !std::equal(bufferA.begin(), bufferA.begin() + a.gcount(), bufferB.begin())) {
            return false;
        }
    }
    return a.eof() && b.eof();
}

// The entries of the folder whose names equal `fileName` without regard to case.
std::vector<fs::path> sameNamed(const fs::path& folder, const std::string& fileName) {
    std::vector<fs::path> found;
    const QString wanted = QString::fromStdString(fileName);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const QString name = QString::fromStdString(entry.path().filename().string());
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

}  // namespace

bool importSetFile(const fs::path& source, const fs::path& programFolder) {
    const std::string fileName = source.filename().string();
    std::error_code error;
    if (fileName.empty() || !fs::is_regular_file(source, error)) {
        return false;
    }
    PartialCopy copy(programFolder, fileName);
    if (!copy.fillFrom(source)) {
        return false;
    }
    for (const fs::path& older : sameNamed(programFolder, fileName)) {
        if (!fs::is_regular_file(fs::symlink_status(older, error))) {
            return false;  // a folder or a link of that name is nothing to replace
        }
        if (sameContents(older, copy.path())) {
            // A same set under another case would stay beside the new one as a twin.
            if (older.filename() != fileName && !fs::remove(older, error)) {
                return false;
            }
        } else if (!platform::trash::moveToTrash(older.string())) {
            return false;
        }
    }
    if (!copy.putInPlace(programFolder / fileName)) {
        return false;
    }
    fs::remove(source, error);
    return true;
}

}  // namespace shell
