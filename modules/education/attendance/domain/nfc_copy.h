#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::attendance {

// The teacher device's copy of one NFC exchange, queued until the server takes it.
struct NfcCopy {
    QString exchangeId;
    QString eventUuid;
    QString eventHash;
    QString countersig;

    // All four members must be texts, else FormatError.
    static NfcCopy fromJson(const Json& json);
    // {"exchange_id", "event_uuid", "event_hash", "countersig"} in this order.
    Json toJson() const;

    bool operator==(const NfcCopy&) const = default;
};

}  // namespace nuvra::attendance
