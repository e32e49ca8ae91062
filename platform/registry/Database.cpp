// The registry's SQLite storage: schema, path walking, values and key deletion.
#include "platform/registry/Database.h"

#include <system_error>

namespace platform::registry {

namespace {

constexpr int BusyTimeoutMs = 2000;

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

// Any failure of the store that is not a missing key or value.
Status storeFailure(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? BadDatabase : CannotWrite;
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

Database::Database(const std::filesystem::path& file) : m_file(file) {
    if (file.empty()) {
        return;  // no home folder: SQLite would quietly use a private temporary database
    }
    std::error_code ignored;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        sqlite3_close(connection);
        return;
    }
    m_connection = connection;
    sqlite3_busy_timeout(m_connection, BusyTimeoutMs);
    // Creating the schema also proves that the file is an SQLite database; a damaged file is
    // left exactly as it is and every operation then reports the failure.
    if (!execute(Schema)) {
        sqlite3_close(m_connection);
        m_connection = nullptr;
        return;
    }
    // Readers and the one writer do not block each other, and a commit needs no flush to disk
    // (a crash can lose the last changes, never damage the file).
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=NORMAL");
}

Database::~Database() {
    for (auto& [sql, cached] : m_statements) {
        sqlite3_finalize(cached);
    }
    if (m_connection != nullptr) {
        sqlite3_close(m_connection);
    }
}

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

bool Database::keyExists(KeyId key) {
    if (key == RootId) {
        return true;
    }
    Statement select(statement(SelectKey));
    select.bind(1, key);
    return select.step() == SQLITE_ROW;
}

std::optional<Database::KeyId> Database::findChild(KeyId parent, const std::string& folded) {
    Statement select(statement(SelectChild));
    select.bind(1, parent);
    select.bind(2, folded);
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(select.get(), 0);
}

Status Database::walk(KeyId start, std::string_view path, bool create, KeyId* result) {
    const auto names = splitPath(path);
    if (!names) {
        return InvalidParameter;
    }
    if (!keyExists(start)) {
        return KeyDeleted;
    }
    KeyId current = start;
    for (const std::string_view name : *names) {
        const std::string folded = foldName(name);
        if (const auto child = findChild(current, folded)) {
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
        return usable() ? CannotWrite : BadDatabase;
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
        return BadDatabase;
    }
    return walk(start, path, false, result);
}

Status Database::setValue(KeyId key, std::string_view name, std::uint32_t type,
                          const std::uint8_t* data, std::uint32_t size) {
    Transaction transaction(*this, true);
    if (!transaction.open()) {
        return usable() ? CannotWrite : BadDatabase;
    }
    if (!keyExists(key)) {
        return KeyDeleted;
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
        return BadDatabase;
    }
    if (!keyExists(key)) {
        return KeyDeleted;
    }
    Statement select(statement(SelectValue));
    select.bind(1, key);
    select.bind(2, foldName(name));
    if (select.step() != SQLITE_ROW) {
        return FileNotFound;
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
        return usable() ? CannotWrite : BadDatabase;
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
        if (children.step() == SQLITE_ROW) {
            return AccessDenied;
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
        return BadDatabase;
    }
    if (!keyExists(key)) {
        return KeyDeleted;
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
