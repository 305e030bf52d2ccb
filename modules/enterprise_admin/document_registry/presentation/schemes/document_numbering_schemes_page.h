#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <memory>

namespace nuvra {

// What the schemes page shows; it lives as long as the page.
struct SchemesPageState : RegistryHubState {
    bool tableView = true;
    std::optional<QString> resetPolicy;  // wire text; none for all
    std::vector<DocumentNumberingSchemeDTO> schemes;
};

// The tenant's numbering schemes, a page at a time, as rows or cards, with
// creation and publishing of a scheme's draft version.
class DocumentNumberingSchemesPage : public RegistryHubPage {
    Q_OBJECT
public:
    DocumentNumberingSchemesPage(QString tenantId, std::shared_ptr<DocumentNumberingService> service, QWidget* parent = nullptr);

    const SchemesPageState& state() const { return state_; }
    const std::shared_ptr<DocumentNumberingService>& service() const { return service_; }
    // The rows view, or the cards view, while it shows.
    RegistryRowList* rowsView() const { return state_.tableView ? list_.view() : nullptr; }
    RegistryRowList* cardsView() const { return state_.tableView ? nullptr : list_.view(); }

    QCoro::Task<> loadSchemes();
    QCoro::Task<> handlePublishVersion(DocumentNumberingSchemeDTO scheme);
    QCoro::Task<> openCreateDialog();

signals:
    void publishSettled(bool published);

private:
    RegistryHubState& hub() override { return state_; }
    void retranslate() override;
    void render() override;
    void renderList() override;
    void startLoad() override;

    std::shared_ptr<DocumentNumberingService> service_;
    SchemesPageState state_;
    RegistryRows<DocumentNumberingSchemeDTO> list_;
    design::NuvraButton* create_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* policy_ = nullptr;
    design::NuvraIconButton* viewToggle_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
};

}  // namespace nuvra
