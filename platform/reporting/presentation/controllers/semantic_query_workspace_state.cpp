/*
 * Builds each new designer state as a changed copy of the current one, leaving the published state
 * untouched. An edit goes through withUpdatedBinding, which relies on copyWith to drop results
 * that belong to another query.
 */
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"

namespace nuvra::reporting {

namespace {

// For nullable fields: an empty outer optional keeps the value, while an outer optional holding an
// empty one clears it.
template <class T>
void apply(std::optional<T>& field, const Replacement<T>& replacement) {
    if (replacement) field = *replacement;
}

template <class T>
void apply(T& field, const std::optional<T>& given) {
    if (given) field = *given;
}

}  // namespace

SemanticQueryWorkspaceStatePtr SemanticQueryWorkspaceState::copyWith(const SemanticQueryWorkspaceChanges& changes) const {
    auto next = std::make_shared<SemanticQueryWorkspaceState>(*this);
    // Compared by value with the current state, so setting an equal binding again keeps both
    // results. A new baseBinding alone does not drop them either.
    const bool queryChanged = changes.workingBinding && !(*changes.workingBinding == workingBinding);
    apply(next->loading, changes.loading);
    apply(next->validating, changes.validating);
    apply(next->previewing, changes.previewing);
    apply(next->saving, changes.saving);
    apply(next->workingBinding, changes.workingBinding);
    apply(next->baseBinding, changes.baseBinding);
    apply(next->catalog, changes.catalog);
    // The reset must come before the two results are applied below; the other way round it would
    // wipe results given in the same call.
    if (queryChanged) {
        next->validationResult.reset();
        next->previewResult.reset();
    }
    apply(next->validationResult, changes.validationResult);
    apply(next->previewResult, changes.previewResult);
    apply(next->savedQueryUuid, changes.savedQueryUuid);
    apply(next->savedRevision, changes.savedRevision);
    apply(next->serverFingerprint, changes.serverFingerprint);
    apply(next->errorCode, changes.errorCode);
    apply(next->errorMessage, changes.errorMessage);
    apply(next->incompatibilityCode, changes.incompatibilityCode);
    return next;
}

SemanticQueryWorkspaceStatePtr SemanticQueryWorkspaceState::withUpdatedBinding(const SemanticQueryBindingV2& binding) const {
    // A bare std::nullopt would mean "not given" and keep the old error, hence setTo. The
    // incompatibility code and the busy flags carry over.
    return copyWith(
        {.workingBinding = binding, .errorCode = setTo<QString>(std::nullopt), .errorMessage = setTo<QString>(std::nullopt)});
}

}  // namespace nuvra::reporting
