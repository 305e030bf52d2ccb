/*
 * Keeps appearance preferences as JSON text in a key-value store shared by the whole process. A
 * load picks a user id first, the given one or else the remembered active one, and then reads that
 * user's entry. A save for a user writes the same entry and moves the active pointer to that user.
 * Exceptions inside the try blocks end here, as a default preference on load and as silence on
 * writes.
 */
#include "platform/theme/appearance/appearance_storage.h"

#include "platform/common/json.h"
#include "platform/common/preference_store.h"

namespace nuvra::theme {

namespace {

std::shared_ptr<PreferenceStore>& storeSlot() {
    // Never destroyed: the store must not outlive the application object.
    static auto* slot = new std::shared_ptr<PreferenceStore>;
    return *slot;
}

}  // namespace

std::shared_ptr<PreferenceStore> ThemeDeviceStorage::store() {
    auto& slot = storeSlot();
    // Made on the first call, and again after setStore(nullptr). The returned copy shares
    // ownership, so a caller's store stays alive if setStore() swaps it meanwhile.
    if (!slot) slot = std::make_shared<SettingsPreferenceStore>();
    return slot;
}

void ThemeDeviceStorage::setStore(std::shared_ptr<PreferenceStore> store) { storeSlot() = std::move(store); }

// Load and save both build their key here, so " 42 " and "42" reach the same entry.
QString ThemeDeviceStorage::userPrefKey(const QString& userId) {
    return kUserAppearanceKey + QLatin1Char('.') + userId.trimmed();
}

QCoro::Task<UserAppearancePreference> ThemeDeviceStorage::loadFromBootStorage(std::optional<QString> userId) {
    try {
        const auto prefs = store();
        QString user = userId ? userId->trimmed() : QString();
        // A blank id counts as no id and falls back to the active user.
        if (user.isEmpty()) user = prefs->getString(kActiveUserIdKey).value_or(QString()).trimmed();
        if (user.isEmpty()) co_return UserAppearancePreference{};
        const std::optional<QString> text = prefs->getString(userPrefKey(user));
        if (!text || text->isEmpty()) co_return UserAppearancePreference{};
        const std::optional<Json> json = parseJson(text->toUtf8());
        // Valid JSON that is no object, such as [1], also gives the default preference.
        if (!json || !json->is_object()) co_return UserAppearancePreference{};
        co_return UserAppearancePreference::fromJson(*json);
    } catch (...) {
        co_return UserAppearancePreference{};
    }
}

QCoro::Task<> ThemeDeviceStorage::persistForUser(UserAppearancePreference preference, std::optional<QString> userId) {
    const QString user = userId ? userId->trimmed() : QString();
    // Returning before the store is touched keeps a blank id from replacing the active user.
    if (user.isEmpty()) co_return;
    try {
        const auto prefs = store();
        prefs->setString(userPrefKey(user), QString::fromStdString(preference.toLocalJson().dump()));
        // Written after the entry, so if storing the preference throws, the pointer still names
        // the previous user.
        prefs->setString(kActiveUserIdKey, user);
    } catch (...) {
    }
}

void ThemeDeviceStorage::persistAnonymous(const UserAppearancePreference& preference) {
    try {
        store()->setString(kUserAppearanceKey, QString::fromStdString(preference.toLocalJson().dump()));
    } catch (...) {
    }
}

QCoro::Task<> ThemeDeviceStorage::clearActiveSessionPointer() {
    try {
        const auto prefs = store();
        // The active id goes first, so the user is already forgotten if a later removal throws.
        for (const QString& key : {kActiveUserIdKey, kUserAppearanceKey, kFontFamilyKey, kFontScaleKey}) {
            prefs->remove(key);
        }
    } catch (...) {
    }
    // The only coroutine keyword in this body; without it the function would not be a coroutine.
    co_return;
}

}  // namespace nuvra::theme
