/*
 * Finds a saved query's source and output schema by exact reference; the returned pointers lead
 * into the catalogue's own containers and hold only while those stay unchanged.
 */
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"

namespace nuvra::reporting {

const StatisticalSavedQuerySource* DocumentStudioAuthoringCatalogue::getSource(const QString& savedQueryRef) const {
    for (const StatisticalSavedQuerySource& source : sources) {
        if (source.savedQueryRef == savedQueryRef) return &source;
    }
    return nullptr;
}

const documents::CompiledOutputSchema* DocumentStudioAuthoringCatalogue::schemaOf(const QString& savedQueryRef) const {
    const auto it = schemasByQueryRef.constFind(savedQueryRef);
    return it == schemasByQueryRef.cend() ? nullptr : &*it;
}

}  // namespace nuvra::reporting
