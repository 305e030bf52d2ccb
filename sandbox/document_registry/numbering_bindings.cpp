/*
 * Ties a document type at a scope to a numbering scheme, and stores, switches and shows these
 * bindings. A draft passes through three stages: readBindingDraft checks the body by itself,
 * inCallersScope fills in a scope id that was left out, and createBinding checks the draft against
 * the store and inserts it. Both createBinding and setBindingActive call refuseSecondActive before
 * they write an active binding, so one owner's type, scope type and scope id do not get a second.
 * bindingRecord turns a stored row into the client's JSON.
 */
#include "sandbox/document_registry/numbering_bindings.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"

#include <QStringList>
#include <QUuid>

namespace nuvra::sandbox::document_registry {

namespace {

// The comparison is exact, so a lower-case "facility" is refused.
const QStringList kScopeTypes{QStringLiteral("UNIT"), QStringLiteral("FACILITY"), QStringLiteral("ORGANIZATION"),
                              QStringLiteral("TENANT"), QStringLiteral("PLATFORM")};

// The lookup is limited to the owner's tenant and organization, so a scheme held by another owner
// gives the same empty result as an unknown id.
std::optional<ResourceRow> ownScheme(SandboxServer& server, const SchemeOwner& owner, const QString& schemeId) {
    return server.resources().find(QLatin1String(schemesCollection), schemeId,
                                   ResourceScope{owner.tenant, owner.organization, std::nullopt, std::nullopt});
}

// A scope id must name the organization itself, one of its facilities or one of its units.
bool scopeIdInsideOrganization(SandboxServer& server, const SchemeOwner& owner, const QString& scopeType,
                               const QString& scopeId) {
    const ResourceScope inOrganization{std::nullopt, owner.organization, std::nullopt, std::nullopt};
    // The organization's own id needs no lookup; facilities and units must exist as rows of that
    // organization.
    if (scopeType == QLatin1String("ORGANIZATION")) return scopeId == owner.organization;
    if (scopeType == QLatin1String("FACILITY")) {
        return server.resources().find(QLatin1String(facilitiesCollection), scopeId, inOrganization).has_value();
    }
    if (scopeType == QLatin1String("UNIT")) {
        return server.resources().find(QLatin1String(security::unitsCollection), scopeId, inOrganization).has_value();
    }
    // Tenant and platform scopes end here. createBinding asks only about ids that are not empty,
    // so a tenant draft carrying an id is refused even if it did not come through
    // readBindingDraft.
    return false;
}

// The store finds the active bindings of the draft's kind; at most the one
// being switched can be among them besides another.
void refuseSecondActive(SandboxServer& server, const SchemeOwner& owner, const BindingDraft& draft, const QString& exceptId) {
    ListQuery query;
    query.collection = QLatin1String(bindingsCollection);
    query.scope.tenant = owner.tenant;
    query.scope.organization = owner.organization;
    // An organization binding kept without an id stands for the owner's organization.
    QStringList sameScope{draft.scopeId};
    // A new binding for the organization's own id is therefore compared twice: with rows that hold
    // this id and with rows that hold an empty one.
    if (draft.scopeType == QLatin1String("ORGANIZATION") && draft.scopeId == owner.organization) sameScope << QString();
    for (const QString& scopeId : sameScope) {
        query.conditions = {{QStringLiteral("$.is_active"), true},
                            {QStringLiteral("$.document_type_code"), draft.documentTypeCode},
                            {QStringLiteral("$.scope_type"), draft.scopeType},
                            {QStringLiteral("$.scope_id"), scopeId}};
        // Two rows are enough and one is not: a single row could be the excepted binding itself
        // and hide another active one behind it.
        query.limit = 2;
        for (const ResourceRow& row : server.resources().list(query).rows) {
            if (row.id != exceptId) {
                throw ApiError(409, QStringLiteral("BINDING_ALREADY_ACTIVE"),
                               QStringLiteral("An active binding already numbers this document type at this scope."));
            }
        }
    }
}

// The flag is fixed at true because the draft describes the binding as it will be once switched
// on, whatever the row holds now.
BindingDraft draftOf(const Json& document) {
    return BindingDraft{readString(document, "document_type_code"), readString(document, "scope_type"),
                        readString(document, "scope_id"), readString(document, "scheme"), true};
}

}  // namespace

// Looks at the body only; whether the scheme and the scope exist is left to createBinding. The
// first bad field throws, so an answer names one field at a time.
BindingDraft readBindingDraft(const Json& body) {
    BindingDraft draft;
    draft.documentTypeCode = security::bodyText(body, "document_type_code", true);
    draft.scopeType = security::bodyText(body, "scope_type", true);
    if (!kScopeTypes.contains(draft.scopeType)) {
        throw invalidField(QStringLiteral("scope_type"),
                           QStringLiteral("scope_type must be UNIT, FACILITY, ORGANIZATION, TENANT or PLATFORM."));
    }
    const Json* scopeId = findMember(body, "scope_id");
    // A null scope_id counts as not given and leaves the draft's id empty, which inCallersScope
    // can fill in later.
    if (scopeId && !scopeId->is_null()) draft.scopeId = security::bodyText(body, "scope_id");
    if (!draft.scopeId.isEmpty() &&
        (draft.scopeType == QLatin1String("TENANT") || draft.scopeType == QLatin1String("PLATFORM"))) {
        throw invalidField(QStringLiteral("scope_id"), QStringLiteral("A tenant or platform binding takes no scope_id."));
    }
    draft.schemeId = security::bodyText(body, "scheme", true);
    if (const Json* active = findMember(body, "is_active")) {
        // Nothing is converted: the text "true" or the number 1 gives 400. Without the member the
        // draft keeps its default, active.
        if (!active->is_boolean())
            throw invalidField(QStringLiteral("is_active"), QStringLiteral("is_active must be true or false."));
        draft.active = active->get<bool>();
    }
    return draft;
}

BindingDraft inCallersScope(BindingDraft draft, const QString& organization, const QString& facility) {
    // An id given by the client is kept as it is and checked in createBinding.
    if (!draft.scopeId.isEmpty()) return draft;
    if (draft.scopeType == QLatin1String("ORGANIZATION")) draft.scopeId = organization;
    if (draft.scopeType == QLatin1String("FACILITY")) draft.scopeId = facility;
    // True for the two scopes that do without an id. A unit draft is never filled in above, so
    // without an id of its own it ends in the error below, as does a facility draft when
    // `facility` is empty.
    const bool named = draft.scopeType == QLatin1String("TENANT") || draft.scopeType == QLatin1String("PLATFORM");
    if (draft.scopeId.isEmpty() && !named)
        throw invalidField(QStringLiteral("scope_id"),
                           QStringLiteral("A %1 binding names its scope: scope_id is required.").arg(draft.scopeType.toLower()));
    return draft;
}

ResourceRow createBinding(SandboxServer& server, const SchemeOwner& owner, const BindingDraft& draft, bool flatScheme,
                          const QString& fixedId) {
    // The row is kept, not just its existence tested, because the flat form below copies the code
    // and name from it.
    const std::optional<ResourceRow> scheme = ownScheme(server, owner, draft.schemeId);
    if (!scheme) throw invalidField(QStringLiteral("scheme"), QStringLiteral("The scheme is unknown."));
    if (!draft.scopeId.isEmpty() && !scopeIdInsideOrganization(server, owner, draft.scopeType, draft.scopeId)) {
        throw invalidField(QStringLiteral("scope_id"), QStringLiteral("scope_id names no scope of your organization."));
    }
    // An empty except id spares no row, since the new binding is not stored yet. Inactive drafts
    // skip the check, so several inactive bindings of one kind can stand side by side.
    if (draft.active) refuseSecondActive(server, owner, draft, {});
    ResourceRow row;
    row.collection = QLatin1String(bindingsCollection);
    row.id = fixedId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : fixedId;
    row.tenant = owner.tenant;
    row.organization = owner.organization;
    row.document = Json{{"document_type_code", draft.documentTypeCode.toStdString()},
                        {"scope_type", draft.scopeType.toStdString()},
                        {"scope_id", draft.scopeId.toStdString()},
                        {"scheme", draft.schemeId.toStdString()},
                        {"is_active", draft.active}};
    // The copies are taken once, so a scheme renamed later keeps its old name on this binding.
    if (flatScheme) {
        row.document["scheme_code"] = scheme->document.value("code", "");
        row.document["scheme_name"] = scheme->document.value("name", "");
    }
    return server.resources().insert(row);
}

ResourceRow setBindingActive(SandboxServer& server, const SchemeOwner& owner, const QString& bindingId, bool active) {
    const std::optional<ResourceRow> row =
        server.resources().find(QLatin1String(bindingsCollection), bindingId,
                                ResourceScope{owner.tenant, owner.organization, std::nullopt, std::nullopt});
    if (!row) throw ApiError::notFound();
    // Switching off can cause no conflict and is not checked. Passing the row's own id lets a
    // binding that is already active be switched on again without a 409.
    if (active) refuseSecondActive(server, owner, draftOf(row->document), row->id);
    // The whole document is copied and only the flag changed, so scheme_code and scheme_name
    // survive on flat rows.
    Json document = row->document;
    document["is_active"] = active;
    return server.resources().update(*row, document);
}

namespace {

// The name of the organization, facility or unit a binding's scope id names; empty for none.
// The name of what the scope id names, under `key` ("name", "name_ar").
QString scopeName(SandboxServer& server, const ResourceRow& binding, const QString& scopeType, const QString& scopeId,
                  const char* key = "name") {
    if (scopeId.isEmpty()) return {};
    const char* collection = scopeType == QLatin1String("FACILITY")       ? facilitiesCollection
                             : scopeType == QLatin1String("ORGANIZATION") ? organizationsCollection
                             : scopeType == QLatin1String("UNIT")         ? security::unitsCollection
                                                                          : nullptr;
    // Tenant and platform bindings have no row to take a name from, so their scope name stays
    // empty.
    if (!collection) return {};
    // A facility or unit is looked up within the binding's organization; an organization is looked
    // up by its id alone.
    const ResourceScope inOrganization{
        std::nullopt, scopeType == QLatin1String("ORGANIZATION") ? std::nullopt : std::optional<QString>(binding.organization),
        std::nullopt, std::nullopt};
    const std::optional<ResourceRow> scope = server.resources().find(QLatin1String(collection), scopeId, inOrganization);
    // A scope that is no longer found gives an empty name, so the binding can still be shown.
    return scope ? readString(scope->document, key) : QString();
}

}  // namespace

Json bindingRecord(SandboxServer& server, const ResourceRow& row) {
    const QString scopeId = readString(row.document, "scope_id");
    const QString scopeType = readString(row.document, "scope_type", QStringLiteral("TENANT"));
    Json record{{"id", row.id.toStdString()},
                {"tenant_id", row.tenant.toStdString()},
                {"document_type_code", row.document.value("document_type_code", "")},
                {"scope_type", row.document.value("scope_type", "TENANT")},
                {"scope_id", scopeId.isEmpty() ? Json(nullptr) : Json(scopeId.toStdString())},
                {"scope_name", toStdString(scopeName(server, row, scopeType, scopeId))},
                {"scope_name_ar", toStdString(scopeName(server, row, scopeType, scopeId, "name_ar"))},
                {"is_active", row.document.value("is_active", true)},
                {"created_at", row.createdAt.toStdString()},
                {"updated_at", row.updatedAt.toStdString()}};
    const QString schemeId = readString(row.document, "scheme");
    // The presence of the key decides, not its value: a row with an empty scheme_code is still
    // answered in the flat form, without looking up the scheme.
    if (findMember(row.document, "scheme_code")) {
        record["scheme"] = schemeId.toStdString();
        record["scheme_code"] = row.document.value("scheme_code", "");
        record["scheme_name"] = row.document.value("scheme_name", "");
        return record;
    }
    const std::optional<ResourceRow> scheme =
        server.resources().find(QLatin1String(schemesCollection), schemeId, ResourceScope{row.tenant, row.organization, {}, {}});
    // The id comes from the binding, so it is sent even when the scheme is not found; code and
    // name are then empty.
    record["scheme"] = Json{{"id", schemeId.toStdString()},
                            {"code", scheme ? scheme->document.value("code", "") : ""},
                            {"name", scheme ? scheme->document.value("name", "") : ""}};
    return record;
}

}  // namespace nuvra::sandbox::document_registry
