// The archive operations over libzip, with the zero-byte set and the all-or-nothing close.
#include "platform/archive/Archive.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/archive/LibZip.h"

namespace platform::archive {

namespace {

namespace fs = std::filesystem;

// Only reached with an archive open, and so with the library loaded.
const LibZip& lib() { return *libZip(); }

// Turns a bare code, as zip_open reports it when there is no archive to ask, into an Error. The
// text may belong to the zip_error_t, so it is copied into the result before zip_error_fini
// releases it.
Error libzipError(int code) {
    zip_error_t error;
    lib().zip_error_init_with_code(&error, code);
    Error result{code, lib().zip_error_strerror(&error)};
    lib().zip_error_fini(&error);
    return result;
}

// For errors that an open archive or entry keeps itself. The text is copied, so the result
// outlives the handle, which close() relies on when it discards the archive after a failure.
Error libzipError(zip_error_t* error) {
    return Error{lib().zip_error_code_zip(error), lib().zip_error_strerror(error)};
}

Error fileSystemError(const std::string& what, const std::error_code& code) {
    return Error{FileSystem, what + ": " + code.message()};
}

// Lets a unique_ptr close an entry's reader on every way out of extract().
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { lib().zip_fclose(file); }
};

}  // namespace

bool isPlainEntryName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // A slash or backslash is a folder part (and a leading one an absolute path); a colon is a
    // drive letter. A NUL would cut the name short when it reaches the file system.
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

Archive::Archive() = default;

// Changes that close() has not written are dropped here.
Archive::~Archive() { discard(); }

// The path marks the open state, not the handle: a zero-byte file opened for reading has no libzip
// handle but is open, with no entries.
bool Archive::isOpen() const { return !m_path.empty(); }

// Releases the handle without writing and returns to the closed state. It may run at any time,
// also on an archive that was never opened.
void Archive::discard() {
    if (m_zip != nullptr) {
        lib().zip_discard(m_zip);
        m_zip = nullptr;
    }
    m_path.clear();
    m_entries.clear();
    m_changed = false;
}

