/*
 * Works out the trail for a page id by trying fixed rules from top to bottom and returning at the
 * first match. Small helpers build each crumb by value: lab() and platformCrumb() choose the
 * namespace, opening() adds a target page, and withId() adds an identifier taken from the
 * arguments by recordText(). An id without a rule is looked up in the navigation items, and
 * failing that becomes the text itself. Nothing is translated here; crumbs carry keys.
 */
#include "modules/laboratory/presentation/shell/frame/lab_breadcrumbs.h"

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"

#include <QStringList>

namespace nuvra::lab {

namespace {

const QString kLab = QStringLiteral("laboratory");
const QString kPlatform = QStringLiteral("platform");

LabCrumb lab(const char* key, const char* icon = "") { return {QString::fromLatin1(key), kLab, {}, QString::fromLatin1(icon)}; }
LabCrumb platformCrumb(const char* key, const char* icon = "") {
    return {QString::fromLatin1(key), kPlatform, {}, QString::fromLatin1(icon)};
}
// Takes and returns the crumb by value, so it can wrap a fresh one and never alters a crumb the
// caller still holds.
LabCrumb opening(LabCrumb crumb, const char* pageId) {
    crumb.action = LabCrumb::Action::open;
    crumb.targetPageId = QString::fromLatin1(pageId);
    return crumb;
}
LabCrumb withId(LabCrumb crumb, const QString& id) {
    // An empty id leaves the suffix empty, so the label shows no bare " ()". With "R-17" the
    // suffix becomes " (R-17)".
    if (!id.isEmpty()) crumb.suffix = QStringLiteral(" (") + id + QLatin1Char(')');
    return crumb;
}

// A record under `key` when it was put there as one, else the text under `fallback`.
template <typename Record>
QString recordText(const QVariantMap& args, const char* key, QString Record::*field, const char* fallback) {
    // A missing argument gives an invalid QVariant, whose type matches no record, so it takes the
    // fallback path.
    const QVariant value = args.value(QString::fromLatin1(key));
    // The stored type must be exactly Record; nothing is converted. Once a record is found its
    // field is final, even when empty, and the fallback is not read.
    if (value.metaType() == QMetaType::fromType<Record>()) return value.value<Record>().*field;
    // A null fallback means there is no second argument to try, and the label goes without an
    // identifier.
    return fallback ? args.value(QString::fromLatin1(fallback)).toString() : QString();
}

LabCrumb commandCenterLink() { return opening(lab("nav_command_center", "dashboard"), "lab.command_center"); }

bool is(const QString& pageId, std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
        if (pageId == QLatin1String(id)) return true;
    }
    return false;
}

}  // namespace

