/*
 * Filters sources through a schema lookup by savedQueryRef, so sources that share a reference are
 * judged by the same schema.
 */
#include "platform/reporting/document_studio/binding/authoring/catalogue_sources_by_shape.h"

namespace nuvra::reporting {

QList<StatisticalSavedQuerySource> catalogueSourcesByShape(const DocumentStudioAuthoringCatalogue& catalogue,
                                                           const std::function<bool(const QString&)>& acceptsShape) {
    QList<StatisticalSavedQuerySource> sources;
    for (const StatisticalSavedQuerySource& source : catalogue.sources) {
        const documents::CompiledOutputSchema* schema = catalogue.schemaOf(source.savedQueryRef);
        // The null test must come first, since a source may have no schema.
        if (schema && acceptsShape(schema->outputShape)) sources.append(source);
    }
    return sources;
}

}  // namespace nuvra::reporting
