/*
 * Builds one comment as a framed column of widgets and turns mouse input on it into signals. The
 * constructor does the whole build: contentText() reads the body's token, stores the file card or
 * location as a side effect, and returns the text that fitWidth() later measures. The stored card
 * then decides whether an image preview replaces the text label. A left press starts a single-shot
 * timer, and whichever comes first, its timeout or the release, decides between held() and
 * tapped(). restyle() rebuilds the frame from the ownership and selection flags.
 */
#include "platform/tasks/screens/task_detail/task_comment_bubble.h"

#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_image_preview.h"
#include "platform/tasks/screens/task_detail/task_voice_player_view.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace nuvra {

namespace rules = task_conversation;
using namespace task_detail_text;

namespace {

// Milliseconds a left press must last to count as held: a release after 200 ms is a tap, one after
// 600 ms is not.
constexpr int kHoldMs = 500;

// Relies on rules::senderColorIndex() returning 0 to 7, since the array access is not range
// checked. The comment delegate holds the same table in the same order; changing just one would
// give a sender different colours in the two places.
QColor senderColor(const QPalette& palette, const QString& label) {
    static constexpr std::array<QPalette::ColorRole, 8> roles{QPalette::Highlight,  QPalette::Link, QPalette::LinkVisited,
                                                              QPalette::BrightText, QPalette::Dark, QPalette::Mid,
                                                              QPalette::Shadow,     QPalette::Text};
    return palette.color(roles[static_cast<std::size_t>(rules::senderColorIndex(label))]);
}

// The text with its http(s) links as anchors; every piece is escaped first,
// so nothing in a body is ever read as markup.
QString linkedHtml(const QString& body) {
    QString html;
    for (const rules::TextSpan& span : rules::linkSpans(body)) {
        const QString escaped = span.text.toHtmlEscaped();
        // Both places are filled by a single arg() call, which does not rescan what it inserted,
        // so a percent sign followed by a digit in a body survives. The escaping covers double
        // quotes too, so a link's text cannot end the attribute early.
        html += span.isLink ? QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped) : escaped;
    }
    // Rich text would otherwise fold line breaks and runs of spaces; pre-wrap keeps them as typed.
    return QStringLiteral("<span style=\"white-space: pre-wrap\">%1</span>").arg(html);
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Under automatic format detection a name that looks like markup would be rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

TaskCommentBubble::TaskCommentBubble(const TaskCommentModel& comment, bool own,
                                     const std::vector<TaskAttachmentModel>& attachments, TaskImageBytesCache* images,
                                     QWidget* parent)
    : QFrame(parent), uuid_(comment.uuid), own_(own) {
    setObjectName(QStringLiteral("task_comment_bubble"));
    setMinimumWidth(90);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->setSpacing(4);
    if (!own) {
        const QString label = rules::senderLabel(comment);
        auto* sender = plainLabel(label, this);
        sender->setObjectName(QStringLiteral("task_comment_sender"));
        QFont bold = sender->font();
        bold.setBold(true);
        sender->setFont(bold);
        QPalette colours = sender->palette();
        colours.setColor(QPalette::WindowText, senderColor(palette(), label));
        sender->setPalette(colours);
        layout->addWidget(sender);
    }
    content_ = new QLabel(this);
    content_->setObjectName(QStringLiteral("task_comment_content"));
    content_->setWordWrap(true);
    // Must run before the preview check below, because it also fills fileCard_ and location_.
    const QString text = contentText(comment, attachments);
    shownText_ = text;
    const auto tokens = rules::readTokens(comment.body);
    if (tokens.voice || tokens.file || tokens.location) {
        // Card text can carry a file name, so it is shown literally rather than parsed.
        content_->setTextFormat(Qt::PlainText);
        content_->setText(text);
    } else {
        content_->setTextFormat(Qt::RichText);
        content_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // With external opening off, the label reports an activated address through its signal,
        // and the bubble passes it on for its owner to handle.
        content_->setOpenExternalLinks(false);
        content_->setText(linkedHtml(comment.body));
        connect(content_, &QLabel::linkActivated, this, &TaskCommentBubble::linkActivated);
    }
    // The preview needs the attachment itself, so this relies on chooseFileCard() choosing
    // imagePreview only when an attachment is set. With no cache the text card stays visible.
    if (images != nullptr && fileCard_ && fileCard_->kind == rules::FileCardKind::imagePreview) {
        imagePreview_ = new TaskImagePreview(images, *fileCard_->attachment, fileCard_->shownName, this);
        layout->addWidget(imagePreview_);
        content_->hide();
    }
    // contentText() tests voice before file, so a voice token leaves fileCard_ empty and the
    // player and the preview never appear together.
    if (tokens.voice) {
        voicePlayer_ = new TaskVoicePlayerView(tokens.voice->seconds, own, this);
        connect(voicePlayer_, &TaskVoicePlayerView::pressed, this, &TaskCommentBubble::voicePressed);
        layout->addWidget(voicePlayer_);
        content_->hide();
    }
    // Added even when hidden: a hidden widget takes no room in the layout, and fitWidth() still
    // uses its font metrics.
    layout->addWidget(content_);
    QString stamp = shortDate(comment.createdAt.value_or(QString()));
    if (own) stamp += QStringLiteral("  ✓✓");
    auto* time = plainLabel(stamp, this);
    time->setObjectName(QStringLiteral("task_comment_time"));
    QFont small = time->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    time->setFont(small);
    layout->addWidget(time, 0, Qt::AlignTrailing);

    holdTimer_ = new QTimer(this);
    holdTimer_->setSingleShot(true);
    holdTimer_->setInterval(kHoldMs);
    connect(holdTimer_, &QTimer::timeout, this, [this] {
        heldFired_ = true;
        emit held();
    });
    restyle();
}

// Tokens are tried as voice, then file, then location, and the first match wins, so at most one of
// fileCard_ and location_ gets set. A body without a token comes back unchanged.
QString TaskCommentBubble::contentText(const TaskCommentModel& comment, const std::vector<TaskAttachmentModel>& attachments) {
    const auto tokens = rules::readTokens(comment.body);
    if (tokens.voice) {
        return QStringLiteral("🎙 ") + t(QStringLiteral("taskDetailVoiceMessage")) + QStringLiteral("  ") +
               rules::formatDuration(tokens.voice->seconds);
    }
    if (tokens.file) {
        fileCard_ = rules::chooseFileCard(*tokens.file, attachments);
        const QString name = fileCard_->shownName.isEmpty() ? t(QStringLiteral("taskDetailAttachFile")) : fileCard_->shownName;
        QString text = QStringLiteral("📎 ") + name;
        // A missing attachment adds the removed notice as a second line; a recorded size of zero
        // or less adds no second line.
        if (!fileCard_->attachment) {
            text += QLatin1Char('\n') + t(QStringLiteral("taskDetailFileRemoved"));
        } else if (fileCard_->attachment->fileSizeBytesSnapshot > 0) {
            text += QLatin1Char('\n') + rules::formatBytes(fileCard_->attachment->fileSizeBytesSnapshot);
        }
        return text;
    }
    if (tokens.location) {
        location_ = tokens.location;
        return QStringLiteral("📍 ") + t(QStringLiteral("taskDetailSharedLocation")) + QLatin1Char('\n') +
               tokens.location->latitude + QStringLiteral(", ") + tokens.location->longitude + QLatin1Char('\n') +
               t(QStringLiteral("taskDetailOpenInMaps"));
    }
    return comment.body;
}

void TaskCommentBubble::fitWidth(int maxWidth) {
    setMaximumWidth(maxWidth);
    const QMargins margins = layout()->contentsMargins();
    // With margins of 16 on both sides, a maximum of 400 leaves 368 for text. A widest line of 200
    // and an average character of 7 give a minimum width of 207; a line of 500 is held to 368 and
    // wraps.
    const int room = maxWidth - margins.left() - margins.right();
    int widest = 0;
    for (const QString& line : shownText_.split(QLatin1Char('\n'))) {
        widest = std::max(widest, content_->fontMetrics().horizontalAdvance(line));
    }
    // A character of slack: pictographs come from a fallback font whose
    // width the label's own metrics underestimate.
    content_->setMinimumWidth(std::min(widest + content_->fontMetrics().averageCharWidth(), room));
}

void TaskCommentBubble::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    restyle();
}

