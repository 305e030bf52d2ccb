/*
 * Builds an excuse item from one JSON record, taking numbers and booleans in their text form.
 */
#include "modules/education/attendance/domain/excuse_request_item.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

ExcuseRequestItem ExcuseRequestItem::fromJson(const Json& json) {
    namespace f = recordfields;
    // The initialisers go by position and are all texts, so a swapped pair would still compile:
    // keep them in the struct's field order. Absent or null members become empty, status excepted.
    return ExcuseRequestItem{f::text(json, "id"),
                             f::text(json, "section_id"),
                             f::text(json, "student_number"),
                             f::text(json, "student_name"),
                             f::text(json, "course_code"),
                             f::text(json, "course_name"),
                             f::text(json, "excuse_date"),
                             f::text(json, "reason"),
                             f::text(json, "attachment_note"),
                             f::text(json, "status", QStringLiteral("PENDING"))};
}

}  // namespace nuvra::attendance
