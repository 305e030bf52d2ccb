/*
 * Binds the HTTP routes for theme packages and for a user's appearance patch, and fills the demo
 * organization with sample themes. The theme handlers keep no state: they build a
 * ThemePackageStore on the server per request and wrap its result in a reply, while the patch goes
 * to the appearance store. Once the routes exist, one database transaction keys the rows by
 * tenant, seeds the demo families with their policy and then seeds the studio families. The sample
 * packages are composed in memory from a five-tone primary palette per family.
 */
#include "sandbox/theme/theme_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/theme/appearance_policy_endpoints.h"
#include "sandbox/theme/appearance_store.h"
#include "sandbox/theme/theme_package_store.h"

#include <array>
#include <string>

namespace nuvra::sandbox {

namespace {

// Ends with a slash, so the suffixes joined to it below start without one.
const QString kBase = QStringLiteral("/api/v1/organizations/theme-packages/");

Json tones(std::initializer_list<std::pair<const char*, const char*>> entries) {
    Json family = Json::object();
    for (const auto& [tone, hex] : entries) family[tone] = hex;
    return family;
}

// The tones of a demo family's primary colour, darkest first: 10, 20, 40, 80, 90.
using PrimaryTones = std::array<const char*, 5>;
// Position carries the meaning: demoVariant reads index 0 as tone 10, 1 as 20, 2 as 40, 3 as 80
// and 4 as 90. In kOceanTeal tone 40 is "#006A60" and tone 80 is "#53DBC9". Swapping two entries
// still compiles and changes the theme's colours.
constexpr PrimaryTones kOceanTeal{"#00201C", "#003731", "#006A60", "#53DBC9", "#74F8E5"};
constexpr PrimaryTones kDesertSand{"#2B1700", "#472A00", "#7F5300", "#FFB95C", "#FFDDB6"};
constexpr PrimaryTones kNightIndigo{"#0B154B", "#222C61", "#4C5A9A", "#BAC3FF", "#DEE0FF"};
constexpr PrimaryTones kNuvraBlue{"#00174B", "#002A77", "#2156CB", "#B4C5FF", "#DBE1FF"};
constexpr PrimaryTones kClassicPurple{"#21005D", "#381E72", "#6750A4", "#D0BCFF", "#EADDFF"};
constexpr PrimaryTones kHealthcareTeal{"#002022", "#00373A", "#006970", "#4CD9E2", "#6FF6FF"};
constexpr PrimaryTones kFinanceAmber{"#261A00", "#402D00", "#795900", "#FABD00", "#FFDF9E"};
constexpr PrimaryTones kSunsetOrange{"#351000", "#561F00", "#A04100", "#FFB596", "#FFDBCD"};
constexpr PrimaryTones kRubyRed{"#410002", "#690005", "#B3261E", "#FFB4AB", "#FFDAD6"};
constexpr PrimaryTones kGraphite{"#1A1C1E", "#2F3033", "#5D5E61", "#C6C6C9", "#E2E2E5"};
constexpr PrimaryTones kRoseModern{"#3E001D", "#5E1133", "#984061", "#FFB0C8", "#FFD9E2"};

// Builds one variant of a family. Apart from the ids, families differ just in the primary tones
// and the "info" colour taken from them; secondary, tertiary and error are the same for light and
// dark.
Json demoVariant(const std::string& id, const char* code, bool dark, const PrimaryTones& primary) {
    Json families = {
        {"primary", tones({{"10", primary[0]},
                           {"20", primary[1]},
                           {"40", primary[2]},
                           {"80", primary[3]},
                           {"90", primary[4]},
                           {"100", "#FFFFFF"}})},
        {"secondary", tones({{"40", "#4A635F"}, {"80", "#B1CCC6"}, {"100", "#FFFFFF"}})},
        {"tertiary", tones({{"40", "#456179"}, {"80", "#ADCAE6"}, {"100", "#FFFFFF"}})},
        {"error", tones({{"40", "#BA1A1A"}, {"80", "#FFB4AB"}, {"100", "#FFFFFF"}})},
        {"neutral", dark ? tones({{"10", "#0E1514"}, {"20", "#1F2A28"}, {"40", "#5F6B69"}, {"90", "#E0F2EF"}, {"100", "#FFFFFF"}})
                         : tones({{"40", "#5F6B69"}, {"90", "#DDEBE8"}, {"100", "#FFFFFF"}})}};
    // "info" follows the primary colour at a tone that suits the brightness: for kOceanTeal the
    // dark variant gets tone 80, "#53DBC9", and the light one tone 40, "#006A60".
    Json semantic = dark ? Json{{"success", "#22C55E"}, {"warning", "#F59E0B"}, {"info", primary[3]}, {"danger", "#EF4444"}}
                         : Json{{"success", "#1F9B74"}, {"warning", "#F1A91E"}, {"info", primary[2]}, {"danger", "#DC2626"}};
    return Json{{"id", id},
                {"code", code},
                {"type", code},
                {"tokens", {{"palette", {{"materialFamilies", families}, {"semantic", semantic}}}}}};
}

// A demo family with a light and a dark variant; `status` "published" or "draft".
Json demoPackage(const std::string& code, const char* nameAr, const char* nameEn, const char* status, const PrimaryTones& primary,
                 bool withDark = true) {
    // The code "graphite" gives the package id "theme-graphite" and the variant id
    // "graphite-light". The routes address a package by the first, published-version looks it up
    // by the code.
    const std::string id = "theme-" + code;
    // Json::array keeps "variants" a list even when the light variant is its one element, as for
    // graphite.
    Json variants = Json::array({demoVariant(code + "-light", "light", false, primary)});
    if (withDark) variants.push_back(demoVariant(code + "-dark", "dark", true, primary));
    // The id, code and version appear both in the metadata and in its manifest, so a change to one
    // of them has to be made in both places, as studioCopyOf does for the id and code.
    return Json{
        {"metadata",
         {{"id", id},
          {"code", code},
          {"name", {{"ar", nameAr}, {"en", nameEn}}},
          {"description", {{"en", "A theme of the demo organization."}}},
          {"version", "1.0.0"},
          {"category", "enterprise"},
          {"applicationType", "web"},
          {"status", status},
          {"tags", Json::array()},
          {"manifest", {{"id", id}, {"code", code}, {"version", "1.0.0"}, {"supportedClients", {"desktop", "web", "mobile"}}}},
          {"variants", variants},
          {"audit", {{"createdAt", "2026-01-01T00:00:00Z"}, {"updatedAt", "2026-01-01T00:00:00Z"}}}}}};
}

// The draft a studio "Clone" makes of a package: a new id, "<code>_copy",
// version 1.0.0 and the source as its parent.
Json studioCopyOf(Json source) {
    // The package was taken by value, so this reference edits the function's own copy and the
    // caller's package keeps its fields.
    Json& metadata = source["metadata"];
    // Read before the id is replaced below; taken later, the copy would name itself as its parent.
    const std::string parentId = metadata["id"];
    const std::string id = "5b0c7e1a-3d2f-4c61-9a8e-0f1e2d3c4b5a";
    metadata["id"] = id;
    metadata["code"] = metadata["code"].get<std::string>() + "_copy";
    metadata["version"] = "1.0.0";
    metadata["status"] = "draft";
    metadata["parentThemeId"] = parentId;
    metadata["manifest"]["id"] = id;
    // Relies on the metadata code having its suffix already: "ocean-teal" becomes
    // "ocean-teal_copy" in both places. The names, variants and variant ids stay those of the
    // source.
    metadata["manifest"]["code"] = metadata["code"];
    return source;
}

// The families the theme studio's library is built for: seven complete,
// one without a dark variant, one draft only, and "olive-earth" left out.
void seedStudioFamilies(SandboxServer& server) {
    // Without the demo organization there is nothing to attach the families to, so nothing is
    // seeded. No marker is kept here, unlike in seedThemeDemo: with the organization present, the
    // seed calls below run on each registration.
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{})) return;
    ThemePackageStore store(server);
    struct Family {
        const char* code;
        const char* nameAr;
        const char* nameEn;
        const char* status;
        // A reference is enough because the palettes are namespace constants that outlive this
        // local table.
        const PrimaryTones& primary;
        bool withDark;
    };
    // Eight rows, seven published and one draft. With the copy below and the three packages of
    // seedThemeDemo they make the 12 packages, nine of them published, that the endpoint tests
    // count on.
    const Family families[] = {
        {"nuvra", "نوفرا", "Nuvra", "published", kNuvraBlue, true},
        {"nuvra-classic", "نوفرا الكلاسيكي", "Nuvra Classic", "published", kClassicPurple, true},
        {"healthcare-pro", "الرعاية الصحية", "Healthcare Pro", "published", kHealthcareTeal, true},
        {"finance-amber", "العنبر المالي", "Finance Amber", "published", kFinanceAmber, true},
        {"sunset-orange", "برتقالي الغروب", "Sunset Orange", "published", kSunsetOrange, true},
        {"ruby-red", "الياقوت الأحمر", "Ruby Red", "published", kRubyRed, true},
        {"graphite", "الجرافيت", "Graphite", "published", kGraphite, false},
        {"rose-modern", "الوردي العصري", "Rose Modern", "draft", kRoseModern, true},
    };
    for (const Family& f : families) {
        store.seed(demo::tenantId, demo::organizationId,
                   demoPackage(f.code, f.nameAr, f.nameEn, f.status, f.primary, f.withDark));
    }
    // The copy is made from a freshly composed package, not from the stored one, so edits to the
    // stored "ocean-teal" do not reach it.
    store.seed(demo::tenantId, demo::organizationId,
               studioCopyOf(demoPackage("ocean-teal", "المحيط الفيروزي", "Ocean Teal", "published", kOceanTeal)));
}

