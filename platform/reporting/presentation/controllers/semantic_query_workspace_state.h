#pragma once

#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"
#include "platform/reporting/models/preview_results.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/models/saved_query_records.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QString>

#include <memory>
#include <optional>

namespace nuvra::reporting {

// A nullable field's new value in copyWith: not given keeps the current
// value; given sets it, to none too (setTo<T>(std::nullopt)).
template <class T>
using Replacement = std::optional<std::optional<T>>;

template <class T>
Replacement<T> setTo(std::optional<T> value) {
    return Replacement<T>(std::in_place, std::move(value));
}

struct SemanticQueryWorkspaceState;

struct SemanticQueryWorkspaceChanges {
    std::optional<bool> loading;
    std::optional<bool> validating;
    std::optional<bool> previewing;
    std::optional<bool> saving;
    std::optional<SemanticQueryBindingV2> workingBinding;
    std::optional<SemanticQueryBindingV2> baseBinding;
    Replacement<StatisticalSemanticCatalog> catalog;
    Replacement<StatisticalQueryValidation> validationResult;
    Replacement<StatisticalReportPreview> previewResult;
    Replacement<QString> savedQueryUuid;
    Replacement<qint64> savedRevision;
    Replacement<QString> serverFingerprint;
    Replacement<QString> errorCode;
    Replacement<QString> errorMessage;
    Replacement<QString> incompatibilityCode;
};

// What the query designer shows, published whole; two states are the same
// only when they are the same object.
struct SemanticQueryWorkspaceState {
    bool loading = false;
    bool validating = false;
    bool previewing = false;
    bool saving = false;
    QueryEditorMode activeMode = QueryEditorMode::simple;
    SemanticQueryBindingV2 workingBinding;
    SemanticQueryBindingV2 baseBinding;
    std::optional<StatisticalSemanticCatalog> catalog;
    std::optional<StatisticalQueryValidation> validationResult;
    std::optional<StatisticalReportPreview> previewResult;
    std::optional<QString> savedQueryUuid;
    std::optional<qint64> savedRevision;
    std::optional<QString> serverFingerprint;
    std::optional<QString> errorCode;
    std::optional<QString> errorMessage;
    std::optional<QString> incompatibilityCode;

    // A working binding that differs by value drops both results unless the
    // same call sets them.
    std::shared_ptr<const SemanticQueryWorkspaceState> copyWith(const SemanticQueryWorkspaceChanges& changes) const;
    // The edit's copy: no error, and no results when the query changed by value.
    std::shared_ptr<const SemanticQueryWorkspaceState> withUpdatedBinding(const SemanticQueryBindingV2& binding) const;
};

using SemanticQueryWorkspaceStatePtr = std::shared_ptr<const SemanticQueryWorkspaceState>;

}  // namespace nuvra::reporting
