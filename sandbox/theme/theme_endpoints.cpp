#include "sandbox/theme/theme_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/theme/appearance_store.h"
#include "sandbox/theme/theme_package_store.h"

namespace nuvra::sandbox {

namespace {

const QString kBase = QStringLiteral("/api/v1/organizations/theme-packages/");

Json tones(std::initializer_list<std::pair<const char*, const char*>> entries) {
    Json family = Json::object();
    for (const auto& [tone, hex] : entries) family[tone] = hex;
    return family;
}

Json oceanTealVariant(const char* id, const char* code, bool dark) {
    Json families = {
        {"primary", tones({{"10", "#00201C"},
                           {"20", "#003731"},
                           {"40", "#006A60"},
                           {"80", "#53DBC9"},
                           {"90", "#74F8E5"},
                           {"100", "#FFFFFF"}})},
        {"secondary", tones({{"40", "#4A635F"}, {"80", "#B1CCC6"}, {"100", "#FFFFFF"}})},
        {"tertiary", tones({{"40", "#456179"}, {"80", "#ADCAE6"}, {"100", "#FFFFFF"}})},
        {"error", tones({{"40", "#BA1A1A"}, {"80", "#FFB4AB"}, {"100", "#FFFFFF"}})},
        {"neutral", dark ? tones({{"10", "#0E1514"}, {"20", "#1F2A28"}, {"40", "#5F6B69"}, {"90", "#E0F2EF"}, {"100", "#FFFFFF"}})
                         : tones({{"40", "#5F6B69"}, {"90", "#DDEBE8"}, {"100", "#FFFFFF"}})}};
    Json semantic = dark ? Json{{"success", "#22C55E"}, {"warning", "#F59E0B"}, {"info", "#53DBC9"}, {"danger", "#EF4444"}}
                         : Json{{"success", "#1F9B74"}, {"warning", "#F1A91E"}, {"info", "#006A60"}, {"danger", "#DC2626"}};
    return Json{{"id", id},
                {"code", code},
                {"type", code},
                {"tokens", {{"palette", {{"materialFamilies", families}, {"semantic", semantic}}}}}};
}

// The demo family besides the client's built-in themes.
Json oceanTealPackage() {
    return Json{
        {"metadata",
         {{"id", "theme-ocean-teal"},
          {"code", "ocean-teal"},
          {"name", {{"ar", "المحيط الفيروزي"}, {"en", "Ocean Teal"}}},
          {"description", {{"en", "The demo organization's theme."}}},
          {"version", "1.0.0"},
          {"category", "enterprise"},
          {"applicationType", "web"},
          {"status", "published"},
          {"tags", Json::array()},
          {"manifest",
           {{"id", "theme-ocean-teal"},
            {"code", "ocean-teal"},
            {"version", "1.0.0"},
            {"supportedClients", {"desktop", "web", "mobile"}}}},
          {"variants", {oceanTealVariant("ocean-teal-light", "light", false), oceanTealVariant("ocean-teal-dark", "dark", true)}},
          {"audit", {{"createdAt", "2026-01-01T00:00:00Z"}, {"updatedAt", "2026-01-01T00:00:00Z"}}}}}};
}

void seedThemeDemo(SandboxServer& server) {
    if (server.database().meta(QStringLiteral("appearance.seeded")) == QLatin1String("1")) return;
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{})) return;
    ThemePackageStore(server).seedPublished(demo::tenantId, demo::organizationId, oceanTealPackage());
    appearance::setOrganizationPolicy(server, demo::organizationId,
                                      Json{{"default_theme_ref", {{"family_id", "ocean-teal"}, {"version", "ACTIVE_PUBLISHED"}}},
                                           {"default_brightness_mode", "SYSTEM"},
                                           {"allow_user_theme_override", true},
                                           {"allow_user_brightness_override", true},
                                           {"allow_facility_appearance_override", true},
                                           {"revision", 1}});
    server.database().setMeta(QStringLiteral("appearance.seeded"), QStringLiteral("1"));
}

}  // namespace

void registerThemeEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    routes.addHandler(QStringLiteral("GET"), kBase + QStringLiteral("published-version/"), scope,
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const auto family = request.queryValue(QStringLiteral("family_code"));
                          if (!family || family->trimmed().isEmpty()) {
                              throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                                         QStringLiteral("family_code is required."));
                          }
                          return HttpReply::envelope(ThemePackageStore(server).publishedVersion(
                              caller, family->trimmed(), request.queryValue(QStringLiteral("version"))));
                      });
    routes.addHandler(QStringLiteral("GET"), kBase, scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams&) {
                          return HttpReply::envelope(ThemePackageStore(server).list(caller));
                      });
    routes.addHandler(
        QStringLiteral("POST"), kBase, scope, [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
            const Json body = request.jsonObjectBody();
            const auto stored = ThemePackageStore(server).upsert(caller, body);
            return HttpReply::envelope(ThemePackageStore(server).item(caller, stored.id), stored.created ? 201 : 200);
        });
    routes.addHandler(QStringLiteral("GET"), kBase + QStringLiteral("{id}/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          return HttpReply::envelope(ThemePackageStore(server).item(caller, params.value(QStringLiteral("id"))));
                      });
    routes.addHandler(
        QStringLiteral("POST"), kBase + QStringLiteral("{id}/publish/"), scope,
        [&server](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            return HttpReply::envelope(
                ThemePackageStore(server).publish(caller, params.value(QStringLiteral("id")), request.jsonObjectBody()), 201);
        });
    routes.addHandler(QStringLiteral("POST"), kBase + QStringLiteral("{id}/activate/"), scope,
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                          return HttpReply::envelope(ThemePackageStore(server).activate(
                              caller, params.value(QStringLiteral("id")), request.jsonObjectBody()));
                      });
    routes.addHandler(QStringLiteral("POST"), kBase + QStringLiteral("{id}/restore-draft/"), scope,
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
                          return HttpReply::envelope(ThemePackageStore(server).restoreDraft(
                              caller, params.value(QStringLiteral("id")), request.jsonObjectBody()));
                      });
    routes.addHandler(QStringLiteral("PATCH"), QStringLiteral("/api/v1/identity/user/ui-preferences/appearance/"),
                      ScopeRule::userOnly(), [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          appearance::patchUserPreference(server, caller.user.id, request.jsonObjectBody());
                          return HttpReply::empty(204);
                      });
    server.database().transaction([&] {
        ThemePackageStore(server).keyRowsByTenant();
        seedThemeDemo(server);
    });
}

}  // namespace nuvra::sandbox
