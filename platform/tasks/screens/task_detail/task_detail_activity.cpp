#include "platform/tasks/screens/task_detail/task_detail_activity.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::shortDate;
using task_detail_text::t;

namespace {

std::optional<QDateTime> momentOf(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) return std::nullopt;
    return moment;
}

// The colour at a sixth of its strength over the background.
QColor lightTintOf(const QColor& ink, const QColor& background) {
    const auto mix = [](float a, float b) { return b * 0.85F + a * 0.15F; };
    return QColor::fromRgbF(mix(ink.redF(), background.redF()), mix(ink.greenF(), background.greenF()),
                            mix(ink.blueF(), background.blueF()));
}

QString iconFor(const QString& type) {
    if (type == QLatin1String("COMMENT")) return QStringLiteral("chat_bubble_outline");
    if (type == QLatin1String("ATTACHMENT")) return QStringLiteral("attach_file");
    if (type == QLatin1String("CHECKLIST")) return QStringLiteral("checklist");
    if (type == QLatin1String("WATCHER")) return QStringLiteral("visibility");
    return QStringLiteral("history");
}

}  // namespace

bool isNewActivity(const TaskActivityModel& entry, const std::optional<QString>& viewerLastSeenAt,
                   const std::optional<QString>& viewerId) {
    if (!viewerLastSeenAt) return false;
    const std::optional<QDateTime> seen = momentOf(*viewerLastSeenAt);
    const std::optional<QDateTime> happened = momentOf(entry.occurredAt);
    if (!seen || !happened || !(*happened > *seen)) return false;
    if (!viewerId || viewerId->isEmpty()) return true;
    return entry.actorUserUuid.value_or(QString()) != *viewerId;
}

TaskDetailActivity::TaskDetailActivity(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("task_detail_activity"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget(scroll);
    rows_ = new QVBoxLayout(list);
    scroll->setWidget(list);
    outer->addWidget(scroll);
}

void TaskDetailActivity::setTask(const PlatformTaskModel& task, const std::optional<QString>& viewerId) {
    clearRows(rows_);
    QWidget* list = rows_->parentWidget();
    if (task.activity.empty()) {
        rows_->addWidget(centredNote(QStringLiteral("taskDetailNoActivity"), list), 1);
        return;
    }
    for (std::size_t i = 0; i < task.activity.size(); ++i) {
        const TaskActivityModel& entry = task.activity[i];
        auto* content = new QWidget;
        auto* line = new QHBoxLayout(content);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new design::NuvraIconButton(
            {.icon = iconFor(entry.type), .variant = design::NuvraIconButtonVariant::outlined}, content));
        auto* texts = new QVBoxLayout;
        auto* heading = new QHBoxLayout;
        QLabel* action = startAlignedLabel(entry.action, content);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        heading->addWidget(action);
        if (isNewActivity(entry, task.viewerLastSeenAt, viewerId)) {
            auto* badge = new QLabel(t(QStringLiteral("taskActivityNew")), content);
            badge->setObjectName(QStringLiteral("activity_new_") + QString::number(i));
            const design::ControlTheme theme = design::controlThemeFor(this);
            badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 1px 6px;")
                                     .arg(theme.warning.name(), lightTintOf(theme.warning, theme.surface).name()));
            heading->addWidget(badge);
        }
        heading->addStretch(1);
        texts->addLayout(heading);
        if (!entry.summary.isEmpty()) {
            QLabel* summary = startAlignedLabel(entry.summary, content);
            summary->setWordWrap(true);
            texts->addWidget(summary);
        }
        line->addLayout(texts, 1);
        line->addWidget(startAlignedLabel(shortDate(entry.occurredAt), content));
        QWidget* card = taskRowCard(content);
        card->setObjectName(QStringLiteral("activity_event_") + QString::number(i));
        rows_->addWidget(card);
    }
    rows_->addStretch(1);
}

}  // namespace nuvra
