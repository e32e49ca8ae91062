// The bounded copy into a hidden file, the older sets to the trash, the rename into place.
#include "shell/SetFileImport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#include "platform/trash/RecycleFile.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// Hidden copies are ".zelvo-import-" + six letters + ".part": short, whatever the set's name.
constexpr std::string_view PartPrefix = ".zelvo-import-";
constexpr std::string_view PartEnding = ".part";
constexpr std::size_t NameMax = 255;

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~Descriptor() { release(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }
    void reset(int descriptor) {
        release();
        m_descriptor = descriptor;
    }
    bool release() {
        const bool closed = m_descriptor < 0 || ::close(m_descriptor) == 0;
        m_descriptor = -1;
        return closed;
    }

private:
    int m_descriptor;
};

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

// A hidden copy of this program, or of an older one (".Birds.zvs.part-AbC123").
bool isPartialCopyName(std::string_view name) {
    if (name.starts_with(PartPrefix) && endsWith(name, PartEnding)) {
        return true;
    }
    const std::size_t part = name.rfind(".part-");
    if (!name.starts_with('.') || part == std::string_view::npos || name.size() - part != 12) {
        return false;
    }
    const QString before = QString::fromUtf8(name.data(), static_cast<qsizetype>(part));
    return before.endsWith(QStringLiteral(".zvs"), Qt::CaseInsensitive);
}

// True when `path` still names the file open as `descriptor`. Between opening a hidden copy and
// locking it, another start's sweep may remove it, and a new copy may then take its name.
bool namesOpenFile(const fs::path& path, int descriptor) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Removes the hidden copies that no running start holds locked: what a killed start left. A
// copy is removed only while its name still leads to the file locked here, never to one that
// took the name in the meantime.
void removeAbandonedCopies(const fs::path& folder, const CopyLock& lock) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!isPartialCopyName(name) || !entry.is_regular_file(error)) {
            continue;
        }
        Descriptor file(::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (file.get() >= 0 && lock(file.get(), entry.path(), false) &&
            namesOpenFile(entry.path(), file.get())) {
            ::unlink(entry.path().c_str());
        }
    }
}

