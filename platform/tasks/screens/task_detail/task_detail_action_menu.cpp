/*
 * Derives the actions a task allows from its state and turns them into a popup menu. The entry
 * names tie the two steps together: the menu looks up each name among the caller's handlers and
 * leaves out entries that have none.
 */
#include "platform/tasks/screens/task_detail/task_detail_action_menu.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/destructive_entry_menu.h"
#include "platform/design_system/support/icons.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

namespace nuvra {

std::vector<TaskMenuEntry> taskDetailMenuEntries(const PlatformTaskModel& task) {
    std::vector<TaskMenuEntry> entries;
    // Advanced assignment takes away release, delegation and routing; managing participants stays
    // in both modes.
    const bool simple = !task.advancedAssignmentEnabled;
    if (task.canStart())
        entries.push_back({QStringLiteral("start"), QStringLiteral("taskDetailStart"), QStringLiteral("play_arrow")});
    if (task.canRelease() && simple)
        entries.push_back({QStringLiteral("release"), QStringLiteral("taskHubRelease"), QStringLiteral("undo")});
    entries.push_back({QStringLiteral("participants"), QStringLiteral("taskAdvancedAssignmentManage"), QStringLiteral("groups")});
    if (simple) {
        // Delegating and revoking exclude each other: an active delegation has to be revoked
        // before the menu offers a new one.
        if (task.activeDelegation) {
            entries.push_back(
                {QStringLiteral("revoke_delegate"), QStringLiteral("taskRevokeDelegation"), QStringLiteral("person_remove")});
        } else {
            entries.push_back({QStringLiteral("delegate"), QStringLiteral("taskDelegateTitle"), QStringLiteral("forward")});
        }
        entries.push_back({QStringLiteral("route"), QStringLiteral("taskRoutePolicyTitle"), QStringLiteral("alt_route")});
    }
    if (task.canVoid())
        entries.push_back({QStringLiteral("void"), QStringLiteral("taskVoidTitle"), QStringLiteral("block"), true});
    return entries;
}

QMenu* buildTaskDetailActionMenu(const PlatformTaskModel& task, const std::map<QString, std::function<void()>>& handlers,
                                 QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* menu = new design::DestructiveEntryMenu(theme.error, parent);
    menu->setObjectName(QStringLiteral("task_detail_action_menu"));
    for (const TaskMenuEntry& entry : taskDetailMenuEntries(task)) {
        const auto handler = handlers.find(entry.name);
        // A missing name and an empty function count the same, so a misspelt name shows up only as
        // an absent item.
        if (handler == handlers.end() || !handler->second) continue;
        const QColor ink = entry.danger ? theme.error : theme.onSurface;
        QAction* action = menu->addAction(design::themedIcon(entry.icon, 20, ink), task_detail_text::t(entry.labelKey));
        action->setObjectName(QStringLiteral("task_menu_") + entry.name);
        if (entry.danger) design::DestructiveEntryMenu::markDestructive(action);
        // The connection keeps a copy of the handler and ends with the menu, so the map may go
        // once this function returns.
        QObject::connect(action, &QAction::triggered, menu, handler->second);
    }
    // The empty menu is already a child of the parent and would stay there until the parent goes.
    // Callers have to expect null.
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    return menu;
}

}  // namespace nuvra
