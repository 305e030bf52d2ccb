#pragma once

#include "platform/network/http_client.h"
#include "platform/theme/appearance/user_appearance_preference.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::theme {

class ThemeProvider;

struct PreferenceUpdate {
    std::optional<UserBrightnessPreference> brightnessPreference;
    bool clearThemeFamily = false;
    std::optional<QString> fontFamily;
    std::optional<double> fontScale;
    std::optional<QString> themeFamilyId;
};

// The person's appearance preference: on the device per user, and on the
// server through the identity service. Only the latest change may commit or
// roll back; density stays on the device.
class ThemePreferenceService {
public:
    static const QString kAppearancePath;

    // `transport`: the HTTP client of a REST client (base address, auth, interceptors).
    ThemePreferenceService(std::shared_ptr<HttpClient> transport, ThemeProvider& provider);
    // A change still in flight stops at its next step once the service is gone.
    ~ThemePreferenceService() { *alive_ = false; }
    ThemePreferenceService(const ThemePreferenceService&) = delete;
    ThemePreferenceService& operator=(const ThemePreferenceService&) = delete;

    static QString userPrefKey(const QString& userId);
    static QCoro::Task<UserAppearancePreference> loadFromBootStorage(std::optional<QString> userId = std::nullopt);
    static QCoro::Task<> persistForUser(UserAppearancePreference preference, std::optional<QString> userId);
    static QCoro::Task<> clearActiveSessionPointer();

    // True when the server accepted the change. An unsupported font family
    // is refused (ThemeArgumentError) before anything is applied or sent.
    QCoro::Task<bool> updatePreference(PreferenceUpdate update);
    QCoro::Task<bool> updateFontPreferences(std::optional<QString> fontFamily, std::optional<double> fontScale);
    // Device only; nothing is sent.
    QCoro::Task<> updateDensityPreference(UserDensityMode mode);

    const UserAppearancePreference& committedPreference() const { return committed_; }

private:
    QCoro::Task<> storeOnDevice(UserAppearancePreference preference);

    std::shared_ptr<HttpClient> transport_;
    ThemeProvider& provider_;
    UserAppearancePreference committed_;
    std::optional<UserAppearancePreference> requested_;  // sent, not answered yet
    quint64 operation_ = 0;
    std::optional<CancellationToken> inFlight_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace nuvra::theme
