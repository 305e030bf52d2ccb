#pragma once

#include <QObject>

namespace nuvra::theme {

class ThemeProvider;
class ThemeRuntimeService;

// Carries the application's provider and its runtime service to every view:
// the scaffold installs them once, views read them here.
class ThemeProviderScope final : public QObject {
    Q_OBJECT
public:
    static ThemeProviderScope& instance();

    // The installed provider, or null when there is none.
    static ThemeProvider* of();
    // The installed runtime service; throws std::logic_error when missing.
    static ThemeRuntimeService& runtimeOf();
    // Dependants are told only when the scope carries another provider.
    static bool updateShouldNotify(const ThemeProvider* previous, const ThemeProvider* next) { return previous != next; }

    // Null clears the scope.
    static void install(ThemeProvider* provider, ThemeRuntimeService* runtime);

signals:
    void providerChanged(nuvra::theme::ThemeProvider* provider);

private:
    ThemeProviderScope() = default;
    ThemeProvider* provider_ = nullptr;
    ThemeRuntimeService* runtime_ = nullptr;
};

// The light and dark toggle offered to controls.
class ThemeRuntimeService {
public:
    explicit ThemeRuntimeService(ThemeProvider& provider) : provider_(provider) {}
    ThemeProvider& provider() const { return provider_; }
    void toggleLightDark();

private:
    ThemeProvider& provider_;
};

}  // namespace nuvra::theme
