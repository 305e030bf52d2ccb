/*
 * Makes the laboratory known to the platform's registries and opens single laboratory records from
 * tasks and My Work. One table of screens feeds both the application contract and the screen
 * contracts, so the two lists of codes cannot drift apart. The record openers share one path: they
 * work out tenant and facility, fetch the record through a repository, then hand it to
 * LaboratoryNavigation as a page argument. A missing scope is raised before any repository is
 * built. The widget that asked is held in a QPointer, because it may be destroyed while the fetch
 * is awaited.
 */
#include "modules/laboratory/registration/laboratory_module_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_sample_repository.h"
#include "modules/laboratory/presentation/request_detail/lab_standalone_request_detail.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/routes/laboratory_navigation.h"
#include "modules/laboratory/registration/laboratory_engine_adapter.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/tasks/contracts/task_navigation_registry.h"

#include <QPointer>

namespace nuvra::lab {

namespace {

// One screen as plain literals, turned into QStrings only at registration. titleAr holds UTF-8
// bytes and has to be decoded as such; the codes, keys and routes are plain ASCII.
struct ScreenRow {
    const char* code;
    const char* titleKey;
    const char* titleAr;
    const char* titleEn;
    const char* route;
    ViewBuilder builder;
};

// Gives back a builder, not a widget: a new shell is made on each call and gets the caller's
// parent. The page id is converted first and captured by value, so the closure does not depend on
// the pointer passed in.
ViewBuilder shellOn(const char* pageId) {
    const QString id = QString::fromLatin1(pageId);
    return [id](QWidget* parent) -> QWidget* {
        LaboratoryShellParams params;
        params.initialPageId = id;
        return new LaboratoryShell(std::move(params), parent);
    };
}

std::vector<ScreenRow> screenRows() {
    return {
        {"laboratory.shell", "lab.shell", "المختبر", "Laboratory Workspace", "/laboratory/shell", shellOn("platform.my_work")},
        {"laboratory.command_center", "lab.command_center", "مركز القيادة والعمليات", "Command Center",
         "/laboratory/command-center", shellOn("lab.command_center")},
        {"laboratory.requests", "lab.requests", "طلبات التحاليل", "Test Requests", "/laboratory/requests",
         shellOn("lab.requests")},
        {"laboratory.samples", "lab.samples", "سجل العينات", "Sample Intake & Processing", "/laboratory/samples",
         shellOn("lab.samples")},
        {"laboratory.work_items", "lab.work_items", "محطات التحليل والتنفيذ", "Analysis Workstations", "/laboratory/work_items",
         shellOn("lab.execution")},
        {"laboratory.results", "lab.results", "إدخال ومراجعة النتائج", "Results Entry & Verification", "/laboratory/results",
         shellOn("lab.results")},
        {"laboratory.reports", "lab.reports", "مؤشرات أداء المختبر", "Laboratory KPI Analytics", "/laboratory/reports",
         shellOn("lab.reports")},
        {"laboratory.catalog", "lab.catalog", "دليل فحوصات المختبر", "Test Catalog", "/laboratory/catalog",
         shellOn("lab.catalog")},
        {"laboratory.report_builder", "lab.report_builder", "منشئ التقارير الديناميكي", "Dynamic Word Report Builder",
         "/laboratory/report-builder", shellOn("lab.dynamic_report_builder")},
    };
}

// Registers the application first, then one screen per row, each tied to it by application.code.
void registerApplicationAndScreens() {
    const std::vector<ScreenRow> rows = screenRows();
    ApplicationContract application;
    application.code = QStringLiteral("laboratory");
    application.version = QStringLiteral("1.0.0");
    application.status = ApplicationLifecycleStatus::active;
    application.titleKey = QStringLiteral("apps.laboratory");
    application.nameAr = QStringLiteral("منظومة المختبر الشاملة");
    application.nameEn = QStringLiteral("Universal Laboratory Engine");
    application.icon = QStringLiteral("science");
    application.order = 1;
    for (const ScreenRow& row : rows) application.screenCodes << QString::fromLatin1(row.code);
    application.reportingConsumer =
        ReportingConsumerContract{QStringLiteral("laboratory.construction"), QStringLiteral("lab.dynamic_report_builder"), {}};
    NuvraApplicationSDK::registerApplication(application);
    for (const ScreenRow& row : rows) {
        // The fields are filled by position and several neighbours are QStrings, so a swapped pair
        // would still compile. The titles go through fromUtf8, since fromLatin1 would garble the
        // Arabic one.
        NuvraApplicationSDK::registerScreen(ScreenContract{
            QString::fromLatin1(row.code), application.code, QString::fromLatin1(row.titleKey), QString::fromUtf8(row.titleAr),
            QString::fromUtf8(row.titleEn), QString::fromLatin1(row.route), row.builder});
    }
}

using RecordOpener = QCoro::Task<> (*)(QWidget*, TaskOpenTargetModel);

// Puts one opener under the same key in both registries, so a task and a My Work item lead to the
// same code. The task itself is ignored; only its target counts. The opener takes the target by
// value, so its coroutine keeps a copy of its own and does not refer to the handler's argument
// after a suspension.
void registerResourceOpener(const char* routeKey, RecordOpener opener) {
    const QString key = QString::fromLatin1(routeKey);
    TaskNavigationRegistry::registerHandler(key, [opener](QWidget* origin, const PlatformTaskModel&,
                                                          const TaskOpenTargetModel& target) { return opener(origin, target); });
    MyWorkNavigationRegistry::registerHandler(
        key, [opener](QWidget* origin, const MyWorkOpenTargetModel& target) { return opener(origin, target); });
}

// Empty when there is no current context; callers treat an empty tenant as a missing one.
QString runtimeTenant() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.tenantId : QString();
}

// A target with scopeType "FACILITY" and scopeUuid "fac-9" gives "fac-9" whatever the runtime
// context holds. Another scope type, or an empty scopeUuid, falls back to the context's facility,
// and without a context the result is empty. The comparison is case-sensitive, so "facility" also
// falls back.
QString facilityOf(const TaskOpenTargetModel& target) {
    if (target.scopeType == QLatin1String("FACILITY") && !target.scopeUuid.isEmpty()) return target.scopeUuid;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? context->execution.facilityId : QString();
}

// Opens the fetched record in a new shell unless the view that asked is gone.
template <typename Record>
void openRecord(const QPointer<QWidget>& origin, const char* pageId, const char* argumentKey, const Record& record,
                const QString& recordId, const QString& tenant, const QString& facility) {
    if (!origin) return;
    // The record travels in a QVariant under argumentKey, so the page must read it back under that
    // key and as the same type, for example "request" as LaboratoryRequestDTO.
    LaboratoryNavigation::openPage(origin, QString::fromLatin1(pageId),
                                   QVariantMap{{QString::fromLatin1(argumentKey), QVariant::fromValue(record)}}, recordId, tenant,
                                   facility);
}

// Reads the record through `fetch` in the given scope, then opens its page.
template <typename Repository, typename Record>
QCoro::Task<> openFetchedRecord(QPointer<QWidget> view, QString tenant, QString facility, QString recordUuid,
                                QCoro::Task<Record> (Repository::*fetch)(QString, QString, QString), const char* pageId,
                                const char* argumentKey, QString Record::*id) {
    // Lives in the coroutine frame, so the repository outlasts the fetch that was started on it.
    Repository repository;
    // The fetch takes facility, record and tenant, while this function takes the tenant first. All
    // three are QStrings, so the compiler would not notice a swap.
    auto fetching = (repository.*fetch)(facility, recordUuid, tenant);
    // A failed fetch throws out of this co_await, so no page is opened and the caller sees the
    // error.
    const Record record = co_await std::move(fetching);
    // The page's entity id is read from the fetched record through the member pointer, not copied
    // from the requested uuid.
    openRecord(view, pageId, argumentKey, record, record.*id, tenant, facility);
}

// The same, in the laboratory scope the target names (refused without one).
template <typename Repository, typename Record>
QCoro::Task<> openRecordInScope(QWidget* origin, TaskOpenTargetModel target,
                                QCoro::Task<Record> (Repository::*fetch)(QString, QString, QString), const char* pageId,
                                const char* argumentKey, QString Record::*id) {
    const QPointer<QWidget> view(origin);
    // Called inside the coroutine, so a LaboratoryScopeError reaches whoever awaits the task
    // instead of being thrown by the call that created it.
    const auto [tenant, facility] = LaboratoryModuleOnboarding::resourceContext(target);
    auto opening = openFetchedRecord(view, tenant, facility, target.resourceUuid, fetch, pageId, argumentKey, id);
    co_await std::move(opening);
}

}  // namespace

