/*
 * Maps the laboratory shell's page ids to the functions that build their widgets. A builder
 * typically reads the shell state and the arguments of the current history entry, fills the inputs
 * of one page and returns a new widget; several detail builders return a not-found page when their
 * record is missing. Callbacks lead on to other pages by id, so ids and argument keys have to
 * agree between the builder that navigates, the table and the builder that is opened. The
 * registrar walks the table once per call and leaves ids that are already taken alone.
 */
#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "modules/laboratory/presentation/catalog/lab_catalog_page.h"
#include "modules/laboratory/presentation/collection_visits/lab_collection_visit_detail_screen.h"
#include "modules/laboratory/presentation/collection_visits/lab_collection_visits_hub_page.h"
#include "modules/laboratory/presentation/command_center/lab_command_center_page.h"
#include "modules/laboratory/presentation/execution/lab_execution_workbench_page.h"
#include "modules/laboratory/presentation/execution/lab_test_execution_detail_screen.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_screen.h"
#include "modules/laboratory/presentation/report_builder/lab_dynamic_report_builder_page.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_page.h"
#include "modules/laboratory/presentation/request_status/lab_command_center_links.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_page.h"
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"
#include "modules/laboratory/presentation/results_hub/lab_results_hub_page.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_screen.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_page.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_arguments.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/registry/lab_placeholder_page.h"
#include "modules/laboratory/presentation/shell/registry/lab_result_detail_inputs.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_shell_page.h"
#include "platform/common/placeholder_ids.h"
#include "platform/localization/localization_extension.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"
#include "platform/reporting/presentation/hub/data_and_reports_hub_page.h"
#include "platform/reporting/presentation/library/statistical_report_library_page.h"
#include "platform/support/presentation/support_ticket_create_screen.h"
#include "platform/tasks/contracts/task_launcher.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"

#include <QPointer>

