#pragma once

#include "platform/tasks/models/task_sub_records.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// What one comment shows, worked out once per update: the list paints and
// measures from this, never from the raw body.
struct TaskCommentRow {
    enum class Kind { text, file, image, location, voice };

    QString uuid;
    QString body;
    bool own = false;
    QString senderLabel;  // others only
    Kind kind = Kind::text;
    // Text bodies: the body itself; cards: their lines joined with "\n".
    QString shownText;
    std::vector<task_conversation::TextSpan> spans;  // text bodies only
    QString stamp;
    std::optional<task_conversation::FileCardChoice> fileCard;
    std::optional<task_conversation::LocationToken> location;
    int voiceSeconds = 0;
};

TaskCommentRow makeCommentRow(const TaskCommentModel& comment, bool own, const std::vector<TaskAttachmentModel>& attachments);

}  // namespace nuvra
