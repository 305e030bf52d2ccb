/*
 * Turns teacher routes into pages in two steps: the route is parsed into a page id and named
 * arguments, then a page is built from those. Both steps work from the tables below, so ids, paths
 * and argument names have to agree between them. Registration makes the builder reachable by page
 * id, and by route through a matcher and an opener that each parse the route. The page itself is
 * made later, by a callback that receives the teacher's runtime.
 */
#include "modules/education/attendance/presentation/teacher/teacher_page_routes.h"

#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_runtime_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QLoggingCategory>
#include <QUrl>
#include <QUrlQuery>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcTeacherRoutes, "nuvra.education.teacher.routes")

struct RouteRow {
    const char* route;
    const char* pageId;
};
// Drives both parsing and registration, but a new row also needs its own branch in
// buildTeacherPage, or its page comes out null.
constexpr RouteRow kRoutes[] = {
    {kTeacherLiveRoute, kTeacherLivePageId},
    {kTeacherStudentDetailRoute, kTeacherStudentDetailPageId},
    {kTeacherCourseHistoryRoute, kTeacherCourseHistoryPageId},
};

// Query name -> argument name.
constexpr std::pair<const char*, const char*> kArguments[] = {
    {"session_id", "sessionId"},     {"section_id", "sectionId"}, {"section_label", "sectionLabel"}, {"student_id", "studentId"},
    {"student_name", "studentName"}, {"ends_at", "endsAt"},       {"offline", "offlineMode"},
};

// A missing argument reads as an empty string, so the checks for needed arguments treat absent and
// empty alike.
QString argument(const QVariantMap& args, const char* name) { return args.value(QString::fromLatin1(name)).toString(); }

QWidget* holding(QWidget* parent, TeacherPageMaker make) { return new TeacherRuntimePage(std::move(make), parent); }

}  // namespace

std::optional<TeacherPageRequest> teacherPageRequestOf(const QString& route) {
    const QUrl url(route);
    for (const RouteRow& row : kRoutes) {
        // The whole path has to match, so "/teacher/live-session/extra" is no teacher page; the
        // query plays no part in this.
        if (url.path() != QLatin1String(row.route)) continue;
        TeacherPageRequest request{QString::fromLatin1(row.pageId), {}};
        const QUrlQuery query(url);
        for (const auto& [queryName, argName] : kArguments) {
            const QString name = QString::fromLatin1(queryName);
            if (query.hasQueryItem(name)) {
                // Full decoding turns "s%201" into "s 1" and "CE%2B1" into "CE+1". Query names
                // outside the table are dropped.
                request.args.insert(QString::fromLatin1(argName), query.queryItemValue(name, QUrl::FullyDecoded));
            }
        }
        return request;
    }
    return std::nullopt;
}

QWidget* buildTeacherPage(const QString& pageId, const QVariantMap& args, QWidget* parent) {
    const QString sessionId = argument(args, "sessionId");
    const QString sectionId = argument(args, "sectionId");
    const QString sectionLabel = argument(args, "sectionLabel");
    const QString studentId = argument(args, "studentId");
    if (pageId == QLatin1String(kTeacherLivePageId) && !sessionId.isEmpty()) {
        TeacherLiveInputs inputs{sessionId, sectionLabel, sectionId, std::nullopt, false};
        const QDateTime endsAt = QDateTime::fromString(argument(args, "endsAt"), Qt::ISODateWithMs);
        // A missing or unreadable time leaves the page without an end time instead of stopping it
        // from opening.
        if (endsAt.isValid()) inputs.endsAt = endsAt;
        const QString offline = argument(args, "offlineMode");
        // Just these two spellings switch it on; "TRUE" or "yes" counts as off.
        inputs.offlineMode = offline == u"true" || offline == u"1";
        // The inputs are captured by value because the callback can run after this function has
        // returned.
        return holding(parent, [inputs](std::shared_ptr<TeacherRuntime> runtime) {
            return new TeacherLivePage(std::move(runtime), inputs);
        });
    }
    if (pageId == QLatin1String(kTeacherStudentDetailPageId) && !sectionId.isEmpty() && !studentId.isEmpty()) {
        const TeacherStudentRef ref{sectionId, sectionLabel, studentId, argument(args, "studentName")};
        return holding(parent, [ref](std::shared_ptr<TeacherRuntime> runtime) {
            return new TeacherStudentDetailPage(std::move(runtime), ref);
        });
    }
    if (pageId == QLatin1String(kTeacherCourseHistoryPageId) && !sectionId.isEmpty()) {
        return holding(parent, [sectionId, sectionLabel](std::shared_ptr<TeacherRuntime> runtime) {
            return new TeacherCourseHistoryPage(std::move(runtime), sectionId, sectionLabel);
        });
    }
    // Reached for an unknown page id as well as for a missing argument.
    qCWarning(lcTeacherRoutes) << "Not enough to open" << pageId;
    return nullptr;
}

void registerTeacherPages() {
    for (const RouteRow& row : kRoutes) {
        const QString pageId = QString::fromLatin1(row.pageId);
        PlatformRoutingService::registerRoutedPage(
            pageId, [pageId](QWidget* parent, const QVariantMap& args) { return buildTeacherPage(pageId, args, parent); });
    }
    // The matcher looks at the route alone, so a route that lacks a needed argument still matches
    // and is turned away later, when building fails.
    ModuleRouteRegistry::registerMatcher([](const QString& route) { return teacherPageRequestOf(route).has_value(); },
                                         [](QWidget* origin, ModuleRouteRequest request) -> QCoro::Task<> {
                                             const std::optional<TeacherPageRequest> page = teacherPageRequestOf(request.route);
                                             if (!page) co_return;
                                             QWidget* built = buildTeacherPage(page->pageId, page->args, origin);
                                             // Nothing is pushed then, and buildTeacherPage has
                                             // already logged the warning.
                                             if (!built) co_return;
                                             auto pushing = PlatformRoutingService::pushPage(origin, built);
                                             co_await std::move(pushing);
                                         });
}

}  // namespace nuvra::attendance
