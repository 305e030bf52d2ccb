/*
 * Checks how the configured origin turns into the API, identity and translation addresses. Each
 * test sets the environment variable through a scoped guard that restores the earlier state on
 * exit, even when an expectation fails. The variable is shared by the whole process, so these
 * tests must not run in parallel threads.
 */
#include "core/config/nuvra_app_config.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Sets the origin for one test and puts the previous value back.
class OriginSetting {
public:
    // The old state is captured in the initializers, before the body overwrites it. `had_` is
    // needed because qgetenv returns empty bytes both for an unset variable and for an empty one.
    explicit OriginSetting(const QByteArray& value)
        : previous_(qgetenv(kApiOriginVariable)), had_(qEnvironmentVariableIsSet(kApiOriginVariable)) {
        qputenv(kApiOriginVariable, value);
    }
    ~OriginSetting() {
        if (had_)
            qputenv(kApiOriginVariable, previous_);
        else
            qunsetenv(kApiOriginVariable);
    }

private:
    QByteArray previous_;
    bool had_;
};

TEST(NuvraAppConfigTest, TrailingSlashesAreRemovedOnce) {
    OriginSetting origin("https://api.example.test//");
    EXPECT_EQ(NuvraAppConfig::apiBaseUrl(), "https://api.example.test");
    EXPECT_EQ(NuvraAppConfig::identityApiBaseUrl(), "https://api.example.test/api/v1/identity");
    EXPECT_EQ(NuvraAppConfig::i18nBaseUrl(), "https://api.example.test/i18n");
}

TEST(NuvraAppConfigTest, NonHttpOriginKeepsApiBaseButI18nFallsBack) {
    OriginSetting origin("api.example.test/");
    EXPECT_EQ(NuvraAppConfig::apiBaseUrl(), "api.example.test");
    // Without an http prefix the translation address leaves the configured host altogether.
    EXPECT_EQ(NuvraAppConfig::i18nBaseUrl(), NuvraAppConfig::defaultOrigin() + "/i18n");
}

TEST(NuvraAppConfigTest, TrimmingChangesNothingButTrailingSlashes) {
    OriginSetting origin("HTTP://Loopback.Example:8765/Base/");
    EXPECT_EQ(NuvraAppConfig::apiBaseUrl(), "HTTP://Loopback.Example:8765/Base");
    EXPECT_EQ(NuvraAppConfig::withoutTrailingSlash("///"), "");
    EXPECT_EQ(NuvraAppConfig::withoutTrailingSlash("a/b"), "a/b");
}

TEST(NuvraAppConfigTest, UnsetOriginGivesAbsoluteHttpsDefault) {
    // An empty value is enough to select the default, since the getter tests the trimmed text and
    // not whether the variable exists.
    OriginSetting origin("");
    EXPECT_EQ(NuvraAppConfig::apiBaseUrl(), NuvraAppConfig::withoutTrailingSlash(NuvraAppConfig::defaultOrigin()));
    const QUrl url(NuvraAppConfig::defaultOrigin());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_FALSE(url.host().isEmpty());
}

TEST(NuvraAppConfigTest, ReadsTheSettingOnEveryCall) {
    OriginSetting first("http://127.0.0.1:1111");
    EXPECT_EQ(NuvraAppConfig::apiBaseUrl(), "http://127.0.0.1:1111");
    // Needs no guard of its own: the destructor of `first` puts back the state from before the
    // test.
    qputenv(kApiOriginVariable, "http://127.0.0.1:2222/");
    EXPECT_EQ(NuvraAppConfig::apiBaseUrl(), "http://127.0.0.1:2222");
}

}  // namespace
}  // namespace nuvra
