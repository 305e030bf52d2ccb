/*
 * Builds the localized widget that stands in for the canvas after a failed start, with the retry
 * callback as its button's action.
 */
#include "nuvra_documents/src/presentation/host/studio_start_error_state.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"

namespace nuvra::documents {

QWidget* studioStartErrorState(const StudioStartFailure& failure, const QString& localeCode, std::function<void()> retry,
                               QWidget* parent) {
    const DocumentStudioLocalizations texts(localeCode);
    // Only the failure's kind picks the message; its technical detail is not shown to the user.
    auto* state = new design::NuvraEmptyState({.title = texts.text(QStringLiteral("state_start_failed_title")),
                                               .message = texts.text(studioStartFailureTextKey(failure.kind)),
                                               .icon = QStringLiteral("error_outline"),
                                               .actionLabel = texts.text(QStringLiteral("state_start_failed_retry")),
                                               .onAction = std::move(retry)},
                                              parent);
    state->setObjectName(QStringLiteral("documentStudioStartError"));
    // Follows the language of the texts, not the application's own direction, so right-to-left
    // texts are laid out correctly in a left-to-right window.
    state->setLayoutDirection(texts.textDirection());
    return state;
}

}  // namespace nuvra::documents
