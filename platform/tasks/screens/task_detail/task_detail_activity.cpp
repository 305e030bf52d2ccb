#include "platform/tasks/screens/task_detail/task_detail_activity.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_measured_row.h"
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

namespace {

// Moments as milliseconds: comparing local times would read the time zone each time.
std::optional<qint64> msecsOf(const QString& text) {
    const std::optional<QDateTime> moment = momentOf(text);
    if (!moment) return std::nullopt;
    return moment->toMSecsSinceEpoch();
}

bool isNewMoment(const std::optional<qint64>& happened, const std::optional<qint64>& seen, const TaskActivityModel& entry,
                 const std::optional<QString>& viewerId) {
    if (!seen || !happened || !(*happened > *seen)) return false;
    if (!viewerId || viewerId->isEmpty()) return true;
    return entry.actorUserUuid.value_or(QString()) != *viewerId;
}

}  // namespace

bool isNewActivity(const TaskActivityModel& entry, const std::optional<QString>& viewerLastSeenAt,
                   const std::optional<QString>& viewerId) {
    if (!viewerLastSeenAt) return false;
    return isNewMoment(msecsOf(entry.occurredAt), msecsOf(*viewerLastSeenAt), entry, viewerId);
}

TaskDetailActivity::TaskDetailActivity(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("task_detail_activity"));
    auto* outer = new QVBoxLayout(this);
    list_ = taskKeyedList(this, QStringLiteral("taskDetailNoActivity"));
    outer->addWidget(list_.scroll);
}

TaskDetailActivity::~TaskDetailActivity() = default;

const TaskDetailActivity::EntryTime& TaskDetailActivity::timeOf(const QString& occurredAt, QHash<QString, EntryTime>& kept) {
    auto known = kept.find(occurredAt);
    if (known != kept.end()) return *known;
    auto earlier = times_.find(occurredAt);
    if (earlier != times_.end()) return *kept.insert(occurredAt, *earlier);
    return *kept.insert(occurredAt, {msecsOf(occurredAt), shortDate(occurredAt)});
}

void TaskDetailActivity::setTask(const PlatformTaskModel& task, const std::optional<QString>& viewerId) {
    list_.empty->setText(t(QStringLiteral("taskDetailNoActivity")));
    list_.empty->setVisible(task.activity.empty());
    // Moments are read once per entry, not on every change of the task.
    QHash<QString, EntryTime> times;
    times.reserve(qsizetype(task.activity.size()));
    const std::optional<qint64> seen = task.viewerLastSeenAt ? msecsOf(*task.viewerLastSeenAt) : std::nullopt;
    // Entries have no id: one is what happened, when and by whom, and which
    // of its kind it is.
    QList<design::KeyedRows::Row> rows;
    rows.reserve(qsizetype(task.activity.size()));
    QStringList keys;
    keys.reserve(qsizetype(task.activity.size()));
    QHash<QString, int> repeats;
    const QString newText = t(QStringLiteral("taskActivityNew"));
    for (const TaskActivityModel& entry : task.activity) {
        // An entry without a moment says so in the language shown.
        const EntryTime time =
            entry.occurredAt.isEmpty() ? EntryTime{std::nullopt, shortDate(entry.occurredAt)} : timeOf(entry.occurredAt, times);
        const bool fresh = task.viewerLastSeenAt && isNewMoment(time.moment, seen, entry, viewerId);
        QString key =
            QStringList{entry.occurredAt, entry.type, entry.action, entry.actorUserUuid.value_or(QString())}.join(u'\t');
        key += u'\t' + QString::number(repeats[key]++);
        const QString look = QStringList{entry.summary, fresh ? newText : QString(), time.date}.join(u'\t');
        rows.append({key, look, [this, &entry, fresh, date = time.date] { return entryRow(entry, fresh, date); }});
        keys << key;
    }
    times_ = std::move(times);
    rowsBuilt_ += list_.rows->apply(rows);
    // Names follow the place in the list, which an entry before it may change.
    for (int i = 0; i < keys.size(); ++i) {
        QWidget* row = static_cast<MeasuredRow*>(list_.rows->widget(keys[i]))->content();
        const QString name = QStringLiteral("activity_event_") + QString::number(i);
        if (row->objectName() == name) continue;
        row->setObjectName(name);
        for (QLabel* badge : row->findChildren<QLabel*>()) {
            if (badge->property("newBadge").toBool()) badge->setObjectName(QStringLiteral("activity_new_") + QString::number(i));
        }
    }
}

QWidget* TaskDetailActivity::entryRow(const TaskActivityModel& entry, bool fresh, const QString& date) {
    auto* content = new QWidget;
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(
        new design::NuvraIconButton({.icon = iconFor(entry.type), .variant = design::NuvraIconButtonVariant::outlined}, content));
    auto* texts = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    QLabel* action = startAlignedLabel(entry.action, content);
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
    heading->addWidget(action);
    if (fresh) {
        auto* badge = new QLabel(t(QStringLiteral("taskActivityNew")), content);
        badge->setProperty("newBadge", true);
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
    line->addWidget(startAlignedLabel(date, content));
    return new MeasuredRow(taskRowCard(content));
}

}  // namespace nuvra
