#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>

namespace nuvra::sandbox {

// The sandbox's SQLite file, opened through Qt SQL. Every statement goes
// through run() with bound values; SQL text never carries outside input.
class SandboxDatabase {
public:
    // ":memory:" gives a private in-memory database.
    explicit SandboxDatabase(const QString& path);
    ~SandboxDatabase();
    SandboxDatabase(const SandboxDatabase&) = delete;
    SandboxDatabase& operator=(const SandboxDatabase&) = delete;

    // Runs one statement with positional bindings; throws std::runtime_error on failure.
    QSqlQuery run(const QString& sql, const QVariantList& binds = {});

    // Drops every table and creates the schema again.
    void reset();

    QString meta(const QString& key) const;
    void setMeta(const QString& key, const QString& value);

    // Injectable time for expiry tests.
    QDateTime now() const { return clock ? clock() : QDateTime::currentDateTimeUtc(); }
    void setClock(std::function<QDateTime()> c) { clock = std::move(c); }
    static QString timestamp(const QDateTime& t);  // ISO 8601, UTC, milliseconds

    // Runs body inside one transaction; rolls back when it throws. Nested
    // calls join the outer transaction.
    void transaction(const std::function<void()>& body);

    // Grows with every statement that may change data and every rolled-back
    // transaction, and is never the same for two databases of one process:
    // a value derived from the data is current while this stays the same.
    qint64 changeCount() const { return changes; }

private:
    void createSchema();

    QString connectionName;
    QSqlDatabase db;
    std::function<QDateTime()> clock;
    int transactionDepth = 0;
    qint64 changes = 0;
};

}  // namespace nuvra::sandbox
