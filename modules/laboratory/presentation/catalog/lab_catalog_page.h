#pragma once

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QTabWidget;

namespace nuvra::lab::catalog {

class LabTestDefinitionsTab;

// The laboratory's test catalog: facility, organization and global tests
// with their live counts, search, the builder, template import and the
// rename, retire and delete actions. Every change ends with a full reload.
class LabCatalogPage final : public QWidget {
    Q_OBJECT

public:
    enum Tab { facilityTab = 0, organizationTab = 1, globalTab = 2 };

    // Opens the builder outside a laboratory shell (none: a new test) and
    // completes when its route closes.
    using OpenBuilderRoute = std::function<QCoro::Task<>(std::optional<LabTestVersionDTO>)>;
    // A repository for one call of the builder.
    using RepositoryFactory = std::function<std::shared_ptr<ILabCatalogRepository>()>;

    // Over the API repository with a client of its own.
    LabCatalogPage(QString tenantId, std::optional<QString> facilityId, QWidget* parent = nullptr);
    // Over `catalog`, which also serves the builder's calls.
    LabCatalogPage(QString tenantId, std::optional<QString> facilityId, std::shared_ptr<ILabCatalogRepository> catalog,
                   QWidget* parent = nullptr);

    // Replaces the builder's own page route (tests, other hosts).
    void setOpenBuilderRoute(OpenBuilderRoute route) { openBuilderRoute_ = std::move(route); }

    const QString& tenantId() const { return tenantId_; }
    const std::shared_ptr<ILabCatalogRepository>& repository() const { return catalog_; }
    const RepositoryFactory& repositoryFactory() const { return newRepository_; }

    const std::vector<LabTestVersionDTO>& definitions() const { return definitions_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& error() const { return error_; }
    const QString& query() const { return query_; }
    // The page's facility, else the enclosing shell's, else none.
    std::optional<QString> currentFacilityId() const;

    QCoro::Task<> loadDefinitions();
    std::vector<LabTestVersionDTO> filterByScope(const QString& scope) const;
    void setQuery(const QString& query);
    QCoro::Task<> openDynamicBuilder(std::optional<LabTestVersionDTO> version = std::nullopt);
    QCoro::Task<> handleImportTemplate(LabTestVersionDTO version);
    QCoro::Task<> handleDeleteDefinition(LabTestVersionDTO version);
    QCoro::Task<> handleDeprecateDefinition(LabTestVersionDTO version);
    QCoro::Task<> handleReactivateDefinition(LabTestVersionDTO version);
    QCoro::Task<> handleRenameDefinition(LabTestVersionDTO version);

    QTabWidget* tabs() const { return tabs_; }
    LabTestDefinitionsTab* tab(Tab which) const { return views_[which]; }
    QLabel* titleLabel() const { return title_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraIconButton* refreshButton() const { return refresh_; }
    design::NuvraButton* builderButton() const { return builder_; }

    // Draws the page from its state; reads the capabilities anew.
    void render();

signals:
    // A load applied its answer (or its failure).
    void loaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void startLoad();
    void toast(design::NuvraSnackBarType type, const QString& message);
    // Runs one change; success shows `successText` (when not empty) and reloads.
    QCoro::Task<> changeThenReload(std::function<QCoro::Task<Json>()> change, design::NuvraSnackBarType successType,
                                   QString successText);
    // Deprecates or reactivates the definition, then says `successKey` and reloads.
    using DefinitionStatusChange = QCoro::Task<Json> (ILabCatalogRepository::*)(QString, QString, std::optional<QString>);
    QCoro::Task<> changeDefinitionStatus(QString definitionId, DefinitionStatusChange change,
                                         design::NuvraSnackBarType successType, const char* successKey);

    QString tenantId_;
    std::optional<QString> facilityId_;
    std::shared_ptr<ILabCatalogRepository> catalog_;
    RepositoryFactory newRepository_;
    OpenBuilderRoute openBuilderRoute_;
    std::vector<LabTestVersionDTO> definitions_;
    bool isLoading_ = false;
    std::optional<QString> error_;
    QString query_;
    quint64 loadGeneration_ = 0;

    QLabel* title_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
    design::NuvraButton* builder_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    LabTestDefinitionsTab* views_[3] = {};
};

}  // namespace nuvra::lab::catalog