void seedThemeDemo(SandboxServer& server) {
    // The marker makes this run once per database, so a policy changed later is not set back to
    // the demo values at the next start.
    if (server.database().meta(QStringLiteral("appearance.seeded")) == QLatin1String("1")) return;
    // Returns without setting the marker, so seeding is tried again at a later registration, when
    // the organization may exist.
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, ResourceScope{})) return;
    ThemePackageStore store(server);
    // The organization's own theme, a second one to choose on the profile, and a draft no one is offered.
    store.seed(demo::tenantId, demo::organizationId,
               demoPackage("ocean-teal", "المحيط الفيروزي", "Ocean Teal", "published", kOceanTeal));
    store.seed(demo::tenantId, demo::organizationId,
               demoPackage("desert-sand", "رمال الصحراء", "Desert Sand", "published", kDesertSand));
    store.seed(demo::tenantId, demo::organizationId,
               demoPackage("night-indigo", "النيلي الليلي", "Night Indigo", "draft", kNightIndigo));
    // Goes through the appearance store, which also raises the shared counter. The "revision"
    // member here is part of the policy document and is separate from that counter.
    appearance::setOrganizationPolicy(server, demo::organizationId,
                                      Json{{"default_theme_ref", {{"family_id", "ocean-teal"}, {"version", "ACTIVE_PUBLISHED"}}},
                                           {"default_brightness_mode", "SYSTEM"},
                                           {"allow_user_theme_override", true},
                                           {"allow_user_brightness_override", true},
                                           {"allow_facility_appearance_override", true},
                                           {"revision", 1}});
    // Set last, after the packages and the policy. The caller's transaction holds these writes
    // together with the marker.
    server.database().setMeta(QStringLiteral("appearance.seeded"), QStringLiteral("1"));
}

}  // namespace

