/*
 * Fills one data source record from JSON through the tolerant helpers; missing counts become 0,
 * and a refused kind ends the read with an exception.
 */
#include "platform/reporting/models/statistical_data_source_descriptor.h"

#include "platform/reporting/models/tolerant_record_reading.h"

namespace nuvra::reporting {

using namespace tolerant;

StatisticalDataSourceDescriptor StatisticalDataSourceDescriptor::fromJson(const Json& json) {
    StatisticalDataSourceDescriptor source;
    source.code = text(json, "code");
    source.applicationCode = text(json, "applicationCode");
    source.semanticModelCode = text(json, "semanticModelCode");
    source.schemaVersion = text(json, "schemaVersion");
    source.labels = labelMap(json, "labels");
    source.description = labelMap(json, "description");
    source.businessOriented = defaultFalseFlag(json, "businessOriented");
    source.entityCount = integer(json, "entityCount").value_or(0);
    source.relationCount = integer(json, "relationCount").value_or(0);
    // The result is dropped on purpose of the kind check alone: `{"queryTemplateCount": "3"}` must
    // fail the read although no field holds this count.
    integer(json, "queryTemplateCount");
    return source;
}

}  // namespace nuvra::reporting
