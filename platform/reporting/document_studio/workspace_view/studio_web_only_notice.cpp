/*
 * Builds the widget that stands in for the studio canvas, looking up its title and description in
 * whichever interface language is current at the moment of the call.
 */
#include "platform/reporting/document_studio/workspace_view/studio_web_only_notice.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra::reporting {

QWidget* studioWebOnlyNotice(QWidget* parent) {
    const documents::DocumentStudioLocalizations texts(PlatformLocalizationEngine::currentLanguage());
    const QString title = texts.text(QStringLiteral("state_web_only_title"));
    const QString message = texts.text(QStringLiteral("state_web_only_description"));
    // With a null parent the caller owns the widget and must delete it.
    auto* state =
        new design::NuvraEmptyState({.title = title, .message = message, .icon = QStringLiteral("web_asset_off")}, parent);
    state->setObjectName(QStringLiteral("studio-web-only"));
    return state;
}

}  // namespace nuvra::reporting