namespace nuvra::lab {

namespace {

QVariantMap argsOf(const LabShellState& state) {
    // Returns a copy, empty when there is no current entry or it carries no arguments. A missing
    // key then yields an invalid QVariant, which fails the exact type checks in the builders
    // below, so they need no separate test for it.
    const auto& current = state.history().current();
    return current && current->args ? *current->args : QVariantMap();
}

// Back, and when back did not move, `fallback` (replacing the page).
std::function<void()> backOr(LabShellState& state, const QString& fallback) {
    // The QPointer becomes null when the state is destroyed, and a late call then does nothing.
    // `fallback` is copied into the closure, because the builder that passed it has returned by
    // the time the callback runs.
    return [self = QPointer<LabShellState>(&state), fallback] {
        if (!self) return;
        if (!self->goBack()) self->navigateTo(fallback, std::nullopt, std::nullopt, true);
    };
}

// The record when the arguments carry it, else the loader for its id or number.
QWidget* requestDetail(QWidget* parent, LabShellState& state) {
    const QVariantMap args = argsOf(state);
    const QVariant record = args.value(QStringLiteral("request"));
    std::optional<LaboratoryRequestDTO> request;
    // An argument of exactly this type is taken as it is. Anything else, a missing argument
    // included, goes through labRequestFromPageArgument(), whose empty result leads on to the
    // loader.
    if (record.metaType() == QMetaType::fromType<LaboratoryRequestDTO>()) {
        request = record.value<LaboratoryRequestDTO>();
    } else {
        request = labRequestFromPageArgument(record);
    }
    if (request) {
        LabRequestDetailInputs inputs;
        inputs.request = *request;
        inputs.tenantId = labUsableId(state.tenantId());
        inputs.facilityId = labUsableId(state.facilityId());
        inputs.userId = labUsableId(state.userId());
        return new LabRequestDetailScreen(std::move(inputs), parent);
    }
    // Without a record the loader gets just the key and the ids. Its `userId` is the shell's own
    // text, whereas the direct screen gets one passed through labUsableId(), so the two blocks of
    // inputs are not interchangeable.
    const std::optional<QString> key = labRequestDetailUuid(args);
    if (!key) return labRecordNotFoundPage(QStringLiteral("Request not found"));
    LabRequestDetailLoaderInputs inputs;
    inputs.requestUuid = *key;
    inputs.tenantId = labUsableId(state.tenantId());
    inputs.facilityId = labUsableId(state.facilityId());
    inputs.userId = state.userId();
    return new LabRequestDetailScreenLoader(std::move(inputs), parent);
}

// The shell's tenant and facility, or the placeholders the pages use before a
// context names one.
QString tenantOf(const LabShellState& state) {
    // For pages that are to get some id in every case. Builders whose page has to notice a missing
    // context use labUsableId() instead.
    return state.tenantId().isEmpty() ? QString(placeholder_ids::kTenantDefault) : state.tenantId();
}
QString facilityOf(const LabShellState& state) {
    return state.facilityId().isEmpty() ? QString(placeholder_ids::kFacilityDefault) : state.facilityId();
}

// A hub's inputs: the shell's tenant, user and facility.
template <typename Inputs>
Inputs hubInputs(const LabShellState& state) {
    // `Inputs` may be any type with these three members. Each caller sets its own starting filter
    // afterwards, so the shared ids are filled in one place.
    Inputs inputs;
    inputs.tenantId = tenantOf(state);
    inputs.userId = state.userId();
    inputs.facilityId = facilityOf(state);
    return inputs;
}

// The shell's ids, an empty one as none; the screen makes its own repository.
QWidget* collectionVisitDetail(QWidget* parent, LabShellState& state) {
    const QVariant record = argsOf(state).value(QStringLiteral("visit"));
    // The type has to match exactly, and there is no loading by id: opening this page with just an
    // id shows the not-found page.
    if (record.metaType() != QMetaType::fromType<CollectionVisitRequestDTO>())
        return labRecordNotFoundPage(QStringLiteral("Collection visit not found"));
    LabCollectionVisitDetailScreenInputs inputs;
    inputs.visit = record.value<CollectionVisitRequestDTO>();
    if (!state.tenantId().isEmpty()) inputs.tenantId = state.tenantId();
    if (!state.facilityId().isEmpty()) inputs.facilityId = state.facilityId();
    inputs.userId = state.userId();
    return new LabCollectionVisitDetailScreen(std::move(inputs), parent);
}

QWidget* requestsHub(QWidget* parent, LabShellState& state) {
    auto inputs = hubInputs<LabRequestsHubPageInputs>(state);
    // The arguments carry the filter as text; it is translated once, here, and gives the hub only
    // its starting filter.
    inputs.initialStatusFilter = LabCommandCenterLinks::requestFilter(labArgumentText(argsOf(state), "filter"));
    return new LabRequestsHubPage(std::move(inputs), parent);
}

// The root page; `initialTab` "kpis" opens it on its KPI tab.
LabPageBuilder commandCenter(std::optional<QString> initialTab) {
    // Returns a builder rather than a page, so that one function serves several rows of the table.
    // `initialTab` is captured by value, since the builder is stored and run later.
    return [initialTab](QWidget* parent, LabShellState& state) -> QWidget* {
        LabCommandCenterInputs inputs;
        inputs.repository = std::make_shared<ApiLabReportingRepository>();
        inputs.tenantId = tenantOf(state);
        inputs.facilityId = facilityOf(state);
        if (!state.organizationId().isEmpty()) inputs.organizationId = state.organizationId();
        inputs.initialTab = initialTab;
        // A plain pointer, unlike the guarded ones in the callbacks: the page must not use it once
        // the state is gone.
        inputs.shell = &state;
        return new LabCommandCenterPage(std::move(inputs), parent);
    };
}

QWidget* reportBuilder(QWidget* parent, LabShellState& state) {
    return new report_builder::LabDynamicReportBuilderPage(tenantOf(state), facilityOf(state), parent);
}

// Without a usable tenant or facility the hub shows its missing-context face.
QWidget* statisticalReports(QWidget* parent, LabShellState& state) {
    reporting::DataAndReportsHubInputs inputs;
    inputs.tenantId = labUsableId(state.tenantId());
    inputs.facilityId = labUsableId(state.facilityId());
    inputs.initialTab = labStatisticalReportsTab(argsOf(state));
    // Read once while building, so a capability gained or lost later does not reach the hub
    // through these inputs. The document studio below is handed fresh values instead.
    inputs.canEditTemplates = state.effectiveCapabilities().contains(QStringLiteral("laboratory.report.template"));
    // `reportUuid` is the key studioParameters() reads on the other side, so both have to change
    // together.
    inputs.onOpenStudio = [shell = QPointer<LabShellState>(&state)](const QString& reportUuid) {
        if (shell)
            shell->navigateTo(QStringLiteral("lab.document_studio"), QVariantMap{{QStringLiteral("reportUuid"), reportUuid}});
    };
    return new reporting::DataAndReportsHubPage(std::move(inputs), parent);
}

// Opening and creating go to the document studio, with the template's uuid
// for opening; a blank tenant or facility shows the missing-context state.
QWidget* reportLibrary(QWidget* parent, LabShellState& state) {
    reporting::StatisticalReportLibraryInputs inputs;
    inputs.tenantId = labUsableId(state.tenantId()).value_or(QString());
    inputs.facilityId = labUsableId(state.facilityId()).value_or(QString());
    const QPointer<LabShellState> shell(&state);
    inputs.onOpenAsset = [shell](const reporting::DocumentStudioAsset& asset) {
        if (shell)
            shell->navigateTo(QStringLiteral("lab.document_studio"),
                              QVariantMap{{QStringLiteral("reportUuid"), asset.reportUuid}});
    };
    // No arguments are passed, so studioParameters() finds no `reportUuid` and leaves the report
    // unset; that is the difference from opening an asset.
    inputs.onNewTemplate = [shell] {
        if (shell) shell->navigateTo(QStringLiteral("lab.document_studio"));
    };
    return new reporting::StatisticalReportLibraryPage(std::move(inputs), parent);
}

// The studio's scope from the shell: a blank or placeholder tenant or
// facility leaves it empty, and the page then shows its missing-context face.
reporting::DocumentStudioPageParameters studioParameters(const LabShellState& state) {
    reporting::DocumentStudioPageParameters parameters;
    parameters.tenantId = labUsableId(state.tenantId()).value_or(QString());
    parameters.facilityId = labUsableId(state.facilityId()).value_or(QString());
    parameters.canEditTemplates = state.effectiveCapabilities().contains(QStringLiteral("laboratory.report.template"));
    const QString reportUuid = labArgumentText(argsOf(state), "reportUuid");
    if (!reportUuid.isEmpty()) parameters.reportUuid = reportUuid;
    return parameters;
}

// The shell keeps the page while it stays on the studio, so the page reads
// its parameters again on every change; back asks the page first.
QWidget* documentStudio(QWidget* parent, LabShellState& state) {
    auto* page = new reporting::PlatformDocumentStudioPage(studioParameters(state), {}, parent);
    const QPointer<LabShellState> shell(&state);
    const QPointer<reporting::PlatformDocumentStudioPage> studio(page);
    // `page` is the context object, so the connection ends with the page. The page id check
    // matters because the current arguments belong to whichever page is active: read while another
    // page is open, they would hand the studio that page's arguments in place of its own.
    QObject::connect(&state, &LabShellState::changed, page, [shell, studio] {
        if (!shell || !studio || studio->isHidden()) return;
        if (shell->activePageId() != QLatin1String("lab.document_studio")) return;
        studio->setParameters(studioParameters(*shell));
    });
    // A page that no longer exists must not hold up navigation, so the hook answers true once the
    // pointer is null.
    state.setBackHook(page, [studio] { return !studio || studio->allowBack(); });
    return page;
}

QWidget* samplesHub(QWidget* parent, LabShellState& state) {
    auto inputs = hubInputs<LabSamplesHubPageInputs>(state);
    inputs.initialStatusFilter = labSampleStatusFilterFromArgument(labSamplesFilter(argsOf(state)));
    return new LabSamplesHubPage(std::move(inputs), parent);
}

QWidget* sampleDetail(QWidget* parent, LabShellState& state) {
    const QVariant record = argsOf(state).value(QStringLiteral("sample"));
    // The whole sample must travel in the arguments; an id is not enough. The screen is given the
    // record alone, with neither tenant nor user from the shell.
    if (record.metaType() != QMetaType::fromType<LabSampleDTO>())
        return labRecordNotFoundPage(QStringLiteral("Sample not found"));
    return new LabSampleDetailScreen(record.value<LabSampleDTO>(), parent);
}

// A task gives field reception; otherwise a direct intake, with the
// request it was opened for when one is given.
QWidget* sampleIntake(QWidget* parent, LabShellState& state) {
    const QVariantMap args = argsOf(state);
    LabSampleIntakeScreenInputs inputs;
    const QVariant task = args.value(QStringLiteral("task"));
    const QVariant request = args.value(QStringLiteral("initialRequest"));
    // The order decides when both arguments are present: a task wins and `initialRequest` is
    // ignored. With neither, `context` keeps its default value.
    if (task.metaType() == QMetaType::fromType<FieldCollectionReceptionTaskDTO>()) {
        inputs.context = FieldReceptionIntakeContext{task.value<FieldCollectionReceptionTaskDTO>()};
    } else if (request.metaType() == QMetaType::fromType<LaboratoryRequestLookupDTO>()) {
        inputs.context = DirectSampleIntakeContext{request.value<LaboratoryRequestLookupDTO>()};
    }
    inputs.ids = {tenantOf(state), state.userId(), facilityOf(state)};
    // Finishing and going back leave the same way, to the previous page or else to the samples
    // list; the intake result is not used here.
    const std::function<void()> leave = backOr(state, QStringLiteral("lab.samples"));
    inputs.onCompleted = [leave](const LabSampleIntakeResult&) { leave(); };
    inputs.onBack = leave;
    return new LabSampleIntakeScreen(std::move(inputs), parent);
}

// The shell's ids; an empty one is absent and the page falls back to the context.
QWidget* collectionVisitsHub(QWidget* parent, LabShellState& state) {
    LabCollectionVisitsHubPageInputs inputs;
    // tenantOf() would put a placeholder in place of an empty tenant, and the page could then no
    // longer tell that none was set.
    if (!state.tenantId().isEmpty()) inputs.tenantId = state.tenantId();
    if (!state.facilityId().isEmpty()) inputs.facilityId = state.facilityId();
    return new LabCollectionVisitsHubPage(std::move(inputs), parent);
}

std::optional<QString> argumentOrNone(const QVariantMap& args, const char* key) {
    const QString text = labArgumentText(args, key);
    // Empty text becomes nullopt, so that the page can tell an argument that was not given from a
    // real value.
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QWidget* executionWorklist(QWidget* parent, LabShellState& state) {
    const QVariantMap args = argsOf(state);
    LabExecutionWorkbenchInputs inputs;
    inputs.tenantId = tenantOf(state);
    inputs.userId = state.userId().isEmpty() ? std::nullopt : std::optional<QString>(state.userId());
    inputs.facilityId = facilityOf(state);
    // On this page `filter` selects a tab, not a status as in the requests and results hubs.
    inputs.initialTab = labExecutionTabFromFilter(labArgumentText(args, "filter"));
    inputs.search = argumentOrNone(args, "search");
    inputs.highlightRequestNumber = argumentOrNone(args, "highlightRequestNumber");
    inputs.highlightSampleBarcode = argumentOrNone(args, "highlightSampleBarcode");
    return new LabExecutionWorkbenchPage(std::move(inputs), parent);
}

QWidget* executionDetail(QWidget* parent, LabShellState& state) {
    const QVariant record = argsOf(state).value(QStringLiteral("test"));
    // Looser than the exact type checks of the visit and sample details: an argument of another
    // type passes as well if Qt knows a conversion to the test type.
    if (!record.canConvert<LaboratoryTestDTO>()) return labRecordNotFoundPage(QStringLiteral("Test execution item not found"));
    LabTestExecutionDetailScreenParams params;
    params.test = record.value<LaboratoryTestDTO>();
    params.tenantId = tenantOf(state);
    params.userId = state.userId().isEmpty() ? std::nullopt : std::optional<QString>(state.userId());
    params.facilityId = facilityOf(state);
    return new LabTestExecutionDetailScreen(std::move(params), parent);
}

// Keyed by its filter argument, so another filter builds a fresh hub.
QWidget* resultsHub(QWidget* parent, LabShellState& state) {
    auto inputs = hubInputs<LabResultsHubPageInputs>(state);
    inputs.initialStatus = LabCommandCenterLinks::resultStatus(labArgumentText(argsOf(state), "filter"));
    return new LabResultsHubPage(std::move(inputs), parent);
}

QWidget* resultDetail(QWidget* parent, LabShellState& state) {
    std::optional<LabResultDetailInputs> args = labResultDetailInputs(argsOf(state));
    if (!args) return labRecordNotFoundPage(QStringLiteral("Result not found"));
    LabResultDetailScreenInputs inputs;
    inputs.resultSet = std::move(args->resultSet);
    inputs.testUuid = args->testUuid;
    inputs.testDisplayName = args->displayName;
    inputs.requestNumber = args->requestNumber;
    inputs.sampleCode = args->sampleCode;
    inputs.test = std::move(args->test);
    inputs.tenantId = tenantOf(state);
    inputs.currentUserId = state.userId();
    inputs.facilityId = facilityOf(state);
    // When there is no earlier page to return to, back shows the results list.
    inputs.onBack = backOr(state, QStringLiteral("lab.results"));
    return new LabResultDetailScreen(std::move(inputs), parent);
}

// Embedded; a native task opens as the shell's task detail page.
QWidget* myWork(QWidget* parent, LabShellState& state) {
    MyWorkPageParams params;
    params.config = MyWorkConfig{QStringLiteral("my_work.laboratory"), {}};
    params.embedded = true;
    params.onOpenTask = [self = QPointer<LabShellState>(&state)](const QString& taskUuid) {
        if (!self) return;
        // The uuid goes along twice, in the `taskUuid` argument and as the third parameter.
        // taskDetail() passes both the arguments and the shell's active entity id to
        // labTaskDetailUuid() to find it again.
        self->navigateTo(QStringLiteral("platform.task_detail"), QVariantMap{{QStringLiteral("taskUuid"), taskUuid}}, taskUuid);
    };
    return new MyWorkPage(std::move(params), parent);
}

QWidget* taskDetail(QWidget* parent, LabShellState& state) {
    TaskDetailPageParams params;
    params.taskUuid = labTaskDetailUuid(argsOf(state), state.activeEntityId());
    params.embedded = true;
    params.onBack = backOr(state, QStringLiteral("platform.my_work"));
    return new TaskDetailPage(std::move(params), parent);
}

// The parent stays unused, because the page is built by TaskLauncher and the call takes none. The
// callback closes the page in the same way whether or not it is handed a task.
QWidget* taskAssign(QWidget*, LabShellState& state) {
    const std::function<void()> close = backOr(state, QStringLiteral("platform.my_work"));
    return TaskLauncher::buildShellPage(labTaskAssignArguments(argsOf(state), state),
                                        [close](const std::optional<PlatformTaskModel>&) { close(); });
}

// The shell's tenant ("tenant-default" when it has none) and facility (none when empty).
QWidget* testCatalog(QWidget* parent, LabShellState& state) {
    std::optional<QString> facility;
    if (!state.facilityId().isEmpty()) facility = state.facilityId();
    return new catalog::LabCatalogPage(tenantOf(state), facility, parent);
}

QWidget* contactSupport(QWidget* parent, LabShellState&) { return new SupportTicketCreateScreen({.embedded = true}, parent); }

QWidget* notifications(QWidget* parent, LabShellState& state) {
    NotificationCenterPageOptions options;
    options.embedded = true;
    // labUsableId() is used rather than tenantOf(), so an unset tenant arrives as none and not as
    // a placeholder id.
    options.tenantId = labUsableId(state.tenantId());
    return new NotificationCenterPage(std::move(options), parent);
}

// A stored test that cannot be read shows why instead of a builder.
QWidget* dynamicBuilder(QWidget* parent, LabShellState& state) {
    // The try block covers only the building of the page. An exception thrown later, from an event
    // handler of the finished page, is not caught here, and neither is a type outside
    // std::exception.
    try {
        return labTestBuilderShellPage(parent, state, argsOf(state));
    } catch (const std::exception&) {
        return labRecordNotFoundPage(nuvra::tr(u"err_test_builder_unreadable", {}, u"laboratory"));
    }
}

// `pageId` is kept as a plain pointer, so the text has to outlive the row, as the string literals
// in the table do. `placeholder` sends the row to registerPlaceholder() instead of registerPage().
struct DefaultPage {
    const char* pageId;
    LabPageBuilder builder;
    bool placeholder = false;
};

std::vector<DefaultPage> defaultPages() {
    return {
        {"lab.command_center", commandCenter(std::nullopt)},
        {"lab.dashboard", commandCenter(std::nullopt)},
        {"lab.requests", requestsHub},
        {"lab.requests.create", labRequestCreatePage},
        {"lab.requests.detail", requestDetail},
        {"lab.samples", samplesHub},
        {"lab.samples.detail", sampleDetail},
        {"lab.samples.intake", sampleIntake},
        {"lab.execution", executionWorklist},
        {"lab.results", resultsHub},
        {"lab.results.detail", resultDetail},
        {"lab.execution.detail", executionDetail},
        {"lab.reports", commandCenter(QStringLiteral("kpis"))},
        {"lab.catalog", testCatalog},
        {"lab.dynamic_builder", dynamicBuilder},
        {"lab.document_studio", documentStudio},
        {"lab.dynamic_report_builder", reportBuilder},
        {"platform.reporting.library", reportLibrary},
        {"lab.statistical_reports", statisticalReports},
        {"lab.collection_visits", collectionVisitsHub},
        {"lab.collection_visits.detail", collectionVisitDetail},
        {"platform.my_work", myWork},
        {"lab.my_work", myWork},
        {"platform.task_detail", taskDetail},
        {"platform.task_assign", taskAssign},
        {"platform.notifications", notifications},
        {"lab.notifications", notifications},
        {"platform.support.create", contactSupport},
        {"platform.contact_support", contactSupport},
        {"lab.contact_support", contactSupport},
    };
}

}  // namespace

void LabPageRegistrar::registerDefaultPages() {
    // The vector is a temporary that the range-based loop keeps alive until it ends. Its rows
    // belong to this call alone, so their builders can be moved out.
    for (DefaultPage& page : defaultPages()) {
        const QString id = QString::fromLatin1(page.pageId);
        // An id registered before this call keeps its builder, so a different page for the same id
        // has to be registered first.
        if (hasPage(id)) continue;
        if (page.placeholder) {
            registerPlaceholder(id, std::move(page.builder));
        } else {
            registerPage(id, std::move(page.builder));
        }
    }
}

}  // namespace nuvra::lab
