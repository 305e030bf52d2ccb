#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page_of.h"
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
class DocumentNumberingSchemesPage : public RegistryHubPageOf<SchemesPageState, DocumentNumberingSchemeDTO> {
    Q_OBJECT
public:
    DocumentNumberingSchemesPage(QString tenantId, std::shared_ptr<DocumentNumberingService> service, QWidget* parent = nullptr);

    const std::shared_ptr<DocumentNumberingService>& service() const { return service_; }

    QCoro::Task<> loadSchemes();
    QCoro::Task<> handlePublishVersion(DocumentNumberingSchemeDTO scheme);
    QCoro::Task<> openCreateDialog();

signals:
    void publishSettled(bool published);

private:
    void retranslate() override;
    void render() override;
    void renderList() override;
    void startLoad() override;

    std::shared_ptr<DocumentNumberingService> service_;
    design::NuvraButton* create_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* policy_ = nullptr;
    design::NuvraIconButton* viewToggle_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
};

}  // namespace nuvra
