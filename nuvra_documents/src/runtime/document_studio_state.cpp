#include "nuvra_documents/src/runtime/document_studio_state.h"

namespace nuvra::documents {

QString documentStudioStatusText(DocumentStudioStatus status) {
    switch (status) {
    case DocumentStudioStatus::loading: return QStringLiteral("DocumentStudioStatus.loading");
    case DocumentStudioStatus::ready: return QStringLiteral("DocumentStudioStatus.ready");
    case DocumentStudioStatus::error: return QStringLiteral("DocumentStudioStatus.error");
    }
    return {};
}

DocumentStudioState DocumentStudioState::withStatus(DocumentStudioStatus value) const {
    DocumentStudioState copy = *this;
    copy.status = value;
    return copy;
}

DocumentStudioState DocumentStudioState::withError(const QString& message) const {
    DocumentStudioState copy = *this;
    copy.status = DocumentStudioStatus::error;
    copy.errorMessage = message;
    return copy;
}

DocumentStudioState DocumentStudioState::withReadOnly(bool value) const {
    DocumentStudioState copy = *this;
    copy.isReadOnly = value;
    return copy;
}

DocumentStudioState DocumentStudioState::withDirty(bool value) const {
    DocumentStudioState copy = *this;
    copy.isDirty = value;
    return copy;
}

}  // namespace nuvra::documents
