/*
 * Builds the two buttons that each group offers, a delete button and a menu button. Neither
 * changes anything itself: a click passes the group and an action code to the handler. The menu's
 * entries come from the registry rules, which choose them by the group's status, so this code only
 * turns them into icons, texts and colours.
 */
#include "modules/work_groups/presentation/screens/work_groups_group_actions.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "modules/work_groups/presentation/screens/work_groups_registry_rules.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QMenu>
#include <QToolButton>

namespace nuvra {

using namespace work_groups_ui;
using work_groups_registry::MenuColor;

namespace {

// There is no default branch, so a compiler can warn when a colour is added without a case; normal
// leaves the switch and takes the plain text colour.
QColor entryColor(MenuColor color, const design::ControlTheme& theme) {
    switch (color) {
    case MenuColor::success: return theme.success;
    case MenuColor::warning: return theme.warning;
    case MenuColor::muted: return theme.muted;
    case MenuColor::danger: return theme.danger;
    case MenuColor::normal: break;
    }
    return theme.onSurface;
}

}  // namespace

design::NuvraIconButton* groupDeleteButton(const WorkGroupDTO& group, const GroupActionHandler& onAction, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // The click lambda captures copies of the group and the handler, since both references may be
    // gone by the time of the click.
    auto* button = new design::NuvraIconButton(
        {QStringLiteral("delete"), wgTr("tooltip_delete_work_group"),
         [group, onAction] { onAction(group, QStringLiteral("DELETE")); }, design::NuvraIconButtonVariant::ghost, theme.danger},
        parent);
    button->setObjectName(QStringLiteral("work_group_delete_") + group.uuid);
    return button;
}

QToolButton* groupMenuButton(const WorkGroupDTO& group, const GroupActionHandler& onAction, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("work_group_menu_") + group.uuid);
    button->setToolTip(wgTr("lbl_actions"));
    button->setIcon(QIcon(design::iconPixmap(QStringLiteral("more_vert"), 20, theme.onSurface)));
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    // QToolButton::setMenu does not take ownership, so the button is made the menu's parent and
    // deletes it.
    auto* menu = new QMenu(button);
    for (const auto& entry : work_groups_registry::groupMenu(group.status)) {
        QAction* action =
            menu->addAction(QIcon(design::iconPixmap(entry.icon, 18, entryColor(entry.color, theme))), wgTr(entry.labelKey));
        action->setObjectName(entry.value);
        // The value is copied because entry refers into a temporary list that ends with the loop.
        QObject::connect(action, &QAction::triggered, button, [group, onAction, value = entry.value] { onAction(group, value); });
    }
    button->setMenu(menu);
    return button;
}

}  // namespace nuvra
