// The registry's SQLite storage: schema, path walking, values and key deletion.
#include "platform/registry/Database.h"

#include <system_error>

namespace platform::registry {

namespace {

// Long enough for another process's short transactions, short enough that a file held locked
// never holds up the game's window noticeably (see the pause after a busy answer in Registry).
constexpr int BusyTimeoutMs = 500;

constexpr const char* Schema =
    "CREATE TABLE IF NOT EXISTS keys("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " parent INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " UNIQUE(parent, folded));"
    "CREATE TABLE IF NOT EXISTS key_values("
    " key INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data BLOB NOT NULL,"
    " PRIMARY KEY(key, folded));";

constexpr const char* SelectChild = "SELECT id FROM keys WHERE parent = ?1 AND folded = ?2";
constexpr const char* InsertKey = "INSERT INTO keys(parent, name, folded) VALUES(?1, ?2, ?3)";
constexpr const char* SelectKey = "SELECT 1 FROM keys WHERE id = ?1";
constexpr const char* UpsertValue =
    "INSERT INTO key_values(key, name, folded, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data";
constexpr const char* SelectValue =
    "SELECT type, data FROM key_values WHERE key = ?1 AND folded = ?2";
constexpr const char* SelectAnyChild = "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1";
constexpr const char* DeleteValues = "DELETE FROM key_values WHERE key = ?1";
constexpr const char* DeleteKeyRow = "DELETE FROM keys WHERE id = ?1";
constexpr const char* SelectChildren = "SELECT name FROM keys WHERE parent = ?1 ORDER BY folded";

// Failures that mean the file or its folder cannot be opened as asked (not damage, not a lock).
bool isAccessFailure(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

// Any failure of the store that is not a missing key or value. A lookup that cannot run is
// never taken for a missing key: callers tell "busy" and "damaged" apart from "not there".
Status storeFailure(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return Busy;
    }
    if (primary == SQLITE_READONLY) {
        return CannotWrite;
    }
    if (isAccessFailure(code)) {
        return CannotOpen;
    }
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR
               ? BadDatabase
               : CannotWrite;
}

}  // namespace

// Binds, steps and resets one cached statement; the reset in the destructor keeps the cache
// reusable whatever path the caller leaves by.
class Database::Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : m_statement(statement) {}
    ~Statement() {
        if (m_statement != nullptr) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return m_statement != nullptr; }
    void bind(int index, std::int64_t value) { sqlite3_bind_int64(m_statement, index, value); }
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void bindBlob(int index, const std::uint8_t* data, std::uint32_t size) {
        // A zero-length blob must still be a blob, not NULL: the column is NOT NULL.
        static const std::uint8_t nothing = 0;
        sqlite3_bind_blob(m_statement, index, size == 0 ? &nothing : data, static_cast<int>(size),
                          SQLITE_TRANSIENT);
    }
    int step() { return m_statement == nullptr ? SQLITE_ERROR : sqlite3_step(m_statement); }
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement;
};

