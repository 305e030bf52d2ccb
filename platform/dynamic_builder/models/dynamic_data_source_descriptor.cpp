/*
 * Reads, writes, compares and hashes the description of where options come from. The free-form
 * parameters are carried as JSON and go through dedicated comparison and hash helpers, while the
 * other members use their own operators.
 */
#include "platform/dynamic_builder/models/dynamic_data_source_descriptor.h"

#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/models/json_value_equality.h"

namespace nuvra::dynamic_builder {

DynamicDataSourceDescriptor DynamicDataSourceDescriptor::fromJson(const Json& json) {
    DynamicDataSourceDescriptor d;
    // An unknown source type becomes staticList without an error, so writing such a record back
    // replaces the unknown text.
    d.sourceType = DynamicDataSourceType::fromString(json_read::optionalText(json, "source_type"));
    d.sourceKey = json_read::text(json, "source_key");
    d.staticOptions = json_read::textList(json, "static_options");
    d.parameters = json_read::object(json, "parameters");
    return d;
}

Json DynamicDataSourceDescriptor::toJson() const {
    Json options = Json::array();
    for (const QString& option : staticOptions) {
        options.push_back(toStdString(option));
    }
    return Json{{"source_type", toStdString(sourceType.wireValue())},
                {"source_key", toStdString(sourceKey)},
                {"static_options", std::move(options)},
                {"parameters", parameters}};
}

bool DynamicDataSourceDescriptor::operator==(const DynamicDataSourceDescriptor& other) const {
    // The JSON comparison comes last, so it runs only when the simpler members already agree.
    return sourceType == other.sourceType && sourceKey == other.sourceKey && staticOptions == other.staticOptions &&
           jsonValuesEqual(parameters, other.parameters);
}

// Must cover no more than operator== compares and pair jsonValueHash() with jsonValuesEqual(),
// since equal descriptors have to hash alike. The enum wrapper is unwrapped to its plain value,
// then to int.
std::size_t qHash(const DynamicDataSourceDescriptor& value, std::size_t seed) {
    return qHashMulti(seed, int(DynamicDataSourceType::Value(value.sourceType)), value.sourceKey, value.staticOptions,
                      jsonValueHash(value.parameters));
}

}  // namespace nuvra::dynamic_builder
