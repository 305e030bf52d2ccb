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
class NuvraIconButton;
class NuvraSearchBox;
template <typename T>
class NuvraDropdown;
}  // namespace design

class RegistryListPage;

// What the ledger page shows; it lives as long as the page.
struct LedgerPageState {
    bool loading = false;
    QString search;
    std::optional<QString> status;  // wire text; none for all
    std::vector<OfficialDocumentRegistryEntryDTO> entries;
    int page = 1;
    int pageSize = 10;
    qint64 total = 0;
    std::optional<QString> error;
};

// The tenant's official outgoing numbers, a page at a time, filtered by a
// search and a status; read only, each entry's details in a dialog.
class OfficialDocumentLedgerPage : public QWidget {
    Q_OBJECT
public:
    OfficialDocumentLedgerPage(QString tenantId, std::shared_ptr<OfficialRegistryService> service, QWidget* parent = nullptr);

    const LedgerPageState& state() const { return state_; }
    const QString& tenantId() const { return tenantId_; }
    RegistryListPage* frame() const { return frame_; }
    // The rows view while it shows.
    RegistryRowList* rowsView() const { return rows_.view(); }

    QCoro::Task<> loadLedger();
    void openDetailDialog(const OfficialDocumentRegistryEntryDTO& entry);

signals:
    // A load's answer arrived; `applied` is false for a stale one.
    void loadSettled(bool applied);
    void detailDialogOpened(QWidget* dialog);

private:
    void buildControls();
    void retranslate();
    void render();
    void renderList();
    void startLoad();

    QString tenantId_;
    std::shared_ptr<OfficialRegistryService> service_;
    LedgerPageState state_;
    RegistryListPage* frame_;
    RegistryRows<OfficialDocumentRegistryEntryDTO> rows_;
    design::NuvraIconButton* refresh_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* status_ = nullptr;
};

}  // namespace nuvra
