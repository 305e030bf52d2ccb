/*
 * Maps semantic member and entity codes to SQL text and collections, and works out how entities
 * join. The tables are constant and the lookups scan them, giving nullptr or an empty result for
 * what they don't hold. A query over several entities takes its steps from relationPath and asks
 * relationCondition for each adjacent pair. The SQL keeps placeholders such as "{e}" or "{a}",
 * which must be replaced by row aliases before it can run.
 */
#include "sandbox/reporting/reporting_member_columns.h"

#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"

#include <QHash>

#include <iterator>

namespace nuvra::sandbox::reporting {

namespace {

using Kind = MemberColumn::Kind;

// One line of the member table. The code is the full dotted name and is compared exactly,
// including case.
struct Entry {
    const char* code;
    MemberColumn column;
};

// A customer is read from the request that names it.
const Entry kColumns[] = {
    {"test_request.request_number", {"test_request", "json_extract({e}.document, '$.request_number')", Kind::text}},
    {"test_request.created_at",
     {"test_request", "COALESCE(json_extract({e}.document, '$.created_at'), {e}.created_at)", Kind::date}},
    // The laboratory keeps a request's status as its intake status.
    {"test_request.status",
     {"test_request", "COALESCE(json_extract({e}.document, '$.status'), json_extract({e}.document, '$.intake_status'))",
      Kind::text}},
    {"test_request.count", {"test_request", "{e}.id", Kind::count}},
    {"test_request.test_count", {"test_request", "json_array_length({e}.document, '$.items')", Kind::integer}},
    {"test_request.samples_per_test",
     {"test_request", "(SELECT AVG(json_extract(value, '$.expected_samples_count')) FROM json_each({e}.document, '$.items'))",
      Kind::number}},
    {"test_request.created_on",
     {"test_request", "date(COALESCE(json_extract({e}.document, '$.created_at'), {e}.created_at))", Kind::date}},
    {"test_request.updated_at", {"test_request", "{e}.updated_at", Kind::date}},
    {"test_request.field_collection",
     {"test_request", "(json_extract({e}.document, '$.sample_delivery_mode') = 'FIELD_COLLECTION')", Kind::boolean}},
    {"customer.name", {"test_request", "json_extract({e}.document, '$.customer_organization_name')", Kind::text}},
    {"sample.sample_code", {"sample", "json_extract({e}.document, '$.barcode')", Kind::text}},
    {"sample.material", {"sample", "json_extract({e}.document, '$.sample_type_code')", Kind::text}},
    {"sample.count", {"sample", "{e}.id", Kind::count}},
    // A result's value is the first value of its result set's newest revision.
    {"test_result.value",
     {"test_result",
      "(SELECT json_extract(rs.document, '$.revisions[#-1].result_values[0].numeric_value') FROM resources rs"
      " WHERE rs.collection = 'laboratory_result_sets' AND rs.id = json_extract({e}.document, '$.result_set_uuid'))",
      Kind::number}},
    {"test_result.test_name", {"test_result", "json_extract({e}.document, '$.test_name_en')", Kind::text}},
};

// Entity codes with their store collections. An entity used in the member or relation tables needs
// its line here too, or entityCollection answers nullptr for it.
const std::pair<const char*, const char*> kEntities[] = {
    {"test_request", laboratory::kRequests},
    {"sample", laboratory::kSamples},
    {"test_result", laboratory::kTests},
};

// The relations the operations catalog declares, with how their rows meet.
struct Relation {
    // The relation is written once, in this direction, but is used both ways by relationPath and
    // relationCondition.
    const char* source;
    const char* target;
    const char* condition;  // "{s}": source rows, "{t}": target rows
};

// Samples point at their request by id, while a test lists the barcodes of its samples. One test
// can therefore meet several samples and one sample several tests, so joined rows can multiply.
const Relation kRelations[] = {
    {"sample", "test_request", "json_extract({s}.document, '$.request_uuid') = {t}.id"},
    {"test_result", "sample",
     "EXISTS (SELECT 1 FROM json_each({s}.document, '$.sample_barcodes') WHERE value = json_extract({t}.document, "
     "'$.barcode'))"},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const MemberColumn* memberColumn(const QString& memberCode) {
    for (const Entry& entry : kColumns)
        if (memberCode == QLatin1String(entry.code)) return &entry.column;
    return nullptr;
}

const char* entityCollection(const QString& entityCode) {
    for (const auto& [entity, collection] : kEntities)
        if (entityCode == QLatin1String(entity)) return collection;
    return nullptr;
}

// The document's own creation time comes first; the row's created_at column steps in when the
// document has none. It is the same expression as that of "test_request.created_at", but serves
// any entity.
const char* rowDateExpression() { return "COALESCE(json_extract({e}.document, '$.created_at'), {e}.created_at)"; }

// Finds the path with the fewest joins. From "test_request" to "test_result" the search enters
// "sample" first and then "test_result", so the answer is sample, test_result.
QStringList relationPath(const QString& from, const QString& to) {
    // Breadth first over the relations, both ways.
    QHash<QString, QString> cameFrom{{from, QString()}};
    QStringList queue{from};
    // cameFrom holds the predecessor of each entity seen and also marks it as visited. Without
    // that mark the two-way relations would send the search back and forth without end.
    while (!queue.isEmpty() && !cameFrom.contains(to)) {
        const QString at = queue.takeFirst();
        for (const Relation& relation : kRelations) {
            // Both directions of the relation are tried, so a path can run against the way it was
            // declared.
            for (const auto& [here, there] : {std::pair{relation.source, relation.target}, {relation.target, relation.source}}) {
                if (at != QLatin1String(here) || cameFrom.contains(QLatin1String(there))) continue;
                cameFrom.insert(QLatin1String(there), at);
                queue << QLatin1String(there);
            }
        }
    }
    QStringList path;
    if (from == to || !cameFrom.contains(to)) return path;
    // Walks back from the target along the predecessors; prepending turns the steps into join
    // order. The check above is needed because an unreached target has no predecessor to follow.
    for (QString at = to; at != from; at = cameFrom.value(at)) path.prepend(at);
    return path;
}

// Renames the relation's source and target marks to "{a}" and "{b}" by the direction asked for.
// From "test_request" to "sample" the relation is met backwards, which gives
// json_extract({b}.document, '$.request_uuid') = {a}.id. Entities without a direct relation give a
// null string, so only neighbours from relationPath should be passed.
QString relationCondition(const QString& from, const QString& to) {
    for (const Relation& relation : kRelations) {
        // A fresh copy for each relation, because replace changes the string in place.
        QString condition = QLatin1String(relation.condition);
        if (from == QLatin1String(relation.source) && to == QLatin1String(relation.target))
            return condition.replace(QLatin1String("{s}"), QLatin1String("{a}"))
                .replace(QLatin1String("{t}"), QLatin1String("{b}"));
        if (to == QLatin1String(relation.source) && from == QLatin1String(relation.target))
            return condition.replace(QLatin1String("{s}"), QLatin1String("{b}"))
                .replace(QLatin1String("{t}"), QLatin1String("{a}"));
    }
    return QString();
}

}  // namespace nuvra::sandbox::reporting