void TaskCommentBubble::restyle() {
    const QPalette colours = palette();
    const QColor fill = own_ ? colours.color(QPalette::AlternateBase) : colours.color(QPalette::Base);
    const QString border = selected_ ? QStringLiteral("2px solid %1").arg(colours.color(QPalette::Highlight).name())
                           : own_    ? QStringLiteral("none")
                                     : QStringLiteral("1px solid %1").arg(colours.color(QPalette::Mid).name());
    // The sender's side gets the small corner; Qt mirrors left and right in
    // right-to-left layouts only for layouts, so the side is chosen here.
    const bool senderOnRight = own_ == (layoutDirection() == Qt::LeftToRight);
    // The object name selector keeps the border off the child labels, which are frames too. An own
    // bubble read left to right gets 14 px at the bottom left and 2 px at the bottom right; read
    // right to left, the two swap.
    setStyleSheet(QStringLiteral("#task_comment_bubble { background: %1; border: %2; border-top-left-radius: 14px;"
                                 " border-top-right-radius: 14px; border-bottom-left-radius: %3px;"
                                 " border-bottom-right-radius: %4px; }")
                      .arg(fill.name(), border)
                      .arg(senderOnRight ? 14 : 2)
                      .arg(senderOnRight ? 2 : 14));
}

void TaskCommentBubble::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        heldFired_ = false;
        // Starting a running timer restarts it, so a new left press gets the full hold time.
        holdTimer_->start();
    }
    QFrame::mousePressEvent(event);
}

void TaskCommentBubble::mouseReleaseEvent(QMouseEvent* event) {
    // Read before stop(), which would make it false. A timer that has fired is inactive, so the
    // release after held() emits no tap. Releasing another button during a left hold cancels the
    // hold as well.
    const bool wasHolding = holdTimer_->isActive();
    holdTimer_->stop();
    // The base handler still runs on this object after the signal, so a directly connected slot
    // must not delete the bubble.
    if (event->button() == Qt::LeftButton && wasHolding && !heldFired_) emit tapped();
    QFrame::mouseReleaseEvent(event);
}

void TaskCommentBubble::contextMenuEvent(QContextMenuEvent* event) {
    // Accepting keeps the request from travelling on to the parent widget.
    event->accept();
    emit held();
}

}  // namespace nuvra
