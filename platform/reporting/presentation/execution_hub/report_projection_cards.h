#pragma once

#include "platform/reporting/models/preview_results.h"

#include <QWidget>

namespace nuvra::reporting {

// One raised card per preview projection: a scalar's line, a table's first
// rows in a material table ("reporting.hub." + binding id), or a chart's
// point count.
QWidget* makeProjectionCard(const ReportPreviewProjection& projection, QWidget* parent);

// Same projections, so a render can keep the cards it already shows.
bool sameProjections(const ReportPreviewResult& a, const ReportPreviewResult& b);

}  // namespace nuvra::reporting
