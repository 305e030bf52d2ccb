#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

namespace design {
class NuvraButton;
class NuvraIconButton;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace design

class RegistryListPage;

// What the schemes page shows; it lives as long as the page.
struct SchemesPageState {
    bool loading = false;
    bool tableView = true;
    QString search;
    std::optional<QString> resetPolicy;  // wire text; none for all
    std::vector<DocumentNumberingSchemeDTO> schemes;
    int page = 1;
    int pageSize = 10;
    qint64 total = 0;
    std::optional<QString> error;
};

// The tenant's numbering schemes, a page at a time, as rows or cards, with
// creation and publishing of a scheme's draft version.
class DocumentNumberingSchemesPage : public QWidget {
    Q_OBJECT
public:
    DocumentNumberingSchemesPage(QString tenantId, std::shared_ptr<DocumentNumberingService> service, QWidget* parent = nullptr);

    const SchemesPageState& state() const { return state_; }
    const QString& tenantId() const { return tenantId_; }
    const std::shared_ptr<DocumentNumberingService>& service() const { return service_; }
    RegistryListPage* frame() const { return frame_; }
    // The rows view, or the cards view, while it shows.
    RegistryRowList* rowsView() const { return state_.tableView ? list_.view() : nullptr; }
    RegistryRowList* cardsView() const { return state_.tableView ? nullptr : list_.view(); }

    QCoro::Task<> loadSchemes();
    QCoro::Task<> handlePublishVersion(DocumentNumberingSchemeDTO scheme);
    QCoro::Task<> openCreateDialog();

signals:
    // A load's answer arrived; `applied` is false for a stale one.
    void loadSettled(bool applied);
    void publishSettled(bool published);
    // The create dialog is open (tests drive it).
    void createDialogOpened(QWidget* dialog);

private:
    void buildControls();
    void retranslate();
    void render();
    void renderList();
    void startLoad();
    void setPage(int page);
    void setPageSize(int size);

    QString tenantId_;
    std::shared_ptr<DocumentNumberingService> service_;
    SchemesPageState state_;
    RegistryListPage* frame_;
    RegistryRows<DocumentNumberingSchemeDTO> list_;
    design::NuvraButton* create_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* policy_ = nullptr;
    design::NuvraIconButton* viewToggle_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
};

}  // namespace nuvra
