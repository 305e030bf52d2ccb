#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class QBoxLayout;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace nuvra::facilities {

class FacilityPortalFacadeService;
class PortalAppearanceTab;
class PortalLocalizationTab;
class PortalOverviewTab;
class PortalPageBuilderTab;
class PortalServicesTab;
class PortalStudioState;

// The editor of one facility's public portal: loads the profile and then
// its services, shows five tabs over one state and saves the draft. The
// entry page makes a fresh screen per facility.
class FacilityPortalStudioScreen : public QWidget {
    Q_OBJECT
public:
    // The screen places `facilitySelector` in its top bar and owns it.
    FacilityPortalStudioScreen(QString facilityId, std::optional<QString> facilityName, QWidget* facilitySelector,
                               QWidget* parent = nullptr);
    ~FacilityPortalStudioScreen() override;

    PortalStudioState& state() const { return *state_; }

    // The actions, as the buttons run them.
    QCoro::Task<> loadPortalData();
    QCoro::Task<> loadServices(QString portalId);
    QCoro::Task<> savePortal();
    QCoro::Task<> reloadAfterConflict(QString failure);
    QCoro::Task<> saveServices();
    void openPreview();

    enum class View { loading, loadError, editor };
    View shownView() const;
    // The single-column top bar of narrow widths.
    bool isCompact() const;
    QLabel* titleLabel() const { return title_; }
    QLabel* badgeLabel() const { return badge_; }
    QLabel* pathLabel() const { return path_; }
    QLabel* errorLabel() const { return error_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraIconButton* previewButton() const { return preview_; }
    QTabWidget* tabs() const { return tabs_; }
    PortalLocalizationTab* localizationTab() const { return localization_; }
    PortalServicesTab* servicesTab() const { return services_; }
    PortalPageBuilderTab* pageBuilderTab() const { return pageBuilder_; }
    PortalOverviewTab* overviewTab() const { return overview_; }
    PortalAppearanceTab* appearanceTab() const { return appearance_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void notify(const QString& message, bool isError = false);
    QWidget* buildEditor(QWidget* facilitySelector);
    QWidget* buildLoadError();

    FacilityPortalFacadeService& facade_;
    std::optional<QString> facilityName_;
    PortalStudioState* state_;
    QStackedWidget* views_;
    QBoxLayout* topBar_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* path_ = nullptr;
    QLabel* error_ = nullptr;
    design::NuvraButton* save_ = nullptr;
    design::NuvraIconButton* preview_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    PortalLocalizationTab* localization_ = nullptr;
    PortalServicesTab* services_ = nullptr;
    PortalPageBuilderTab* pageBuilder_ = nullptr;
    PortalOverviewTab* overview_ = nullptr;
    PortalAppearanceTab* appearance_ = nullptr;
};

// "استوديو البوابة: " + the name, or "استوديو بوابة المنشأة" without one.
QString portalStudioTitle(const std::optional<QString>& facilityName);

}  // namespace nuvra::facilities
