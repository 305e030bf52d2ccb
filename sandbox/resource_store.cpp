/*
 * Stores JSON documents as rows of one table, told apart by collection and id, and narrows reads
 * and deletes by an optional scope. The SQL is put together from fixed pieces, while values and
 * JSON paths are bound, so each added "?" needs its bind appended in the same order. Reads go
 * through db.remembered and writes through db.run. A change goes through writeRevision, which
 * succeeds only if the row still has the revision the caller holds.
 */
#include "sandbox/resource_store.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sql_columns.h"

#include <QRegularExpression>
#include <QUuid>

#include <stdexcept>

namespace nuvra::sandbox {

namespace {

// The order is a contract: readRow reads by position, with the document at 6, the revision at 7
// and the timestamps from 8, and insert binds its ten values in the same order.
const QString rowColumns = QStringLiteral(
    "collection, id, tenant_id, organization_id, facility_id, parent_id, document, revision, created_at, updated_at");

ResourceRow readRow(QSqlQuery& q) {
    ResourceRow r;
    readTextColumns(q, {&r.collection, &r.id, &r.tenant, &r.organization, &r.facility, &r.parent});
    r.document = Json::parse(q.value(6).toString().toStdString());
    r.revision = q.value(7).toLongLong();
    readTextColumns(q, {&r.createdAt, &r.updatedAt}, 8);
    return r;
}

// The SQL passed in must already have a WHERE. A scope with only a tenant adds " AND tenant_id =
// ?" and one bind.
void appendScope(const ResourceScope& scope, QString& sql, QVariantList& binds) {
    const std::pair<const char*, const std::optional<QString>*> columns[] = {
        {"tenant_id", &scope.tenant},
        {"organization_id", &scope.organization},
        {"facility_id", &scope.facility},
        {"parent_id", &scope.parent},
    };
    for (const auto& [column, value] : columns) {
        // Only an unset part is left out; one set to an empty text still has to match.
        if (!*value) continue;
        sql += QStringLiteral(" AND ") + QLatin1String(column) + QStringLiteral(" = ?");
        binds.append(**value);
    }
}

// Makes a search text match literally in LIKE: "50%_a" becomes "50\%\_a". The backslash goes
// first, or those added for the other two would be doubled.
QString escapeLike(const QString& text) {
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'%', QStringLiteral("\\%"));
    out.replace(u'_', QStringLiteral("\\_"));
    return out;
}

}  // namespace

// Turns "address.city" into "$.address.city". An empty name, "a..b", "a[0]" or a part starting
// with a digit throws.
QString ResourceStore::jsonPathFor(const QString& field) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    if (!valid.match(field).hasMatch()) throw std::invalid_argument("bad field name: " + field.toStdString());
    return QStringLiteral("$.") + field;
}

QString ResourceStore::timestampNow() const { return SandboxDatabase::timestamp(db.now()); }

// A row outside the scope gives nullopt, just as a missing one does.
std::optional<ResourceRow> ResourceStore::find(const QString& collection, const QString& id, const ResourceScope& scope) const {
    QString sql = QStringLiteral("SELECT ") + rowColumns + QStringLiteral(" FROM resources WHERE collection = ? AND id = ?");
    QVariantList binds{collection, id};
    appendScope(scope, sql, binds);
    return db.remembered(sql, binds, [](QSqlQuery& q) -> std::optional<ResourceRow> {
        if (!q.next()) return std::nullopt;
        return readRow(q);
    });
}

ResourceRow ResourceStore::insert(ResourceRow row) {
    if (row.id.isEmpty()) row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Looks without a scope, so an id already used by another tenant in the same collection is a
    // conflict too.
    if (find(row.collection, row.id, {})) {
        throw ApiError(409, QStringLiteral("ALREADY_EXISTS"), QStringLiteral("A record with this id already exists."));
    }
    // Revision and timestamps given by the caller are overwritten; the returned row carries the
    // stored values.
    row.revision = 1;
    row.createdAt = row.updatedAt = SandboxDatabase::timestamp(db.now());
    db.run(QStringLiteral("INSERT INTO resources (") + rowColumns + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {row.collection, row.id, row.tenant, row.organization, row.facility, row.parent,
            QString::fromStdString(row.document.dump()), row.revision, row.createdAt, row.updatedAt});
    return row;
}

ResourceRow ResourceStore::update(const ResourceRow& row, const Json& document) {
    ResourceRow next = row;
    next.document = document;
    return writeRevision(row, std::move(next), QStringLiteral("document"), QString::fromStdString(document.dump()));
}

