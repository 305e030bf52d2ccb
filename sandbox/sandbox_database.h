#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <any>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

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

    // What `read` makes of a SELECT's rows, kept while changeCount() stays the
    // same: reads that repeat between writes run their statement once. `read`
    // must depend on nothing but the rows (each call site is its own entry).
    template <class Read>
    std::invoke_result_t<Read&, QSqlQuery&> remembered(const QString& sql, const QVariantList& binds, Read read);

    // Drops every table and creates the schema again.
    void reset();

    QString meta(const QString& key);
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
    QString rememberedKey(const char* reader, const QString& sql, const QVariantList& binds) const;
    const std::any* recall(const QString& key) const;
    void keep(const QString& key, qint64 changesBefore, std::any value) const;

    QString connectionName;
    QSqlDatabase db;
    std::function<QDateTime()> clock;
    int transactionDepth = 0;
    qint64 changes = 0;
    // Answers of remembered(), all made at `rememberedAt`.
    mutable std::unordered_map<QString, std::any> rememberedReads;
    mutable qint64 rememberedAt = -1;
};

template <class Read>
std::invoke_result_t<Read&, QSqlQuery&> SandboxDatabase::remembered(const QString& sql, const QVariantList& binds, Read read) {
    using Value = std::invoke_result_t<Read&, QSqlQuery&>;
    const QString key = rememberedKey(typeid(Read).name(), sql, binds);
    if (const std::any* kept = recall(key)) return std::any_cast<const Value&>(*kept);
    const qint64 before = changes;
    QSqlQuery query = run(sql, binds);
    Value value = read(query);
    keep(key, before, value);
    return value;
}

}  // namespace nuvra::sandbox
