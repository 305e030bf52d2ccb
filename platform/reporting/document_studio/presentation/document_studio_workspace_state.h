/*
 * Defines the value that describes the studio page and the change set used to derive the next one.
 * A change set starts out empty, callers fill in what should differ, and copyWith returns a new
 * state. Clearable fields use a nested optional, so "leave alone" and "set to none" stay apart.
 */
#pragma once

#include "nuvra_documents/src/contracts/document_studio_canonical_document.h"

#include <QString>

#include <optional>

namespace nuvra::reporting {

enum class DocumentStudioWorkspaceView { editor, queryManagement, queryBuilder };

enum class DocumentStudioAuthoringMode { design, preview, readOnly };

// "DocumentStudioWorkspaceView." / "DocumentStudioAuthoringMode." and the member's name.
QString toString(DocumentStudioWorkspaceView view);
QString toString(DocumentStudioAuthoringMode mode);

// A clearable field's new value: not given keeps it, a given none clears it.
template <class T>
using WorkspaceReplacement = std::optional<std::optional<T>>;

// The outer optional is always filled, even when value is none. Assigning std::nullopt straight to
// the field would mean "keep" instead. With std::nullopt as the argument T cannot be deduced and
// must be written out.
template <class T>
WorkspaceReplacement<T> replaceWith(std::optional<T> value) {
    return WorkspaceReplacement<T>(std::in_place, std::move(value));
}

struct DocumentStudioWorkspaceChanges {
    std::optional<DocumentStudioWorkspaceView> view;
    WorkspaceReplacement<DocumentStudioWorkspaceView> previousView;
    std::optional<bool> isFullscreen;
    std::optional<bool> isBusy;
    std::optional<bool> isSidePaneOpen;
    std::optional<bool> hasOpenedQueryBuilder;
    std::optional<DocumentStudioAuthoringMode> authoringMode;
    WorkspaceReplacement<DocumentStudioAuthoringMode> modeBeforePreview;
    std::optional<bool> isModeTransitioning;
    WorkspaceReplacement<documents::DocumentStudioCanonicalDocument> lastSavedSnapshot;
    WorkspaceReplacement<QString> reportUuid;
    std::optional<qint64> revision;
    std::optional<QString> definitionHash;
};

// What the studio page shows and which server template the canvas edits.
struct DocumentStudioWorkspaceState {
    DocumentStudioWorkspaceView view = DocumentStudioWorkspaceView::editor;
    // The view the query builder was opened from; closing the builder returns there and clears it.
    std::optional<DocumentStudioWorkspaceView> previousView;
    bool isFullscreen = false;
    bool isBusy = false;
    bool isSidePaneOpen = false;
    bool hasOpenedQueryBuilder = false;
    DocumentStudioAuthoringMode authoringMode = DocumentStudioAuthoringMode::design;
    // Set when entering preview starts, and the mode that leaving goes back to.
    std::optional<DocumentStudioAuthoringMode> modeBeforePreview;
    bool isModeTransitioning = false;
    std::optional<documents::DocumentStudioCanonicalDocument> lastSavedSnapshot;
    std::optional<QString> reportUuid;
    // Sent with definitionHash as the expected values of an update, so both must come from the
    // same server reply.
    qint64 revision = 1;
    QString definitionHash;

    static DocumentStudioWorkspaceState initial(bool readOnly, std::optional<QString> reportUuid);

    DocumentStudioWorkspaceState copyWith(const DocumentStudioWorkspaceChanges& changes) const;

    // Compares every member, so each member's type needs its own equality.
    friend bool operator==(const DocumentStudioWorkspaceState&, const DocumentStudioWorkspaceState&) = default;
};

}  // namespace nuvra::reporting