// One transaction per operation; rolled back unless committed.
class Database::Transaction {
public:
    Transaction(Database& database, bool writes) : m_database(database) {
        m_open = m_database.execute(writes ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    ~Transaction() {
        if (m_open) {
            m_database.execute("ROLLBACK");
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool open() const { return m_open; }
    bool commit() {
        if (!m_open) {
            return false;
        }
        m_open = false;
        if (m_database.execute("COMMIT")) {
            return true;
        }
        m_database.execute("ROLLBACK");
        return false;
    }

private:
    Database& m_database;
    bool m_open = false;
};

std::optional<std::vector<std::string_view>> splitPath(std::string_view path) {
    std::vector<std::string_view> names;
    constexpr std::size_t LongestName = 255;
    constexpr std::size_t DeepestPath = 512;
    if (path.empty()) {
        return names;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name.size() > LongestName || names.size() == DeepestPath) {
            return std::nullopt;
        }
        names.push_back(name);
        if (end == std::string_view::npos) {
            return names;
        }
        start = end + 1;
    }
}

std::string foldName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

namespace {

// A file: URI for the path, so that SQLite can be told to read it without its lock files.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            constexpr const char* Hex = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?mode=ro&immutable=1";
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_file(file) {
    if (file.empty()) {
        return;  // no home folder: SQLite would quietly use a private temporary database
    }
    std::error_code ignored;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (!connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        // A file that exists in a folder where nothing can be created is still read.
        if (!std::filesystem::is_regular_file(file, ignored) ||
            !connect(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
            return;
        }
    }
    // Only a whole database is ever written: a damaged one stays byte for byte as it is.
    m_openStatus = checkIntegrity();
    if (m_openStatus == CannotOpen) {
        // Reading needs the write-ahead log's index beside the file; in a read-only folder it
        // cannot be made, and nobody can be writing there, so the file is read on its own.
        close();
        if (!connect(immutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
            return;
        }
        m_openStatus = checkIntegrity();
    }
    if (m_openStatus != Success) {
        close();
        return;
    }
    m_readOnly = sqlite3_db_readonly(m_connection, "main") == 1;
    if (m_readOnly) {
        return;
    }
    // Creating the schema also proves that the file is an SQLite database.
    if (!execute(Schema)) {
        m_openStatus = BadDatabase;
        close();
        return;
    }
    // Readers and the one writer do not block each other, and a commit needs no flush to disk
    // (a crash can lose the last changes, never damage the file).
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
}

bool Database::connect(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(name.c_str(), &connection, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(connection);
        return false;
    }
    m_connection = connection;
    sqlite3_busy_timeout(m_connection, BusyTimeoutMs);
    return true;
}

// Success, Busy, BadDatabase, or CannotOpen when the file cannot be read at all.
Status Database::checkIntegrity() {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(m_connection, "PRAGMA integrity_check", -1, &check, nullptr);
    Status status = Success;
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            status = text != nullptr && std::string_view(text) == "ok" ? Success : BadDatabase;
        }
    }
    sqlite3_finalize(check);
    if (code == SQLITE_ROW || code == SQLITE_DONE) {
        return status;
    }
    // Reading a database in write-ahead mode without its index file fails as a write would.
    if ((code & 0xff) == SQLITE_READONLY) {
        return CannotOpen;
    }
    const Status failure = storeFailure(code);
    return failure == Busy || failure == CannotOpen ? failure : BadDatabase;
}

void Database::close() {
    for (auto& [sql, cached] : m_statements) {
        sqlite3_finalize(cached);
    }
    m_statements.clear();
    sqlite3_close(m_connection);
    m_connection = nullptr;
}

Database::~Database() { close(); }

bool Database::execute(const char* sql) {
    return m_connection != nullptr &&
           sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* Database::statement(const char* sql) {
    if (m_connection == nullptr) {
        return nullptr;
    }
    if (const auto found = m_statements.find(sql); found != m_statements.end()) {
        return found->second;
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v3(m_connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    m_statements.emplace(sql, prepared);
    return prepared;
}

Status Database::checkKey(KeyId key) {
    if (key == RootId) {
        return Success;
    }
    Statement select(statement(SelectKey));
    select.bind(1, key);
    const int stepped = select.step();
    if (stepped == SQLITE_ROW) {
        return Success;
    }
    return stepped == SQLITE_DONE ? KeyDeleted : storeFailure(stepped);
}

Status Database::findChild(KeyId parent, const std::string& folded, std::optional<KeyId>* child) {
    Statement select(statement(SelectChild));
    select.bind(1, parent);
    select.bind(2, folded);
    const int stepped = select.step();
    if (stepped == SQLITE_ROW) {
        *child = sqlite3_column_int64(select.get(), 0);
        return Success;
    }
    *child = std::nullopt;
    return stepped == SQLITE_DONE ? Success : storeFailure(stepped);
}

Status Database::beginFailure() const {
    if (!usable()) {
        return m_openStatus;
    }
    return m_readOnly ? CannotWrite : storeFailure(sqlite3_errcode(m_connection));
}

Status Database::walk(KeyId start, std::string_view path, bool create, KeyId* result) {
    const auto names = splitPath(path);
    if (!names) {
        return InvalidParameter;
    }
    if (const Status checked = checkKey(start); checked != Success) {
        return checked;
    }
    KeyId current = start;
    for (const std::string_view name : *names) {
        const std::string folded = foldName(name);
        std::optional<KeyId> child;
        if (const Status found = findChild(current, folded, &child); found != Success) {
            return found;
        }
        if (child) {
            current = *child;
            continue;
        }
        if (!create) {
            return FileNotFound;
        }
        Statement insert(statement(InsertKey));
        insert.bind(1, current);
        insert.bind(2, name);
        insert.bind(3, folded);
        const int stepped = insert.step();
        if (stepped != SQLITE_DONE) {
            return storeFailure(stepped);
        }
        current = sqlite3_last_insert_rowid(m_connection);
    }
    *result = current;
    return Success;
}

Status Database::createKey(KeyId start, std::string_view path, KeyId* result) {
    Transaction transaction(*this, true);
    if (!transaction.open()) {
        return beginFailure();
    }
    KeyId created = RootId;
    const Status walked = walk(start, path, true, &created);
    if (walked != Success) {
        return walked;
    }
    if (!transaction.commit()) {
        return CannotWrite;
    }
    *result = created;
    return Success;
}

Status Database::openKey(KeyId start, std::string_view path, KeyId* result) {
    Transaction transaction(*this, false);
    if (!transaction.open()) {
        return beginFailure();
    }
    return walk(start, path, false, result);
}

Status Database::setValue(KeyId key, std::string_view name, std::uint32_t type,
                          const std::uint8_t* data, std::uint32_t size) {
    Transaction transaction(*this, true);
    if (!transaction.open()) {
        return beginFailure();
    }
    if (const Status checked = checkKey(key); checked != Success) {
        return checked;
    }
    Statement upsert(statement(UpsertValue));
    if (!upsert.valid()) {
        return CannotWrite;
    }
    upsert.bind(1, key);
    upsert.bind(2, name);
    upsert.bind(3, foldName(name));
    upsert.bind(4, static_cast<std::int64_t>(type));
    upsert.bindBlob(5, data, size);
    const int stepped = upsert.step();
    if (stepped != SQLITE_DONE) {
        return storeFailure(stepped);
    }
    return transaction.commit() ? Success : CannotWrite;
}

Status Database::queryValue(KeyId key, std::string_view name, std::uint32_t* type,
                            std::vector<std::uint8_t>* data) {
    Transaction transaction(*this, false);
    if (!transaction.open()) {
        return beginFailure();
    }
    if (const Status checked = checkKey(key); checked != Success) {
        return checked;
    }
    Statement select(statement(SelectValue));
    select.bind(1, key);
    select.bind(2, foldName(name));
    if (const int stepped = select.step(); stepped != SQLITE_ROW) {
        return stepped == SQLITE_DONE ? FileNotFound : storeFailure(stepped);
    }
    *type = static_cast<std::uint32_t>(sqlite3_column_int64(select.get(), 0));
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 1));
    const int length = sqlite3_column_bytes(select.get(), 1);
    data->assign(bytes, bytes + (bytes == nullptr ? 0 : length));
    return Success;
}

Status Database::deleteKey(KeyId start, std::string_view path) {
    Transaction transaction(*this, true);
    if (!transaction.open()) {
        return beginFailure();
    }
    const auto names = splitPath(path);
    // Deleting the key that the handle itself names is not offered.
    if (!names || names->empty()) {
        return InvalidParameter;
    }
    KeyId target = RootId;
    const Status walked = walk(start, path, false, &target);
    if (walked != Success) {
        return walked;
    }
    {
        Statement children(statement(SelectAnyChild));
        children.bind(1, target);
        if (const int stepped = children.step(); stepped != SQLITE_DONE) {
            return stepped == SQLITE_ROW ? AccessDenied : storeFailure(stepped);
        }
    }
    for (const char* sql : {DeleteValues, DeleteKeyRow}) {
        Statement remove(statement(sql));
        remove.bind(1, target);
        const int stepped = remove.step();
        if (stepped != SQLITE_DONE) {
            return storeFailure(stepped);
        }
    }
    return transaction.commit() ? Success : CannotWrite;
}

Status Database::enumerateSubkeys(KeyId key, std::vector<std::string>* names) {
    Transaction transaction(*this, false);
    if (!transaction.open()) {
        return beginFailure();
    }
    if (const Status checked = checkKey(key); checked != Success) {
        return checked;
    }
    Statement select(statement(SelectChildren));
    select.bind(1, key);
    names->clear();
    int stepped = SQLITE_ROW;
    while ((stepped = select.step()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        names->emplace_back(text == nullptr ? "" : text);
    }
    return stepped == SQLITE_DONE ? Success : storeFailure(stepped);
}

}  // namespace platform::registry
