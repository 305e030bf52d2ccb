#pragma once

#include <QString>

#include <optional>

namespace nuvra::documents {

enum class DocumentStudioStatus { loading, ready, error };

// "DocumentStudioStatus." followed by the member's name.
QString documentStudioStatusText(DocumentStudioStatus status);

// The observable session state of one canvas.
struct DocumentStudioState {
    DocumentStudioStatus status = DocumentStudioStatus::loading;
    // Once set, kept by every later copy that does not give another.
    std::optional<QString> errorMessage;
    bool isReadOnly = false;
    bool isDirty = false;

    DocumentStudioState withStatus(DocumentStudioStatus value) const;
    DocumentStudioState withError(const QString& message) const;
    DocumentStudioState withReadOnly(bool value) const;
    DocumentStudioState withDirty(bool value) const;

    friend bool operator==(const DocumentStudioState&, const DocumentStudioState&) = default;
};

}  // namespace nuvra::documents
