/*
 * Declares a modal editor that works on its own copy of a configuration, config_, which the public
 * edit methods change and the accessors expose. Edits stay local until saveForOrganization();
 * savedConfig() is kept apart from workingConfig(), so a caller can tell a stored result from
 * edits in progress. A rejected save leaves the dialog open with the edits and an error text,
 * ready for another try.
 */
#pragma once

#include "modules/laboratory/services/dashboard/lab_organization_dashboard_config_service.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace nuvra::lab {

// Edits the dashboard's card order, visibility and palette and saves them
// for the whole organization; the back end decides whether the user may.
class LabDashboardConfigDialog final : public QDialog {
    Q_OBJECT

public:
    LabDashboardConfigDialog(std::shared_ptr<LabOrganizationDashboardConfigService> service, LabDashboardConfig config,
                             std::optional<QString> organizationId, QWidget* parent = nullptr);

    // The saved configuration; none when closed without saving.
    static QCoro::Task<std::optional<LabDashboardConfig>> show(QWidget* context,
                                                               std::shared_ptr<LabOrganizationDashboardConfigService> service,
                                                               LabDashboardConfig config, std::optional<QString> organizationId);

    const LabDashboardConfig& workingConfig() const { return config_; }
    const std::optional<QString>& errorText() const { return error_; }
    bool isSaving() const { return saving_; }
    const std::optional<LabDashboardConfig>& savedConfig() const { return saved_; }
    QTabBar* tabs() const { return tabs_; }

    // Both arguments are positions in cardOrder. With five cards, moveCard(0, 2) takes the first
    // card to index 2, while moveCard(4, 5) aims past the last index and changes nothing.
    void moveCard(int from, int to);
    void toggleVisibility(const QString& id, bool visible);
    void selectPalette(const QString& id);
    void resetDefaults();
    void saveForOrganization();

private:
    QCoro::Task<> save();
    void render();
    void renderCards();
    void renderPalettes();

    std::shared_ptr<LabOrganizationDashboardConfigService> service_;
    LabDashboardConfig config_;
    std::optional<QString> organizationId_;
    bool saving_ = false;
    std::optional<QString> error_;
    std::optional<LabDashboardConfig> saved_;
    QTabBar* tabs_;
    QLabel* banner_;
    QStackedWidget* views_;
    QVBoxLayout* cardRows_;
    QVBoxLayout* paletteRows_;
    design::NuvraIconButton* close_;
    design::NuvraButton* reset_;
    design::NuvraButton* cancel_;
    design::NuvraButton* saveButton_;
    // Declared last, so it is destroyed before the fields that a running save may still use.
    TaskScope tasks_;
};

}  // namespace nuvra::lab