void registerThemeEndpoints(SandboxServer& server) {
    auto& routes = server.routes();
    const ScopeRule scope = ScopeRule::organizationWide();
    // This path has the same shape as "{id}/" further down and is registered ahead of it. Keep
    // that order: a router that tries routes in turn would otherwise take "published-version" for
    // an id.
    routes.addHandler(QStringLiteral("GET"), kBase + QStringLiteral("published-version/"), scope,
                      [&server](const SandboxRequest& request, const Caller& caller, const PathParams&) {
                          const auto family = request.queryValue(QStringLiteral("family_code"));
                          // A missing family_code and one of blanks alone are both a 400. The
                          // version stays optional and is handed on as it came, absent or not.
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
            // Reads the package back by the id the store reports, not by the one in the body,
            // since the two can differ: "  theme-spaced  " is stored as "theme-spaced", and an
            // empty id is replaced by a made one. A new package answers 201, a rewritten one 200.
            return HttpReply::envelope(ThemePackageStore(server).item(caller, stored.id), stored.created ? 201 : 200);
        });
    routes.addHandler(QStringLiteral("GET"), kBase + QStringLiteral("{id}/"), scope,
                      [&server](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                          return HttpReply::envelope(ThemePackageStore(server).item(caller, params.value(QStringLiteral("id"))));
                      });
    // Publishing answers 201 on success, while activate and restore-draft below pass no status and
    // use the envelope's default.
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
                          // The user id comes from the caller, not from the body or path, so a
                          // request can change no preference but the caller's own.
                          appearance::patchUserPreference(server, caller.user.id, request.jsonObjectBody());
                          return HttpReply::empty(204);
                      });
    // Keying the rows comes before both seeders, so the seeds are written to a table that has
    // already been through that step. The studio families do not depend on the marker of
    // seedThemeDemo, so a database seeded earlier still gets them.
    server.database().transaction([&] {
        ThemePackageStore(server).keyRowsByTenant();
        seedThemeDemo(server);
        seedStudioFamilies(server);
    });
    registerAppearancePolicyEndpoints(server);
}

}  // namespace nuvra::sandbox
