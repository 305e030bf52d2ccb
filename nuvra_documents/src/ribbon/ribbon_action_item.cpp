/*
 * Fills a RibbonActionItem by position, so the values must keep the struct's field order; the two
 * empty tests at the end resolve to not selected and enabled.
 */
#include "nuvra_documents/src/ribbon/ribbon_action_item.h"

namespace nuvra::documents {

RibbonActionItem ribbonItem(const char* labelKey, StudioCapability capability, RibbonIcon icon,
                            std::optional<StudioSemanticCommand> command, bool isMutation, std::optional<ContextualScope> scope) {
    return {capability,
            std::move(command),
            icon,
            QString::fromLatin1(labelKey),
            isMutation,
            scope,
            RibbonVisibilityPolicy::hideIfUnsupported,
            {},
            {}};
}

}  // namespace nuvra::documents
