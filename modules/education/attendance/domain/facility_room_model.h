#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::attendance {

// A room of a department.
struct FacilityRoomModel {
    QString id;
    QString code;
    QString name;
    QString roomKind;  // "LECTURE_HALL", "LAB" or "WORKSHOP"
    qint64 capacity = 40;

    bool operator==(const FacilityRoomModel&) const = default;
    static FacilityRoomModel fromJson(const Json& json);
};

}  // namespace nuvra::attendance
