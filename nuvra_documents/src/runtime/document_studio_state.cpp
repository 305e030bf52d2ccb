/*
 * Derives each new session state by copying the old one and replacing fields, so the original
 * stays unchanged; withError sets status and message together, while withStatus leaves an earlier
 * message in place.
 */
#include "nuvra_documents/src/runtime/document_studio_state.h"

#include <type_traits>

namespace nuvra::documents {

namespace {

// A copy of `state` with one field replaced.
template <class T>
DocumentStudioState replacing(DocumentStudioState state, T DocumentStudioState::*field, std::type_identity_t<T> value) {
    // T is deduced from the member pointer alone, as type_identity_t keeps `value` out of it; a
    // QString can thus convert to the optional errorMessage.
    state.*field = std::move(value);
    return state;
}

}  // namespace

QString documentStudioStatusText(DocumentStudioStatus status) {
    switch (status) {
    case DocumentStudioStatus::loading: return QStringLiteral("DocumentStudioStatus.loading");
    case DocumentStudioStatus::ready: return QStringLiteral("DocumentStudioStatus.ready");
    case DocumentStudioStatus::error: return QStringLiteral("DocumentStudioStatus.error");
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

DocumentStudioState DocumentStudioState::withStatus(DocumentStudioStatus value) const {
    return replacing(*this, &DocumentStudioState::status, value);
}

DocumentStudioState DocumentStudioState::withError(const QString& message) const {
    return replacing(withStatus(DocumentStudioStatus::error), &DocumentStudioState::errorMessage, message);
}

DocumentStudioState DocumentStudioState::withReadOnly(bool value) const {
    return replacing(*this, &DocumentStudioState::isReadOnly, value);
}

DocumentStudioState DocumentStudioState::withDirty(bool value) const {
    return replacing(*this, &DocumentStudioState::isDirty, value);
}

}  // namespace nuvra::documents
