/*
 * Carries the saved-view calls to the assignment endpoints. Each call first takes its headers from
 * the current identity context, which throws when there is no tenant, so a refusal happens before
 * the client is touched. It then awaits the request with a mapper that turns the answer's JSON
 * into models, and hands on the mapped data. Arguments are taken by value because a coroutine
 * keeps its own copies across the suspension, where references could dangle.
 */
#include "platform/tasks/my_work/task_saved_view_service.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/tasks/my_work/my_work_errors.h"
#include "platform/tasks/service/assignment_endpoints.h"

#include <stdexcept>

namespace nuvra {
namespace {

// Shared mapper of the calls that answer with one view. Anything but an object is an error here,
// whereas the list skips such elements.
TaskSavedViewModel viewOf(const Json& data) {
    if (!data.is_object()) throw std::runtime_error("The saved view answer is not a JSON object");
    return TaskSavedViewModel::fromJson(data);
}

}  // namespace

// Reads the context anew on each call, so a change of tenant takes effect with the next request. A
// context whose tenant id is empty is refused like a missing one. The tenant is the sole header
// set here; the application is not named.
HttpHeaders TaskSavedViewService::headers() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context || context->execution.tenantId.isEmpty()) {
        throw MyWorkStateError(QLatin1String(kSavedViewsTenantRequired));
    }
    HttpHeaders result;
    result.set(QStringLiteral("X-Tenant-Id"), context->execution.tenantId);
    return result;
}

QCoro::Task<std::vector<TaskSavedViewModel>> TaskSavedViewService::list(QString workspaceKey) {
    RequestArgs args;
    args.headers = headers();
    args.queryParameters.set(QStringLiteral("workspace_key"), toStdString(workspaceKey));
    ResponseMapper<std::vector<TaskSavedViewModel>> read = [](const Json& data) {
        if (!data.is_array()) throw std::runtime_error("The saved views answer is not a list");
        std::vector<TaskSavedViewModel> views;
        for (const Json& element : data) {
            // Elements that are not objects are left out and the rest keep their order: [view, 3,
            // view] gives two views.
            if (element.is_object()) views.push_back(TaskSavedViewModel::fromJson(element));
        }
        return views;
    };
    auto requesting =
        client_.request<std::vector<TaskSavedViewModel>>(AssignmentEndpoints::savedViews(), std::move(args), std::move(read));
    ApiResponse<std::vector<TaskSavedViewModel>> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<TaskSavedViewModel> TaskSavedViewService::create(Json filters, bool isDefault, QString name, QString viewMode,
                                                             QString workspaceKey) {
    RequestArgs args;
    args.headers = headers();
    Json body = Json::object();
    // The test compares the body as exact text, in the order in which the keys are assigned here.
    body["workspace_key"] = toStdString(workspaceKey);
    body["name"] = toStdString(name);
    body["view_mode"] = toStdString(viewMode);
    // Filters of another JSON type, null included, are replaced by an empty object, so the field
    // is present in the body either way.
    body["filters"] = filters.is_object() ? std::move(filters) : Json::object();
    body["is_default"] = isDefault;
    args.data = std::move(body);
    auto requesting = client_.request<TaskSavedViewModel>(AssignmentEndpoints::createSavedView(), std::move(args),
                                                          ResponseMapper<TaskSavedViewModel>(viewOf));
    ApiResponse<TaskSavedViewModel> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<> TaskSavedViewService::remove(QString uuid) {
    RequestArgs args;
    args.headers = headers();
    // The answer to a deletion carries nothing the caller needs, so its content is not looked at;
    // an empty 204 is enough.
    ResponseMapper<Json> ignore = [](const Json&) { return Json(); };
    auto requesting = client_.request<Json>(AssignmentEndpoints::deleteSavedView(uuid), std::move(args), std::move(ignore));
    co_await std::move(requesting);
}

QCoro::Task<TaskSavedViewModel> TaskSavedViewService::setDefault(QString uuid, bool isDefault) {
    RequestArgs args;
    args.headers = headers();
    // The flag is sent in both directions, so false withdraws the default.
    args.data = Json{{"is_default", isDefault}};
    auto requesting = client_.request<TaskSavedViewModel>(AssignmentEndpoints::setDefaultSavedView(uuid), std::move(args),
                                                          ResponseMapper<TaskSavedViewModel>(viewOf));
    ApiResponse<TaskSavedViewModel> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
