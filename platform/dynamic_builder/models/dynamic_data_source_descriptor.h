#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/definition_enums.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace nuvra::dynamic_builder {

// Where a selection field takes its options.
struct DynamicDataSourceDescriptor {
    DynamicDataSourceType sourceType = DynamicDataSourceType::staticList;
    QString sourceKey;
    QStringList staticOptions;
    Json parameters = Json::object();

    // Throws JsonTypeError for a present value of the wrong kind.
    static DynamicDataSourceDescriptor fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const DynamicDataSourceDescriptor& other) const;
};

std::size_t qHash(const DynamicDataSourceDescriptor& value, std::size_t seed = 0);

}  // namespace nuvra::dynamic_builder
