/*
 * Decides whether an organization's application may be used and which application a request path
 * or screen belongs to. The two mapping functions yield an application code, or an empty string
 * that applicationUnavailableReason takes as nothing to hold back.
 */
#include "sandbox/application_status.h"

#include "sandbox/resource_store.h"

#include <utility>

namespace nuvra::sandbox {

namespace {

// Routes named after one application; the education routes that every
// education application calls follow none.
constexpr std::pair<const char*, const char*> kServedPrefixes[] = {
    {"/api/v1/laboratory/", "laboratory"},
    {"/api/v1/education/attendance/department/", "department"},
    {"/api/v1/education/attendance/teacher/", "teacher"},
    {"/api/v1/education/attendance/student/", "student"},
};

}  // namespace

QString applicationUnavailableReason(ResourceStore& resources, const QString& organizationId, const QString& applicationCode) {
    if (organizationId.isEmpty() || applicationCode.isEmpty()) return {};
    ListQuery query;
    query.collection = QStringLiteral("installed_applications");
    query.scope.organization = organizationId;
    query.conditions.push_back({QStringLiteral("$.code"), applicationCode});
    query.limit = 1;
    const ListResult found = resources.list(query);
    if (found.rows.empty()) return {};
    const Json& document = found.rows.front().document;
    const auto status = document.find("status");
    // A missing or non-text status counts as ACTIVE, so an incomplete row blocks nothing.
    const std::string text = status != document.end() && status->is_string() ? status->get<std::string>() : "ACTIVE";
    if (text == "ACTIVE") return {};
    return text == "SUSPENDED" ? QStringLiteral("The application is suspended in this organization.")
                               : QStringLiteral("The application is not active in this organization.");
}

QString applicationServingPath(const QString& path) {
    for (const auto& [prefix, application] : kServedPrefixes) {
        // The prefixes end in a slash, so /api/v1/laboratory/orders matches while
        // /api/v1/laboratory-x does not.
        if (path.startsWith(QLatin1String(prefix))) return QString::fromLatin1(application);
    }
    return {};
}

QString applicationOfScreen(const QString& catalogApplication, const QString& screenCode) {
    // Takes the second dot-separated part: "education.teacher.sessions" gives "teacher", and a
    // code without a dot gives an empty string.
    if (catalogApplication == QLatin1String("education")) return screenCode.section(u'.', 1, 1);
    return catalogApplication;
}

}  // namespace nuvra::sandbox
