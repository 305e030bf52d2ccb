#pragma once

#include "platform/theme/appearance/user_appearance_preference.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::theme {

inline const QString kActiveUserIdKey = QStringLiteral("nuvra.theme.active_user_id");
inline const QString kUserAppearanceKey = QStringLiteral("nuvra.theme.user_appearance");
inline const QString kFontFamilyKey = QStringLiteral("nuvra.theme.font_family");
inline const QString kFontScaleKey = QStringLiteral("nuvra.theme.font_scale");

// The theme engine's values in the device's preference store: appearance
// preferences per user and the repository's second-level caches. Storage
// errors never reach callers.
class ThemeDeviceStorage {
public:
    // The settings store of the application data folder unless one was set.
    static std::shared_ptr<PreferenceStore> store();
    // nullptr puts the default back (tests give an in-memory store).
    static void setStore(std::shared_ptr<PreferenceStore> store);

    // "nuvra.theme.user_appearance." + trimmed user id.
    static QString userPrefKey(const QString& userId);
    // The given user's (else the last active user's) stored preference;
    // the default preference when there is none or it cannot be read.
    static QCoro::Task<UserAppearancePreference> loadFromBootStorage(std::optional<QString> userId = std::nullopt);
    // Stores the preference for the user and marks the user active; nothing
    // without a user id.
    static QCoro::Task<> persistForUser(UserAppearancePreference preference, std::optional<QString> userId);
    // The preference of a device on which no user is known.
    static void persistAnonymous(const UserAppearancePreference& preference);
    // Forgets the active user and the user-less values; per-user entries stay.
    static QCoro::Task<> clearActiveSessionPointer();
};

}  // namespace nuvra::theme
