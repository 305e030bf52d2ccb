#pragma once

#include "platform/network/platform_api_client.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "platform/theme/repository/theme_identity_snapshot.h"
#include "platform/theme/repository/theme_l2_cache.h"
#include "platform/theme/repository/theme_repository.h"

#include <memory>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::theme {

// The theme packages of "/api/v1/organizations/theme-packages/". Every good
// answer is kept per tenant in the preference store and served back when a
// read cannot reach the back end; answers that arrive after the session (or,
// for single loads, the tenant) changed are discarded.
struct ThemeRepositoryDependencies {
    std::shared_ptr<PreferenceStore> store;   // ThemeDeviceStorage::store() when null
    ThemeIdentitySource identity;             // currentThemeIdentity when empty
    const ThemeCompiler* compiler = nullptr;  // ThemeCompiler::standard() when null
};

class ApiThemeRepository final : public ThemeRepository {
public:
    explicit ApiThemeRepository(PlatformApiClient client, ThemeRepositoryDependencies dependencies = {});

    QCoro::Task<std::vector<ThemePackage>> findAll() override;
    QCoro::Task<std::optional<ThemePackage>> load(QString id) override;
    QCoro::Task<std::optional<ThemePackage>> loadPublishedVersion(QString familyCode, QString version) override;
    QCoro::Task<> save(ThemePackage package) override;
    QCoro::Task<ThemePackage> publish(QString id) override;
    QCoro::Task<> activateVersion(QString id, QString version) override;
    QCoro::Task<ThemePackage> restoreDraft(QString id, QString version) override;
    QCoro::Task<std::optional<ThemePackage>> archive(QString id) override;
    QCoro::Task<QString> exportPackage(QString id) override;
    QCoro::Task<ThemePackage> importPackage(QString jsonText) override;
    QCoro::Task<std::optional<CompiledThemePackage>> compile(QString id) override;

    // The package JSON of a list or detail item: its "package_json" object,
    // else the item itself.
    static const Json& packageJsonOf(const Json& item);

    static const QString kBasePath;

private:
    ThemeIdentitySnapshot identity() const { return identity_(); }
    // Saves the package and gives it as the back end stored it (a published
    // version's edit is stored as the next version's draft).
    QCoro::Task<ThemePackage> store(ThemePackage package);
    // One package read: discarded when the session or tenant changed while it
    // ran, kept in the cache, served from it offline.
    QCoro::Task<std::optional<ThemePackage>> loadOne(EndpointDescriptor descriptor, RequestArgs args, QString cacheName,
                                                     QString discardedMessage);

    PlatformApiClient client_;
    ThemeL2Cache cache_;
    ThemeIdentitySource identity_;
    const ThemeCompiler* compiler_;
};

}  // namespace nuvra::theme
