/*
 * Declares a widget that holds the stored record, the values last shown and the user's present
 * choices. Loading sets all three; saving sends the difference between the last two and sets them
 * again from the answer. The public coroutines run the same steps as the buttons and can be
 * awaited to their end. The pointers to the controls are null until a facility has loaded.
 */
#pragma once

#include "modules/facilities/models/facility_records.h"
#include "modules/facilities/presentation/facility_branding_tab.h"
#include "modules/facilities/presentation/facility_details_rules.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::facilities {

class FacilityContactTab;

// One facility in three tabs (basic information, contact and address,
// visual identity), each with its own save that sends only what was edited.
class FacilityDetailsPage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityDetailsPage(FacilityDetailsArguments arguments, QWidget* parent = nullptr);

    const FacilityDetailsArguments& arguments() const { return arguments_; }
    bool isLoading() const { return loading_; }
    // Unset while loading and also after a load that found nothing; isLoading() tells the two
    // apart.
    const std::optional<FacilityDTO>& facility() const { return facility_; }
    bool isSaving() const { return savingBasic_ || savingContact_ || savingBranding_; }
    const QString& selectedType() const { return selectedType_; }
    const QString& selectedStatus() const { return selectedStatus_; }
    const BrandingImage& logo() const { return logo_; }
    const BrandingImage& favicon() const { return favicon_; }

    QCoro::Task<> loadData();
    void selectType(const QString& type);
    void selectStatus(const QString& status);
    QCoro::Task<> saveBasicInfo();
    QCoro::Task<> saveContact();
    QCoro::Task<> saveBranding();
    QCoro::Task<> uploadLogo(design::NuvraPickedImageData image);
    QCoro::Task<> uploadFavicon(design::NuvraPickedImageData image);
    void removeLogo();
    void removeFavicon();

    QTabWidget* tabs() const { return tabs_; }
    design::NuvraTextField* nameField() const { return name_; }
    design::NuvraButton* saveBasicButton() const { return saveBasic_; }
    FacilityContactTab* contactTab() const { return contact_; }
    FacilityBrandingTab* brandingTab() const { return branding_; }

private:
    // Selects the saving flag and the button that setSaving() acts on.
    enum class Tab { basic, contact, branding };
    void render();
    QWidget* buildFacilityView();
    QWidget* buildHeader();
    QWidget* buildBasicInfoTab();
    void fill(const FacilityDTO& facility);
    void renderBasic();
    void renderImages();
    bool mayManage() const;
    void setSaving(Tab tab, bool saving);
    FacilityFormValues currentValues() const;
    QCoro::Task<> saveFacilityChanges(QString successMessage);
    QCoro::Task<> saveTab(Tab tab, QString successMessage);
    QCoro::Task<> upload(design::NuvraPickedImageData image, BrandingImage FacilityDetailsPage::*target);

    FacilityDetailsArguments arguments_;
    // The record as last loaded or saved; a save applies its changes to a copy of it.
    std::optional<FacilityDTO> facility_;
    std::vector<FacilityTypeDTO> types_;
    bool loading_ = true;
    // The chosen values, in the record's own spelling until the user picks another; the dropdowns
    // are drawn from them.
    QString selectedType_;
    QString selectedStatus_ = QStringLiteral("ACTIVE");
    bool savingBasic_ = false, savingContact_ = false, savingBranding_ = false;
    // An unset url means the record has no image, an empty one that the user removed it. The bytes
    // hold a picture uploaded since the last fill().
    BrandingImage logo_, favicon_;
    // The baseline for edits: a value that equals this one after trimming is not sent.
    FacilityFormValues shown_;

    QVBoxLayout* root_;
    // The current view, replaced as a whole by render(); the controls below belong to it.
    QWidget* view_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    design::NuvraTextField* name_ = nullptr;
    design::NuvraDropdown<QString>* type_ = nullptr;
    design::NuvraDropdown<QString>* status_ = nullptr;
    design::NuvraButton* saveBasic_ = nullptr;
    FacilityContactTab* contact_ = nullptr;
    FacilityBrandingTab* branding_ = nullptr;
};

}  // namespace nuvra::facilities
