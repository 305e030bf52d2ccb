#pragma once

#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"

#include <functional>

namespace nuvra::reporting {

// The catalogue's sources, in order, whose schema there has an output shape
// the dialog can bind; a source without a schema is left out.
QList<StatisticalSavedQuerySource> catalogueSourcesByShape(const DocumentStudioAuthoringCatalogue& catalogue,
                                                           const std::function<bool(const QString&)>& acceptsShape);

}  // namespace nuvra::reporting