void LaboratoryModuleOnboarding::registerModule() {
    LaboratoryNavigation::registerRoutes();
    installStandaloneRequestDetail();
    // These keys have to equal the routeKey that tasks and My Work items carry. They are also the
    // page ids the openers pass on, so a renamed detail page needs both changed.
    registerResourceOpener("lab.requests.detail", &LaboratoryModuleOnboarding::openLaboratoryRequestResource);
    registerResourceOpener("lab.samples.detail", &LaboratoryModuleOnboarding::openLaboratorySampleResource);
    registerResourceOpener("lab.results.detail", &LaboratoryModuleOnboarding::openLaboratoryResultResource);
    registerApplicationAndScreens();
    EngineRuntimeRegistry::registerAdapter(std::make_shared<LaboratoryEngineAdapter>());
}

// One message covers a missing tenant, a missing facility or both. The request opener makes the
// same two checks itself to tell them apart.
std::pair<QString, QString> LaboratoryModuleOnboarding::resourceContext(const TaskOpenTargetModel& target) {
    QString tenant = runtimeTenant();
    QString facility = facilityOf(target);
    if (tenant.isEmpty() || facility.isEmpty()) throw LaboratoryScopeError("Active laboratory scope is required.");
    return {std::move(tenant), std::move(facility)};
}

