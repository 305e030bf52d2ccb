/*
 * Builds the reporting page: three tabs that share one repository, or a lone notice when the
 * tenant or facility is missing. The queries tab is a stack that swaps between the list screen and
 * the builder panel, and the builder opens on whatever launchContext_ holds at that moment.
 * Callbacks from the tabs come back here to switch tab, open the builder or reload the list. The
 * loading methods are coroutines that may outlive the page, so they keep a QPointer to it and test
 * it after each wait before touching members.
 */
#include "platform/reporting/presentation/hub/data_and_reports_hub_page.h"

#include "platform/common/async.h"
#include "platform/common/json.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"
#include "platform/reporting/document_studio/query_management/document_studio_query_management_screen.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_page.h"
#include "platform/reporting/presentation/hub/hub_tab_rules.h"

#include <QLoggingCategory>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

Q_LOGGING_CATEGORY(lcHub, "nuvra.reporting.hub")

QString hubLibraryText(QStringView key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }

// The saved query of the definition's first binding, or none.
std::optional<QString> firstBoundQuery(const Json& definition) {
    // Blank references are skipped and the rest trimmed: bindings with the references "  " and "
    // q1 " give "q1".
    for (const Json& binding : readArray(definition, "bindings")) {
        const QString ref = readString(binding, "savedQueryRef").trimmed();
        if (!ref.isEmpty()) return ref;
    }
    return std::nullopt;
}

// Takes the pointer and the row by value, so both live in the coroutine's own frame and not in the
// callback's arguments. A page that is already gone makes this do nothing.
QCoro::Task<> editThrough(QPointer<DataAndReportsHubPage> hub, QueryManagementRow row) {
    if (!hub) co_return;
    auto editing = hub->editQuery(std::move(row), true);
    co_await std::move(editing);
}

}  // namespace

DataAndReportsHubPage::DataAndReportsHubPage(DataAndReportsHubInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.statistical_reports"));
    auto* column = design::flushColumn(this);
    // Returning here leaves tabs_, queries_ and the tab widgets null. contextUnavailable() relies
    // on that, and the methods that switch tabs or open the builder need a page that got past this
    // point.
    if (!inputs_.tenantId || !inputs_.facilityId) {
        const QString title = hubLibraryText(u"report_library_context_unavailable");
        const QString message = hubLibraryText(u"report_library_context_unavailable_desc");
        auto* unavailable =
            new design::NuvraEmptyState({.title = title, .message = message, .icon = QStringLiteral("domain_disabled")}, this);
        unavailable->setObjectName(QStringLiteral("hub-context-unavailable"));
        column->addWidget(unavailable);
        return;
    }
    // Resolved once, so the list controller, the tabs and the builder all work over the same
    // instance.
    repository_ = repositoryOrDefault(inputs_.repository);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("data-hub-tabs"));
    tabs_->setDocumentMode(true);
    queries_ = new QueryManagementController(*inputs_.facilityId, repository_, *inputs_.tenantId, {}, this);

    queriesTab_ = new QStackedWidget(tabs_);
    queriesTab_->setObjectName(QStringLiteral("data-hub-queries"));
    QueryManagementScreenInputs screenInputs;
    screenInputs.tenantId = *inputs_.tenantId;
    screenInputs.facilityId = *inputs_.facilityId;
    screenInputs.applicationCode = QStringLiteral("laboratory.construction");
    screenInputs.repository = repository_;
    // The screen shows the page's own controller, so a search or refresh started by the page
    // appears in the list on screen.
    screenInputs.controller = queries_;
    screenInputs.onNewQuery = [this] { openNewQueryBuilder(); };
    QPointer<DataAndReportsHubPage> self(this);
    screenInputs.onEdit = [self](const QueryManagementRow& row, bool) { fireAndForget(editThrough(self, row)); };
    screen_ = new DocumentStudioQueryManagementScreen(std::move(screenInputs), queriesTab_);
    queriesTab_->addWidget(screen_);
    const QColor ink = palette().color(QPalette::WindowText);
    tabs_->addTab(queriesTab_, QIcon(design::iconPixmap(QStringLiteral("manage_search"), 18, ink)), HubTabRules::hubTabTitle(0));

    ReportExecutionHubInputs templates;
    templates.tenantId = *inputs_.tenantId;
    templates.facilityId = *inputs_.facilityId;
    templates.canEditTemplates = inputs_.canEditTemplates;
    templates.onOpenStudio = inputs_.onOpenStudio;
    // openBoundQuery takes the uuid by value, so the text survives its waits even though the
    // callback receives a reference.
    templates.onNavigateToQuery = [self](const QString& reportUuid) {
        if (self) fireAndForget(self->openBoundQuery(reportUuid));
    };
    templates.repository = repository_;
    templates_ = new ReportExecutionHubPage(std::move(templates), tabs_);
    tabs_->addTab(templates_, QIcon(design::iconPixmap(QStringLiteral("article"), 18, ink)), HubTabRules::hubTabTitle(1));

    DmsDocumentsArchiveInputs documents;
    documents.tenantId = *inputs_.tenantId;
    documents.facilityId = *inputs_.facilityId;
    documents.repository = repository_;
    // Whatever document it came from, the templates tab opens.
    documents.onNavigateToTemplate = [self](const QString&) {
        if (self) self->tabs_->setCurrentIndex(1);
    };
    documents_ = new DmsDocumentsArchiveTab(std::move(documents), tabs_);
    tabs_->addTab(documents_, QIcon(design::iconPixmap(QStringLiteral("folder_shared"), 18, ink)), HubTabRules::hubTabTitle(2));
    // Set once all three tabs are in, because QTabWidget ignores an index it does not have. A
    // request for 5 opens tab 2.
    tabs_->setCurrentIndex(HubTabRules::clampedTab(inputs_.initialTab));
    column->addWidget(tabs_);
    // The list loads whichever tab is shown first.
    fireAndForget(queries_->load());
}

