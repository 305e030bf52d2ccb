#pragma once

#include "modules/education/attendance/data/evidence_envelope.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the student pages show of the stored evidence.
namespace nuvra::attendance {

enum class TrustLevel { none, single, multiple };

struct TrustSummary {
    QStringList channels;  // ascending
    TrustLevel level = TrustLevel::none;

    bool operator==(const TrustSummary&) const = default;
};

enum class AttendanceDisplayState { receivedLocally, synced, approved, pendingReview, rejected };

// QR and code share the "screen" channel; an unknown method has none.
std::optional<QString> channelOfMethod(const QString& method);

// Through how many independent channels the device proved presence in the
// session; rejected evidence does not count. Throws FormatError for an
// envelope whose body's session_id is not a text.
TrustSummary trustOf(const QString& sessionId, const QList<EvidenceEnvelope>& envelopes);

AttendanceDisplayState displayStateOf(const EvidenceEnvelope& envelope);

// The translation key of the first reason the table knows. Throws
// FormatError when the result's reasons are not a list of texts.
std::optional<QString> reasonKeyOf(const EvidenceEnvelope& envelope);

}  // namespace nuvra::attendance
