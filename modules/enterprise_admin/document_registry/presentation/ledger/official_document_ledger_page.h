#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page_of.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

#include <memory>

namespace nuvra {

// What the ledger page shows; it lives as long as the page.
struct LedgerPageState : RegistryHubState {
    std::optional<QString> status;  // wire text; none for all
    std::vector<OfficialDocumentRegistryEntryDTO> entries;
};

// The tenant's official outgoing numbers, a page at a time, filtered by a
// search and a status; read only, each entry's details in a dialog.
class OfficialDocumentLedgerPage : public RegistryHubPageOf<LedgerPageState, OfficialDocumentRegistryEntryDTO> {
    Q_OBJECT
public:
    OfficialDocumentLedgerPage(QString tenantId, std::shared_ptr<OfficialRegistryService> service, QWidget* parent = nullptr);

    QCoro::Task<> loadLedger();
    void openDetailDialog(const OfficialDocumentRegistryEntryDTO& entry);

signals:
    void detailDialogOpened(QWidget* dialog);

private:
    void showScope();
    void retranslate() override;
    void render() override;
    void renderList() override;
    void startLoad() override;

    std::shared_ptr<OfficialRegistryService> service_;
    design::NuvraIconButton* refresh_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* status_ = nullptr;
};

}  // namespace nuvra
