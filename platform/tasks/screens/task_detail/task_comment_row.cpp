/*
 * Turns one comment into the row that the list paints and measures. The tokens read from the body
 * decide the kind, tried in the order voice, file, location; a body with none of them stays plain
 * text and gets its link spans. Each branch fills the shown text and just the extra fields its
 * kind needs.
 */
#include "platform/tasks/screens/task_detail/task_comment_row.h"

#include "platform/tasks/screens/task_detail/task_detail_texts.h"

namespace nuvra {

namespace rules = task_conversation;
using namespace task_detail_text;

namespace {

// The second line tells that the file is gone when the card has no attachment, or gives its size
// when that is above zero; a size of zero leaves the name alone on one line.
QString fileCardText(const rules::FileCardChoice& card) {
    const QString name = card.shownName.isEmpty() ? t(QStringLiteral("taskDetailAttachFile")) : card.shownName;
    QString text = QStringLiteral("📎 ") + name;
    if (!card.attachment) {
        text += QLatin1Char('\n') + t(QStringLiteral("taskDetailFileRemoved"));
    } else if (card.attachment->fileSizeBytesSnapshot > 0) {
        text += QLatin1Char('\n') + rules::formatBytes(card.attachment->fileSizeBytesSnapshot);
    }
    return text;
}

}  // namespace

TaskCommentRow makeCommentRow(const TaskCommentModel& comment, bool own, const std::vector<TaskAttachmentModel>& attachments) {
    TaskCommentRow row;
    row.uuid = comment.uuid;
    row.body = comment.body;
    row.own = own;
    if (!own) row.senderLabel = rules::senderLabel(comment);
    row.stamp = shortDate(comment.createdAt.value_or(QString()));
    // The marks depend on authorship alone.
    if (own) row.stamp += QStringLiteral("  ✓✓");
    const rules::BodyTokens tokens = rules::readTokens(comment.body);
    if (tokens.voice) {
        row.kind = TaskCommentRow::Kind::voice;
        row.voiceSeconds = tokens.voice->seconds;
        row.shownText = QStringLiteral("🎙 ") + t(QStringLiteral("taskDetailVoiceMessage")) + QStringLiteral("  ") +
                        rules::formatDuration(tokens.voice->seconds);
    } else if (tokens.file) {
        // The chosen card, not the token, decides between picture and plain file. Both kinds get
        // the card text, which the model also serves as display and accessible text.
        row.fileCard = rules::chooseFileCard(*tokens.file, attachments);
        row.kind =
            row.fileCard->kind == rules::FileCardKind::imagePreview ? TaskCommentRow::Kind::image : TaskCommentRow::Kind::file;
        row.shownText = fileCardText(*row.fileCard);
    } else if (tokens.location) {
        row.kind = TaskCommentRow::Kind::location;
        row.location = tokens.location;
        row.shownText = QStringLiteral("📍 ") + t(QStringLiteral("taskDetailSharedLocation")) + QLatin1Char('\n') +
                        tokens.location->latitude + QStringLiteral(", ") + tokens.location->longitude + QLatin1Char('\n') +
                        t(QStringLiteral("taskDetailOpenInMaps"));
    } else {
        row.shownText = comment.body;
        // Cards leave the spans empty, so the model lists no links for them.
        row.spans = rules::linkSpans(comment.body);
    }
    return row;
}

}  // namespace nuvra
