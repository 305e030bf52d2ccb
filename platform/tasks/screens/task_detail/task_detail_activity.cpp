/*
 * Lists a task's activity as keyed rows and marks what is new to the viewer. setTask() works in
 * two passes: the first gives each entry a key and lets the keyed list build the rows it lacks,
 * the second writes summary, badge, date and position into all rows, kept or new. Parsed moments
 * are cached by their text in times_, so a repeated update does not parse them again.
 */
#include "platform/tasks/screens/task_detail/task_detail_activity.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_measured_row.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::shortDate;
using task_detail_text::t;

namespace {

// Text with a zone or a trailing Z keeps that zone; text without one is read as local time.
// Unreadable or empty text gives no value instead of an invalid moment, which callers would have
// to test for.
std::optional<QDateTime> momentOf(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) return std::nullopt;
    return moment;
}

// The colour at a sixth of its strength over the background.
QColor lightTintOf(const QColor& ink, const QColor& background) {
    // Each channel is mixed on its own: ink 1.0 over background 0.2 gives 0.2 * 0.85 + 1.0 * 0.15
    // = 0.32.
    const auto mix = [](float a, float b) { return b * 0.85F + a * 0.15F; };
    return QColor::fromRgbF(mix(ink.redF(), background.redF()), mix(ink.greenF(), background.greenF()),
                            mix(ink.blueF(), background.blueF()));
}

// The match is exact, case included; an unknown type falls back to the history icon.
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
    // With a last visit at 5000 ms, an entry at 5000 is not new and one at 5001 is.
    if (!seen || !happened || !(*happened > *seen)) return false;
    if (!viewerId || viewerId->isEmpty()) return true;
    // An entry without an actor compares as an empty id, which cannot equal the viewer's id here,
    // so it counts as someone else's.
    return entry.actorUserUuid.value_or(QString()) != *viewerId;
}

}  // namespace

// Parses both texts on each call. setTask() goes straight to isNewMoment() with moments it already
// has, so the rule itself belongs there to stay the same for both.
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

namespace {

// An entry's row. What an entry may change while its key stays (its summary,
// its new mark, its shown date) is updated in place: the row keeps its
// widgets and only its own heights are measured again.
class ActivityEntryRow : public MeasuredRow {
public:
    ActivityEntryRow(QWidget* content, QVBoxLayout* texts, QHBoxLayout* heading, QLabel* date)
        : MeasuredRow(content), texts_(texts), heading_(heading), date_(date) {}

    void show(const QString& summary, const QString& badgeText, const QString& date) {
        if (date_->text() != date) date_->setText(date);
        // The first half catches a label that has to appear or go, the second a changed text. No
        // summary and no label compare equal, so nothing is touched. The badge follows the same
        // pattern.
        if (summary.isEmpty() != !summary_ || (summary_ && summary_->text() != summary)) showSummary(summary);
        if (badgeText.isEmpty() != !badge_ || (badge_ && badge_->text() != badgeText)) showBadge(badgeText);
    }

    // Names follow the place in the list, which an entry before it may change.
    void place(int index) {
        // The index starts at -1, so the first call always sets the names.
        if (index == index_) return;
        index_ = index;
        content()->setObjectName(QStringLiteral("activity_event_") + QString::number(index));
        if (badge_) badge_->setObjectName(QStringLiteral("activity_new_") + QString::number(index));
    }

private:
    void showSummary(const QString& text) {
        if (text.isEmpty()) {
            removeLater(summary_);
            return;
        }
        if (!summary_) {
            summary_ = startAlignedLabel(text, content());
            summary_->setWordWrap(true);
            texts_->addWidget(summary_);
            // Qt does not show a child added to a parent that is already visible; in a row not yet
            // shown, the label appears together with its parent.
            if (content()->isVisible()) summary_->show();
        }
        summary_->setText(text);
    }

    void showBadge(const QString& text) {
        if (text.isEmpty()) {
            removeLater(badge_);
            return;
        }
        if (!badge_) {
            badge_ = new QLabel(text, content());
            badge_->setProperty("newBadge", true);
            const design::ControlTheme theme = design::controlThemeFor(content());
            badge_->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 1px 6px;")
                                      .arg(theme.warning.name(), lightTintOf(theme.warning, theme.surface).name()));
            // On a new row show() runs before place(), so there is no index yet and place() names
            // the badge. A badge added to a kept row takes its name here, as place() returns early
            // when the index is unchanged.
            if (index_ >= 0) badge_->setObjectName(QStringLiteral("activity_new_") + QString::number(index_));
            // Position 1 is between the action label and the stretch, which keeps the badge next
            // to the label.
            heading_->insertWidget(1, badge_);
            if (content()->isVisible()) badge_->show();
        }
        badge_->setText(text);
    }

