#pragma once

#include "platform/common/json.h"
#include "platform/theme/appearance/appearance_policy.h"
#include "platform/theme/appearance/user_appearance_preference.h"
#include "platform/theme/catalog/theme_resolver.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/engine/visual_theme.h"
#include "platform/theme/provider/theme_cache.h"
#include "platform/theme/repository/theme_repository.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {
class LocalizationNotifier;
}

namespace nuvra::theme {

class PlatformAppearanceEvents;

// Turns a compiled theme into the visual theme; NuvraThemeEngine::buildTheme
// unless a test puts another builder in.
using VisualThemeBuilder = std::function<VisualTheme(Brightness, const CompiledThemePackage&, const QString& language,
                                                     const NuvraThemeEngine::Options&)>;

struct ThemeProviderSettings {
    std::optional<QString> fontFamily;
    QString language = QStringLiteral("ar");
    Brightness initialBrightness = Brightness::light;
    std::shared_ptr<ThemeRepository> repository;
    std::shared_ptr<ThemeResolver> resolver;
    double fontScale = 1.0;
    std::optional<UserAppearancePreference> preference;
    // Observed when given; each may be null.
    LocalizationNotifier* languageNotifier = nullptr;
    PlatformAppearanceEvents* platformEvents = nullptr;
    VisualThemeBuilder buildTheme;
};

// The one live theme state of the application: policies, the person's
// preference, platform brightness, language, fonts and reduced motion go in;
// the resolved, compiled and built visual theme comes out. UI event loop only.
class ThemeProvider final : public QObject {
    Q_OBJECT
public:
    explicit ThemeProvider(ThemeProviderSettings settings);
    ~ThemeProvider() override;

    // Applies the platform context's "appearance" block for `userId`.
    QCoro::Task<> updateFromAppearanceContext(Json block, std::optional<QString> userId = std::nullopt);
    // The signed-out state; brightness, language, motion, catalog and cache stay.
    void resetToNeutralPlatformTheme();
    // Loads the family's active published version unless the catalog has
    // one, then re-resolves. Never fails.
    QCoro::Task<> prepareThemeFamily(QString familyId);
    // Binds the family to a version (loading it when needed); load and
    // catalog errors reach the caller.
    QCoro::Task<> setActivePublishedVersion(QString familyId, QString version);
    // Registers every published package of the repository. Never fails.
    QCoro::Task<> syncCatalogFromRepository();
    // Shows `metadata` at once, without resolving; the next resolution replaces it.
    void activate(const ThemeMetadata& metadata);

    void setUserPreference(const UserAppearancePreference& preference);
    void setBrightness(Brightness brightness);
    void toggleBrightness();
    bool isDark() const { return effectiveContext_.brightness == Brightness::dark; }
    // Throws ThemeArgumentError ("fontFamily", "Unsupported font") for a
    // family outside the supported eight, changing nothing.
    void setFontFamily(const std::optional<QString>& family);
    void setFontScale(double scale);
    void setReducedMotion(bool reducedMotion);
    void setLanguage(const QString& language);
    void updatePlatformBrightness(Brightness brightness);
    void didChangePlatformBrightness();
    void didChangeAccessibilityFeatures();
    // Stops observing the platform and the language and drops the listeners.
    void dispose();

    const VisualTheme& theme() const { return *theme_; }
    std::shared_ptr<const VisualTheme> sharedTheme() const { return theme_; }
    const EffectiveThemeContext& effectiveContext() const { return effectiveContext_; }
    const AppearancePolicy& effectivePolicy() const { return effectivePolicy_; }
    const std::optional<AppearancePolicy>& organizationPolicy() const { return organizationPolicy_; }
    const std::optional<AppearancePolicy>& facilityPolicy() const { return facilityPolicy_; }
    const UserAppearancePreference& userPreference() const { return userPreference_; }
    const std::optional<QString>& fontFamily() const { return fontFamily_; }
    double fontScale() const { return fontScale_; }
    bool reducedMotion() const { return reducedMotion_; }
    const QString& language() const { return language_; }
    Brightness platformBrightness() const { return platformBrightness_; }
    const CompiledThemePackage& compiledPackage() const { return *compiledPackage_; }
    ThemeResolver& resolver() const { return *resolver_; }
    ThemeCatalog& catalog() const { return resolver_->catalog(); }
    const std::shared_ptr<ThemeRepository>& repository() const { return repository_; }
    const ThemeCache& cache() const { return cache_; }
    const std::optional<QString>& activeUserId() const { return activeUserId_; }
    qint64 lastContextRevision() const { return lastContextRevision_; }

signals:
    // After every resolution and activation, and after font, scale, motion
    // and language changes.
    void changed();

private:
    void resolveAndRebuild();
    VisualTheme buildVisualTheme(Brightness brightness, const CompiledThemePackage& package) const;
    // Builds with the current inputs and commits; on failure the previous
    // theme stays and the error reaches the caller.
    void rebuildAndNotify();
    QCoro::Task<> ensureLoaded(ThemeBindingRef ref);
    void observe(LocalizationNotifier* languageNotifier, PlatformAppearanceEvents* events);

    std::shared_ptr<ThemeResolver> resolver_;
    std::shared_ptr<ThemeRepository> repository_;
    ThemeCache cache_;
    VisualThemeBuilder build_;

    AppearancePolicy effectivePolicy_ = AppearancePolicy::neutral();
    std::optional<AppearancePolicy> organizationPolicy_;
    std::optional<AppearancePolicy> facilityPolicy_;
    bool facilityScoped_ = false;
    UserAppearancePreference userPreference_;
    EffectiveThemeContext effectiveContext_;
    CompiledThemePtr compiledPackage_;
    std::shared_ptr<const VisualTheme> theme_;
    Brightness platformBrightness_;
    QString language_;
    std::optional<QString> fontFamily_;
    double fontScale_;
    bool reducedMotion_ = false;
    qint64 lastContextRevision_ = 0;
    std::optional<QString> activeUserId_;

    QPointer<PlatformAppearanceEvents> events_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace nuvra::theme