// Any archive already open is discarded first, along with its unsaved changes. The path is set
// only once opening has succeeded, so a failure leaves the object closed.
std::optional<Error> Archive::open(const std::string& path, Mode mode) {
    discard();
    if (libZip() == nullptr) {
        return Error{ZIP_ER_INTERNAL, std::string("The library ") + libZipFileName() +
                                          " that reads set files cannot be loaded."};
    }
    std::error_code code;
    // If the size cannot be read, the file is not treated as empty, and zip_open then gets to
    // report the reason, such as a missing file.
    const auto size = fs::file_size(path, code);
    const bool empty = !code && size == 0;

    zip_t* handle = nullptr;
    if (!empty) {
        int error = 0;
        handle = lib().zip_open(path.c_str(), mode == Mode::ReadOnly ? ZIP_RDONLY : 0, &error);
        if (handle == nullptr) {
            return libzipError(error);
        }
    } else if (mode == Mode::ReadWrite) {
        // libzip refuses a zero-byte file unless told to start it afresh; it holds nothing to
        // keep, so truncating loses nothing.
        int error = 0;
        handle = lib().zip_open(path.c_str(), ZIP_TRUNCATE, &error);
        if (handle == nullptr) {
            return libzipError(error);
        }
    }
    m_zip = handle;
    m_path = path;
    m_mode = mode;

    const zip_int64_t total = handle == nullptr ? 0 : lib().zip_get_num_entries(handle, 0);
    for (zip_int64_t index = 0; index < total; ++index) {
        zip_stat_t stat;
        lib().zip_stat_init(&stat);
        // An entry that cannot be described is left out of the list. Positions and libzip indexes
        // can therefore differ, which is why each Entry carries its own index.
        if (lib().zip_stat_index(handle, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
            continue;
        }
        Entry entry;
        entry.name = (stat.valid & ZIP_STAT_NAME) != 0 && stat.name != nullptr ? stat.name : "";
        entry.size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
        entry.index = static_cast<std::uint64_t>(index);
        m_entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

std::optional<Entry> Archive::item(int position) const {
    if (position < 0 || position >= count()) {
        return std::nullopt;
    }
    return m_entries[static_cast<std::size_t>(position)];
}

std::optional<Error> Archive::remove(int position) {
    if (!isOpen()) {
        return Error{NotOpen, "The set file is not open."};
    }
    if (m_mode == Mode::ReadOnly) {
        return Error{ReadOnly, "The set file is open for reading only."};
    }
    if (position < 0 || position >= count()) {
        return Error{NoSuchEntry, "There is no entry at that position."};
    }
    const auto at = m_entries.begin() + position;
    // The position is translated to libzip's index, which does not shift after a delete. With
    // indexes 0, 1, 2, removing position 0 leaves 1 and 2, and position 0 now means index 1.
    if (lib().zip_delete(m_zip, at->index) != 0) {
        return libzipError(lib().zip_get_error(m_zip));
    }
    m_entries.erase(at);
    m_changed = true;
    return std::nullopt;
}

std::optional<Error> Archive::add(const std::string& filePath, int level) {
    if (!isOpen()) {
        return Error{NotOpen, "The set file is not open."};
    }
    if (m_mode == Mode::ReadOnly) {
        return Error{ReadOnly, "The set file is open for reading only."};
    }
    std::error_code code;
    // Asking for the size here reports a missing file at once instead of in close(), and supplies
    // the size for the list.
    const auto size = fs::file_size(filePath, code);
    if (code) {
        return fileSystemError(filePath, code);
    }
    const std::string name = fs::path(filePath).filename().string();
    // Start 0 and length 0 stand for the whole file.
    zip_source_t* source = lib().zip_source_file(m_zip, filePath.c_str(), 0, 0);
    if (source == nullptr) {
        return libzipError(lib().zip_get_error(m_zip));
    }
    const zip_int64_t index =
        lib().zip_file_add(m_zip, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    // A successful zip_file_add takes over the source; after a failure it still belongs to this
    // method and must be freed.
    if (index < 0) {
        lib().zip_source_free(source);
        return libzipError(lib().zip_get_error(m_zip));
    }
    m_changed = true;
    const auto where = static_cast<std::uint64_t>(index);
    // An entry of the same name is replaced in place and keeps its index.
    Entry* entry = nullptr;
    for (auto& existing : m_entries) {
        if (existing.index == where) {
            entry = &existing;
        }
    }
    if (entry == nullptr) {
        entry = &m_entries.emplace_back();
    }
    *entry = Entry{name, size, where};
    if (lib().zip_set_file_compression(m_zip, where, ZIP_CM_DEFLATE,
                                       static_cast<zip_uint32_t>(level)) != 0) {
        return libzipError(lib().zip_get_error(m_zip));
    }
    return std::nullopt;
}

std::optional<Error> Archive::extract(const Entry& entry, const std::string& folder,
                                      std::uint64_t maxSize) const {
    // The handle is tested rather than isOpen(), because a zero-byte file opened for reading has
    // none.
    if (m_zip == nullptr) {
        return Error{NotOpen, "The set file is not open."};
    }
    if (!isPlainEntryName(entry.name)) {
        return Error{UnsafeEntryName, "The entry name \"" + entry.name + "\" has a folder part."};
    }
    // The stated size gives a cheap early refusal, before a file is created.
    if (entry.size > maxSize) {
        return Error{EntryTooLarge, "The entry \"" + entry.name + "\" is too large."};
    }
    std::unique_ptr<zip_file_t, ZipFileCloser> input(lib().zip_fopen_index(m_zip, entry.index, 0));
    if (!input) {
        return libzipError(lib().zip_get_error(m_zip));
    }
    const fs::path target = fs::path(folder) / entry.name;
    std::optional<Error> failure;
    {
        std::ofstream output(target, std::ios::binary | std::ios::trunc);
        if (!output) {
            return Error{FileSystem, "Cannot write " + target.string() + "."};
        }
        std::array<char, 65536> buffer;
        std::uint64_t written = 0;
        for (;;) {
            // Never more than one byte beyond the bound is inflated.
            const std::uint64_t left = maxSize - written;
            // With maxSize 10 the first read asks for 11 bytes. An entry of exactly 10 then leads
            // to a read of one more byte, which returns 0 and ends the loop; an 11th byte exceeds
            // the bound.
            const std::uint64_t want = left >= buffer.size() ? buffer.size() : left + 1;
            const zip_int64_t got = lib().zip_fread(input.get(), buffer.data(), want);
            if (got < 0) {
                failure = libzipError(lib().zip_file_get_error(input.get()));
                break;
            }
            if (got == 0) {
                break;
            }
            // The stated size can lie; the bound holds for what actually comes out.
            written += static_cast<std::uint64_t>(got);
            if (written > maxSize) {
                failure = Error{EntryTooLarge, "The entry \"" + entry.name + "\" is too large."};
                break;
            }
            output.write(buffer.data(), got);
        }
        // Buffered bytes may reach the disk only now, so the stream is checked after closing. An
        // earlier failure is kept.
        output.close();
        if (!failure && !output) {
            failure = Error{FileSystem, "Cannot write " + target.string() + "."};
        }
    }
    if (failure) {
        std::error_code ignored;
        fs::remove(target, ignored);
    }
    return failure;
}

std::optional<Error> Archive::writeEmptySet() {
    // libzip removes an archive that it closes with no entries; a set without entries is a
    // zero-byte file, written beside the set and renamed over it like any other save.
    std::string temporary = m_path + ".XXXXXX";
    // mkstemp replaces the X characters in the string itself, so the string holds the real name
    // afterwards.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return fileSystemError(m_path, std::error_code(errno, std::generic_category()));
    }
    ::close(descriptor);
    std::error_code code;
    // mkstemp makes a file that only its owner can use, so the set's permissions are carried over
    // before the rename. Failing to do so does not stop the save.
    const auto permissions = fs::status(m_path, code).permissions();
    if (!code) {
        fs::permissions(temporary, permissions, code);
    }
    fs::rename(temporary, m_path, code);
    if (code) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return fileSystemError(m_path, code);
    }
    return std::nullopt;
}

std::optional<Error> Archive::close() {
    if (!isOpen()) {
        return std::nullopt;
    }
    std::optional<Error> failure;
    if (m_mode == Mode::ReadWrite && m_changed) {
        // The list decides, not the handle: adding one entry to an empty set and removing it again
        // also ends here.
        if (m_entries.empty()) {
            failure = writeEmptySet();
        } else if (lib().zip_close(m_zip) == 0) {
            // libzip has written a temporary file beside the set and renamed it over the set.
            m_zip = nullptr;
        } else {
            failure = libzipError(lib().zip_get_error(m_zip));
        }
    }
    // After a successful zip_close the handle is already freed, and the null pointer keeps
    // discard() from freeing it twice. After a failure, or after writeEmptySet(), the handle is
    // still there and is dropped unwritten.
    discard();
    return failure;
}

}  // namespace platform::archive
