/*
 * Works out what the ticket desk shows, from who may open it to the state of a recording's tile.
 * The functions keep no state; the time and the current recording come in as arguments, so equal
 * input gives equal output. The status pills take their colours from statusColor, so a colour
 * changed there changes the bar too. recordingType does not check the kind, so its answer has a
 * meaning only for an attachment that attachmentKind calls audio.
 */
#include "platform/support/presentation/admin_desk_rules.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace nuvra::admin_desk {

// The presence test must stand first, as the dereference needs a context.
bool gateOpens(const std::optional<RuntimeContext>& context) { return context && context->identity.isSuperuser; }

QColor statusColor(SupportTicketStatus status) {
    switch (status) {
    case SupportTicketStatus::pending: return QColor(0xFF, 0x8F, 0x00);     // amber 800
    case SupportTicketStatus::inProgress: return QColor(0x3F, 0x51, 0xB5);  // indigo
    case SupportTicketStatus::resolved: return QColor(0x00, 0x96, 0x88);    // teal
    case SupportTicketStatus::rejected: return QColor(0x9E, 0x9E, 0x9E);    // grey
    }
    return QColor(0x9E, 0x9E, 0x9E);
}

std::vector<StatPill> statPills(const QMap<QString, qint64>& stats) {
    std::vector<StatPill> pills = {
        {QStringLiteral("total"), QStringLiteral("الإجمالي"), QColor(0x60, 0x7D, 0x8B)},  // blue grey
        {QStringLiteral("pending"), QStringLiteral("بانتظار المراجعة"), statusColor(SupportTicketStatus::pending)},
        {QStringLiteral("in_progress"), QStringLiteral("قيد المتابعة"), statusColor(SupportTicketStatus::inProgress)},
        {QStringLiteral("resolved"), QStringLiteral("تمت المعالجة"), statusColor(SupportTicketStatus::resolved)},
        {QStringLiteral("rejected"), QStringLiteral("مرفوض"), statusColor(SupportTicketStatus::rejected)},
        {QStringLiteral("bugs"), QStringLiteral("مشاكل 🐞"), QColor(0xD3, 0x2F, 0x2F)},           // red 700
        {QStringLiteral("suggestions"), QStringLiteral("مقترحات 💡"), QColor(0x7B, 0x1F, 0xA2)},  // purple 700
    };
    // Looks up without inserting. The keys are lower-case names such as "in_progress", not the
    // wire codes.
    for (StatPill& pill : pills) pill.count = stats.value(pill.key, 0);
    return pills;
}

QString cardSender(const SupportTicketDTO& ticket) {
    QString line = ticket.userDisplayName.isEmpty() ? ticket.userUsername : ticket.userDisplayName;
    if (!ticket.userEmail.isEmpty()) line += QStringLiteral(" (") + ticket.userEmail + u')';
    return line;
}

std::optional<QString> cardAttachmentCount(const SupportTicketDTO& ticket) {
    if (ticket.attachments.empty()) return std::nullopt;
    return QString::number(ticket.attachments.size());
}

QString cardDate(const QDateTime& at) { return at.toString(QStringLiteral("yyyy/MM/dd HH:mm")); }
QString detailDate(const QDateTime& at) { return at.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

namespace {

// The endings are matched as given, without a dot, and case-sensitively, so the caller must pass a
// lower-case name.
bool endsWithAny(const QString& name, std::initializer_list<const char*> endings) {
    return std::any_of(endings.begin(), endings.end(), [&](const char* ending) { return name.endsWith(QLatin1String(ending)); });
}

}  // namespace

AttachmentKind attachmentKind(const SupportTicketAttachmentDTO& attachment) {
    const QString name = attachment.fileName.toLower();
    // Audio is tested before images because a "voice_" name outranks the rest: "voice_1.png" sent
    // as image/png is audio. The content type is compared as it came, so only a lower-case
    // "audio/" matches.
    if (attachment.contentType.startsWith(QLatin1String("audio/")) || endsWithAny(name, {"webm", "m4a", "mp3", "wav", "ogg"}) ||
        name.startsWith(QLatin1String("voice_"))) {
        return AttachmentKind::audio;
    }
    if (attachment.contentType.startsWith(QLatin1String("image/")) || endsWithAny(name, {"png", "jpg", "jpeg", "webp"})) {
        return AttachmentKind::image;
    }
    return AttachmentKind::file;
}

QString downloadAddress(const QString& viewAddress) {
    // An existing query is continued with "&", so "?expires=1" becomes "?expires=1&download=1"; a
    // second "?" would become part of the last value.
    return viewAddress + (viewAddress.contains(u'?') ? QStringLiteral("&download=1") : QStringLiteral("?download=1"));
}

QString recordingType(const SupportTicketAttachmentDTO& attachment) {
    if (attachment.contentType.startsWith(QLatin1String("audio/"))) return attachment.contentType;
    // The ending has its dot here, so "voice_webm" gives audio/mp4 although attachmentKind accepts
    // it as a webm name.
    return attachment.fileName.toLower().endsWith(QLatin1String(".webm")) ? QStringLiteral("audio/webm")
                                                                          : QStringLiteral("audio/mp4");
}

bool addressExpired(const QString& address, const QDateTime& now) {
    bool ok = false;
    const qint64 expires = QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("expires")).toLongLong(&ok);
    // A missing or non-numeric "expires" leaves ok false, so the address counts as unexpired. The
    // named second itself still passes: with expires=1000, second 1000 is in time and 1001 is too
    // late.
    return ok && now.toSecsSinceEpoch() > expires;
}

RecordingState recordingState(const QString& attachmentId, const std::optional<QString>& current, bool fetching) {
    // The fetching flag belongs to the current recording alone, so it is ignored for every other
    // tile.
    if (!current || *current != attachmentId) return RecordingState::idle;
    return fetching ? RecordingState::fetching : RecordingState::playing;
}

}  // namespace nuvra::admin_desk
