/*
 * Reads and changes an organization's record over the REST client and keeps copies of its profile
 * and branding in the preference store. The dashboard statistics come first in most paths: their
 * profile supplies the organization id with which the detail record is then read or patched. A
 * save sends its PATCH before it writes the local copy, so a request that throws leaves the old
 * copy in place. Copies are read under the session's user and organization but written under the
 * id of the record itself, so they are found again only while the two ids agree.
 */
#include "modules/enterprise_admin/management/repositories/api_enterprise_management_repository.h"

#include "modules/enterprise_admin/management/models/profile_update_body.h"
#include "modules/enterprise_admin/management/repositories/enterprise_admin_endpoints.h"
#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

// Readers, writers and clearCachedCopies build their keys from these two texts. Changing one puts
// the copies already stored under the old text out of reach, for reading as well as for clearing.
const QString ApiEnterpriseManagementRepository::kProfileCachePrefix = QStringLiteral("nuvra_enterprise_profile_cache_");
const QString ApiEnterpriseManagementRepository::kBrandingCachePrefix = QStringLiteral("nuvra_ea_branding_cache_");

// Both functions keep a reference to the runtime and ask it anew when called, so the runtime must
// outlive every copy of this session. A missing user becomes an empty string, which the cache
// methods treat as nobody.
ManagementSession ManagementSession::of(PlatformIdentityRuntime& runtime) {
    return ManagementSession{[&runtime]() -> std::optional<QString> {
                                 const auto& context = runtime.currentContext();
                                 if (!context) return std::nullopt;
                                 return context->execution.organizationId;
                             },
                             [&runtime] { return runtime.activeUserId().value_or(QString()); }};
}

