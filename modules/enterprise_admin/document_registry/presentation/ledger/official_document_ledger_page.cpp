/*
 * Runs the ledger page: it requests one page of entries for the current search, status and tenant,
 * shows them as rows and opens a dialog for a chosen one. The filter and the loaded entries live
 * in state_. A status choice is written there first and then triggers a reload; startLoad renews
 * the scope text and starts loadLedger, which fills the entries. render updates the frame and then
 * the rows from that state.
 */
#include "modules/enterprise_admin/document_registry/presentation/ledger/official_document_ledger_page.h"

#include "modules/enterprise_admin/document_registry/infrastructure/api_document_registry_repository.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_entry_detail_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_rules.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/ledger_views.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"

#include <QPointer>

namespace nuvra {

// The row helper receives this while the base class is still being constructed, so it must not use
// the page yet. Its callback runs later, when a row's button is pressed.
OfficialDocumentLedgerPage::OfficialDocumentLedgerPage(QString tenantId, std::shared_ptr<OfficialRegistryService> service,
                                                       QWidget* parent)
    : RegistryHubPageOf(QStringLiteral("official_document_ledger_page"), std::move(tenantId), parent,
                        QStringLiteral("ledger_rows"),
                        rowsActingOn<OfficialDocumentRegistryEntryDTO>(
                            this, buildLedgerRow,
                            [](OfficialDocumentLedgerPage& page, const OfficialDocumentRegistryEntryDTO& chosen) {
                                page.openDetailDialog(chosen);
                            })),
      service_(std::move(service)) {
    refresh_ = makeHubButton(QStringLiteral("ledger_refresh"));
    frame()->setHeaderAction(refresh_);
    search_ = makeSearch(QStringLiteral("ledger_search"));
    // Starts without options; retranslate supplies them along with their labels and the change
    // handler.
    status_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& value) { return value; }, this);
    status_->setObjectName(QStringLiteral("ledger_status"));
    status_->setMaximumWidth(200);
    frame()->setFilterControls(search_, {status_});
    // Narrow: the status choice takes the full width under the search box.
    connect(frame(), &RegistryListPage::compactChanged, this,
            [this](bool compact) { status_->setMaximumWidth(compact ? QWIDGETSIZE_MAX : 200); });
    // Has to come last, since it fills the button, the search box and the dropdown created above.
    retranslate();
}

// The header says which entries the list holds: the stand-in lists those of the request's facility only.
void OfficialDocumentLedgerPage::showScope() {
    const bool facilityOnly = !ApiDocumentRegistryRepository::ledgerFacilityId().isEmpty();
    frame()->setHeaderTexts(registryText("title_official_ledger"),
                            registryText("desc_official_ledger") + u' ' +
                                registryText(facilityOnly ? "lbl_ledger_scope_facility" : "lbl_ledger_scope_organization"));
}

void OfficialDocumentLedgerPage::retranslate() {
    showScope();
    setRefreshTexts(refresh_, QStringLiteral("Refresh Ledger"));
    setSearchTexts(search_);
    // An empty value stands for all statuses.
    design::NuvraDropdown<QString>::Params status;
    // Passes the current choice back in, so a change of language renews the labels without losing
    // the selected status.
    status.value = state_.status.value_or(QString());
    for (const LedgerStatusChoice& choice : ledgerStatusChoices()) {
        status.options.push_back({choice.status.value_or(QString()), registryText(choice.labelKey)});
    }
    status.hint = registryText("lbl_status");
    status.style = design::NuvraDropdownStyle::filter;
    status.onChanged = [this](const QString& value) {
        // Stored before the reload, because loadLedger reads the status from state_. An empty
        // value becomes none, which leaves the status out of the request.
        state_.status = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
        reloadFirstPage();
    };
    status_->setParams(status);
    // Rows hold translated texts such as the button's tooltip, so they have to be drawn again as
    // well.
    render();
}

void OfficialDocumentLedgerPage::startLoad() {
    // Renewed with every load, as the current facility may have changed since the header was last
    // written.
    showScope();
    fireAndForget(loadLedger(), QStringLiteral("official ledger"));
}

QCoro::Task<> OfficialDocumentLedgerPage::loadLedger() {
    // The lambda reads page, size and filters from the members when it runs, so they must be up to
    // date before a load starts.
    return loadItems(state_.entries, [this] {
        return service_->getLedger(state_.page, state_.pageSize, searchFilter(), state_.status, tenantId());
    });
}

void OfficialDocumentLedgerPage::openDetailDialog(const OfficialDocumentRegistryEntryDTO& entry) {
    // The dialog keeps its own copy of the entry, so a reload that replaces state_.entries does
    // not affect it.
    auto* dialog = new LedgerEntryDetailDialog(entry, this);
    // Emitted before opening, so a listener has the dialog before it appears.
    emit detailDialogOpened(dialog);
    fireAndForget(design::openDialog(dialog), QStringLiteral("ledger entry details"));
}

void OfficialDocumentLedgerPage::render() {
    // The frame comes first, because renderList looks at which content the frame is showing.
    renderFrame(state_.entries.empty(), QStringLiteral("records"));
    renderList();
}

void OfficialDocumentLedgerPage::renderList() {
    // With other content, such as an error, no rows are built.
    if (frame()->content() == RegistryListContent::list) frame()->setListView(list_.show(state_.entries, frame()));
}

}  // namespace nuvra
