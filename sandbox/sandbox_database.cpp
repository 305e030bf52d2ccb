/*
 * Opens the sandbox's SQLite database, brings its tables up to date and runs statements for its
 * callers. SQL passes through run(), which raises a change counter for writes and failures;
 * rollbacks raise it as well. Remembered reads hold only while that counter stands still, so one
 * write makes all of them stale at once. transaction() groups statements and may be nested, with
 * the outermost call alone beginning and ending the SQLite transaction. Errors surface as
 * std::runtime_error, except in meta(), which turns them into an empty value.
 */
#include "sandbox/sandbox_database.h"

#include <QFile>
#include <QSqlError>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace nuvra::sandbox {

namespace {

// These run at every open, so each statement must be harmless when its table or index already
// exists. IF NOT EXISTS does not alter an older table, so a column added here also needs an entry
// in addedColumns.
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    // One generic store for every collection the route table serves.
    "CREATE TABLE IF NOT EXISTS resources ("
    " collection TEXT NOT NULL, id TEXT NOT NULL,"
    " tenant_id TEXT NOT NULL DEFAULT '', organization_id TEXT NOT NULL DEFAULT '',"
    " facility_id TEXT NOT NULL DEFAULT '', parent_id TEXT NOT NULL DEFAULT '',"
    " document TEXT NOT NULL, revision INTEGER NOT NULL DEFAULT 1,"
    " created_at TEXT NOT NULL, updated_at TEXT NOT NULL,"
    " PRIMARY KEY (collection, id))",
    "CREATE INDEX IF NOT EXISTS resources_scope ON resources (collection, tenant_id, organization_id, facility_id, parent_id)",
    "CREATE TABLE IF NOT EXISTS users ("
    " id TEXT PRIMARY KEY, email TEXT NOT NULL UNIQUE COLLATE NOCASE, username TEXT NOT NULL,"
    " display_name TEXT NOT NULL, password_hash TEXT NOT NULL, is_active INTEGER NOT NULL DEFAULT 1,"
    " is_demo INTEGER NOT NULL DEFAULT 0, created_at TEXT NOT NULL, avatar_url TEXT NOT NULL DEFAULT '',"
    " is_verified INTEGER NOT NULL DEFAULT 1)",
    // facility_id '' means the whole organization.
    "CREATE TABLE IF NOT EXISTS memberships ("
    " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " tenant_id TEXT NOT NULL, organization_id TEXT NOT NULL, facility_id TEXT NOT NULL DEFAULT '',"
    " role_code TEXT NOT NULL, id TEXT NOT NULL DEFAULT '', status TEXT NOT NULL DEFAULT 'ACTIVE',"
    " invitation_id TEXT NOT NULL DEFAULT '', roles TEXT NOT NULL DEFAULT '[]', created_at TEXT NOT NULL DEFAULT '',"
    " PRIMARY KEY (user_id, organization_id, facility_id))",
    // Only the SHA-256 of a token is kept. Tokens of one sign-in share a
    // family; a rotated refresh token is kept to spot its reuse.
    "CREATE TABLE IF NOT EXISTS tokens ("
    " token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " kind TEXT NOT NULL, expires_at TEXT NOT NULL, revoked INTEGER NOT NULL DEFAULT 0,"
    " family_id TEXT NOT NULL DEFAULT '', rotated INTEGER NOT NULL DEFAULT 0)",
};

// Columns added since the first schema, for database files made before them.
const char* const addedColumns[][2] = {
    {"tokens", "family_id TEXT NOT NULL DEFAULT ''"},         {"tokens", "rotated INTEGER NOT NULL DEFAULT 0"},
    {"users", "avatar_url TEXT NOT NULL DEFAULT ''"},         {"memberships", "id TEXT NOT NULL DEFAULT ''"},
    {"memberships", "status TEXT NOT NULL DEFAULT 'ACTIVE'"}, {"memberships", "invitation_id TEXT NOT NULL DEFAULT ''"},
    {"memberships", "roles TEXT NOT NULL DEFAULT '[]'"},      {"memberships", "created_at TEXT NOT NULL DEFAULT ''"},
    {"users", "is_verified INTEGER NOT NULL DEFAULT 1"},
};

// The database and its journal files are readable by their owner only
// (SQLite gives the journal files the database file's mode).
void createPrivately(const QString& path) {
    if (path == QLatin1String(":memory:") || path.isEmpty()) return;
    const QByteArray native = QFile::encodeName(path);
    // There is no O_TRUNC, so an existing database keeps its contents. The mode given here applies
    // only to a file that this call creates.
    const int fd = ::open(native.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create the sandbox database file: " + path.toStdString());
    // Narrows a file that already existed with wider rights. The result is kept so that the
    // descriptor is closed before any throw.
    const bool narrowed = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!narrowed) throw std::runtime_error("cannot make the sandbox database private: " + path.toStdString());
}

// Drop order: tokens and memberships refer to users, so they go before it.
const char* const tables[] = {"tokens", "memberships", "users", "resources", "meta"};

}  // namespace

// Qt keeps connections in a process-wide list by name, so a random name lets several databases be
// open side by side.
SandboxDatabase::SandboxDatabase(const QString& path)
    : connectionName(QStringLiteral("nuvra_sandbox_") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // Each database counts in a range of its own.
    static std::atomic<qint64> opened{0};
    // The first database starts at 1 << 40 (1099511627776) and the second at 2 << 40, so their
    // counts stay apart for about 10^12 changes.
    changes = (++opened) << 40;
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // Must come before open(), so that SQLite finds the file already private instead of creating
    // it with the default mode.
    createPrivately(path);
    db.setDatabaseName(path);
    if (!db.open()) {
        const QString error = db.lastError().text();
        // The error text is copied first, then the handle is dropped, because Qt expects no
        // QSqlDatabase to use a connection when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw std::runtime_error("cannot open the sandbox database: " + error.toStdString());
    }
    // SQLite holds this setting per connection, and ON DELETE CASCADE in the schema has no effect
    // without it.
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    if (path != QLatin1String(":memory:")) {
        run(QStringLiteral("PRAGMA journal_mode = WAL"));
        // With WAL a commit survives a crash of the process without waiting for the disk.
        run(QStringLiteral("PRAGMA synchronous = NORMAL"));
    }
    createSchema();
}