namespace {

// The branding map of an organization record: "branding_config" when it is
// an object, else the object in the "branding_config_json" text.
std::optional<Json> brandingMap(const Json& organization) {
    const Json* config = findMember(organization, "branding_config");
    // A null or text value here falls through to the JSON text, but an empty object is returned as
    // it is. With {} here and a filled "branding_config_json", the text is therefore not looked
    // at, and fetchBranding sees an empty map.
    if (config && config->is_object()) return *config;
    const Json* text = findMember(organization, "branding_config_json");
    if (!text) return std::nullopt;
    const QString encoded = records::textForm(*text);
    if (encoded.isEmpty() || encoded == QLatin1String("{}")) return std::nullopt;
    std::optional<Json> parsed = parseJson(encoded.toUtf8());
    // Valid JSON is not enough: "[1]" parses but is no map, so it counts as no branding.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

}  // namespace

// The clock is held by reference, so one that is passed in must outlive the repository; a null
// pointer selects the system clock.
ApiEnterpriseManagementRepository::ApiEnterpriseManagementRepository(Dependencies dependencies)
    : client_(std::move(dependencies.client)),
      session_(std::move(dependencies.session)),
      openStore_(std::move(dependencies.openStore)),
      clock_(dependencies.clock ? *dependencies.clock : static_cast<Clock&>(SystemClock::instance())) {}

// User u1 and organization o1 give "nuvra_enterprise_profile_cache_u1_o1" for a profile. The user
// comes before the organization so that clearCachedCopies can match all copies of one user by the
// start of the key.
QString ApiEnterpriseManagementRepository::cacheKey(const QString& prefix, const QString& userId, const QString& organizationId) {
    return prefix + userId + u'_' + organizationId;
}

// A session without the organization function behaves like one without a context: it yields no id.
std::optional<QString> ApiEnterpriseManagementRepository::currentOrgId() const {
    return session_.organizationId ? session_.organizationId() : std::nullopt;
}

// Gives null when no opener was supplied, and in the limited form also when opening takes longer
// than kProfileCacheLimit. Callers must check the pointer. An exception from the opener passes
// through to them.
QCoro::Task<PreferenceStore*> ApiEnterpriseManagementRepository::openStore(bool limited) {
    if (!openStore_) co_return nullptr;
    if (!limited) {
        auto opening = openStore_();
        PreferenceStore* store = co_await std::move(opening);
        co_return store;
    }
    auto opening = openStore_();
    auto limitedOpening = withTimeout(std::move(opening), kProfileCacheLimit, clock_);
    std::optional<PreferenceStore*> store = co_await std::move(limitedOpening);
    // An empty optional means the time ran out; it becomes the same null as a missing store, so
    // callers have one case to handle.
    co_return store.value_or(nullptr);
}

QCoro::Task<EnterpriseDashboardStatsDTO> ApiEnterpriseManagementRepository::fetchDashboardStats() {
    RequestArgs args;
    const std::optional<QString> organization = currentOrgId();
    // An unknown or empty id leaves the parameter out altogether instead of sending it without a
    // value.
    if (organization && !organization->isEmpty()) {
        args.queryParameters.set(QStringLiteral("organization_id"), toStdString(*organization));
    }
    ResponseMapper<EnterpriseDashboardStatsDTO> read = [](const Json& data) {
        // Refuses a list or null before any field is read, so that a malformed answer raises
        // instead of passing for statistics.
        if (!data.is_object()) throw RecordFormatError(QStringLiteral("Dashboard statistics must be an object."));
        return EnterpriseDashboardStatsDTO::fromJson(data);
    };
    auto requesting = client_.request<EnterpriseDashboardStatsDTO>(EnterpriseAdminEndpoints::dashboardStats(), std::move(args),
                                                                   std::move(read));
    ApiResponse<EnterpriseDashboardStatsDTO> response = co_await std::move(requesting);
    if (response.statusCode < 200 || response.statusCode > 299) {
        throw GenericError(QStringLiteral("Failed to load organization dashboard stats from server"));
    }
    co_return std::move(response.data);
}

// Writes the copy on success and falls back to it on failure. The fallback looks under the
// session's organization, so a copy kept for o1 does not answer while the session is in o2.
QCoro::Task<EnterpriseProfileDTO> ApiEnterpriseManagementRepository::fetchProfile() {
    std::exception_ptr failure;
    try {
        auto loading = fetchDashboardStats();
        EnterpriseDashboardStatsDTO stats = co_await std::move(loading);
        auto persisting = persistProfileToLocalCache(stats.profile);
        co_await std::move(persisting);
        co_return std::move(stats.profile);
    } catch (...) {
        // C++ allows no co_await inside a handler, so the exception is kept here and the cache is
        // read after the block.
        failure = std::current_exception();
    }
    auto reading = getCachedProfile();
    std::optional<EnterpriseProfileDTO> cached = co_await std::move(reading);
    if (cached) co_return std::move(*cached);
    // Without a copy the caller gets the original failure, not a message about the cache.
    std::rethrow_exception(failure);
}

// Turns each kind of miss into an empty result: no user, no organization, no store, no text, text
// that is not a JSON object, or a standard exception on the way. The prefix is taken by value
// because the coroutine still needs it after waiting for the store.
QCoro::Task<std::optional<Json>> ApiEnterpriseManagementRepository::readCached(QString prefix, bool limited) {
    // Both ids are read before the wait, so a session that changes while the store opens cannot
    // mix one user with another's organization in the key.
    const QString user = session_.userId ? session_.userId() : QString();
    const std::optional<QString> organization = currentOrgId();
    if (user.isEmpty() || !organization || organization->isEmpty()) co_return std::nullopt;
    try {
        auto opening = openStore(limited);
        PreferenceStore* store = co_await std::move(opening);
        if (!store) co_return std::nullopt;
        const std::optional<QString> text = store->getString(cacheKey(prefix, user, *organization));
        if (!text || text->isEmpty()) co_return std::nullopt;
        std::optional<Json> parsed = parseJson(text->toUtf8());
        if (!parsed || !parsed->is_object()) co_return std::nullopt;
        co_return parsed;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<EnterpriseProfileDTO>> ApiEnterpriseManagementRepository::getCachedProfile() {
    auto reading = readCached(kProfileCachePrefix, true);
    const std::optional<Json> cached = co_await std::move(reading);
    if (!cached) co_return std::nullopt;
    // The copy may be a JSON object and still not fit the record; that too counts as no copy, so
    // fetchProfile can raise its own failure.
    try {
        co_return EnterpriseProfileDTO::fromJson(*cached);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

// Files the copy under the profile's own id, not the session's organization. A profile without an
// id or a session without a user is not stored, since its key could not be told apart from others.
QCoro::Task<> ApiEnterpriseManagementRepository::persistProfileToLocalCache(EnterpriseProfileDTO profile) {
    const QString user = session_.userId ? session_.userId() : QString();
    if (user.isEmpty() || profile.id.isEmpty()) co_return;
    try {
        auto opening = openStore(true);
        PreferenceStore* store = co_await std::move(opening);
        if (store) store->setString(cacheKey(kProfileCachePrefix, user, profile.id), toQString(profile.toJson().dump()));
    } catch (const std::exception&) {
        // A local copy is a convenience; losing it loses nothing stored.
    }
}

QCoro::Task<Json> ApiEnterpriseManagementRepository::fetchOrganizationDetail(QString organizationId) {
    auto requesting = client_.request<Json>(EnterpriseAdminEndpoints::organizationDetail(organizationId));
    ApiResponse<Json> response = co_await std::move(requesting);
    // A successful status with a body that is not an object is a failure as well, so callers can
    // look up members without checking the type first.
    if (response.statusCode < 200 || response.statusCode > 299 || !response.data.is_object()) {
        throw GenericError(QStringLiteral("Failed to load the organization record"));
    }
    co_return std::move(response.data);
}

// Needs two requests in order, since the id for the second comes from the first. An empty id
// raises while the path is built, and the handler below turns that into the empty branding too.
QCoro::Task<EnterpriseBrandingDTO> ApiEnterpriseManagementRepository::fetchBranding() {
    try {
        auto loading = fetchDashboardStats();
        const EnterpriseDashboardStatsDTO stats = co_await std::move(loading);
        const QString organizationId = stats.profile.id;
        auto reading = fetchOrganizationDetail(organizationId);
        const Json organization = co_await std::move(reading);
        const std::optional<Json> map = brandingMap(organization);
        // Returns before the cache is touched, so a copy stored earlier stays and
        // getCachedBranding can still deliver it.
        if (!map || map->empty()) co_return EnterpriseBrandingDTO{};
        EnterpriseBrandingDTO branding = EnterpriseBrandingDTO::fromJson(*map);
        auto persisting = persistBrandingToLocalCache(branding, organizationId);
        co_await std::move(persisting);
        co_return branding;
    } catch (const std::exception&) {
        co_return EnterpriseBrandingDTO{};
    }
}

// Waits for the store without a limit, unlike the profile, whose copy is also read as a fallback
// for a failed request.
QCoro::Task<std::optional<EnterpriseBrandingDTO>> ApiEnterpriseManagementRepository::getCachedBranding() {
    auto reading = readCached(kBrandingCachePrefix, false);
    const std::optional<Json> cached = co_await std::move(reading);
    if (!cached) co_return std::nullopt;
    co_return EnterpriseBrandingDTO::fromJson(*cached);
}

QCoro::Task<> ApiEnterpriseManagementRepository::persistBrandingToLocalCache(EnterpriseBrandingDTO branding,
                                                                             QString organizationId) {
    const QString user = session_.userId ? session_.userId() : QString();
    if (user.isEmpty() || organizationId.isEmpty()) co_return;
    try {
        auto opening = openStore(false);
        PreferenceStore* store = co_await std::move(opening);
        if (store) {
            store->setString(cacheKey(kBrandingCachePrefix, user, organizationId), toQString(branding.toJson().dump()));
        }
    } catch (const std::exception&) {
        // As for the profile copy.
    }
}

// Unlike fetchBranding, this lets failures through, so a screen cannot take the defaults for
// stored settings and save them over the real ones.
QCoro::Task<EnterpriseSettingsDTO> ApiEnterpriseManagementRepository::fetchSettings() {
    auto loading = fetchDashboardStats();
    const EnterpriseDashboardStatsDTO stats = co_await std::move(loading);
    auto reading = fetchOrganizationDetail(stats.profile.id);
    const Json organization = co_await std::move(reading);
    const Json* stored = findMember(organization, "settings_json");
    // Settings travel as JSON text; an object in that place is not settings.
    if (!stored || stored->is_object()) co_return EnterpriseSettingsDTO{};
    const QString text = records::textForm(*stored);
    if (text.isEmpty() || text == QLatin1String("{}")) co_return EnterpriseSettingsDTO{};
    const std::optional<Json> parsed = parseJson(text.toUtf8());
    // Text that is present but unreadable raises instead of giving the defaults, because something
    // is stored there.
    if (!parsed || !parsed->is_object()) {
        throw RecordFormatError(QStringLiteral("The stored settings are not a JSON object."));
    }
    co_return EnterpriseSettingsDTO::fromStored(*parsed);
}

// The answer is not looked at. A refused change reaches the callers as an exception from the
// awaited request, and that exception is what keeps them from going on to the cache.
QCoro::Task<> ApiEnterpriseManagementRepository::patchOrganization(QString organizationId, Json body) {
    RequestArgs args;
    args.data = std::move(body);
    auto sending = client_.request<Json>(EnterpriseAdminEndpoints::organizationUpdate(organizationId), std::move(args));
    co_await std::move(sending);
}

// Takes the organization id from the profile itself, so no statistics request is made, unlike the
// branding and settings saves.
QCoro::Task<> ApiEnterpriseManagementRepository::updateProfile(EnterpriseProfileDTO profile) {
    auto patching = patchOrganization(profile.id, profileUpdateBody(profile));
    co_await std::move(patching);
    auto persisting = persistProfileToLocalCache(profile);
    co_await std::move(persisting);
}

QCoro::Task<> ApiEnterpriseManagementRepository::updateBranding(EnterpriseBrandingDTO branding) {
    auto loading = fetchDashboardStats();
    const EnterpriseDashboardStatsDTO stats = co_await std::move(loading);
    // Branding goes out as a JSON object, while updateSettings sends its settings as text.
    auto patching = patchOrganization(stats.profile.id, Json{{"branding_config", branding.toJson()}});
    co_await std::move(patching);
    auto persisting = persistBrandingToLocalCache(branding, stats.profile.id);
    co_await std::move(persisting);
}

QCoro::Task<> ApiEnterpriseManagementRepository::updateSettings(EnterpriseSettingsDTO settings) {
    auto loading = fetchDashboardStats();
    const EnterpriseDashboardStatsDTO stats = co_await std::move(loading);
    // The inner dump makes the value a string that holds JSON, the form fetchSettings expects; an
    // object in this place would be read back as the defaults.
    auto patching = patchOrganization(stats.profile.id, Json{{"settings_json", settings.toJson().dump()}});
    co_await std::move(patching);
}

QCoro::Task<> ApiEnterpriseManagementRepository::clearCachedCopies(QString userId) {
    auto opening = openStore(false);
    PreferenceStore* store = co_await std::move(opening);
    if (!store) co_return;
    // The closing underscore keeps ids apart that begin alike: "u1_" does not match the keys of
    // u10. An empty id leaves the bare prefix, which covers the copies of all users.
    const QString tail = userId.isEmpty() ? QString() : userId + u'_';
    store->removeAll(kProfileCachePrefix + tail);
    store->removeAll(kBrandingCachePrefix + tail);
}

}  // namespace nuvra