// The hidden copy in the program folder, locked while it is written; removed when it goes unless
// it was put in place.
class PartialCopy {
public:
    PartialCopy(const fs::path& folder, const CopyLock& lock) {
        static constexpr char Letters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device device;
        std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
        for (int attempt = 0; attempt < 100 && m_file.get() < 0; ++attempt) {
            std::string name(PartPrefix);
            for (int letter = 0; letter < 6; ++letter) {
                name += Letters[pick(device)];
            }
            name += PartEnding;
            // 0666 less the umask, as any file the player makes: the set keeps this mode.
            const fs::path path = folder / name;
            m_file.reset(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (m_file.get() < 0) {
                if (errno != EEXIST) {
                    break;
                }
                continue;
            }
            // Unlocked until now, the new file may have been swept away as an abandoned one; it
            // is dropped (its name is no longer its own to remove) and another name is tried. A
            // file system without locks still gets its copy, as it always did.
            lock(m_file.get(), path, true);
            if (namesOpenFile(path, m_file.get())) {
                m_path = path;
            } else {
                m_file.release();
            }
        }
    }
    ~PartialCopy() {
        if (!m_path.empty()) {
            ::unlink(m_path.c_str());
        }
    }
    PartialCopy(const PartialCopy&) = delete;
    PartialCopy& operator=(const PartialCopy&) = delete;

    bool created() const { return m_file.get() >= 0; }
    const fs::path& path() const { return m_path; }

    // Copies every byte of `input` and makes it durable; "" or why it failed. More than
    // MaxSetFileBytes fails as well: a file can grow, or claim no size and never end.
    QString fillFrom(int input) {
        std::vector<char> buffer(64 * 1024);
        std::uint64_t copied = 0;
        for (;;) {
            const ssize_t got = ::read(input, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return QStringLiteral("it cannot be read");
            }
            if (got == 0) {
                break;
            }
            copied += static_cast<std::uint64_t>(got);
            if (copied > MaxSetFileBytes) {
                return tooLarge();
            }
            for (ssize_t written = 0; written < got;) {
                const ssize_t now = ::write(m_file.get(), buffer.data() + written,
                                            static_cast<std::size_t>(got - written));
                if (now <= 0) {
                    return cannotWrite();
                }
                written += now;
            }
        }
        if (::fsync(m_file.get()) != 0) {
            return cannotWrite();
        }
        return {};
    }

    // Renames the copy to `target`, replacing a file of that exact name. Once renamed the set is
    // in place (its bytes were synced before): closing the copy cannot undo that, so its result
    // does not make the move a failure.
    bool putInPlace(const fs::path& target) {
        if (m_path.empty() || ::rename(m_path.c_str(), target.c_str()) != 0) {
            return false;
        }
        m_path.clear();
        m_file.release();
        return true;
    }

    static QString tooLarge() {
        return QStringLiteral("it is larger than %1 MiB, far more than any set")
            .arg(MaxSetFileBytes / (1024 * 1024));
    }
    static QString cannotWrite() { return QStringLiteral("the folder of sets cannot be written"); }

private:
    Descriptor m_file;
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

// The source opened for reading, if it is a regular file of a set's size; "" or why not. A
// pipe or a device is never opened for reading (that could wait for ever).
QString openSource(const fs::path& source, Descriptor& input) {
    input.reset(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (input.get() < 0 || ::fstat(input.get(), &status) != 0) {
        return QStringLiteral("it cannot be read");
    }
    if (!S_ISREG(status.st_mode)) {
        return QStringLiteral("it is not a regular file");
    }
    if (static_cast<std::uint64_t>(status.st_size) > MaxSetFileBytes) {
        return PartialCopy::tooLarge();
    }
    return {};
}

// Sets of the name that go to the trash, and those the same as the new one that simply go.
struct Namesakes {
    std::vector<fs::path> toTrash;
    std::vector<fs::path> toRemove;
};

using MovedSets = std::vector<std::pair<std::string, std::string>>;  // in the trash, original

void restoreAll(const MovedSets& moved, const TrashBin& trash) {
    for (const auto& [inTrash, original] : moved) {
        trash.restore(inTrash, original);
    }
}

// Moves every set of `toTrash` to the trash, or none: a failure brings the moved ones back.
std::optional<MovedSets> trashAll(const std::vector<fs::path>& toTrash, const TrashBin& trash) {
    MovedSets moved;
    for (const fs::path& older : toTrash) {
        const auto inTrash = trash.move(older.string());
        if (!inTrash) {
            restoreAll(moved, trash);
            return std::nullopt;
        }
        moved.emplace_back(*inTrash, older.string());
    }
    return moved;
}

}  // namespace

bool lockHiddenCopy(int descriptor, const fs::path&, bool wait) {
    int locked = 0;
    do {
        locked = ::flock(descriptor, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0;
}

TrashBin desktopTrash() {
    return {platform::trash::moveToTrash, platform::trash::restoreFromTrash};
}

std::string showableFileName(const std::string& fileName) {
    QString name = QString::fromUtf8(fileName);
    if (name.toUtf8().toStdString() != fileName) {
        name = QString::fromLatin1(fileName);
    }
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control) {
            character = QLatin1Char('_');
        }
    }
    return name.toStdString();
}

QString importSetFile(const fs::path& source, const fs::path& programFolder,
                      const std::string& targetName, const TrashBin& trash, const CopyLock& lock) {
    if (targetName.empty() || targetName.size() > NameMax) {
        return QStringLiteral("its name is too long");
    }
    Descriptor input;
    if (QString refused = openSource(source, input); !refused.isEmpty()) {
        return refused;
    }
    // Every older set of the name is looked at before anything moves.
    Namesakes namesakes;
    const std::vector<fs::path> older = sameNamed(programFolder, targetName);
    std::error_code error;
    for (const fs::path& set : older) {
        if (!fs::is_regular_file(fs::symlink_status(set, error))) {
            return QStringLiteral("a folder or a link of that name is in the folder of sets");
        }
    }
    removeAbandonedCopies(programFolder, lock);
    PartialCopy copy(programFolder, lock);
    if (!copy.created()) {
        return PartialCopy::cannotWrite();
    }
    if (QString failed = copy.fillFrom(input.get()); !failed.isEmpty()) {
        return failed;
    }
    for (const fs::path& set : older) {
        if (!sameContents(set, copy.path())) {
            namesakes.toTrash.push_back(set);
        } else if (set.filename() != targetName) {
            // A same set under another case would stay beside the new one as a twin.
            namesakes.toRemove.push_back(set);
        }
    }
    const std::optional<MovedSets> moved = trashAll(namesakes.toTrash, trash);
    if (!moved) {
        return QStringLiteral("an older set of that name cannot be moved to the trash");
    }
    if (!copy.putInPlace(programFolder / targetName)) {
        restoreAll(*moved, trash);
        return PartialCopy::cannotWrite();
    }
    for (const fs::path& twin : namesakes.toRemove) {
        fs::remove(twin, error);
    }
    fs::remove(source, error);
    return {};
}

}  // namespace shell