// Every path returns at least one crumb, and the last one carries no action, so callers may use
// front() and back(). A new rule has to keep both.
std::vector<LabCrumb> resolveLabBreadcrumbs(const QString& pageId, const QVariantMap& args) {
    if (is(pageId, {"lab.command_center", "lab.dashboard"})) {
        // A missing tab reads as an empty string and gives the single crumb, as does a tab such as
        // "queues".
        const QString tab = args.value(QStringLiteral("tab")).toString();
        if (tab == QLatin1String("kpis") || tab == QLatin1String("kpi"))
            return {commandCenterLink(), lab("tab_kpis", "analytics")};
        return {lab("nav_command_center", "dashboard")};
    }
    if (pageId == QLatin1String("lab.requests")) return {lab("nav_requests", "assignment")};
    // Built after the list page has returned: on "lab.requests" itself the crumb is the current
    // entry and must not open anything, while the pages below share this link.
    const LabCrumb requests = opening(lab("nav_requests", "assignment"), "lab.requests");
    if (pageId == QLatin1String("lab.requests.create")) return {requests, lab("nav_requests_create")};
    if (pageId == QLatin1String("lab.requests.detail")) {
        return {requests, withId(lab("nav_requests_detail"),
                                 recordText(args, "request", &LaboratoryRequestDTO::requestNumber, "requestUuid"))};
    }
    if (pageId == QLatin1String("lab.samples")) return {lab("nav_samples", "biotech")};
    const LabCrumb samples = opening(lab("nav_samples", "biotech"), "lab.samples");
    if (pageId == QLatin1String("lab.samples.detail")) {
        return {samples, withId(lab("nav_samples_detail"), recordText(args, "sample", &LabSampleDTO::barcode, "sampleId"))};
    }
    if (pageId == QLatin1String("lab.samples.intake")) {
        // Only the presence of "task" counts; its value is not read.
        return {samples,
                lab(args.contains(QStringLiteral("task")) ? "title_field_collection_intake" : "title_register_new_sample")};
    }
    if (pageId == QLatin1String("lab.execution")) return {lab("nav_execution", "play_circle")};
    if (pageId == QLatin1String("lab.execution.detail")) {
        return {opening(lab("nav_execution", "play_circle"), "lab.execution"),
                withId(lab("lbl_test_info"), recordText(args, "test", &LaboratoryTestDTO::laboratoryTestCode, nullptr))};
    }
    if (pageId == QLatin1String("lab.results")) return {lab("nav_results", "assessment")};
    if (pageId == QLatin1String("lab.results.detail"))
        return {opening(lab("nav_results", "assessment"), "lab.results"), lab("nav_results_detail")};
    // The same trail as the command center's KPI tab, although the page id differs.
    if (pageId == QLatin1String("lab.reports")) return {commandCenterLink(), lab("tab_kpis", "analytics")};
    if (pageId == QLatin1String("lab.catalog")) return {lab("nav_catalog", "category")};
    if (pageId == QLatin1String("lab.dynamic_builder"))
        return {opening(lab("nav_catalog", "category"), "lab.catalog"), lab("nav_dynamic_builder", "architecture")};
    if (pageId == QLatin1String("platform.reporting.library")) {
        // The target has no rule of its own in this function; its trail comes from the navigation
        // lookup at the end.
        return {opening(lab("nav_report_execution_hub", "bar_chart"), "lab.statistical_reports"),
                lab("nav_report_library", "library_books")};
    }
    if (pageId == QLatin1String("lab.dynamic_report_builder")) {
        return {opening(lab("nav_report_execution_hub", "bar_chart"), "lab.statistical_reports"),
                lab("nav_dynamic_report_builder", "document_scanner")};
    }
    if (pageId == QLatin1String("lab.collection_visits")) return {lab("nav_collection_visits", "location_on")};
    if (pageId == QLatin1String("lab.collection_visits.detail")) {
        return {opening(lab("nav_collection_visits", "location_on"), "lab.collection_visits"),
                lab("nav_collection_visits_detail")};
    }
    if (is(pageId, {"platform.my_work", "lab.my_work"})) return {commandCenterLink(), platformCrumb("myWorkTitle", "task_alt")};
    if (pageId == QLatin1String("platform.task_assign")) {
        LabCrumb myWork = platformCrumb("myWorkTitle", "task_alt");
        // Going back names no page, so targetPageId stays empty. The assign page thus leads to
        // wherever the user came from, unlike the task detail page, which opens
        // "platform.my_work".
        myWork.action = LabCrumb::Action::back;
        return {myWork, platformCrumb("taskAssignTitle")};
    }
    if (pageId == QLatin1String("platform.task_detail"))
        return {opening(platformCrumb("myWorkTitle", "task_alt"), "platform.my_work"), platformCrumb("taskDetailTitle")};
    if (is(pageId, {"platform.notifications", "lab.notifications"})) {
        // The notification center's own title: the namespace "notifications" stands for its built-in table.
        return {commandCenterLink(),
                LabCrumb{QStringLiteral("title"), QStringLiteral("notifications"), {}, QStringLiteral("notifications")}};
    }
    if (is(pageId, {"platform.support.create", "platform.contact_support", "lab.contact_support"}))
        return {commandCenterLink(), lab("nav_contact_support", "support_agent")};
    // Comes after the rules, so a navigation item that also has a rule above keeps the longer
    // trail.
    if (const std::optional<LabNavItem> item = LabNavigationProvider::findItem(pageId))
        return {LabCrumb{item->labelKey, kLab, {}, item->icon}};
    // The empty namespace marks the id as finished text: "lab.my_tasks" is shown as it stands.
    return {LabCrumb{pageId, {}, {}, {}}};
}

}  // namespace nuvra::lab
