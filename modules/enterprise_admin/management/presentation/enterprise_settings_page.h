/*
 * Declares the page that loads, edits and saves an organization's settings. loadSettings() fills
 * the values, the pick and set methods change them in memory and redraw, and saveSettings() sends
 * them as they stand. The font takes a separate way and stays on the device.
 */
#pragma once

#include "modules/enterprise_admin/management/models/enterprise_records.h"
#include "modules/enterprise_admin/management/presentation/load_slot.h"
#include "modules/enterprise_admin/management/presentation/organization_watch.h"

#include <QWidget>

#include <QCoro/QCoroTask>

class QVBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraSwitch;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra {

// The organization's regional and appearance settings, and this device's
// application font.
class EnterpriseSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit EnterpriseSettingsPage(QWidget* parent = nullptr);

    // Each call makes the answers to earlier loads stale.
    void loadSettings();
    // Does nothing while a save is running or while no load has succeeded.
    void saveSettings();

    // The values as edited (the loaded ones until something is picked).
    const EnterpriseSettingsDTO& values() const { return values_; }
    const QString& font() const { return font_; }
    bool isSaving() const { return saving_; }
    bool isLoaded() const { return loaded_; }

    void pickLanguage(const QString& value);
    void pickTimezone(const QString& value);
    void pickCurrency(const QString& value);
    void pickTheme(const QString& value);
    // Takes effect at once on this device; never sent with the settings.
    void pickFont(const QString& family);
    void setEmailAlerts(bool on);
    void setSystemAlerts(bool on);

private:
    QCoro::Task<> runLoad(quint64 ticket, QString organizationId);
    QCoro::Task<> runSave(EnterpriseSettingsDTO settings);
    void render();
    void refreshForm();
    QWidget* buildForm();

    LoadSlot<EnterpriseSettingsDTO> load_;
    OrganizationWatch watch_;
    EnterpriseSettingsDTO values_;
    QString font_;
    // Goes back to false when a load fails, which blocks saving.
    bool loaded_ = false;
    bool saving_ = false;
    QVBoxLayout* layout_;
    // The view in use: spinner, failure view or form.
    QWidget* shown_ = nullptr;
    // Doubles as the mark of an up-to-date form; null makes render() build a new one.
    design::NuvraDropdown<QString>* language_ = nullptr;
    design::NuvraDropdown<QString>* timezone_ = nullptr;
    design::NuvraDropdown<QString>* currency_ = nullptr;
    design::NuvraDropdown<QString>* theme_ = nullptr;
    design::NuvraDropdown<QString>* fontBox_ = nullptr;
    design::NuvraSwitch* emailAlerts_ = nullptr;
    design::NuvraSwitch* systemAlerts_ = nullptr;
    design::NuvraButton* save_ = nullptr;
};

}  // namespace nuvra
