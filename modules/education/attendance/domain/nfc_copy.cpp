/*
 * Converts an NFC copy to and from JSON under the same four keys.
 */
#include "modules/education/attendance/domain/nfc_copy.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

NfcCopy NfcCopy::fromJson(const Json& json) {
    namespace f = recordfields;
    // Braced initialisers run left to right, so the error names the first bad member. An empty
    // text passes, a null does not.
    return NfcCopy{f::requiredText(json, "exchange_id"), f::requiredText(json, "event_uuid"), f::requiredText(json, "event_hash"),
                   f::requiredText(json, "countersig")};
}

Json NfcCopy::toJson() const {
    return Json{{"exchange_id", toStdString(exchangeId)},
                {"event_uuid", toStdString(eventUuid)},
                {"event_hash", toStdString(eventHash)},
                {"countersig", toStdString(countersig)}};
}

}  // namespace nuvra::attendance