    static void removeLater(QPointer<QLabel>& label) {
        if (!label) return;
        // Hiding and unparenting take the label out of the layout at once, while its deletion
        // waits for the event loop. Clearing the pointer makes the next text build a new label.
        label->hide();
        label->setParent(nullptr);
        label->deleteLater();
        label = nullptr;
    }

    QVBoxLayout* texts_;
    QHBoxLayout* heading_;
    QLabel* date_;
    QPointer<QLabel> summary_;
    QPointer<QLabel> badge_;
    int index_ = -1;
};

}  // namespace

// Unreadable moments are cached too, as no value. The reference holds only until the next insert,
// which may rehash the table, so setTask() copies the result. With 10 listed entries the cache is
// emptied once it holds more than 36.
const TaskDetailActivity::EntryTime& TaskDetailActivity::timeOf(const QString& occurredAt) {
    auto known = times_.find(occurredAt);
    if (known == times_.end()) known = times_.insert(occurredAt, {msecsOf(occurredAt), shortDate(occurredAt)});
    return *known;
}

void TaskDetailActivity::setTask(const PlatformTaskModel& task, const std::optional<QString>& viewerId) {
    list_.empty->setText(t(QStringLiteral("taskDetailNoActivity")));
    list_.empty->setVisible(task.activity.empty());
    // Moments are read once per entry, not on every change of the task; ones
    // no longer listed are let go once they outnumber the listed ones.
    if (times_.size() > 2 * qsizetype(task.activity.size()) + 16) times_.clear();
    const std::optional<qint64> seen = task.viewerLastSeenAt ? msecsOf(*task.viewerLastSeenAt) : std::nullopt;
    // Entries have no id: one is what happened, when and by whom, and which
    // of its kind it is. A row is kept while its key is.
    QList<design::KeyedRows::Row> rows;
    rows.reserve(qsizetype(task.activity.size()));
    // Counts the entries that agree in moment, type, action and actor, to keep the keys unique.
    QHash<QString, int> repeats;
    repeats.reserve(qsizetype(task.activity.size()));
    const QString newText = t(QStringLiteral("taskActivityNew"));
    for (const TaskActivityModel& entry : task.activity) {
        QString key;
        key.reserve(entry.occurredAt.size() + entry.type.size() + entry.action.size() + 48);
        key.append(entry.occurredAt).append(u'\t').append(entry.type).append(u'\t').append(entry.action).append(u'\t');
        if (entry.actorUserUuid) key.append(*entry.actorUserUuid);
        // Two otherwise identical entries end in 0 and 1, so each gets a row of its own.
        key.append(u'\t').append(QString::number(repeats[key]++));
        // The builder borrows the entry from the task passed in, so it must not run after
        // setTask() returns. The summary is left out of the key, as show() can change it in place.
        rows.append({std::move(key), QString(), [this, &entry] { return entryRow(entry); }});
    }
    rowsBuilt_ += list_.rows->apply(rows);
    // Rows were appended in the order of the activity, so the same index finds the entry and its
    // key.
    for (int i = 0; i < rows.size(); ++i) {
        const TaskActivityModel& entry = task.activity[size_t(i)];
        // An entry without a moment says so in the language shown.
        const EntryTime time =
            entry.occurredAt.isEmpty() ? EntryTime{std::nullopt, shortDate(entry.occurredAt)} : timeOf(entry.occurredAt);
        const bool fresh = task.viewerLastSeenAt && isNewMoment(time.moment, seen, entry, viewerId);
        // The cast relies on entryRow() being what builds each row of this list; it returns an
        // ActivityEntryRow.
        auto* row = static_cast<ActivityEntryRow*>(list_.rows->widget(rows[i].key));
        row->show(task_detail_text::activityActorLine(entry.actorDisplay, entry.summary), fresh ? newText : QString(), time.date);
        row->place(i);
    }
}

// Sets only what the key fixes, the icon and the action. The date label starts empty, and summary
// and badge do not exist until show() adds them.
QWidget* TaskDetailActivity::entryRow(const TaskActivityModel& entry) {
    auto* content = new QWidget;
    auto* line = design::flushRow(content);
    line->addWidget(
        new design::NuvraIconButton({.icon = iconFor(entry.type), .variant = design::NuvraIconButtonVariant::outlined}, content));
    auto* texts = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    QLabel* action = startAlignedLabel(task_detail_text::activityEventLabel(entry.action), content);
    QFont bold = action->font();
    bold.setBold(true);
    action->setFont(bold);
    heading->addWidget(action);
    heading->addStretch(1);
    texts->addLayout(heading);
    line->addLayout(texts, 1);
    QLabel* date = startAlignedLabel(QString(), content);
    line->addWidget(date);
    return new ActivityEntryRow(taskRowCard(content), texts, heading, date);
}

}  // namespace nuvra
