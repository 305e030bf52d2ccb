#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

// Where a resource sits. In a lookup, nullopt leaves that column free and a
// value (even an empty one) must match exactly.
struct ResourceScope {
    std::optional<QString> tenant;
    std::optional<QString> organization;
    std::optional<QString> facility;
    std::optional<QString> parent;
};

struct ResourceRow {
    QString collection;
    QString id;
    QString tenant;
    QString organization;
    QString facility;
    QString parent;
    Json document = Json::object();
    qint64 revision = 1;
    QString createdAt;
    QString updatedAt;
};

struct ListQuery {
    struct Condition {
        QString jsonPath;  // "$.status"
        QVariant value;    // compared with the typed json_extract value
    };
    struct Order {
        QString jsonPath;
        bool descending = false;
    };
    QString collection;
    ResourceScope scope;
    std::vector<Condition> conditions;
    QStringList searchPaths;  // any of them contains the search text
    QString searchText;
    // Each word of the search text is looked for on its own (a full name as
    // shown matches a record whose name parts hold its words).
    bool searchEachWord = false;
    std::optional<Order> order;  // newest first when unset
    int limit = 20;
    int offset = 0;
};

struct ListResult {
    std::vector<ResourceRow> rows;
    qint64 total = 0;
};

// The generic resource table behind every declarative collection.
class ResourceStore {
public:
    explicit ResourceStore(SandboxDatabase& db) : db(db) {}

    std::optional<ResourceRow> find(const QString& collection, const QString& id, const ResourceScope& scope) const;
    // Adds a row with revision 1 (an empty id gets a UUID); 409 ALREADY_EXISTS on a taken id.
    ResourceRow insert(ResourceRow row);
    // Stores the new document when the row is still at row.revision; revision + 1.
    // Throws 409 REVISION_CONFLICT when someone else wrote in between.
    ResourceRow update(const ResourceRow& row, const Json& document);
    // Gives the row another parent, like update() for the document.
    ResourceRow reparent(const ResourceRow& row, const QString& parent);
    bool remove(const QString& collection, const QString& id, const ResourceScope& scope);
    ListResult list(const ListQuery& query) const;

    // The store's current time as written into timestamps.
    QString timestampNow() const;

    // A "$.a.b" path for a dotted field name; throws std::invalid_argument for
    // anything but letters, digits, "_" and dots.
    static QString jsonPathFor(const QString& field);

private:
    // Writes one column of `row` at its next revision, refusing when the stored
    // row has moved on; `next` is the row as it stands after the write.
    ResourceRow writeRevision(const ResourceRow& row, ResourceRow next, const QString& column, const QVariant& value);

    SandboxDatabase& db;
};

}  // namespace nuvra::sandbox
