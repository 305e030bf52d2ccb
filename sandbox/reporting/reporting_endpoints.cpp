#include "sandbox/reporting/reporting_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/reporting/document_conversion_endpoints.h"
#include "sandbox/reporting/document_studio_issue_endpoints.h"
#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/reporting/reporting_document_studio_endpoints.h"
#include "sandbox/reporting/reporting_preview_endpoints.h"
#include "sandbox/reporting/reporting_preview_switches.h"
#include "sandbox/reporting/reporting_query_engine.h"
#include "sandbox/reporting/reporting_result_columns.h"
#include "sandbox/reporting/reporting_semantic_models.h"
#include "sandbox/reporting/runnable_report_endpoints.h"
#include "sandbox/reporting/saved_query_binding_check.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/record_rights.h"
#include "sandbox/security/security_store.h"

#include <QUuid>

#include <memory>

namespace nuvra::sandbox::reporting {

namespace {

const char kViewRight[] = "laboratory.report.view";
const char kPublishRight[] = "platform.semantic_query.publish";

// Saved queries belong to the caller's tenant and organization.
ResourceScope queryScope(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

// What the caller may do with saved queries at the facility it works in.
struct QueryRights {
    bool view = false;
    bool publish = false;
};

class SavedQueries {
public:
    explicit SavedQueries(SandboxServer& server) : server_(server) { seedDemoSavedQueries(server_); }

    HttpReply dataSources(const SandboxRequest& request) const {
        return HttpReply::envelope(dataSourcesOf(request.queryValue(QStringLiteral("application")).value_or(QString())));
    }

    HttpReply catalog(const SandboxRequest& request) const {
        const auto found = catalogOf(request.queryValue(QStringLiteral("application")).value_or(QString()),
                                     request.queryValue(QStringLiteral("semantic_model")).value_or(QString()));
        if (!found) throw ApiError::notFound(QStringLiteral("No such semantic model."));
        return HttpReply::envelope(*found);
    }

    HttpReply list(const SandboxRequest& request, const Caller& caller) const {
        const QueryRights rights = rightsOf(caller);
        const std::optional<QString> application = request.queryValue(QStringLiteral("application"));
        Json queries = Json::array();
        for (const ResourceRow& row : rows(caller)) {
            if (!savedQueryReadable(server_, caller, row)) continue;
            if (application && !application->isEmpty() && readString(row.document, "applicationCode") != *application) continue;
            queries.push_back(listRow(row, rights));
        }
        return HttpReply::envelope(
            Json{{"workspaceActions", {{"canCreateQuery", rights.publish}, {"canViewManagement", rights.view}}},
                 {"queries", queries}});
    }

    HttpReply detail(const Caller& caller, const QString& id) const {
        const ResourceRow row = find(caller, id);
        const Json& d = row.document;
        return HttpReply::envelope(Json{{"id", toStdString(row.id)},
                                        {"code", d.value("code", "")},
                                        {"name", d.value("name", Json::object())},
                                        {"applicationCode", d.value("applicationCode", "")},
                                        {"semanticModelCode", d.value("semanticModelCode", "")},
                                        {"queryBinding", d.value("queryBinding", Json::object())},
                                        {"revision", row.revision},
                                        {"description", d.value("description", Json::object())},
                                        {"parameters", d.value("parameters", Json::array())}});
    }

    HttpReply parameters(const Caller& caller, const QString& id) const {
        const ResourceRow row = find(caller, id);
        const Json parameters = row.document.value("parameters", Json::array());
        Json answer{{"parameters", parameters}};
        // Only a query that asks something proposes its period.
        if (!parameters.empty())
            answer["period"] = answeredPeriod(row.document.value("period", Json::object()), QDateTime::currentDateTimeUtc());
        return HttpReply::envelope(answer);
    }

    HttpReply create(const SandboxRequest& request, const Caller& caller) const {
        security::requireRight(server_, caller, QLatin1String(kPublishRight));
        const Json body = request.jsonObjectBody();
        const QString code = readString(body, "code").trimmed();
        if (code.isEmpty()) throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("code is required."));
        if (codeTaken(caller, code))
            throw ApiError::badRequest(QStringLiteral("QUERY_CODE_EXISTS"), QStringLiteral("The code is taken."));
        const Json binding = body.value("query_binding_v2", Json());
        checkBinding(binding);
        const Json identity = binding["semanticIdentity"];
        Json document{{"code", toStdString(code)},
                      {"name", readObject(body, "name")},
                      {"description", readObject(body, "description")},
                      {"applicationCode", identity["applicationCode"]},
                      {"semanticModelCode", identity["semanticModelCode"]},
                      {"visibility", toStdString(readString(body, "visibility", QStringLiteral("APPLICATION_SHARED")))},
                      {"queryBinding", binding},
                      {"parameters", Json::array()},
                      {"period", periodOf(body)},
                      {"owner", toStdString(caller.user.id)},
                      {"isActive", true}};
        const ResourceRow row = insert(caller, std::move(document));
        return HttpReply::envelope(Json{{"id", toStdString(row.id)}, {"revision", row.revision}}, 201);
    }

    // A body of only {revision, name} renames; otherwise the binding is replaced too.
    HttpReply replace(const SandboxRequest& request, const Caller& caller, const QString& id) const {
        security::requireRight(server_, caller, QLatin1String(kPublishRight));
        const ResourceRow row = findWritable(caller, id);
        const Json body = request.jsonObjectBody();
        const bool renameOnly = !body.contains("query_binding_v2") && body.contains("name");
        checkExpectedRevision(row, readInt(body, "revision"));
        if (renameOnly && nameTaken(caller, row, readObject(body, "name")))
            throw ApiError::badRequest(QStringLiteral("QUERY_NAME_EXISTS"),
                                       QStringLiteral("Another query already has this name."));
        Json document = row.document;
        if (body.contains("name")) document["name"] = readObject(body, "name");
        if (!renameOnly) {
            const Json binding = body.value("query_binding_v2", Json());
            checkBinding(binding);
            document["queryBinding"] = binding;
            document["period"] = periodOf(body);
            document["bindingRevision"] = row.revision + 1;
        }
        const ResourceRow saved = server_.resources().update(row, document);
        return HttpReply::envelope(Json{{"id", toStdString(saved.id)}, {"revision", saved.revision}});
    }

    HttpReply duplicate(const Caller& caller, const QString& id) const {
        security::requireRight(server_, caller, QLatin1String(kPublishRight));
        Json document = find(caller, id).document;
        QString code = readString(document, "code") + QStringLiteral("_copy");
        for (int n = 2; codeTaken(caller, code); ++n) code = readString(document, "code") + QStringLiteral("_copy%1").arg(n);
        document["code"] = toStdString(code);
        document["name"] = copyNames(caller, readObject(document, "name"));
        document["owner"] = toStdString(caller.user.id);
        document.erase("id");
        const ResourceRow row = insert(caller, std::move(document));
        return HttpReply::envelope(Json{{"id", toStdString(row.id)}, {"revision", row.revision}}, 201);
    }

    HttpReply remove(const Caller& caller, const QString& id) const {
        security::requireRight(server_, caller, QLatin1String(kPublishRight));
        findWritable(caller, id);
        server_.resources().remove(QLatin1String(kSavedQueries), id, queryScope(caller));
        return HttpReply::envelope(Json{{"deleted", true}});
    }

private:
    QueryRights rightsOf(const Caller& caller) const {
        const auto access = security::accessAt(server_, caller.user.id, caller.organization, caller.facility);
        return QueryRights{.view = access.holds(QLatin1String(kViewRight)),
                           .publish = access.holds(QLatin1String(kPublishRight))};
    }

    std::vector<ResourceRow> rows(const Caller& caller) const {
        ListQuery query;
        query.collection = QLatin1String(kSavedQueries);
        query.scope = queryScope(caller);
        query.limit = 1000;
        return server_.resources().list(query).rows;
    }

    ResourceRow find(const Caller& caller, const QString& id) const {
        auto row = server_.resources().find(QLatin1String(kSavedQueries), id, queryScope(caller));
        if (!row || !savedQueryReadable(server_, caller, *row))
            throw ApiError::notFound(QStringLiteral("Saved query not found."));
        return *row;
    }

    // A change needs the publish right where the query lives, too.
    ResourceRow findWritable(const Caller& caller, const QString& id) const {
        ResourceRow row = find(caller, id);
        if (!security::holdsWhereRecordLives(server_, caller, row, QLatin1String(kPublishRight)))
            throw ApiError::forbidden(QStringLiteral("Missing right platform.semantic_query.publish where the query lives."));
        return row;
    }

    bool codeTaken(const Caller& caller, const QString& code) const {
        for (const ResourceRow& row : rows(caller)) {
            if (readString(row.document, "code") == code) return true;
        }
        return false;
    }

    // Whether a query other than `except` has a name that reads (trimmed, in any case) as `wanted`.
    static bool nameInUse(const std::vector<ResourceRow>& queries, const QString& wanted, const QString& except = {}) {
        for (const ResourceRow& row : queries) {
            if (row.id == except) continue;
            const Json names = readObject(row.document, "name");
            for (const auto& [language, other] : names.items())
                if (other.is_string() &&
                    QString::fromStdString(other.get<std::string>()).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
                    return true;
        }
        return false;
    }

    // As codes are: a renamed entry may not read as another query's name.
    bool nameTaken(const Caller& caller, const ResourceRow& renamed, const Json& names) const {
        const Json before = readObject(renamed.document, "name");
        const std::vector<ResourceRow> queries = rows(caller);
        for (const auto& [language, text] : names.items()) {
            if (!text.is_string() || before.value(language, Json()) == text) continue;
            if (nameInUse(queries, QString::fromStdString(text.get<std::string>()).trimmed(), renamed.id)) return true;
        }
        return false;
    }

    // The names of a copy, each marked as a copy in its language and numbered until no query has it.
    Json copyNames(const Caller& caller, const Json& names) const {
        static const QHash<QString, QString> kCopy{{QStringLiteral("en"), QStringLiteral("copy")},
                                                   {QStringLiteral("ar"), QStringLiteral("نسخة")},
                                                   {QStringLiteral("ku"), QStringLiteral("کۆپی")},
                                                   {QStringLiteral("tr"), QStringLiteral("kopya")}};
        const std::vector<ResourceRow> existing = rows(caller);
        Json copies = Json::object();
        for (const auto& [language, text] : names.items()) {
            if (!text.is_string()) continue;
            const QString name = QString::fromStdString(text.get<std::string>()).trimmed();
            const QString word = kCopy.value(QString::fromStdString(language), kCopy.value(QStringLiteral("en")));
            QString copy = name + QStringLiteral(" (") + word + u')';
            for (int n = 2; nameInUse(existing, copy); ++n) copy = name + QStringLiteral(" (%1 %2)").arg(word).arg(n);
            copies[language] = toStdString(copy);
        }
        return copies;
    }

    ResourceRow insert(const Caller& caller, Json document) const {
        ResourceRow row = rowForCaller(caller, kSavedQueries, Json::object(), caller.facility);  // read where it was made
        row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        document["id"] = toStdString(row.id);
        row.document = std::move(document);
        return server_.resources().insert(row);
    }

    // A stale revision is QUERY_CHANGED when the binding changed after it,
    // REVISION_CONFLICT when only names did.
    static void checkExpectedRevision(const ResourceRow& row, std::optional<qint64> expected) {
        if (expected && *expected == row.revision) return;
        const qint64 bindingRevision = row.document.value("bindingRevision", qint64(1));
        const bool bindingChanged = !expected || bindingRevision > *expected;
        throw ApiError(409, bindingChanged ? QStringLiteral("QUERY_CHANGED") : QStringLiteral("REVISION_CONFLICT"),
                       bindingChanged ? QStringLiteral("The query was changed by someone else. Reload it.")
                                      : QStringLiteral("The query was renamed meanwhile. Reload it."),
                       Json{{"revision", row.revision}});
    }

    // What preview would refuse is not stored either.
    static void checkBinding(const Json& binding) {
        try {
            checkSemanticQuery(binding);
        } catch (const BindingRejected& rejected) {
            throw ApiError(422, rejected.code, QString::fromUtf8(rejected.what()),
                           Json{{"error", {{"path", toStdString(rejected.path)}, {"code", toStdString(rejected.code)}}}});
        }
    }

    static Json periodOf(const Json& body) {
        return Json{{"from", body.value("date_from", Json())}, {"to", body.value("date_to", Json())}, {"source", "CUSTOM"}};
    }

    // The output columns: each member of the binding under its row key, typed as its values come.
    static Json outputSchema(const Json& document) {
        Json schema = Json::array();
        const Json binding = readObject(document, "queryBinding");
        const auto catalog = catalogOf(readString(document, "applicationCode"), readString(document, "semanticModelCode"));
        const Json members = readArray(binding, "members");
        QStringList codes, aggregations, roles, types;
        for (const Json& m : members) {
            const Json described = catalog ? memberOf(*catalog, readString(m, "memberCode")) : Json();
            QString aggregation = memberAggregation(m, described);
            if (aggregation.isEmpty() && readString(m, "role") == QLatin1String("MEASURE")) aggregation = QStringLiteral("SUM");
            codes << readString(m, "memberCode");
            aggregations << aggregation;
            roles << readString(m, "role");
            types << resultDataType(aggregation,
                                    described.is_object() ? readString(described, "dataType") : QStringLiteral("STRING"));
        }
        const QStringList keys = resultKeys(codes, aggregations, roles);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const Json described = catalog ? memberOf(*catalog, codes[i]) : Json();
            schema.push_back(Json{{"code", toStdString(keys[i])},
                                  {"dataType", toStdString(types[i])},
                                  {"role", members[i].value("role", "FIELD")},
                                  {"labels", described.is_object() ? described["labels"] : Json::object()}});
        }
        return schema;
    }

    static Json listRow(const ResourceRow& row, const QueryRights& rights) {
        const Json& d = row.document;
        const Json binding = readObject(d, "queryBinding");
        const bool active = d.value("isActive", true);
        const bool simple = readArray(binding, "selectedEntities").size() <= 1;
        const Json schema = outputSchema(d);
        return Json{
            {"id", toStdString(row.id)},
            {"savedQueryRef", toStdString(row.id)},
            {"code", d.value("code", "")},
            {"name", d.value("name", Json::object())},
            {"applicationCode", d.value("applicationCode", "")},
            {"semanticModelCode", d.value("semanticModelCode", "")},
            {"revision", row.revision},
            {"simpleCompatibility", {{"compatible", simple}, {"incompatibilityCode", simple ? Json() : Json("MULTI_ENTITY")}}},
            {"allowedActions",
             {{"canEdit", rights.publish && active},
              {"canPreview", rights.view && active},
              {"canDuplicate", rights.publish},
              {"canDelete", rights.publish}}},
            {"canUse", rights.view && active},
            {"parameters", d.value("parameters", Json::array())},
            {"outputSchema", schema},
            {"outputShape", binding.value("expectedShape", "ROWSET")},
            {"fieldsCount", schema.size()},
            {"visibility", d.value("visibility", "APPLICATION_SHARED")},
            {"updatedAt", toStdString(row.updatedAt)},
            {"isActive", active}};
    }

    SandboxServer& server_;
};

}  // namespace

}  // namespace nuvra::sandbox::reporting

