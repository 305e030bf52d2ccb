/*
 * Serves the report templates of the document studio: a list, narrowed on demand to one
 * application, and a single template by id. Registration first seeds three demo templates if the
 * organization has none, then has the writes registered by their own function and adds the two
 * read routes. Both reads look up rows within the caller's scope and then check each row for
 * readability, so a row has to pass both before it is turned into JSON.
 */
#include "sandbox/reporting/reporting_document_studio_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/reporting/demo_report_definition.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/reporting_document_studio_writes.h"
#include "sandbox/resource_store.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

const char* const kAssets = document_studio_assets::kCollection;
using document_studio_assets::assetJson;
using document_studio_assets::readableBy;

ResourceScope assetScope(const Caller& caller) { return document_studio_assets::scopeOf(caller); }

// A canonical document with one empty paragraph and no bindings, as a new studio document starts.
Json minimalDefinition() {
    return Json{{"schemaId", "nuvra.document-studio"},
                {"schemaVersion", 1},
                {"editor",
                 {{"engine", "@velmora/canvas-editor"},
                  {"engineVersion", "0.9.137"},
                  {"value", {{"header", Json::array()}, {"main", Json::array({{{"value", "\n"}}})}, {"footer", Json::array()}}}}},
                {"layout", {{"paper", "A4"}}},
                {"bindings", Json::array()}};
}

// Without a definition the template starts as the one empty paragraph of minimalDefinition. A null
// status leaves validationStatus out instead of storing null, which is how the draft template
// differs from the valid ones.
Json demoAsset(const char* id, const char* code, const char* en, const char* ar, Json status, bool active,
               Json definition = minimalDefinition()) {
    Json asset{{"reportUuid", id},
               {"code", code},
               {"name", {{"en", en}, {"ar", ar}}},
               {"applicationCode", "laboratory.construction"},
               {"visibility", "APPLICATION_SHARED"},
               {"definitionJson", std::move(definition)},
               {"isActive", active},
               {"owner", ""}};
    if (!status.is_null()) asset["validationStatus"] = std::move(status);
    return asset;
}

void seedDemoAssets(SandboxServer& server) {
    ListQuery existing;
    existing.collection = QLatin1String(kAssets);
    existing.scope = ResourceScope{demo::tenantId, demo::organizationId, std::nullopt, std::nullopt};
    existing.limit = 1;
    // Any template already there stops the seeding, so demo templates that were edited or deleted
    // are not written again while one is left.
    if (!server.resources().list(existing).rows.empty()) return;
    const Json assets[] = {
        demoAsset("6f1c2a10-0000-4000-8000-000000006001", "LAB-MONTHLY", "Monthly laboratory report", "التقرير الشهري للمختبر",
                  "VALID", true, reporting::demoReportDefinition()),
        demoAsset("6f1c2a10-0000-4000-8000-000000006002", "LAB-RETIRED", "Retired request summary", "ملخص الطلبات المتوقف",
                  "VALID", false),
        demoAsset("6f1c2a10-0000-4000-8000-000000006003", "LAB-DRAFT", "Draft sample report", "تقرير العينات المسودة", nullptr,
                  true),
    };
    for (const Json& asset : assets) {
        // The row is stored under its reportUuid, the id by which the route for one template finds
        // it.
        insertDemoRow(server.resources(), kAssets, QString::fromStdString(asset["reportUuid"].get<std::string>()), asset,
                      demo::laboratoryFacilityId);
    }
}

}  // namespace

void registerDocumentStudioAssetEndpoints(SandboxServer& server) {
    seedDemoAssets(server);
    registerDocumentStudioAssetWrites(server);
    // A facility-wide rule with the tenant made required, shared by both read routes.
    ScopeRule scope = ScopeRule::facilityWide();
    scope.tenant = ScopeRule::Need::Required;
    const QString base = QStringLiteral("/api/v1/reporting/document-studio/");
    server.routes().addHandler(
        "GET", base, scope, [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const QString application = request.queryValue(QStringLiteral("applicationCode")).value_or(QString());
            ListQuery query;
            query.collection = QLatin1String(kAssets);
            query.scope = assetScope(caller);
            // At most 1000 rows are asked of the store, and the two filters below run after that,
            // so the reply can hold fewer.
            query.limit = 1000;
            Json assets = Json::array();
            for (const ResourceRow& row : server.resources().list(query).rows) {
                if (!readableBy(server, row, caller)) continue;
                // An empty or missing applicationCode lists every application; a template without
                // the field compares as empty and is left out once a code is asked for.
                if (!application.isEmpty() && row.document.value("applicationCode", "") != application.toStdString()) continue;
                assets.push_back(assetJson(row));
            }
            return HttpReply::envelope(assets);
        });
    server.routes().addHandler(
        "GET", base + "{id}/", scope, [&server](const SandboxRequest&, const Caller& caller, const PathParams& params) {
            const auto row =
                server.resources().find(QLatin1String(kAssets), params.value(QStringLiteral("id")), assetScope(caller));
            // A template that is absent and one the caller may not read get the same answer, so
            // the reply does not tell which it was.
            if (!row || !readableBy(server, *row, caller)) throw ApiError::notFound(QStringLiteral("Report template not found."));
            return HttpReply::envelope(assetJson(*row));
        });
}

}  // namespace nuvra::sandbox
