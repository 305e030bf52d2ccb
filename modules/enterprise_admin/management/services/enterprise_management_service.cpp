/*
 * Passes the screens' calls on to the repository and adds two things: it publishes branding
 * through the notifier, and it clears a user's cached copies when the session ends. The notifier
 * is set after the repository call has finished, so a save that throws does not change what the
 * frame shows. The id of the last signed-in user is remembered here, because it is needed once the
 * session is already gone.
 */
#include "modules/enterprise_admin/management/services/enterprise_management_service.h"

#include "platform/common/async.h"
#include "platform/identity/platform_identity_runtime.h"

#include <memory>

namespace nuvra {

namespace {

// Created on first use and not deleted, so the pointer handed out by the opener stays valid for
// coroutines that still hold it.
PreferenceStore& applicationPreferences() {
    static SettingsPreferenceStore* store = new SettingsPreferenceStore();  // lives as long as the process
    return *store;
}

ApiEnterpriseManagementRepository::Dependencies defaultDependencies() {
    ApiEnterpriseManagementRepository::Dependencies dependencies;
    dependencies.session = ManagementSession::of(PlatformIdentityRuntime::instance());
    // The lambda captures nothing, so the coroutine depends on no captured state that could vanish
    // with the lambda.
    dependencies.openStore = []() -> QCoro::Task<PreferenceStore*> { co_return &applicationPreferences(); };
    return dependencies;
}

}  // namespace

EnterpriseManagementService::EnterpriseManagementService()
    : EnterpriseManagementService(defaultDependencies(), &PlatformIdentityRuntime::instance()) {}

EnterpriseManagementService::EnterpriseManagementService(ApiEnterpriseManagementRepository::Dependencies dependencies,
                                                         PlatformIdentityRuntime* runtime)
    : repository_(std::move(dependencies)) {
    // Without a runtime no signal is followed, and this service clears no copies by itself.
    if (runtime) followSession(*runtime);
}

void EnterpriseManagementService::followSession(PlatformIdentityRuntime& runtime) {
    lastUserId_ = runtime.activeUserId().value_or(QString());
    QObject::connect(&runtime, &PlatformIdentityRuntime::signedInUserChanged, &sessionWatch_, [this](const QString& userId) {
        // An empty id is ignored so that the previous one survives a sign-out: after "u1" and then
        // "", sessionCleared still clears the copies of u1. If no user was ever seen, the id stays
        // empty and the copies of all users go.
        if (!userId.isEmpty()) lastUserId_ = userId;
    });
    QObject::connect(&runtime, &PlatformIdentityRuntime::sessionCleared, &sessionWatch_, [this] {
        // The cached profile holds register numbers and contacts: the next
        // person at this machine must not see them.
        auto clearing = repository_.clearCachedCopies(lastUserId_);
        fireAndForget(std::move(clearing), QStringLiteral("clear enterprise caches"));
    });
}

QCoro::Task<EnterpriseProfileDTO> EnterpriseManagementService::getProfile() { return repository_.fetchProfile(); }

QCoro::Task<std::optional<EnterpriseProfileDTO>> EnterpriseManagementService::getCachedProfile() {
    return repository_.getCachedProfile();
}

// Since fetchBranding answers a failed read with the empty branding, that value is published too
// and replaces the one shown before.
QCoro::Task<EnterpriseBrandingDTO> EnterpriseManagementService::getBranding() {
    auto loading = repository_.fetchBranding();
    EnterpriseBrandingDTO branding = co_await std::move(loading);
    brandingNotifier.setValue(branding);
    co_return branding;
}

QCoro::Task<std::optional<EnterpriseBrandingDTO>> EnterpriseManagementService::getCachedBranding() {
    auto reading = repository_.getCachedBranding();
    std::optional<EnterpriseBrandingDTO> cached = co_await std::move(reading);
    // A miss leaves the notifier as it was, so looking into an empty cache does not blank the
    // branding on screen.
    if (cached) brandingNotifier.setValue(cached);
    co_return cached;
}

QCoro::Task<EnterpriseDashboardStatsDTO> EnterpriseManagementService::getDashboardStats() {
    return repository_.fetchDashboardStats();
}

QCoro::Task<EnterpriseSettingsDTO> EnterpriseManagementService::getSettings() { return repository_.fetchSettings(); }

QCoro::Task<> EnterpriseManagementService::saveProfile(EnterpriseProfileDTO profile) {
    return repository_.updateProfile(std::move(profile));
}

QCoro::Task<> EnterpriseManagementService::saveBranding(EnterpriseBrandingDTO branding) {
    auto saving = repository_.updateBranding(branding);
    co_await std::move(saving);
    // Reached only when the save did not throw.
    brandingNotifier.setValue(std::move(branding));
}

QCoro::Task<> EnterpriseManagementService::saveSettings(EnterpriseSettingsDTO settings) {
    return repository_.updateSettings(std::move(settings));
}

}  // namespace nuvra
