#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/reporting/models/saved_query_records.h"

#include <QHash>
#include <QList>
#include <QString>

namespace nuvra::reporting {

// The saved queries report objects may be bound to, each with its output schema.
struct DocumentStudioAuthoringCatalogue {
    QList<StatisticalSavedQuerySource> sources;
    QHash<QString, documents::CompiledOutputSchema> schemasByQueryRef;

    // The first source with exactly this reference, or none.
    const StatisticalSavedQuerySource* getSource(const QString& savedQueryRef) const;
    const documents::CompiledOutputSchema* schemaOf(const QString& savedQueryRef) const;
};

}  // namespace nuvra::reporting
