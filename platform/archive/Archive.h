// A set file as a container of named entries: the archive operations over libzip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace platform::archive {

// What a failed operation reports: a number (libzip's error code, or one of ours below) and a
// text for the player.
struct Error {
    int number = 0;
    std::string description;
};

// Our own error numbers, above libzip's range.
enum ErrorNumber : int {
    NotOpen = 1001,          // the operation needs an open archive
    NoSuchEntry = 1002,      // a position outside 0 to count - 1
    UnsafeEntryName = 1003,  // an entry name that would leave the target folder
    EntryTooLarge = 1004,    // an entry above the caller's size bound
    FileSystem = 1005,       // reading the set's size, writing or renaming a file
    ReadOnly = 1006,         // a change to an archive opened for reading only
};

// One entry of the open archive, as the collection shows it.
struct Entry {
    std::string name;
    std::uint64_t size = 0;   // uncompressed size as the archive's directory states it
    std::uint64_t index = 0;  // libzip's index; valid while the archive stays open
};

enum class Mode { ReadOnly, ReadWrite };

// True when an entry of this name, extracted into a folder, lands directly in that folder: no
// folder part, no "." or "..", no absolute path and no drive letter. libzip accepts all of these.
bool isPlainEntryName(const std::string& name);

// The archive object: create, open, entries, count, item, remove, add, extract, close.
//
// A file of zero bytes opens as an archive without entries and stays zero bytes when nothing is
// added. Changes reach the disk only through close(), which writes a new file beside the set and
// renames it over the set, so an interrupted save leaves the old set whole. An archive that is
// destroyed without close() leaves the file as it was; one opened ReadOnly is never written.
class Archive {
public:
    Archive();
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    std::optional<Error> open(const std::string& path, Mode mode = Mode::ReadWrite);
    bool isOpen() const;

    // The live entries in the collection's order; positions shift down after a remove and an
    // added entry comes last.
    const std::vector<Entry>& entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }
    std::optional<Entry> item(int position) const;

    std::optional<Error> remove(int position);

    // The file becomes an entry named by its bare file name, deflated at `level` (0 to 9). The
    // file is read when close() writes the archive, so it must stay until then.
    std::optional<Error> add(const std::string& filePath, int level = 9);

    // Writes the entry into `folder` as a file of the entry's name. Refused for an entry name
    // with a folder part and for an entry larger than `maxSize` bytes; a partly written file is
    // removed again.
    std::optional<Error> extract(const Entry& entry, const std::string& folder,
                                 std::uint64_t maxSize) const;

    // Writes every change since open() and releases the file. Without changes nothing is
    // written. The archive is closed afterwards even when writing failed.
    std::optional<Error> close();

private:
    std::optional<Error> writeEmptySet();
    void discard();

    zip* m_zip = nullptr;
    std::string m_path;
    Mode m_mode = Mode::ReadOnly;
    bool m_changed = false;
    std::vector<Entry> m_entries;
};

}  // namespace platform::archive
