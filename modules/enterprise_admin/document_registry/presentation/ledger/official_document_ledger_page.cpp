#include "modules/enterprise_admin/document_registry/presentation/ledger/official_document_ledger_page.h"

#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_entry_detail_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_views.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_load.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>

namespace nuvra {

OfficialDocumentLedgerPage::OfficialDocumentLedgerPage(QString tenantId, std::shared_ptr<OfficialRegistryService> service,
                                                       QWidget* parent)
    : QWidget(parent),
      tenantId_(std::move(tenantId)),
      service_(std::move(service)),
      rows_(
          QStringLiteral("ledger_rows"), [](const OfficialDocumentRegistryEntryDTO& entry) { return entry.id; },
          [this](const OfficialDocumentRegistryEntryDTO& entry, QWidget* parent) {
              QPointer<OfficialDocumentLedgerPage> self(this);
              return buildLedgerRow(
                  entry,
                  [self](const OfficialDocumentRegistryEntryDTO& chosen) {
                      if (self) self->openDetailDialog(chosen);
                  },
                  parent);
          },
          this) {
    setObjectName(QStringLiteral("official_document_ledger_page"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    frame_ = new RegistryListPage(this);
    layout->addWidget(frame_);
    buildControls();
    connect(frame_, &RegistryListPage::compactChanged, this, [this] { renderList(); });
    connect(frame_, &RegistryListPage::firstShown, this, [this] { startLoad(); });
    connect(frame_, &RegistryListPage::languageChanged, this, [this] { retranslate(); });
    retranslate();
}

void OfficialDocumentLedgerPage::buildControls() {
    refresh_ = new design::NuvraIconButton({}, this);
    refresh_->setObjectName(QStringLiteral("ledger_refresh"));
    frame_->setHeaderAction(refresh_);
    search_ = new design::NuvraSearchBox({}, this);
    search_->setObjectName(QStringLiteral("ledger_search"));
    status_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& value) { return value; }, this);
    status_->setObjectName(QStringLiteral("ledger_status"));
    status_->setMaximumWidth(200);
    frame_->setFilterControls(search_, {status_});
    // Narrow: the status choice takes the full width under the search box.
    connect(frame_, &RegistryListPage::compactChanged, this,
            [this](bool compact) { status_->setMaximumWidth(compact ? QWIDGETSIZE_MAX : 200); });
}

void OfficialDocumentLedgerPage::retranslate() {
    frame_->setHeaderTexts(registryText("title_official_ledger"), registryText("desc_official_ledger"));
    refresh_->setIconParams({QStringLiteral("refresh"), QStringLiteral("Refresh Ledger"), [this] { startLoad(); }});
    design::NuvraSearchBoxParams search;
    search.hint = registryText("lbl_search");
    search.onChanged = [this](const QString& text) {
        state_.search = text;
        state_.page = 1;
        startLoad();
    };
    search_->setParams(search);
    // An empty value stands for all statuses.
    design::NuvraDropdown<QString>::Params status;
    status.value = state_.status.value_or(QString());
    for (const LedgerStatusChoice& choice : ledgerStatusChoices()) {
        status.options.push_back({choice.status.value_or(QString()), registryText(choice.labelKey)});
    }
    status.hint = registryText("lbl_status");
    status.style = design::NuvraDropdownStyle::filter;
    status.onChanged = [this](const QString& value) {
        state_.status = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
        state_.page = 1;
        startLoad();
    };
    status_->setParams(status);
    render();
}

void OfficialDocumentLedgerPage::startLoad() { fireAndForget(loadLedger(), QStringLiteral("official ledger")); }

QCoro::Task<> OfficialDocumentLedgerPage::loadLedger() {
    QPointer<OfficialDocumentLedgerPage> self(this);
    auto loading = loadRegistryList<OfficialDocumentRegistryEntryDTO>(
        this, frame_, {&state_.loading, &state_.error, &state_.entries, &state_.total},
        [this] {
            const std::optional<QString> search = state_.search.isEmpty() ? std::nullopt : std::optional<QString>(state_.search);
            return service_->getLedger(state_.page, state_.pageSize, search, state_.status, tenantId_);
        },
        [this] { render(); });
    const std::optional<bool> applied = co_await std::move(loading);
    if (self && applied) emit loadSettled(*applied);
}

void OfficialDocumentLedgerPage::openDetailDialog(const OfficialDocumentRegistryEntryDTO& entry) {
    auto* dialog = new LedgerEntryDetailDialog(entry, this);
    emit detailDialogOpened(dialog);
    fireAndForget(design::openDialog(dialog), QStringLiteral("ledger entry details"));
}

void OfficialDocumentLedgerPage::render() {
    const RegistryListContent content = registryListContent(state_.loading, state_.error, state_.entries.empty());
    frame_->showContent(content, state_.error.value_or(QString()), registryText("msg_no_data_found"));
    frame_->setPagination(registryPagination(
        state_.page, state_.pageSize, state_.total, QStringLiteral("records"),
        [this](int page) {
            state_.page = page;
            startLoad();
        },
        [this](int size) {
            state_.pageSize = size;
            state_.page = 1;
            startLoad();
        }));
    renderList();
}

void OfficialDocumentLedgerPage::renderList() {
    if (frame_->content() == RegistryListContent::list) frame_->setListView(rows_.show(state_.entries, frame_));
}

}  // namespace nuvra
