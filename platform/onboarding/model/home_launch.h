#pragma once

#include "platform/common/json.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace nuvra {

// One application assignment to open, as the card hands it over.
struct HomeLaunchRequest {
    QString organizationId;
    QString facilityId;
    QString assignmentId;
    std::optional<QString> defaultWorkspaceRoute;
};

// Where the back end sends the user after an accepted launch.
struct HomeLaunchTarget {
    QString workspaceRoute;
    QString organizationId;
    QString facilityId;
    std::optional<QString> applicationCode;
};

inline constexpr char kFallbackWorkspaceRoute[] = "/laboratory/my-work";

// The target of an answer: nothing unless the status is exactly 200 and the
// data is an object; missing fields come from the request.
std::optional<HomeLaunchTarget> resolveLaunchAnswer(int statusCode, const Json& data, const HomeLaunchRequest& request);

// The translation key of a failed launch: API errors by their HTTP status
// (400, 401, 403, else "errorNetwork"), any other failure "errorLaunchGeneric".
QString launchErrorKey(const std::exception_ptr& failure);

// A task that is already complete (for calls that have nothing to do).
QCoro::Task<> completedTask();

}  // namespace nuvra
