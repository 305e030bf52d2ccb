#pragma once

#include "platform/tasks/models/task_sub_records.h"
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"

#include <QFrame>

#include <optional>
#include <vector>

class QLabel;
class QTimer;

namespace nuvra {

class TaskImageBytesCache;
class TaskImagePreview;
class TaskVoicePlayerView;

// One comment as a message bubble: sender label (others only), the content
// its token chooses or the text with its links, and the time.
class TaskCommentBubble : public QFrame {
    Q_OBJECT
public:
    // `images` gives picture attachments their preview; without it they show as cards.
    TaskCommentBubble(const TaskCommentModel& comment, bool own, const std::vector<TaskAttachmentModel>& attachments,
                      TaskImageBytesCache* images = nullptr, QWidget* parent = nullptr);

    void setSelected(bool selected);
    // Widest the bubble may grow; its text takes the width it needs up to
    // that instead of wrapping at the label's own narrow preference.
    void fitWidth(int maxWidth);
    bool isOwn() const { return own_; }
    const QString& commentUuid() const { return uuid_; }
    // What a tap on the content opens; none for text and voice notes.
    const std::optional<task_conversation::FileCardChoice>& fileCard() const { return fileCard_; }
    const std::optional<task_conversation::LocationToken>& location() const { return location_; }
    QLabel* content() const { return content_; }
    TaskImagePreview* imagePreview() const { return imagePreview_; }
    TaskVoicePlayerView* voicePlayer() const { return voicePlayer_; }

signals:
    void tapped();
    // A long press or a context-menu request.
    void held();
    void linkActivated(const QString& address);
    void voicePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString contentText(const TaskCommentModel& comment, const std::vector<TaskAttachmentModel>& attachments);
    void restyle();

    QString uuid_;
    bool own_;
    bool selected_ = false;
    bool heldFired_ = false;
    QLabel* content_;
    QString shownText_;  // the content as plain text, for measuring
    TaskImagePreview* imagePreview_ = nullptr;
    TaskVoicePlayerView* voicePlayer_ = nullptr;
    QTimer* holdTimer_;
    std::optional<task_conversation::FileCardChoice> fileCard_;
    std::optional<task_conversation::LocationToken> location_;
};

}  // namespace nuvra
