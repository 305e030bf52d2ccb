/*
 * Builds the ledger's list query from a filter and turns stored rows into client records. Neither
 * function reaches storage; the caller runs the query and passes the rows it finds to
 * ledgerRecord.
 */
#include "sandbox/document_registry/official_ledger.h"

namespace nuvra::sandbox::document_registry {

ListQuery ledgerQuery(const QString& tenant, const QString& organization, const LedgerFilter& filter) {
    ListQuery query;
    query.collection = QLatin1String(ledgerCollection);
    query.scope.tenant = tenant;
    query.scope.organization = organization;
    // An empty filter field adds no condition, so a default LedgerFilter covers the organization's
    // whole ledger.
    if (!filter.issuingFacility.isEmpty()) query.scope.facility = filter.issuingFacility;
    query.searchPaths = {QStringLiteral("$.official_number"), QStringLiteral("$.subject_snapshot.title"),
                         QStringLiteral("$.recipient_snapshot.name"), QStringLiteral("$.document_type_code")};
    query.searchText = filter.search;
    if (!filter.direction.isEmpty()) query.conditions.push_back({QStringLiteral("$.direction"), filter.direction});
    if (!filter.status.isEmpty()) query.conditions.push_back({QStringLiteral("$.status"), filter.status});
    query.order = ListQuery::Order{QStringLiteral("$.issued_at"), true};
    return query;
}

Json ledgerRecord(const ResourceRow& row) {
    Json record = row.document;
    // Set after the copy, so the row's own id and tenant replace any fields of those names in the
    // document.
    record["id"] = row.id.toStdString();
    record["tenant_id"] = row.tenant.toStdString();
    return record;
}

}  // namespace nuvra::sandbox::document_registry
