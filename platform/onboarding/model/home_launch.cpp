/*
 * Interprets the outcome of a launch request without doing any network work itself: an answer
 * becomes a target, and an exception becomes a translation key. It also supplies the finished task
 * that controllers return when they ignore a call.
 */
#include "platform/onboarding/model/home_launch.h"

#include "platform/errors/nuvra_api_exception.h"
#include "platform/onboarding/model/home_json.h"

namespace nuvra {

namespace {

// Treats an empty text like a missing one, so that value_or falls back in both cases.
std::optional<QString> nonEmpty(const Json& data, std::string_view key) {
    auto text = presentText(data, key);
    if (text && text->isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<HomeLaunchTarget> resolveLaunchAnswer(int statusCode, const Json& data, const HomeLaunchRequest& request) {
    if (statusCode != 200 || !data.is_object()) return std::nullopt;
    HomeLaunchTarget target;
    // The answer's route comes first, then a non-empty default from the request, then the fixed
    // fallback; the route is therefore never empty.
    target.workspaceRoute = nonEmpty(data, "workspace_route")
                                .value_or(request.defaultWorkspaceRoute && !request.defaultWorkspaceRoute->isEmpty()
                                              ? *request.defaultWorkspaceRoute
                                              : QString::fromLatin1(kFallbackWorkspaceRoute));
    target.organizationId = nonEmpty(data, "organization_id").value_or(request.organizationId);
    target.facilityId = nonEmpty(data, "facility_id").value_or(request.facilityId);
    // The request holds no application code to fall back on, so this may stay empty.
    target.applicationCode = nonEmpty(data, "application_code");
    return target;
}

QString launchErrorKey(const std::exception_ptr& failure) {
    try {
        // Rethrowing lets the handlers below pick by exception type. A null pointer throws nothing
        // and ends at the generic key, as does any exception of another type.
        if (failure) std::rethrow_exception(failure);
    } catch (const NuvraApiException& error) {
        switch (error.error().statusCode) {
        case 400: return QStringLiteral("errorLaunch400");
        case 401: return QStringLiteral("errorLaunch401");
        case 403: return QStringLiteral("errorLaunch403");
        default: return QStringLiteral("errorNetwork");
        }
    } catch (...) {
    }
    return QStringLiteral("errorLaunchGeneric");
}

QCoro::Task<> completedTask() { co_return; }

}  // namespace nuvra
