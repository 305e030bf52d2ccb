/*
 * Reads a room record, where an absent or null capacity becomes 40 but a non-numeric one throws
 * FormatError.
 */
#include "modules/education/attendance/domain/facility_room_model.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

FacilityRoomModel FacilityRoomModel::fromJson(const Json& json) {
    namespace f = recordfields;
    // An empty text in room_kind still counts as present, so kind is then ignored.
    return FacilityRoomModel{f::text(json, "id"), f::text(json, "code"), f::text(json, "name"),
                             f::textEither(json, "room_kind", "kind", QStringLiteral("LECTURE_HALL")),
                             f::integer(json, "capacity", 40)};
}

}  // namespace nuvra::attendance
