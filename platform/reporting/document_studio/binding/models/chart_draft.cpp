/*
 * Serialises the four parts of a draft into one string; key order counts, so differently ordered
 * but equivalent objects give different keys.
 */
#include "platform/reporting/document_studio/binding/models/chart_draft.h"

namespace nuvra::reporting {

QString ChartDraft::key() const {
    Json map = Json::object();
    map["q"] = queryRef.toStdString();
    map["m"] = fieldMappings;
    map["s"] = bindingSpec;
    map["d"] = displayConfig;
    return QString::fromStdString(map.dump());
}

}  // namespace nuvra::reporting
