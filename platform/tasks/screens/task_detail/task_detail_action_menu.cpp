#include "platform/tasks/screens/task_detail/task_detail_action_menu.h"

#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QMenu>

namespace nuvra {

std::vector<TaskMenuEntry> taskDetailMenuEntries(const PlatformTaskModel& task) {
    std::vector<TaskMenuEntry> entries;
    const bool simple = !task.advancedAssignmentEnabled;
    if (task.canStart()) entries.push_back({QStringLiteral("start"), QStringLiteral("taskDetailStart")});
    if (task.canRelease() && simple) entries.push_back({QStringLiteral("release"), QStringLiteral("taskHubRelease")});
    entries.push_back({QStringLiteral("participants"), QStringLiteral("taskAdvancedAssignmentManage")});
    if (simple) {
        if (task.activeDelegation) {
            entries.push_back({QStringLiteral("revoke_delegate"), QStringLiteral("taskRevokeDelegation")});
        } else {
            entries.push_back({QStringLiteral("delegate"), QStringLiteral("taskDelegateTitle")});
        }
        entries.push_back({QStringLiteral("route"), QStringLiteral("taskRoutePolicyTitle")});
    }
    if (task.canVoid()) entries.push_back({QStringLiteral("void"), QStringLiteral("taskVoidTitle"), true});
    return entries;
}

QMenu* buildTaskDetailActionMenu(const PlatformTaskModel& task, const std::map<QString, std::function<void()>>& handlers,
                                 QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("task_detail_action_menu"));
    for (const TaskMenuEntry& entry : taskDetailMenuEntries(task)) {
        const auto handler = handlers.find(entry.name);
        if (handler == handlers.end() || !handler->second) continue;
        QAction* action = menu->addAction(task_detail_text::t(entry.labelKey));
        action->setObjectName(QStringLiteral("task_menu_") + entry.name);
        QObject::connect(action, &QAction::triggered, menu, handler->second);
    }
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

}  // namespace nuvra
