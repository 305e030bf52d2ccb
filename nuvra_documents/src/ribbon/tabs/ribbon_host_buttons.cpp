/*
 * Makes ribbon buttons that call back into the host application and carry no canvas command.
 * hostActionButton looks up the action's callback in the host's set and uses it twice: as the
 * press handler, and as the sign that the item is available.
 */
#include "nuvra_documents/src/ribbon/tabs/ribbon_host_buttons.h"

namespace nuvra::documents {

RibbonActionItem hostActionItem(const char* labelKey, StudioCapability capability, RibbonIcon icon, bool isMutation,
                                bool available) {
    RibbonActionItem item{capability, std::nullopt, icon, QString::fromLatin1(labelKey), isMutation};
    item.visibilityPolicy = RibbonVisibilityPolicy::disableIfUnsupported;
    // The flag is captured by value, so availability is settled when the item is made and ignores
    // the context.
    item.isEnabled = [available](const RibbonActionContext&) { return std::optional<bool>(available); };
    return item;
}

RibbonIconButton* hostActionButton(DocumentStudioController& controller, const RibbonHostAction& action,
                                   const DocumentStudioDataActions& actions, QWidget* parent) {
    // action.callback is a pointer to member that says which callback of the set to take; the
    // button gets its own copy.
    const DocumentStudioDataActions::Action callback = actions.*action.callback;
    // Stays empty when the host gave no callback, and the same test makes the item report itself
    // as disabled.
    RibbonIconButton::PressHandler press;
    if (callback) press = [callback] { return callback(); };
    RibbonActionItem item = hostActionItem(action.labelKey, action.capability, action.icon, action.isMutation, bool(callback));
    item.scope = action.scope;
    return new RibbonIconButton(controller, std::move(item), RibbonIconButton::Size::large, std::move(press),
                                DocumentStudioLocalizations::ribbon(), parent);
}

}  // namespace nuvra::documents
