#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::documents {

// Which query output field plays which role in a report object.
struct FieldMapping {
    QString sourceField;
    QString targetRole;

    // The text forms of both keys; absent gives empty.
    static FieldMapping fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const FieldMapping&, const FieldMapping&) = default;
};

}  // namespace nuvra::documents
