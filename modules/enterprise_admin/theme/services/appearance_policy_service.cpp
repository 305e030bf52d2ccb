/*
 * Reads and patches appearance policies through a repository and carries each stored result over
 * to the running theme provider, if there is one. A patch is saved first; the stored policy then
 * replaces its own scope in a context whose other parts come from the provider. Applying a theme
 * to an organization adds checks on the package, a revision read just before the write, and a
 * result that tells a failed save from a saved policy that is not what the user sees. The provider
 * may disappear while a task is suspended, so it is checked again after waiting.
 */
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"

#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "platform/common/error_text.h"

namespace nuvra {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// An absent policy becomes JSON null, so its key is still present in the context.
Json policyJsonOr(const std::optional<theme::AppearancePolicy>& policy) { return policy ? policy->toJson() : Json(nullptr); }

const char* const kOrganizationScope = "organization_policy";
const char* const kFacilityScope = "facility_policy";

}  // namespace

// hasProvider_ remembers whether a provider was given at all. provider_ may read null later, and
// only the flag then tells "never had one" from "gone".
AppearancePolicyService::AppearancePolicyService(std::shared_ptr<AppearancePolicyRepository> policies,
                                                 std::shared_ptr<theme::ThemeRepository> themes, theme::ThemeProvider* provider)
    : policies_(std::move(policies)), themes_(std::move(themes)), provider_(provider), hasProvider_(provider != nullptr) {}

QCoro::Task<Json> AppearancePolicyService::getOrgPolicy(QString organizationId) {
    auto fetching = policies_->fetchOrgPolicy(organizationId);
    co_return co_await std::move(fetching);
}

QCoro::Task<Json> AppearancePolicyService::getFacilityPolicy(QString facilityId) {
    auto fetching = policies_->fetchFacilityPolicy(facilityId);
    co_return co_await std::move(fetching);
}

// Needs a live provider. For the facility key, storedPolicy goes under facility_policy while the
// organization's policy is taken from the provider; for the organization key it is the other way
// round.
Json AppearancePolicyService::contextWith(const char* scopeKey, const Json& storedPolicy) const {
    const bool organization = std::string_view(scopeKey) == kOrganizationScope;
    Json context = Json::object();
    context[kOrganizationScope] = organization ? storedPolicy : policyJsonOr(provider_->organizationPolicy());
    context[kFacilityScope] = organization ? policyJsonOr(provider_->facilityPolicy()) : storedPolicy;
    context["user_preference"] = provider_->userPreference().toRemoteJson();
    return context;
}

// storedPolicy is taken by value so that the coroutine owns it while suspended. Without a provider
// from the start there is nothing to update and the task just ends; a provider that has gone is an
// error.
QCoro::Task<> AppearancePolicyService::refresh(const char* scopeKey, Json storedPolicy) {
    if (!provider_) {
        if (hasProvider_) throw GenericError(QStringLiteral("The running theme is gone."));
        co_return;
    }
    auto updating = provider_->updateFromAppearanceContext(contextWith(scopeKey, storedPolicy));
    co_await std::move(updating);
}

// The save comes first, so an exception from it leaves the provider untouched. An exception from
// the refresh also reaches the caller, although the policy is stored by then.
QCoro::Task<Json> AppearancePolicyService::storeAndRefresh(const char* scopeKey, QCoro::Task<Json> patching) {
    Json stored = co_await std::move(patching);
    auto refreshing = refresh(scopeKey, stored);
    co_await std::move(refreshing);
    co_return stored;
}

QCoro::Task<Json> AppearancePolicyService::patchOrgPolicy(qint64 expectedRevision, QString organizationId, Json partialPolicy) {
    auto patching = policies_->patchOrgPolicy(expectedRevision, organizationId, std::move(partialPolicy));
    auto storing = storeAndRefresh(kOrganizationScope, std::move(patching));
    co_return co_await std::move(storing);
}

QCoro::Task<Json> AppearancePolicyService::patchFacilityPolicy(qint64 expectedRevision, QString facilityId, Json partialPolicy) {
    auto patching = policies_->patchFacilityPolicy(expectedRevision, facilityId, std::move(partialPolicy));
    auto storing = storeAndRefresh(kFacilityScope, std::move(patching));
    co_return co_await std::move(storing);
}

