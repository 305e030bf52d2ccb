/*
 * The fixture puts a fresh memory store behind the static ThemeDeviceStorage for each test and
 * counts the change signals of the providers it makes. The free functions prepare a client for a
 * loopback backend and themes with a chosen identity.
 */
#pragma once

// Shared by the provider's tests: an in-memory device store and a provider
// over the default catalog.

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/provider/theme_provider.h"
#include "testing/backend/test_backend.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::theme::testsupport {

class ProviderFixture : public ::testing::Test {
protected:
    void SetUp() override { ThemeDeviceStorage::setStore(store); }
    // The store is static state, so it is taken out again and no later test reads this one's data.
    void TearDown() override { ThemeDeviceStorage::setStore(nullptr); }

    std::unique_ptr<ThemeProvider> makeProvider(std::shared_ptr<ThemeRepository> repository = nullptr,
                                                VisualThemeBuilder build = {}) {
        ThemeProviderSettings settings;
        settings.resolver = std::make_shared<ThemeResolver>(BuiltInThemes::createDefaultCatalog());
        settings.repository = std::move(repository);
        settings.buildTheme = std::move(build);
        settings.language = QStringLiteral("en");
        auto provider = std::make_unique<ThemeProvider>(std::move(settings));
        // Connected after construction, so signals from the constructor are not counted. The
        // lambda keeps the fixture's address: a provider must not emit once the fixture is gone.
        QObject::connect(provider.get(), &ThemeProvider::changed, [this] { ++notifications; });
        return provider;
    }

    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    int notifications = 0;
};

// Starts `backend` and gives a client's options for it, signed in with a
// session that renews as the fake one does.
inline PlatformApiClientOptions loopbackClientOptions(nuvra::testing::TestBackend& backend) {
    // Started first, because the configuration below reads the backend's address.
    backend.start();
    PlatformApiClientOptions options;
    options.config = nuvra::testing::configFor(backend.baseUrl());
    options.session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
    return options;
}

inline ThemeMetadata themeOf(const QString& code, const QString& version, ThemeStatus status = ThemeStatus::published) {
    ThemeMetadata m = BuiltInThemes::createOfficialBlueTheme();
    m.id = QStringLiteral("theme-") + code;
    m.code = code;
    m.version = version;
    m.status = status;
    m.manifest.id = m.id;
    m.manifest.code = code;
    m.manifest.version = version;
    return m;
}

}  // namespace nuvra::theme::testsupport