ResourceRow ResourceStore::reparent(const ResourceRow& row, const QString& parent) {
    ResourceRow next = row;
    next.parent = parent;
    return writeRevision(row, std::move(next), QStringLiteral("parent_id"), parent);
}

// Guards against lost updates: if two callers hold revision 3, the first writes 4, and the second
// finds no row with 3 left and gets the 409. The column is pasted into the SQL, so it must be a
// fixed name, as in both callers above.
ResourceRow ResourceStore::writeRevision(const ResourceRow& row, ResourceRow next, const QString& column, const QVariant& value) {
    next.revision = row.revision + 1;
    next.updatedAt = SandboxDatabase::timestamp(db.now());
    QSqlQuery q =
        db.run(QStringLiteral("UPDATE resources SET ") + column +
                   QStringLiteral(" = ?, revision = ?, updated_at = ? WHERE collection = ? AND id = ? AND revision = ?"),
               {value, next.revision, next.updatedAt, row.collection, row.id, row.revision});
    // No affected row also covers one that has been deleted since it was read.
    if (q.numRowsAffected() != 1) {
        throw ApiError(409, QStringLiteral("REVISION_CONFLICT"), QStringLiteral("The record was changed meanwhile."));
    }
    return next;
}

// False when nothing matched, which includes a row that exists outside the scope.
bool ResourceStore::remove(const QString& collection, const QString& id, const ResourceScope& scope) {
    QString sql = QStringLiteral("DELETE FROM resources WHERE collection = ? AND id = ?");
    QVariantList binds{collection, id};
    appendScope(scope, sql, binds);
    return db.run(sql, binds).numRowsAffected() > 0;
}

// The count and the page share one WHERE and its binds, so total is the number of all matches,
// whatever the limit and offset.
ListResult ResourceStore::list(const ListQuery& query) const {
    QString where = QStringLiteral(" FROM resources WHERE collection = ?");
    QVariantList binds{query.collection};
    appendScope(query.scope, where, binds);
    for (const auto& condition : query.conditions) {
        where += QStringLiteral(" AND json_extract(document, ?) = ?");
        binds.append(condition.jsonPath);
        binds.append(condition.value);
    }
    // Without search paths the group below would be an empty pair of brackets, which is not valid
    // SQL.
    if (!query.searchText.isEmpty() && !query.searchPaths.isEmpty()) {
        // With searchEachWord, "red box" over two paths gives two AND groups of two LIKEs each:
        // every word must occur, but in either field. Otherwise the text is sought as one phrase.
        // A text of spaces alone has no words and so filters nothing.
        const QStringList words =
            query.searchEachWord ? query.searchText.split(u' ', Qt::SkipEmptyParts) : QStringList{query.searchText};
        for (const QString& word : words) {
            QStringList alternatives;
            for (const QString& path : query.searchPaths) {
                alternatives.append(QStringLiteral("json_extract(document, ?) LIKE ? ESCAPE '\\'"));
                binds.append(path);
                binds.append(QStringLiteral("%") + escapeLike(word) + QStringLiteral("%"));
            }
            where += QStringLiteral(" AND (") + alternatives.join(QStringLiteral(" OR ")) + QStringLiteral(")");
        }
    }

    ListResult result;
    result.total = db.remembered(QStringLiteral("SELECT COUNT(*)") + where, binds,
                                 [](QSqlQuery& count) { return count.next() ? count.value(0).toLongLong() : qint64(0); });

    QString sql = QStringLiteral("SELECT ") + rowColumns + where + QStringLiteral(" ORDER BY ");
    // A copy, as the page needs further binds after those of the WHERE: the order path if there is
    // one, then limit and offset.
    QVariantList pageBinds = binds;
    if (query.order) {
        sql += QStringLiteral("json_extract(document, ?) ") +
               (query.order->descending ? QStringLiteral("DESC") : QStringLiteral("ASC")) + QStringLiteral(", ");
        pageBinds.append(query.order->jsonPath);
        // Equal sort values fall back to creation time and then to rowid, which is unique, so the
        // order is fully settled and pages neither repeat nor skip rows while the data stays the
        // same.
        sql += QStringLiteral("created_at ASC, rowid ASC");
    } else {
        // Without a requested order the newest rows come first.
        sql += QStringLiteral("created_at DESC, rowid DESC");
    }
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    pageBinds.append(query.limit);
    pageBinds.append(query.offset);
    result.rows = db.remembered(sql, pageBinds, [](QSqlQuery& page) {
        std::vector<ResourceRow> rows;
        while (page.next()) rows.push_back(readRow(page));
        return rows;
    });
    return result;
}

}  // namespace nuvra::sandbox
