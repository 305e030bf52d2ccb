#pragma once

// The controls of a task form act only while it is idle: a press that lands
// after a save started, or after the form went away, is dropped.

#include <QPointer>

#include <functional>

namespace nuvra {

// `action` guarded by the owner's `busy` flag at the press; none (which
// disables the control) while the owner is busy now.
template <typename Owner>
std::function<void()> taskIdleAction(Owner* owner, bool Owner::*busy, std::function<void()> action) {
    if (owner->*busy) return {};
    return [self = QPointer<Owner>(owner), busy, action = std::move(action)] {
        if (self && !(self.data()->*busy)) action();
    };
}

// Points a header icon button at `onPressed`, keeping its icon and tooltip.
template <typename IconButton>
void taskSetIconAction(IconButton* button, std::function<void()> onPressed) {
    button->setParams({.icon = button->params().icon, .tooltip = button->params().tooltip, .onPressed = std::move(onPressed)});
}

}  // namespace nuvra
