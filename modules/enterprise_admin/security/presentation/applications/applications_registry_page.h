#pragma once

#include "modules/enterprise_admin/security/models/application_registry_models.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class QTabWidget;
class QVBoxLayout;

namespace nuvra {
class SecurityService;
struct CatalogDialogParams;
}  // namespace nuvra

namespace nuvra::design {
enum class NuvraSnackBarType;
}

namespace nuvra::app_registry {
class InstalledApplicationsModel;
}

namespace nuvra {

struct ApplicationsRegistryDependencies {
    SecurityService* security = nullptr;           // the facade's when null
    std::function<QString()> organizationId = {};  // the facade's identity when empty
};

// The business applications installed in the active organization: five KPI
// tiles and three tabs (installed applications, the platform catalogue, the
// platform's core components). Every change of filter, search or page, every
// successful action and every registration reloads; only the newest load
// commits what it read.
class ApplicationsRegistryPage : public QWidget {
    Q_OBJECT
public:
    using Dependencies = ApplicationsRegistryDependencies;
    enum class Results { loading, error, empty, table, cards };

    explicit ApplicationsRegistryPage(Dependencies dependencies = {}, QWidget* parent = nullptr);
    ~ApplicationsRegistryPage() override;

    QCoro::Task<> loadData();
    void setPage(qint64 page);
    void setPageSize(qint64 size);
    void setSearchQuery(const QString& query);
    void setSourceFilter(const QString& value);
    void setStatusFilter(const QString& value);

    // The action menu's entries.
    QCoro::Task<> activateApplication(ApplicationRegistryDTO app);
    QCoro::Task<> suspendApplication(ApplicationRegistryDTO app);
    QCoro::Task<> deactivateApplication(ApplicationRegistryDTO app);
    QCoro::Task<> confirmUnregister(ApplicationRegistryDTO app);
    QCoro::Task<> showApplicationDetails(ApplicationRegistryDTO app);
    void openFacilityAssignments();
    // The menu of one application, as its row or card shows it.
    QMenu* buildActionMenu(const ApplicationRegistryDTO& app, QWidget* parent);

    // Adding applications.
    QCoro::Task<> showAddApplicationChoiceDialog();
    QCoro::Task<> showPlatformCatalogDialog();
    QCoro::Task<> showStudioCatalogDialog();
    QCoro::Task<> registerFromCatalogDirect(QString code);

    QString activeRuntimeOrganizationId() const;
    SecurityService& security() const { return *security_; }

    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    const QString& searchQuery() const { return searchQuery_; }
    const QString& sourceFilter() const { return sourceFilter_; }
    const QString& statusFilter() const { return statusFilter_; }
    qint64 currentPage() const { return currentPage_; }
    qint64 pageSize() const { return pageSize_; }
    qint64 totalCount() const { return totalCount_; }
    qint64 totalPages() const { return totalPages_; }
    const std::vector<ApplicationRegistryDTO>& applications() const { return applications_; }
    const ApplicationRegistrySummaryDTO& summary() const { return summary_; }
    const std::vector<PlatformApplicationFamilyDTO>& platformFamilies() const { return platformFamilies_; }
    const std::vector<PlatformCatalogAppDTO>& platformCatalog() const { return platformCatalog_; }

    Results results() const;
    QTabWidget* tabs() const { return tabs_; }
    QTableView* table() const { return table_; }
    design::NuvraFluidCardGrid* cards() const { return cards_; }
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[size_t(index)]; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraPagination* pagination() const { return pagination_; }
    QWidget* catalogTab() const { return catalogTab_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildKpis();
    QWidget* buildInstalledTab();
    QWidget* buildToolbar();
    QWidget* buildResults();
    void render();
    void retranslateTabs();
    void renderKpis();
    void renderResults();
    void renderCatalogTab();
    void renderTabBadge();
    void sizeTableColumns();
    void reload();
    // A changed search or filter starts again from the first page.
    void reloadFromFirstPage(QString& criterion, const QString& value);
    QWidget* buildApplicationCard(QWidget* parent, const ApplicationRegistryDTO& app);
    QWidget* menuButton(const ApplicationRegistryDTO& app, QWidget* parent);
    QCoro::Task<> runLifecycle(ApplicationRegistryDTO app, bool suspend);
    // What a finished action tells: a success reloads, a failure only says so.
    struct ActionNotice {
        design::NuvraSnackBarType successType;
        const char* successKey;
        const char* successFallback;
        const char* failureKey = "eaAppRegistryActionFailed";
        const char* failureFallback = "فشلت العملية، يرجى المحاولة لاحقاً";
    };
    QCoro::Task<> finishAction(QCoro::Task<bool> calling, ActionNotice notice);
    // What a catalogue dialog needs; a registration there reloads the page.
    CatalogDialogParams catalogDialogParams();

    SecurityService* security_;
    std::function<QString()> organizationId_;
    quint64 generation_ = 0;

    bool isLoading_ = true;
    std::optional<QString> errorMessage_;
    QString searchQuery_;
    QString sourceFilter_ = QStringLiteral("ALL");
    QString statusFilter_ = QStringLiteral("ALL");
    qint64 currentPage_ = 1;
    qint64 pageSize_ = 10;
    qint64 totalCount_ = 0;
    qint64 totalPages_ = 1;
    std::vector<ApplicationRegistryDTO> applications_;
    ApplicationRegistrySummaryDTO summary_;
    std::vector<PlatformApplicationFamilyDTO> platformFamilies_;
    std::vector<PlatformCatalogAppDTO> platformCatalog_;

    QTabWidget* tabs_ = nullptr;
    std::array<QPointer<design::NuvraKpiCard>, 5> kpis_{};
    design::NuvraSearchBox* search_ = nullptr;
    QStackedWidget* resultsStack_ = nullptr;
    QLabel* errorText_ = nullptr;
    QTableView* table_ = nullptr;
    app_registry::InstalledApplicationsModel* model_ = nullptr;
    QWidget* cardsHost_ = nullptr;
    QVBoxLayout* cardsLayout_ = nullptr;
    design::NuvraFluidCardGrid* cards_ = nullptr;
    design::NuvraPagination* pagination_ = nullptr;
    QWidget* catalogTab_ = nullptr;
    QVBoxLayout* catalogLayout_ = nullptr;
};

}  // namespace nuvra
