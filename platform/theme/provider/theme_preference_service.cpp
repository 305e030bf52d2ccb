/*
 * Applies a changed appearance preference to the provider at once, sends it to the server, and
 * then commits it or puts the committed one back. An update builds the full next preference from
 * the changed fields and the newest known state, and its answer counts only while its operation
 * number is still the latest. Both outcomes end by writing the device store, for the active user
 * or anonymously. Density skips the server and goes straight to the provider and the device.
 */
#include "platform/theme/provider/theme_preference_service.h"

#include "platform/network/http_exception.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/typography/font_families.h"

#include <QLoggingCategory>

namespace nuvra::theme {

namespace {
Q_LOGGING_CATEGORY(lcPreference, "nuvra.theme.preference")
}

const QString ThemePreferenceService::kAppearancePath = QStringLiteral("/api/v1/identity/user/ui-preferences/appearance/");

// The provider's preference at this moment becomes the first rollback target, so the provider
// should already hold the user's preference. It is kept by reference and must outlive the service.
ThemePreferenceService::ThemePreferenceService(std::shared_ptr<HttpClient> transport, ThemeProvider& provider)
    : transport_(std::move(transport)), provider_(provider), committed_(provider.userPreference()) {}

QString ThemePreferenceService::userPrefKey(const QString& userId) { return ThemeDeviceStorage::userPrefKey(userId); }

QCoro::Task<UserAppearancePreference> ThemePreferenceService::loadFromBootStorage(std::optional<QString> userId) {
    return ThemeDeviceStorage::loadFromBootStorage(std::move(userId));
}

QCoro::Task<> ThemePreferenceService::persistForUser(UserAppearancePreference preference, std::optional<QString> userId) {
    return ThemeDeviceStorage::persistForUser(std::move(preference), std::move(userId));
}

QCoro::Task<> ThemePreferenceService::clearActiveSessionPointer() { return ThemeDeviceStorage::clearActiveSessionPointer(); }

QCoro::Task<> ThemePreferenceService::storeOnDevice(UserAppearancePreference preference) {
    // A missing, empty or blank user id counts as nobody signed in and leads to the anonymous
    // entry.
    const QString user = provider_.activeUserId().value_or(QString()).trimmed();
    if (!user.isEmpty()) {
        auto storing = ThemeDeviceStorage::persistForUser(std::move(preference), user);
        co_await std::move(storing);
    } else {
        ThemeDeviceStorage::persistAnonymous(preference);
    }
}

QCoro::Task<bool> ThemePreferenceService::updatePreference(PreferenceUpdate update) {
    // Refused before anything changes, so the screen never shows a choice
    // the server was not sent.
    if (update.fontFamily && !isSupportedFontFamily(*update.fontFamily)) {
        throw ThemeArgumentError(QStringLiteral("fontFamily"), QStringLiteral("Unsupported font"), *update.fontFamily);
    }
    // Taken before the first wait, so the order of the calls decides which change is the latest.
    const quint64 operation = ++operation_;
    // Held by this frame: after each wait, a service that went meanwhile (its screen closed) is not touched.
    const std::shared_ptr<bool> alive = alive_;
    if (update.themeFamilyId && !update.themeFamilyId->isEmpty() && !update.clearThemeFamily) {
        auto preparing = provider_.prepareThemeFamily(*update.themeFamilyId);
        co_await std::move(preparing);
        if (!*alive) co_return false;
    }

    // A change builds on the newest one still with the server, so a quick
    // second choice keeps the first (the brightness stays when the size moves).
    const UserAppearancePreference& base = requested_ ? *requested_ : committed_;
    UserAppearancePreference next;
    // Clearing wins over an id given in the same update; with neither, the family of the base
    // stays.
    next.themeFamilyId = update.clearThemeFamily ? std::nullopt
                         : update.themeFamilyId  ? update.themeFamilyId
                                                 : base.themeFamilyId;
    next.brightnessPreference = update.brightnessPreference.value_or(base.brightnessPreference);
    // Density is read from the provider, because updateDensityPreference() sets it there without a
    // request.
    next.densityMode = provider_.userPreference().densityMode;
    next.fontFamily = update.fontFamily ? update.fontFamily : base.fontFamily ? base.fontFamily : provider_.fontFamily();
    // With no new size and none in the base, the provider's scale is taken only when it differs
    // from 1.0: a shown 1.25 is sent, while a plain 1.0 leaves the field unset.
    if (update.fontScale) {
        next.fontScale = clampFontScale(*update.fontScale);
    } else if (base.fontScale) {
        next.fontScale = base.fontScale;
    } else if (provider_.fontScale() != 1.0) {
        next.fontScale = provider_.fontScale();
    }
    // Assigned only now, because base may refer to requested_ itself.
    requested_ = next;

    provider_.setUserPreference(next);
    if (update.fontFamily) provider_.setFontFamily(update.fontFamily);
    if (update.fontScale) provider_.setFontScale(*update.fontScale);

    if (inFlight_) {
        qCDebug(lcPreference) << "Superseded by operation" << operation;
        inFlight_->cancel();
    }
    inFlight_ = CancellationToken();
    // This frame needs its own token, since a later change replaces inFlight_ while this one still
    // waits.
    const CancellationToken token = *inFlight_;

    Json body = next.toRemoteJson();
    // A missing family id alone cannot tell "cleared" from "none chosen", so the flag goes along.
    if (update.clearThemeFamily) body["clear_theme_family"] = true;
    RequestOptions options;
    options.method = QStringLiteral("PATCH");
    options.path = kAppearancePath;
    options.setBody(std::move(body));
    options.contentType = QStringLiteral("application/json");
    options.extra["requiresAuth"] = true;
    options.cancelToken = token;

    bool accepted = false;
    bool cancelled = false;
    try {
        auto sending = transport_->fetch(std::move(options));
        const HttpResponse response = co_await std::move(sending);
        const int status = response.statusCode.value_or(0);
        // A response without a status counts as 0 and so as a failure, as does 201.
        accepted = status == 200 || status == 204;
    } catch (const HttpException& error) {
        // Cancellation is told apart because it ends without a rollback. Other exceptions,
        // including those caught below, leave accepted false and count as failures.
        cancelled = error.kind() == HttpFailureKind::cancelled;
    } catch (...) {
    }
    if (!*alive) co_return false;
    // The token may have been cancelled although the wait ended in another way. An accepted latest
    // change still commits, as that test comes first.
    if (token.isCancelled()) cancelled = true;

    const bool latest = operation == operation_;
    // When a newer change exists, requested_ holds that one's choice and must stay.
    if (latest) requested_.reset();
    if (accepted && latest) {
        committed_ = next;
        auto storing = storeOnDevice(next);
        // No alive check is needed after this wait, since nothing of the service is read any more.
        co_await std::move(storing);
        co_return true;
    }
    if (cancelled || !latest) co_return false;

    // The change failed and nothing newer owns the state: put back what the
    // server holds.
    UserAppearancePreference restored = committed_;
    // A density chosen while the request was running is not undone.
    restored.densityMode = provider_.userPreference().densityMode;
    provider_.setUserPreference(restored);
    // The committed family may stem from the provider's initial preference, which was not checked
    // here; an unsupported one is replaced by none.
    const bool supported = restored.fontFamily && isSupportedFontFamily(*restored.fontFamily);
    provider_.setFontFamily(supported ? restored.fontFamily : std::nullopt);
    provider_.setFontScale(restored.fontScale.value_or(1.0));
    auto storing = storeOnDevice(restored);
    co_await std::move(storing);
    co_return false;
}

QCoro::Task<bool> ThemePreferenceService::updateFontPreferences(std::optional<QString> fontFamily,
                                                                std::optional<double> fontScale) {
    // An argument left empty keeps the current value of that setting.
    PreferenceUpdate update;
    update.fontFamily = std::move(fontFamily);
    update.fontScale = fontScale;
    return updatePreference(std::move(update));
}

QCoro::Task<> ThemePreferenceService::updateDensityPreference(UserDensityMode mode) {
    // There is no answer to wait for, so the new density is committed before it is shown and
    // stored.
    committed_ = committed_.copyWith(std::nullopt, mode);
    provider_.setUserPreference(committed_);
    auto storing = storeOnDevice(committed_);
    co_await std::move(storing);
}

}  // namespace nuvra::theme
