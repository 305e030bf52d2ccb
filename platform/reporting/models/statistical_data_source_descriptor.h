#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QString>

namespace nuvra::reporting {

// One data source offered for query design: a semantic model in brief.
// Compared as objects, not by value.
struct StatisticalDataSourceDescriptor {
    QString code;
    QString applicationCode;
    QString semanticModelCode;
    QString schemaVersion;
    LabelMap labels;
    LabelMap description;
    bool businessOriented = false;
    qint64 entityCount = 0;
    qint64 relationCount = 0;

    // Tolerant; throws ReportingTypeError for a label map that is no object or
    // a count that is no integer, which fails the whole data-source list.
    static StatisticalDataSourceDescriptor fromJson(const Json& json);
};

}  // namespace nuvra::reporting
