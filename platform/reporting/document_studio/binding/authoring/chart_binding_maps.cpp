/*
 * Turns a chart binding into the three maps of an insert, taking its field mappings from the same
 * binding as its spec.
 */
#include "platform/reporting/document_studio/binding/authoring/chart_binding_maps.h"

#include "platform/reporting/document_studio/binding/models/chart_binding.h"

namespace nuvra::reporting {

namespace {

Json roleMapping(const QString& field, const char* role) {
    Json mapping = Json::object();
    mapping["sourceField"] = field.toStdString();
    mapping["targetRole"] = role;
    return mapping;
}

}  // namespace

// Dimension "day" with measures "amount" and "count" gives three entries: day as category, then
// amount and count as measures. Without measures only the category entry remains.
Json chartFieldMappings(const QString& dimensionField, const QStringList& measureFields) {
    Json mappings = Json::array();
    mappings.push_back(roleMapping(dimensionField, "category"));
    for (const QString& code : measureFields) mappings.push_back(roleMapping(code, "measure"));
    return mappings;
}

Json chartDisplayConfig(const QString& label, const Json& chartOptions) {
    Json display = Json::object();
    display["label"] = label.toStdString();
    display["presentation"] = "CHART";
    display["chartOptions"] = chartOptions;
    return display;
}

BindingInsertMaps chartBindingMaps(const ChartBinding& binding, const QString& label, const Json& chartOptions) {
    Json spec = binding.toJson();
    // Set after toJson, so these values replace any the binding wrote under the same keys. The
    // label is stored here and again in the display map.
    spec["specVersion"] = "1.0";
    spec["bindingType"] = "CHART";
    spec["label"] = label.toStdString();
    return {std::move(spec), chartDisplayConfig(label, chartOptions),
            chartFieldMappings(binding.dimensionField(), binding.measureFields())};
}

}  // namespace nuvra::reporting