namespace nuvra::sandbox {

void registerReportingEndpoints(SandboxServer& server) {
    using reporting::SavedQueries;
    security::installRightCheck(server);
    auto queries = std::make_shared<SavedQueries>(server);
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/reporting/");
    const QString one = base + QStringLiteral("queries/{id}/");
    ScopeRule scope = ScopeRule::facilityWide();
    scope.tenant = ScopeRule::Need::Required;
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", base + "semantic/data-sources/", scope,
                      [queries](const SandboxRequest& r, const Caller&, const PathParams&) { return queries->dataSources(r); });
    routes.addHandler("GET", base + "semantic/catalog/", scope,
                      [queries](const SandboxRequest& r, const Caller&, const PathParams&) { return queries->catalog(r); });
    routes.addHandler("GET", base + "queries/", scope,
                      [queries](const SandboxRequest& r, const Caller& c, const PathParams&) { return queries->list(r, c); });
    routes.addHandler("POST", base + "queries/", scope,
                      [queries](const SandboxRequest& r, const Caller& c, const PathParams&) { return queries->create(r, c); });
    routes.addHandler("GET", one, scope, [queries, id](const SandboxRequest&, const Caller& c, const PathParams& p) {
        return queries->detail(c, id(p));
    });
    routes.addHandler(
        "GET", one + "parameters/", scope,
        [queries, id](const SandboxRequest&, const Caller& c, const PathParams& p) { return queries->parameters(c, id(p)); });
    routes.addHandler("PUT", one, scope, [queries, id](const SandboxRequest& r, const Caller& c, const PathParams& p) {
        return queries->replace(r, c, id(p));
    });
    routes.addHandler(
        "POST", one + "duplicate/", scope,
        [queries, id](const SandboxRequest&, const Caller& c, const PathParams& p) { return queries->duplicate(c, id(p)); });
    registerReportingPreviewEndpoints(server);
    registerDocumentStudioAssetEndpoints(server);
    registerRunnableReportEndpoints(server);
    registerDocumentConversionEndpoints(server);
    registerDocumentStudioIssueEndpoints(server);
    routes.addHandler("DELETE", one, scope, [queries, id](const SandboxRequest&, const Caller& c, const PathParams& p) {
        return queries->remove(c, id(p));
    });
}

}  // namespace nuvra::sandbox