// Every check on the package and the revision precedes the write, so saveFailed is returned for
// anything up to and including the patch. After it, the results say that the policy was saved.
QCoro::Task<ThemeApplyResult> AppearancePolicyService::applyThemeToScope(QString familyCode, QString organizationId,
                                                                         QString shownVersion) {
    auto loading = themes_->loadPublishedVersion(familyCode, QStringLiteral("active"));
    std::optional<theme::ThemePackage> package = co_await std::move(loading);
    // The version the library shows is the one applied: a newer published
    // version than the active one is pinned, so every resolve keeps it.
    const bool pinned = package && !shownVersion.isEmpty() && package->metadata.version != shownVersion;
    // With 1.0.0 active and 2.0.0 shown, the package is loaded again as 2.0.0 and the policy names
    // that version. An empty or equal shownVersion keeps the active package. If no active package
    // is found, nothing is pinned and the shown version is not looked up.
    if (pinned) {
        auto loadingShown = themes_->loadPublishedVersion(familyCode, shownVersion);
        package = co_await std::move(loadingShown);
    }
    if (!package) {
        co_return ThemeApplyResult::saveFailed(QStringLiteral("Published theme package for family ") + quoted(familyCode) +
                                               QStringLiteral(" (version: \"active\") not found on server."));
    }
    // Refers into package, which must not be reassigned from here on.
    const theme::ThemeMetadata& metadata = package->metadata;
    if (metadata.status != theme::ThemeStatus::published) {
        co_return ThemeApplyResult::saveFailed(QStringLiteral("Theme package ") + quoted(familyCode) +
                                               QStringLiteral(" is not in PUBLISHED status (current: %1).")
                                                   .arg(QString::fromLatin1(theme::wireName(metadata.status))));
    }
    if (!hasLightAndDarkVariants(metadata)) {
        co_return ThemeApplyResult::saveFailed(QStringLiteral("Theme ") + quoted(familyCode) +
                                               QStringLiteral(" is incomplete: must contain both Light and Dark variants "
                                                              "before applying."));
    }

    Json current;
    try {
        auto fetching = policies_->fetchOrgPolicy(organizationId);
        current = co_await std::move(fetching);
    } catch (const std::exception& failure) {
        co_return ThemeApplyResult::saveFailed(QStringLiteral("Failed to fetch current scope policy: ") + errorText(failure));
    }
    // The pointer leads into current, so current has to stay unchanged until the patch has been
    // sent with this revision.
    const Json* revision = findMember(current, "revision");
    if (revision == nullptr || !revision->is_number_integer()) {
        co_return ThemeApplyResult::saveFailed(QStringLiteral("Server contract error: appearance policy for ") +
                                               quoted(organizationId) + QStringLiteral(" is missing required revision integer."));
    }

    Json partial = Json::object();
    // A pinned theme is stored with its version number; otherwise the marker is stored in place of
    // a number.
    partial["default_theme_ref"] = Json{{"family_id", familyCode.toStdString()},
                                        {"version", pinned ? shownVersion.toStdString() : std::string("ACTIVE_PUBLISHED")}};
    Json stored;
    try {
        auto patching = policies_->patchOrgPolicy(revision->get<qint64>(), organizationId, partial);
        stored = co_await std::move(patching);
    } catch (const std::exception& failure) {
        co_return ThemeApplyResult::saveFailed(QStringLiteral("Failed to save appearance policy to server: ") +
                                               errorText(failure));
    }
    // With no provider from the start, saving is all there is to do.
    if (!hasProvider_) co_return ThemeApplyResult::savedAndApplied();

    const QString renderingFailed = QStringLiteral("Policy was saved to database, but updating active view failed: ");
    try {
        if (!provider_) throw GenericError(QStringLiteral("The running theme is gone."));
        // The package is registered before the refresh, so the catalog already holds it when the
        // new policy is processed.
        provider_->catalog().registerTheme(metadata, !pinned);
        auto refreshing = refresh(kOrganizationScope, stored);
        co_await std::move(refreshing);
    } catch (const std::exception& failure) {
        co_return ThemeApplyResult::savedPolicyRenderingFailed(renderingFailed + errorText(failure));
    }
    // The provider may have gone during the refresh, so it is checked again before its context is
    // read.
    if (!provider_)
        co_return ThemeApplyResult::savedPolicyRenderingFailed(renderingFailed + QStringLiteral("The running theme is gone."));
    const theme::EffectiveThemeContext& effective = provider_->effectiveContext();
    // A refresh without an exception does not prove that the theme is shown. If another family
    // won, a user choice is reported as an override, and any other source as a rendering failure
    // naming both families.
    if (effective.familyId == familyCode) co_return ThemeApplyResult::savedAndApplied();
    if (effective.familySource == theme::ThemeResolutionSource::user) co_return ThemeApplyResult::savedPolicyUserOverrideActive();
    co_return ThemeApplyResult::savedPolicyRenderingFailed(
        renderingFailed + QStringLiteral("Server saved %1 but runtime resolved %2.").arg(familyCode, effective.familyId));
}

}  // namespace nuvra