// queries_ is null on a page without a context. Otherwise it is a child of the page, deleted only
// after this body, so it is still alive to be disposed.
DataAndReportsHubPage::~DataAndReportsHubPage() {
    if (queries_) queries_->dispose();
}

// The panel stays in the stack after closing, so its existence proves nothing; being the stack's
// current widget does. Which outer tab is selected is not considered.
bool DataAndReportsHubPage::builderShowing() const { return builder_ && queriesTab_->currentWidget() == builder_; }

// Reads launchContext_, so callers set or clear it first.
void DataAndReportsHubPage::showBuilder() {
    QueryBuilderPanelInputs panel;
    panel.tenantId = *inputs_.tenantId;
    panel.facilityId = *inputs_.facilityId;
    panel.repository = repository_;
    panel.launchContext = launchContext_;
    panel.onClose = [this] { closeQueryBuilder(); };
    QPointer<DataAndReportsHubPage> self(this);
    // Applying closes the builder just as its close action does, which also reloads the list. The
    // applied value is not used.
    panel.onApplied = [self](Json) -> QCoro::Task<> {
        if (self) self->closeQueryBuilder();
        co_return;
    };
    // An existing panel is given new inputs and reused; builder_ is a QPointer, so a deleted panel
    // reads as null and is built again.
    if (builder_) {
        builder_->setInputs(std::move(panel));
    } else {
        builder_ = new DocumentStudioQueryBuilderPanel(std::move(panel), queriesTab_);
        queriesTab_->addWidget(builder_);
    }
    queriesTab_->setCurrentWidget(builder_);
}

void DataAndReportsHubPage::openNewQueryBuilder() {
    // navigateToQuery hides the builder without clearing the context, so without this a new query
    // could open on the one edited last.
    launchContext_.reset();
    showBuilder();
}

QCoro::Task<> DataAndReportsHubPage::editQuery(QueryManagementRow row, bool) {
    QPointer<DataAndReportsHubPage> self(this);
    // This copy keeps the repository alive through the request even if the page is deleted
    // meanwhile.
    const auto repository = repository_;
    std::optional<QueryEditorLaunchContext> context;
    try {
        auto fetching = repository->fetchQueryDetail(ReportingScope{*inputs_.tenantId, *inputs_.facilityId}, row.id);
        const Json detail = co_await std::move(fetching);
        context = QueryEditorLaunchContext::fromQueryAsset(detail);
    } catch (...) {
        qCCritical(lcHub).noquote() << "Failed to load query for edit: " + row.id;
        co_return;
    }
    // The page may have been deleted during the request.
    if (!self) co_return;
    launchContext_ = std::move(context);
    showBuilder();
}

// Brings the list back at once and reloads it behind, so saved changes appear. The panel is only
// hidden.
void DataAndReportsHubPage::closeQueryBuilder() {
    queriesTab_->setCurrentWidget(screen_);
    launchContext_.reset();
    fireAndForget(queries_->refresh());
}

QCoro::Task<> DataAndReportsHubPage::openBoundQuery(QString reportUuid) {
    // Done before the first wait: if the request fails or nothing is bound, the user is left on
    // the unfiltered list.
    navigateToQuery(QString());
    QPointer<DataAndReportsHubPage> self(this);
    const auto repository = repository_;
    std::optional<QString> query;
    try {
        auto fetching = repository->fetchDocumentStudioAsset(ReportingScope{*inputs_.tenantId, *inputs_.facilityId}, reportUuid);
        const DocumentStudioAsset asset = co_await std::move(fetching);
        query = firstBoundQuery(asset.definition);
    } catch (...) {
        qCCritical(lcHub).noquote() << "Failed to load the bound query of report " + reportUuid;
        co_return;
    }
    if (!self || !query) co_return;
    // editQuery reads nothing but the id, so a row without its other fields is enough.
    QueryManagementRow row;
    row.id = *query;
    auto editing = editQuery(std::move(row), true);
    co_await std::move(editing);
}

void DataAndReportsHubPage::navigateToQuery(const QString& search) {
    // Index 0 is the queries tab because it was added first. An empty search clears the filter.
    tabs_->setCurrentIndex(0);
    queriesTab_->setCurrentWidget(screen_);
    queries_->setSearchText(search);
}

}  // namespace nuvra::reporting