// Checks the tenant before the facility, so the tenant message is the one reported when both are
// missing. From there it takes the same path as the other records.
QCoro::Task<> LaboratoryModuleOnboarding::openLaboratoryRequestResource(QWidget* origin, TaskOpenTargetModel target) {
    const QPointer<QWidget> view(origin);
    const QString tenant = runtimeTenant();
    if (tenant.isEmpty()) throw LaboratoryScopeError("Active tenant context is required to open a laboratory request.");
    const QString facility = facilityOf(target);
    if (facility.isEmpty()) throw LaboratoryScopeError("Authorized laboratory facility scope is required to open the request.");
    auto opening =
        openFetchedRecord(view, tenant, facility, target.resourceUuid, &ApiLabRequestRepository::fetchLaboratoryRequestDetail,
                          "lab.requests.detail", "request", &LaboratoryRequestDTO::id);
    co_await std::move(opening);
}

// Not a coroutine itself: it passes on the task of openRecordInScope. The target is moved into
// that coroutine's own parameter, so nothing refers to this call's locals once it returns. Samples
// are identified by uuid, where requests and result sets use id.
QCoro::Task<> LaboratoryModuleOnboarding::openLaboratorySampleResource(QWidget* origin, TaskOpenTargetModel target) {
    return openRecordInScope(origin, std::move(target), &ApiLabSampleRepository::getSampleDetail, "lab.samples.detail", "sample",
                             &LabSampleDTO::uuid);
}

QCoro::Task<> LaboratoryModuleOnboarding::openLaboratoryResultResource(QWidget* origin, TaskOpenTargetModel target) {
    return openRecordInScope(origin, std::move(target), &ApiLabResultRepository::getResultSetDetail, "lab.results.detail",
                             "resultSet", &LabResultSetDTO::id);
}

}  // namespace nuvra::lab
