#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::identifications {

// The back end's record of a print job.
struct IdentificationPrintJobDTO {
    std::optional<qint64> id;
    QString uuid;
    QString templateCode;
    QString status;
    QString reprintReason;
    bool isReprint = false;
    std::optional<QDateTime> requestedAt;
    std::optional<QDateTime> completedAt;

    // Throws UnreadableRecord for an id that is not a number.
    static IdentificationPrintJobDTO fromJson(const Json& json);
};

}  // namespace nuvra::identifications
