/*
 * Takes the handlers off a page's action controls while a write runs and puts them back
 * afterwards. Adding a control records it and applies the current state at once, and setBusy
 * applies a new state to all recorded ones. The entries do not own their controls, so those
 * already deleted are dropped before any state is applied.
 */
#include "modules/education/attendance/presentation/department/department_busy_controls.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"

namespace nuvra::attendance {

// The handler is read once, here. The button must already have it, and a handler set later is
// overwritten by the next change of state.
void DepartmentBusyControls::add(design::NuvraButton* button) {
    forget();
    buttons_.append({button, button->params().onPressed});
    apply(buttons_.back());
}

void DepartmentBusyControls::add(design::NuvraIconButton* button) {
    forget();
    iconButtons_.append({button, button->iconParams().onPressed});
    apply(iconButtons_.back());
}

void DepartmentBusyControls::add(design::NuvraChip* tag) {
    forget();
    tags_.append(tag);
    apply(tag);
}

void DepartmentBusyControls::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    // Has to come before the loops, because apply uses the control without a null check.
    forget();
    for (Held<design::NuvraButton>& held : buttons_) apply(held);
    for (Held<design::NuvraIconButton>& held : iconButtons_) apply(held);
    for (const QPointer<design::NuvraChip>& tag : tags_) apply(tag);
}

void DepartmentBusyControls::apply(Held<design::NuvraButton>& held) const {
    held.control->setParams(held.control->params().copyWith({.onPressed = busy_ ? std::function<void()>() : held.handler}));
}

void DepartmentBusyControls::apply(Held<design::NuvraIconButton>& held) const {
    design::NuvraIconButtonParams params = held.control->iconParams();
    params.onPressed = busy_ ? std::function<void()>() : held.handler;
    held.control->setIconParams(std::move(params));
}

void DepartmentBusyControls::apply(design::NuvraChip* tag) const {
    // The choice kind is how a tag is shown without its delete mark.
    tag->setKind(busy_ ? design::NuvraChipKind::choice : design::NuvraChipKind::tag);
}

// Controls of rebuilt rows are gone; their entries go with them.
void DepartmentBusyControls::forget() {
    buttons_.removeIf([](const auto& held) { return held.control.isNull(); });
    iconButtons_.removeIf([](const auto& held) { return held.control.isNull(); });
    tags_.removeIf([](const QPointer<design::NuvraChip>& tag) { return tag.isNull(); });
}

}  // namespace nuvra::attendance
