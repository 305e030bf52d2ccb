/*
 * Opens the record behind a task or a My Work item. Both registries refuse a target that is not
 * allowed, then look up an opener by the target's route key and, when none is registered, push a
 * route built from the target itself. The openers and the replaceable pusher live in
 * function-local statics, so registrations are shared by the whole process and last until replaced
 * or cleared.
 */
#include "platform/tasks/contracts/task_navigation_registry.h"

#include "platform/routing/service/platform_routing_service.h"

#include <QHash>

namespace nuvra {
namespace {

// Built on first use, so code that runs during static initialisation can already set it. An empty
// pusher means the platform routing service is used, so setting an empty one restores that
// default.
TaskRoutePusher& routePusher() {
    static TaskRoutePusher pusher;
    return pusher;
}

QCoro::Task<> pushRoute(QWidget* context, const TaskOpenTargetModel& target) {
    const QString route = taskTargetFallbackRoute(target);
    if (routePusher()) {
        auto pushing = routePusher()(context, route);
        co_await std::move(pushing);
    } else {
        auto pushing = PlatformRoutingService::navigateTo(context, route);
        co_await std::move(pushing);
    }
}

QHash<QString, TaskNavigationRegistry::Opener>& taskOpeners() {
    static QHash<QString, TaskNavigationRegistry::Opener> openers;
    return openers;
}

QHash<QString, MyWorkNavigationRegistry::Opener>& myWorkOpeners() {
    static QHash<QString, MyWorkNavigationRegistry::Opener> openers;
    return openers;
}

}  // namespace

void setTaskRoutePusher(TaskRoutePusher pusher) { routePusher() = std::move(pusher); }

QString taskTargetFallbackRoute(const TaskOpenTargetModel& target) {
    // A key without a dot is used whole. Application "lab", key "lab.sample" and id "u1" give
    // "/lab/sample/u1".
    const QString resource = target.resourceKey.section(QLatin1Char('.'), -1);
    return QLatin1Char('/') + target.applicationCode + QLatin1Char('/') + resource + QLatin1Char('/') + target.resourceUuid;
}

void TaskNavigationRegistry::registerHandler(const QString& routeKey, Opener opener) {
    taskOpeners().insert(routeKey, std::move(opener));
}

QCoro::Task<> TaskNavigationRegistry::navigateToResolvedTarget(QWidget* context, PlatformTaskModel task,
                                                               TaskOpenTargetModel target) {
    // Checked before the lookup, so no opener sees a refused target. In a coroutine the exception
    // reaches the caller when the task is awaited, not at the call.
    if (!target.allowed) throw TaskNavigationRefused("Task source navigation was not authorized.");
    if (const auto it = taskOpeners().constFind(target.routeKey); it != taskOpeners().constEnd()) {
        // Copied into the coroutine frame: while the opener is suspended, its key may be
        // registered again or the table cleared, which would destroy the stored function and its
        // captures.
        const Opener opener = *it;
        auto opening = opener(context, task, target);
        co_await std::move(opening);
        co_return;
    }
    auto pushing = pushRoute(context, target);
    co_await std::move(pushing);
}

void TaskNavigationRegistry::resetForTesting() { taskOpeners().clear(); }

void MyWorkNavigationRegistry::registerHandler(const QString& routeKey, Opener opener) {
    myWorkOpeners().insert(routeKey, std::move(opener));
}

QCoro::Task<> MyWorkNavigationRegistry::navigate(QWidget* context, MyWorkOpenTargetModel target) {
    if (!target.allowed) throw TaskNavigationRefused("My Work source navigation was not authorized.");
    if (const auto it = myWorkOpeners().constFind(target.routeKey); it != myWorkOpeners().constEnd()) {
        const Opener opener = *it;
        auto opening = opener(context, target);
        co_await std::move(opening);
        co_return;
    }
    auto pushing = pushRoute(context, target);
    co_await std::move(pushing);
}

void MyWorkNavigationRegistry::resetForTesting() { myWorkOpeners().clear(); }

}  // namespace nuvra