SandboxDatabase::~SandboxDatabase() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

// Prepares, binds by position and executes. The returned query stands before its first row, so
// callers call next() before reading a value.
QSqlQuery SandboxDatabase::run(const QString& sql, const QVariantList& binds) {
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        throw std::runtime_error("SQL prepare failed: " + query.lastError().text().toStdString());
    }
    for (const QVariant& value : binds) {
        // A null QString would bind as SQL NULL; the schema uses '' for "none".
        if (value.typeId() == QMetaType::QString && value.toString().isNull()) {
            query.addBindValue(QStringLiteral(""));
        } else {
            query.addBindValue(value);
        }
    }
    if (!query.exec()) {
        // A failed statement counts as a change too, so nothing remembered before it is used
        // afterwards.
        ++changes;
        throw std::runtime_error("SQL failed: " + query.lastError().text().toStdString());
    }
    if (!query.isSelect()) ++changes;
    return query;
}

void SandboxDatabase::createSchema() {
    for (const char* statement : schema) run(QString::fromLatin1(statement));
    for (const auto& [table, column] : addedColumns) {
        // The first word of the definition is the column name: "rotated INTEGER NOT NULL DEFAULT
        // 0" gives "rotated".
        const QString name = QString::fromLatin1(column).section(u' ', 0, 0);
        QSqlQuery info =
            run(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"), {QString::fromLatin1(table), name});
        // Table and column names cannot be bound as values, so they are put into the text; both
        // come from the constant list above. SQLite accepts a new NOT NULL column only with a
        // non-null default, which each entry has.
        if (!info.next()) run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QLatin1String(table), QLatin1String(column)));
    }
}

// Deletes all data. Dropping and rebuilding share one transaction, so a failure midway brings the
// old tables and rows back.
void SandboxDatabase::reset() {
    transaction([&] {
        for (const char* table : tables) run(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table));
        createSchema();
    });
}

QString SandboxDatabase::rememberedKey(const char* reader, const QString& sql, const QVariantList& binds) const {
    // Lengths go before texts, so no two different reads share a key.
    QString key = QLatin1String(reader) + u'\n' + QString::number(sql.size()) + u':' + sql;
    for (const QVariant& value : binds) {
        // Bytes are written as hex so that different byte arrays cannot turn into the same text. A
        // QString "ab" adds its type id, then ":2:ab".
        const QString text =
            value.typeId() == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray().toHex()) : value.toString();
        key += u'\n' + QString::number(value.typeId()) + u':' + QString::number(text.size()) + u':' + text;
    }
    return key;
}

// Returns null when the read is unknown or anything has changed since. The pointer leads into the
// map, so it must be used before a later keep() clears or replaces the entry.
const std::any* SandboxDatabase::recall(const QString& key) const {
    if (rememberedAt != changes) return nullptr;
    const auto found = rememberedReads.find(key);
    return found == rememberedReads.end() ? nullptr : &found->second;
}

// The caller notes the counter before its read and passes it as changesBefore.
void SandboxDatabase::keep(const QString& key, qint64 changesBefore, std::any value) const {
    // A read that wrote on the way is not kept.
    if (changes != changesBefore) return;
    constexpr std::size_t kMostRemembered = 4096;
    // The map and rememberedAt are renewed together, so entries from different counts never mix. A
    // full map is emptied whole: with 4096 entries held, the next one kept starts afresh.
    if (rememberedAt != changes || rememberedReads.size() >= kMostRemembered) {
        rememberedReads.clear();
        rememberedAt = changes;
    }
    rememberedReads.insert_or_assign(key, std::move(value));
}

// A missing key and a failed read look the same to the caller. After setMeta() the counter has
// moved, so the next call reads the table again.
QString SandboxDatabase::meta(const QString& key) {
    // A failed read is no value.
    try {
        return remembered(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key},
                          [](QSqlQuery& query) { return query.next() ? query.value(0).toString() : QString(); });
    } catch (const std::runtime_error&) {
        return {};
    }
}

// Inserts or overwrites in one statement. A null value is stored as '' by run(), which the NOT
// NULL column needs.
void SandboxDatabase::setMeta(const QString& key, const QString& value) {
    run(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
        {key, value});
}

// UTC in a fixed layout, such as 2024-01-02T03:04:05.678Z, so comparing two stored texts as
// strings also compares their times.
QString SandboxDatabase::timestamp(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }

void SandboxDatabase::transaction(const std::function<void()>& body) {
    // A nested call joins the outer transaction and cannot commit or roll back by itself. Its
    // exception undoes the whole only if it reaches the outermost call.
    if (transactionDepth > 0) {
        body();
        return;
    }
    if (!db.transaction()) throw std::runtime_error("cannot begin a transaction");
    ++transactionDepth;
    try {
        body();
    } catch (...) {
        --transactionDepth;
        db.rollback();
        // Reads made inside the body may have been remembered with rows that the rollback has just
        // undone; a new count discards them.
        ++changes;
        throw;
    }
    --transactionDepth;
    if (!db.commit()) {
        db.rollback();
        ++changes;
        throw std::runtime_error("commit failed: " + db.lastError().text().toStdString());
    }
}

}  // namespace nuvra::sandbox
