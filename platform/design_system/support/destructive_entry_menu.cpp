/*
 * Recolours menu entries by tagging their QAction with a dynamic property and reading the tag back
 * each time the menu builds an entry's style option.
 */
#include "platform/design_system/support/destructive_entry_menu.h"

#include <QAction>
#include <QStyleOptionMenuItem>

namespace nuvra::design {

namespace {
constexpr char kDestructive[] = "destructive";
}

DestructiveEntryMenu::DestructiveEntryMenu(QColor destructive, QWidget* parent) : QMenu(parent), destructive_(destructive) {}

void DestructiveEntryMenu::markDestructive(QAction* action) { action->setProperty(kDestructive, true); }

bool DestructiveEntryMenu::isDestructive(const QAction* action) { return action->property(kDestructive).toBool(); }

void DestructiveEntryMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    // setColor() without a group changes the disabled colours too, so a disabled entry has to be
    // skipped to keep its greyed text.
    if (!isDestructive(action) || !action->isEnabled()) return;
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) option->palette.setColor(role, destructive_);
}

}  // namespace nuvra::design
