/*
 * Keeps the inputs of the application's look as members and turns them into one immutable built
 * theme, announced through changed(). Inputs that can alter which theme or brightness wins go
 * through resolveAndRebuild(), which resolves, compiles and builds. Font, scale, motion and
 * language go through rebuildAndNotify(), which builds again from the package already compiled.
 * Both read the members, so a new value has to be stored before they are called. The coroutines
 * that load themes fill the catalog first and resolve afterwards.
 */
#include "platform/theme/provider/theme_provider.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/provider/platform_appearance_events.h"
#include "platform/theme/typography/font_families.h"
#include "platform/theme/typography/font_load_events.h"

#include <cmath>

namespace nuvra::theme {

namespace {

// True when the base family or one of the text styles names the family, ignoring case, so "cairo"
// matches "Cairo". A style without its own family is skipped.
bool usesFontFamily(const VisualTheme& theme, const QString& family) {
    if (theme.fontFamily.compare(family, Qt::CaseInsensitive) == 0) return true;
    for (const TextStyle& style : theme.textTheme.styles) {
        if (style.fontFamily && style.fontFamily->compare(family, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// An unsupported name counts as no choice here, where setFontFamily() throws: settings and server
// blocks may carry "Arial" and still be applied.
std::optional<QString> supportedOrNone(const std::optional<QString>& family) {
    if (family && isSupportedFontFamily(*family)) return family;
    return std::nullopt;
}

// The block's revision: "context_revision", else "revision"; 0 when absent.
qint64 readRevision(const Json& block) {
    const Json* value = findMember(block, "context_revision");
    if (value == nullptr) value = findMember(block, "revision");
    if (value == nullptr) return 0;
    if (!value->is_number_integer()) throw ThemeTypeError(QStringLiteral("Appearance context revision must be an integer"));
    return value->get<qint64>();
}

// A value that is not an object, such as null, reads as no policy, so a present key holding null
// clears the scope. Errors from parsing an object reach the caller.
std::optional<AppearancePolicy> readScopedPolicy(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    return AppearancePolicy::fromJson(value);
}

}  // namespace

// The font comes from settings.fontFamily alone; a family inside settings.preference is not read
// here.
ThemeProvider::ThemeProvider(ThemeProviderSettings settings)
    : resolver_(std::move(settings.resolver)),
      repository_(std::move(settings.repository)),
      build_(std::move(settings.buildTheme)),
      userPreference_(settings.preference.value_or(UserAppearancePreference{})),
      theme_(std::make_shared<const VisualTheme>()),
      platformBrightness_(settings.initialBrightness),
      language_(settings.language),
      fontFamily_(supportedOrNone(settings.fontFamily)),
      fontScale_(clampFontScale(settings.fontScale)) {
    if (!resolver_) throw ThemeArgumentError(QStringLiteral("resolver"), QStringLiteral("A theme resolver is required"));
    if (!build_) {
        build_ = [](Brightness brightness, const CompiledThemePackage& package, const QString& language,
                    const NuvraThemeEngine::Options& options) {
            return NuvraThemeEngine::buildTheme(brightness, package, language, options);
        };
    }
    // The fallback is compiled directly, without cache_, so compiledPackage_ is set before the
    // first resolution.
    compiledPackage_ = std::make_shared<const CompiledThemePackage>(ThemeCompiler::standard().compile(catalog().fallback()));
    resolveAndRebuild();
    // Last, because the handlers rebuild from the context and package that the line above commits,
    // and observe() itself runs two of them at once.
    observe(settings.languageNotifier, settings.platformEvents);
}

ThemeProvider::~ThemeProvider() { dispose(); }

void ThemeProvider::observe(LocalizationNotifier* languageNotifier, PlatformAppearanceEvents* events) {
    // Styles bound while their family was still downloading are built again once it is usable.
    connections_.append(connect(&FontLoadEvents::instance(), &FontLoadEvents::familyLoaded, this, [this](const QString& family) {
        if (!usesFontFamily(*theme_, family)) return;
        // An exception must not travel out of the slot into the signal's sender. The theme in use
        // stays, as theme_ is assigned only after a build succeeded.
        try {
            rebuildAndNotify();
        } catch (...) {
        }
    }));
    if (languageNotifier != nullptr) {
        connections_.append(
            connect(languageNotifier, &LocalizationNotifier::currentLanguageChanged, this, [this](const QString& code) {
                try {
                    setLanguage(code);
                } catch (...) {
                }
            }));
    }
    if (events != nullptr) {
        events_ = events;
        connections_.append(connect(events, &PlatformAppearanceEvents::platformBrightnessChanged, this,
                                    &ThemeProvider::didChangePlatformBrightness));
        connections_.append(connect(events, &PlatformAppearanceEvents::accessibilityFeaturesChanged, this,
                                    &ThemeProvider::didChangeAccessibilityFeatures));
        // A desktop already dark, or already without animations, counts from the start.
        didChangePlatformBrightness();
        didChangeAccessibilityFeatures();
    }
}

// May run twice, first by hand and then from the destructor: the emptied list leaves nothing to
// disconnect again. The setters go on working afterwards.
void ThemeProvider::dispose() {
    for (const auto& connection : connections_) disconnect(connection);
    connections_.clear();
    events_.clear();
    disconnect(this, &ThemeProvider::changed, nullptr, nullptr);
}

// Changes no member, so a throwing builder leaves the state alone. Brightness and package are
// passed in because resolveAndRebuild() and activate() build with values they have not committed
// yet.
VisualTheme ThemeProvider::buildVisualTheme(Brightness brightness, const CompiledThemePackage& package) const {
    NuvraThemeEngine::Options options;
    options.densityOverride = resolveTokens(userPreference_.densityMode);
    options.disableAnimations = reducedMotion_;
    options.fontFamilyOverride = fontFamily_;
    options.fontScaleOverride = fontScale_;
    return build_(brightness, package, language_, options);
}

// Emits even when the outcome is the same as before, for example when a policy overrules a new
// brightness preference.
void ThemeProvider::resolveAndRebuild() {
    // Context, package and theme are committed together, only once the
    // build succeeded, so a failure leaves the previous theme whole.
    const EffectiveThemeContext context =
        resolver_->resolve(facilityScoped_, platformBrightness_, effectivePolicy_, userPreference_);
    CompiledThemePtr compiled = cache_.getOrCompile(resolver_->resolveMetadata(context));
    auto built = std::make_shared<const VisualTheme>(buildVisualTheme(context.brightness, *compiled));
    effectiveContext_ = context;
    compiledPackage_ = std::move(compiled);
    theme_ = std::move(built);
    emit changed();
}

// effectiveContext_ keeps the family last resolved while compiledPackage_ holds the shown one. A
// later font or language change builds from compiledPackage_ and so keeps the shown theme.
void ThemeProvider::activate(const ThemeMetadata& metadata) {
    CompiledThemePtr compiled = cache_.getOrCompile(metadata);
    auto built = std::make_shared<const VisualTheme>(buildVisualTheme(effectiveContext_.brightness, *compiled));
    compiledPackage_ = std::move(compiled);
    theme_ = std::move(built);
    emit changed();
}

void ThemeProvider::rebuildAndNotify() {
    theme_ = std::make_shared<const VisualTheme>(buildVisualTheme(effectiveContext_.brightness, *compiledPackage_));
    emit changed();
}

// Both arguments are taken by value: the coroutine can suspend, and the pointers that findMember()
// returns into block have to stay valid across that.
QCoro::Task<> ThemeProvider::updateFromAppearanceContext(Json block, std::optional<QString> userId) {
    // 1. A new person starts from the defaults.
    const QString user = userId ? userId->trimmed() : QString();
    bool userSwitched = false;
    if (!user.isEmpty() && user != activeUserId_) {
        activeUserId_ = user;
        // Revisions are compared per person: after 5 for one user, 3 for the next is still
        // applied.
        lastContextRevision_ = 0;
        userPreference_ = UserAppearancePreference{};
        fontFamily_.reset();
        fontScale_ = 1.0;
        userSwitched = true;
    }

    // 2. Only a positive revision older than the last applied one is stale.
    const qint64 revision = readRevision(block);
    // With 5 applied last, 3 is dropped without a notification, while 5 is applied again. A block
    // without a revision passes and sets the last one to 0, so a later 2 is applied too.
    if (revision > 0 && revision < lastContextRevision_) co_return;
    lastContextRevision_ = revision;

    // 3. Scoped policies: a present key replaces, an absent one keeps.
    const bool hasOrganization = block.is_object() && block.contains("organization_policy");
    const bool hasFacility = block.is_object() && block.contains("facility_policy");
    // Both are parsed into locals first, so an error in the second policy does not leave the first
    // one replaced.
    std::optional<AppearancePolicy> organization = organizationPolicy_;
    std::optional<AppearancePolicy> facility = facilityPolicy_;
    if (hasOrganization) organization = readScopedPolicy(block["organization_policy"]);
    if (hasFacility) facility = readScopedPolicy(block["facility_policy"]);
    organizationPolicy_ = organization;
    facilityPolicy_ = facility;
    // Follows the policy that is held, not the key: a block without the key keeps the facility
    // scope, and null ends it.
    facilityScoped_ = facilityPolicy_.has_value();

    // 4. Effective policy.
    if (hasOrganization || hasFacility) {
        effectivePolicy_ = ThemeResolver::computeEffectivePolicy(facilityPolicy_, organizationPolicy_);
    } else {
        const Json* ready = findMember(block, "policy");
        if (ready == nullptr) ready = findMember(block, "appearance_policy");
        if (ready != nullptr && ready->is_object()) effectivePolicy_ = AppearancePolicy::fromJson(*ready);
    }

    // 5. Density never comes from the server: the device keeps it per user.
    UserDensityMode density = userPreference_.densityMode;
    // The switch above has just reset the preference, so the density in memory is a default and
    // the person's own must be read from the device.
    if (userSwitched) {
        auto loading = ThemeDeviceStorage::loadFromBootStorage(user);
        const UserAppearancePreference stored = co_await std::move(loading);
        density = stored.densityMode;
    }

    // 6. Preference.
    const Json* preference = findMember(block, "user_preference");
    if (preference == nullptr) preference = findMember(block, "preference");
    const bool hasPreferenceKey = block.is_object() && (block.contains("user_preference") || block.contains("preference"));
    // Three cases: a filled object replaces the preference, a present key with an empty object or
    // null resets it, and no key keeps it.
    if (preference != nullptr && preference->is_object() && !preference->empty()) {
        UserAppearancePreference parsed = UserAppearancePreference::fromJson(*preference);
        parsed.densityMode = density;
        userPreference_ = parsed;
        // userPreference_ keeps the values as sent; only these two are filtered. "Arial" gives no
        // family, a scale of 3 becomes 1.5, and a missing scale 1.0.
        fontFamily_ = supportedOrNone(parsed.fontFamily);
        fontScale_ = parsed.fontScale ? clampFontScale(*parsed.fontScale) : 1.0;
        auto storing = ThemeDeviceStorage::persistForUser(userPreference_, activeUserId_);
        co_await std::move(storing);
    } else if (hasPreferenceKey) {
        UserAppearancePreference reset;
        reset.densityMode = density;
        userPreference_ = reset;
        fontFamily_.reset();
        fontScale_ = 1.0;
        auto storing = ThemeDeviceStorage::persistForUser(userPreference_, activeUserId_);
        co_await std::move(storing);
    }

    // 7. The families the policy and the preference name, one after the other.
    if (effectivePolicy_.defaultThemeRef) {
        try {
            auto loading = ensureLoaded(*effectivePolicy_.defaultThemeRef);
            co_await std::move(loading);
        } catch (...) {
        }
    }
    if (userPreference_.themeFamilyId && !userPreference_.themeFamilyId->isEmpty()) {
        try {
            auto loading = ensureLoaded(ThemeBindingRef{*userPreference_.themeFamilyId, kActivePublishedVersion});
            co_await std::move(loading);
        } catch (...) {
        }
    }

    // 8.
    resolveAndRebuild();
}

// Forgetting the id makes the next sign-in count as a new person even for the same user, so the
// density is read from the device again.
void ThemeProvider::resetToNeutralPlatformTheme() {
    effectivePolicy_ = AppearancePolicy::neutral();
    organizationPolicy_.reset();
    facilityPolicy_.reset();
    facilityScoped_ = false;
    userPreference_ = UserAppearancePreference{};
    fontFamily_.reset();
    fontScale_ = 1.0;
    lastContextRevision_ = 0;
    activeUserId_.reset();
    resolveAndRebuild();
}

// Returns at once when the catalog can already bind the reference. Otherwise a missing repository,
// an empty answer or an unpublished package all end in the ThemeStateError below.
QCoro::Task<> ThemeProvider::ensureLoaded(ThemeBindingRef ref) {
    if (catalog().resolveBinding(ref)) co_return;
    const bool active = ref.isActivePublished();
    const QString versionText = active ? QStringLiteral("active") : ThemeBindingRef::normalizeVersion(ref.version);
    std::optional<ThemePackage> package;
    if (repository_) {
        auto loading = repository_->loadPublishedVersion(ref.familyId, versionText);
        package = co_await std::move(loading);
    }
    if (package && package->metadata.status == ThemeStatus::published) {
        catalog().registerTheme(package->metadata, active);
        co_return;
    }
    throw ThemeStateError(QStringLiteral("Published theme %1@%2 could not be loaded.").arg(ref.familyId, versionText));
}

QCoro::Task<> ThemeProvider::prepareThemeFamily(QString familyId) {
    try {
        if (catalog().activeVersion(familyId)) co_return;
        auto loading = ensureLoaded(ThemeBindingRef{familyId, kActivePublishedVersion});
        co_await std::move(loading);
        resolveAndRebuild();
    } catch (...) {
    }
}

QCoro::Task<> ThemeProvider::setActivePublishedVersion(QString familyId, QString version) {
    const ThemeBindingRef ref{familyId, version};
    if (!catalog().resolveBinding(ref)) {
        auto loading = ensureLoaded(ref);
        co_await std::move(loading);
    }
    // Runs after the load, so a failed one leaves the active version alone.
    // kActivePublishedVersion names no concrete version, so there is nothing to set for it.
    if (ThemeBindingRef::normalizeVersion(version) != kActivePublishedVersion) catalog().setActiveVersion(familyId, version);
    resolveAndRebuild();
}

QCoro::Task<> ThemeProvider::syncCatalogFromRepository() {
    try {
        if (!repository_) co_return;
        auto listing = repository_->findAll();
        const std::vector<ThemePackage> packages = co_await std::move(listing);
        for (const ThemePackage& package : packages) {
            if (package.metadata.status == ThemeStatus::published) catalog().registerTheme(package.metadata);
        }
        resolveAndRebuild();
    } catch (...) {
    }
}

// Leaves fontFamily_ and fontScale_ alone; they have setters of their own. The preference is not
// stored on the device here.
void ThemeProvider::setUserPreference(const UserAppearancePreference& preference) {
    userPreference_ = preference;
    resolveAndRebuild();
}

// Compared with the brightness in effect, but written to the preference. Under a policy that
// forbids the override, asking for dark stores dark while the theme stays light.
void ThemeProvider::setBrightness(Brightness brightness) {
    if (brightness == effectiveContext_.brightness) return;
    userPreference_ = userPreference_.copyWith(brightness == Brightness::dark ? UserBrightnessPreference::dark
                                                                              : UserBrightnessPreference::light);
    resolveAndRebuild();
}

void ThemeProvider::toggleBrightness() {
    setBrightness(effectiveContext_.brightness == Brightness::dark ? Brightness::light : Brightness::dark);
}

void ThemeProvider::setFontFamily(const std::optional<QString>& family) {
    if (family && !isSupportedFontFamily(*family)) {
        throw ThemeArgumentError(QStringLiteral("fontFamily"), QStringLiteral("Unsupported font"), *family);
    }
    if (family == fontFamily_) return;
    // The build reads the member, so the new value goes in first and the old one is put back on
    // failure, which keeps member and theme in agreement.
    const auto previous = fontFamily_;
    fontFamily_ = family;
    try {
        rebuildAndNotify();
    } catch (...) {
        fontFamily_ = previous;
        throw;
    }
}

void ThemeProvider::setFontScale(double scale) {
    const double clamped = clampFontScale(scale);
    // From 1.0, a change to 1.0005 is below the threshold and 1.2 is not.
    if (std::abs(clamped - fontScale_) < 0.001) return;
    const double previous = fontScale_;
    fontScale_ = clamped;
    try {
        rebuildAndNotify();
    } catch (...) {
        fontScale_ = previous;
        throw;
    }
}

void ThemeProvider::setReducedMotion(bool reducedMotion) {
    if (reducedMotion == reducedMotion_) return;
    reducedMotion_ = reducedMotion;
    try {
        rebuildAndNotify();
    } catch (...) {
        reducedMotion_ = !reducedMotion;
        throw;
    }
}

void ThemeProvider::setLanguage(const QString& language) {
    if (language == language_) return;
    const QString previous = language_;
    language_ = language;
    try {
        rebuildAndNotify();
    } catch (...) {
        language_ = previous;
        throw;
    }
}

void ThemeProvider::updatePlatformBrightness(Brightness brightness) {
    if (brightness == platformBrightness_) return;
    platformBrightness_ = brightness;
    resolveAndRebuild();
}

// Reads the current value from events_ and not from the signal, so observe() can call it directly
// for the starting state. events_ is null after dispose() or once the events object is destroyed,
// and then nothing happens.
void ThemeProvider::didChangePlatformBrightness() {
    try {
        if (events_) updatePlatformBrightness(events_->platformBrightness());
    } catch (...) {
    }
}

void ThemeProvider::didChangeAccessibilityFeatures() {
    try {
        if (events_) setReducedMotion(events_->disableAnimations());
    } catch (...) {
    }
}

}  // namespace nuvra::theme
