#pragma once

#include "modules/person/profile/appearance_options.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QVBoxLayout;

namespace nuvra {

namespace theme {
class ThemePreferenceService;
class ThemeProvider;
}  // namespace theme

// The profile screen's appearance tab: brightness, theme family, font,
// font size, density and reduced motion of the signed-in user. Every
// control shows the theme provider's values and writes through one
// preference service, so a newer change supersedes one still on its way.
class ProfileAppearanceTab : public QWidget {
    Q_OBJECT
public:
    explicit ProfileAppearanceTab(QWidget* parent = nullptr);
    ~ProfileAppearanceTab() override;

    const std::vector<ThemeStudioOption>& studioOptions() const { return studioOptions_; }
    bool studioThemesLoaded() const { return studioLoaded_; }
    QCoro::Task<> loadThemesFromStudio();
    // The service the controls write through, once one was needed.
    const theme::ThemePreferenceService* preferenceServiceIfMade() const { return service_.get(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void showProviderValues();
    theme::ThemePreferenceService& preferenceService();
    void chooseBrightness(int id);
    void chooseTheme(int index);
    void chooseFont(int index);
    void chooseScale(double scale);

    QPointer<theme::ThemeProvider> provider_;
    std::unique_ptr<theme::ThemePreferenceService> service_;
    QPointer<theme::ThemeProvider> serviceProvider_;
    std::vector<ThemeStudioOption> studioOptions_;
    bool studioLoaded_ = false;
    bool studioLoading_ = false;

    QButtonGroup* brightness_ = nullptr;
    QLabel* brightnessLock_ = nullptr;
    QComboBox* themes_ = nullptr;
    QLabel* themeLock_ = nullptr;
    QButtonGroup* fonts_ = nullptr;
    std::vector<QWidget*> fontCards_;
    QButtonGroup* presets_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* sliderLabel_ = nullptr;
    QLabel* previewTitle_ = nullptr;
    QButtonGroup* density_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> densityTexts_;
    std::vector<std::pair<QAbstractButton*, const char*>> densityTitles_;
    QCheckBox* reducedMotion_ = nullptr;
};

}  // namespace nuvra
