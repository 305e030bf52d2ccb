/*
 * Builds workspace states and derives new ones from them without changing the old. A change set
 * passes through copyWith, which copies the current state and lets the apply overloads overwrite
 * just the fields that were given. The enum names it produces carry a type prefix ending in a dot,
 * which readers can cut off.
 */
#include "platform/reporting/document_studio/presentation/document_studio_workspace_state.h"

namespace nuvra::reporting {

namespace {

template <class T>
void apply(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}

// Clears as well as sets: an empty outer optional keeps the field, while an outer one holding none
// assigns none. The overload above matches clearable fields too, but this one is more specialised
// and is chosen.
template <class T>
void apply(std::optional<T>& field, const WorkspaceReplacement<T>& value) {
    if (value) field = *value;
}

}  // namespace

QString toString(DocumentStudioWorkspaceView view) {
    switch (view) {
    case DocumentStudioWorkspaceView::editor: return QStringLiteral("DocumentStudioWorkspaceView.editor");
    case DocumentStudioWorkspaceView::queryManagement: return QStringLiteral("DocumentStudioWorkspaceView.queryManagement");
    case DocumentStudioWorkspaceView::queryBuilder: return QStringLiteral("DocumentStudioWorkspaceView.queryBuilder");
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return {};
}

QString toString(DocumentStudioAuthoringMode mode) {
    switch (mode) {
    case DocumentStudioAuthoringMode::design: return QStringLiteral("DocumentStudioAuthoringMode.design");
    case DocumentStudioAuthoringMode::preview: return QStringLiteral("DocumentStudioAuthoringMode.preview");
    case DocumentStudioAuthoringMode::readOnly: return QStringLiteral("DocumentStudioAuthoringMode.readOnly");
    }
    return {};
}

// Revision 1 and the other member defaults stand until a load or save replaces them.
DocumentStudioWorkspaceState DocumentStudioWorkspaceState::initial(bool readOnly, std::optional<QString> reportUuid) {
    DocumentStudioWorkspaceState state;
    state.authoringMode = readOnly ? DocumentStudioAuthoringMode::readOnly : DocumentStudioAuthoringMode::design;
    state.reportUuid = std::move(reportUuid);
    return state;
}

// No field is derived from another, so related ones must be given together. A new state field
// needs a member in the change set and a line here, or it can never be changed this way.
DocumentStudioWorkspaceState DocumentStudioWorkspaceState::copyWith(const DocumentStudioWorkspaceChanges& changes) const {
    DocumentStudioWorkspaceState next = *this;
    apply(next.view, changes.view);
    apply(next.previousView, changes.previousView);
    apply(next.isFullscreen, changes.isFullscreen);
    apply(next.isBusy, changes.isBusy);
    apply(next.isSidePaneOpen, changes.isSidePaneOpen);
    apply(next.hasOpenedQueryBuilder, changes.hasOpenedQueryBuilder);
    apply(next.authoringMode, changes.authoringMode);
    apply(next.modeBeforePreview, changes.modeBeforePreview);
    apply(next.isModeTransitioning, changes.isModeTransitioning);
    apply(next.lastSavedSnapshot, changes.lastSavedSnapshot);
    apply(next.reportUuid, changes.reportUuid);
    apply(next.revision, changes.revision);
    apply(next.definitionHash, changes.definitionHash);
    return next;
}

}  // namespace nuvra::reporting
