/*
 * Builds the small parts that show single facts about a work item: pills, badges, a progress
 * strip, an activity line and text labels. Each function creates its widget under the given
 * parent, takes its colours from that parent's theme and, apart from textLines, names the result
 * by a prefix and the item id. Some return null when there is nothing to show, so callers must
 * test the result before adding it to a layout. The colours of the pills are fixed when they are
 * built, so a change of theme or item needs new ones.
 */
#include "platform/tasks/my_work/ui/my_work_item_elements.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/models/task_ui_labels.h"
#include "platform/tasks/my_work/ui/my_work_pill.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace nuvra::MyWorkItemElements {
namespace {

using design::ControlTheme;

// The builders pass the parent here, because the colours are needed before the new widget exists.
ControlTheme themeOf(const QWidget* widget) { return design::controlThemeFor(widget); }

// The surface colours are optional in a theme; muted and textSecondary stand in for them.
QColor neutralBackground(const ControlTheme& t) { return t.surfaceContainerHighest.value_or(t.muted); }
QColor neutralText(const ControlTheme& t) { return t.onSurfaceVariant.value_or(t.textSecondary); }
// Takes the colour by value, so the theme's own colour keeps its alpha.
QColor tinted(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// Adapts the translator to the form TaskUiLabels takes, with no parameters for the text. The
// lambda holds translate by reference, so the result must not outlive it; here it is used only as
// a temporary within one call.
TaskUiLabels::Translate plain(const MyWorkTranslate& translate) {
    return [&translate](const QString& key) { return translate(key, {}); };
}

// A thin bar filled to a share of its width.
class ProgressStrip : public QWidget {
public:
    ProgressStrip(int percent, QWidget* parent) : QWidget(parent), percent_(percent) {
        setFixedHeight(4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    int percent() const { return percent_; }

protected:
    // The theme is read at each paint, so the strip takes on new theme colours with its next
    // repaint. The track is drawn first and the filled part over it.
    void paintEvent(QPaintEvent*) override {
        const ControlTheme t = themeOf(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.border);
        painter.drawRoundedRect(rect(), 2, 2);
        QRectF filled = rect();
        // At 35 percent a strip 200 wide is filled for 200 * 35 / 100 = 70. Working in QRectF
        // keeps fractions of a pixel.
        filled.setWidth(filled.width() * percent_ / 100.0);
        // In a right-to-left layout the filled part keeps its width but moves to the right, so
        // progress grows towards the left.
        if (layoutDirection() == Qt::RightToLeft) filled.moveRight(rect().right());
        painter.setBrush(t.primary);
        painter.drawRoundedRect(filled, 2, 2);
    }

private:
    int percent_;
};

}  // namespace

// With hideOpen an open item yields null. The status is compared in upper case, so "open" and
// "Open" count as well.
QWidget* statusPill(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, bool hideOpen) {
    if (hideOpen && item.status.toUpper() == QLatin1String("OPEN")) return nullptr;
    const ControlTheme t = themeOf(parent);
    return new MyWorkPill(TaskUiLabels::status(plain(translate), item.status), neutralBackground(t), neutralText(t), {},
                          QStringLiteral("status_") + item.id, parent);
}

// The colour is the same for every priority; only the text tells them apart.
QWidget* priorityPill(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate) {
    const ControlTheme t = themeOf(parent);
    return new MyWorkPill(TaskUiLabels::priority(plain(translate), item.priority), tinted(t.info, 0.16), t.info, {},
                          QStringLiteral("priority_") + item.id, parent);
}

QWidget* providerPill(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate) {
    const ControlTheme t = themeOf(parent);
    return new MyWorkPill(MyWorkItemPresentation::providerLabel(translate, item.provider), tinted(t.secondary, 0.16), t.secondary,
                          {}, QStringLiteral("provider_") + item.id, parent);
}

// Null without a due date. With withPrefix the date is passed into a translated phrase, so each
// language can place it where it belongs; without it the bare date is shown.
QWidget* dueLabel(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, bool withPrefix,
                  const QDateTime& now) {
    if (!item.dueAt) return nullptr;
    const ControlTheme t = themeOf(parent);
    const QString date = MyWorkItemPresentation::shortDate(item.dueAt);
    const QString text = withPrefix ? translate(QStringLiteral("myWorkDue"), {{QStringLiteral("date"), date}}) : date;
    const QString key = QStringLiteral("due_") + item.id;
    // Overdue is judged against the now passed in, not the clock, so items drawn in one pass share
    // the same moment.
    if (MyWorkItemPresentation::isOverdue(item, now)) {
        return new MyWorkPill(text, tinted(t.danger, 0.15), t.danger, QStringLiteral("warning_amber"), key, parent);
    }
    return new MyWorkPill(text, neutralBackground(t), neutralText(t), QStringLiteral("calendar_today"), key, parent);
}

// Null when the presentation has no activity text for the item. The comment icon comes before the
// text and only when the last activity is a comment.
QWidget* activityLabel(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, const QDateTime& now) {
    const std::optional<QString> text = MyWorkItemPresentation::relativeActivity(item, translate, now);
    if (!text) return nullptr;
    const ControlTheme t = themeOf(parent);
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("activity_") + item.id);
    auto* layout = design::flushRow(row, int(t.spacing.xs));
    if (item.lastActivityIsComment()) {
        auto* icon = new design::IconView(row);
        icon->setObjectName(QStringLiteral("activity_comment_") + item.id);
        icon->setIcon(QStringLiteral("forum"), 14, t.textSecondary);
        layout->addWidget(icon);
    }
    auto* label = design::plainText(new QLabel(*text, row));
    label->setFont(design::themeFont(t, t.type.labelSmall));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(t.textSecondary.name()));
    layout->addWidget(label, 1);
    return row;
}

// Must stay in step with the branches of relationBadges: a badge missing from this test would not
// show on its own, and a condition without a badge would leave an empty box. The card also uses it
// for spacing.
bool hasRelationBadge(const WorkItemModel& item) {
    return item.isAssignedByMe() || (item.assignedBy && !item.assignedBy->displayName.isEmpty()) || item.isWatched() ||
           item.hasUnseenChanges;
}

QWidget* relationBadges(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate) {
    if (!hasRelationBadge(item)) return nullptr;
    const ControlTheme t = themeOf(parent);
    auto* box = new QWidget(parent);
    auto* flow = new design::FlowLayout(box, int(t.spacing.xs), int(t.spacing.xs));
    flow->setContentsMargins(0, 0, 0, 0);
    const QColor container = t.primaryContainer.value_or(tinted(t.primary, 0.16));
    // Assigned by me wins over the assigner's name, so at most one of the two shows. An item
    // assigned by me, watched and with unseen changes gets three badges.
    if (item.isAssignedByMe()) {
        flow->addWidget(new MyWorkPill(translate(QStringLiteral("myWorkBadgeAssignedByMe"), {}), tinted(t.info, 0.16), t.info,
                                       QStringLiteral("assignment_ind"), QStringLiteral("badge_assigned_by_me_") + item.id, box));
    } else if (item.assignedBy && !item.assignedBy->displayName.isEmpty()) {
        flow->addWidget(new MyWorkPill(
            translate(QStringLiteral("myWorkAssignedByName"), {{QStringLiteral("name"), item.assignedBy->displayName}}),
            container, t.primary, QStringLiteral("location_history"), QStringLiteral("badge_assigned_by_") + item.id, box));
    }
    if (item.isWatched()) {
        flow->addWidget(new MyWorkPill(translate(QStringLiteral("myWorkBadgeWatching"), {}), tinted(t.secondary, 0.16),
                                       t.secondary, QStringLiteral("visibility"), QStringLiteral("badge_watching_") + item.id,
                                       box));
    }
    if (item.hasUnseenChanges) {
        flow->addWidget(new MyWorkPill(translate(QStringLiteral("myWorkBadgeUnseen"), {}), tinted(t.warning, 0.18), t.warning,
                                       QStringLiteral("mark_email_unread"), QStringLiteral("badge_unseen_") + item.id, box));
    }
    return box;
}

// Null means that no progress is known. A progress of 0 is a known value and still gives a strip,
// with only the track visible.
QWidget* progressBar(QWidget* parent, const WorkItemModel& item) {
    if (!item.progress) return nullptr;
    auto* bar = new ProgressStrip(*item.progress, parent);
    bar->setObjectName(QStringLiteral("progress_") + item.id);
    return bar;
}

// The shared way to make text with a line limit; the card uses it with two lines for the title and
// summary and one for the caption.
design::LineLimitedLabel* textLines(QWidget* parent, const QString& text, int maxLines, const QFont& font, const QColor& color) {
    auto* label = new design::LineLimitedLabel(parent);
    label->setText(text);
    label->setMaxLines(maxLines);
    label->setFont(font);
    label->setColor(color);
    return label;
}

}  // namespace nuvra::MyWorkItemElements
