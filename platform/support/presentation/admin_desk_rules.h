#pragma once

#include "platform/identity/runtime_context.h"
#include "platform/support/contracts/support_ticket_records.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

// What the administrators' ticket desk decides without drawing anything.
namespace nuvra::admin_desk {

// Only a signed-in platform superuser sees the desk (and only then loads it).
bool gateOpens(const std::optional<RuntimeContext>& context);

// One pill of the stats bar.
struct StatPill {
    QString key;
    QString text;
    QColor color;
    qint64 count = 0;
};
// The seven pills in bar order; a key the counts lack shows 0, others none.
std::vector<StatPill> statPills(const QMap<QString, qint64>& stats);
QColor statusColor(SupportTicketStatus status);

// The sender line of a card: the display name (else the user name), then the
// e-mail in parentheses when there is one.
QString cardSender(const SupportTicketDTO& ticket);
// The paper-clip count, none without files.
std::optional<QString> cardAttachmentCount(const SupportTicketDTO& ticket);
// "yyyy/MM/dd HH:mm" of the time as it came, not moved to local time.
QString cardDate(const QDateTime& at);
QString detailDate(const QDateTime& at);

enum class AttachmentKind { audio, image, file };
AttachmentKind attachmentKind(const SupportTicketAttachmentDTO& attachment);
// The view address with "download=1" added to its query.
QString downloadAddress(const QString& viewAddress);
// The type a recording is played as: its stored audio type, else by the name ("audio/webm" or
// "audio/mp4"); a recording is never played as video.
QString recordingType(const SupportTicketAttachmentDTO& attachment);
// Whether a signed address's "expires" (seconds since the epoch) is before `now`; an address without one never expires.
bool addressExpired(const QString& address, const QDateTime& now);

enum class RecordingState { idle, fetching, playing };
RecordingState recordingState(const QString& attachmentId, const std::optional<QString>& current, bool fetching);

}  // namespace nuvra::admin_desk
