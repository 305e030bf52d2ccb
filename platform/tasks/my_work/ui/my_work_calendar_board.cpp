/*
 * Shows native tasks on a month or week calendar, with banners above it for whatever the calendar
 * cannot show. setInputs is the entry point: it stores the inputs, splits the items into dated and
 * undated ones, builds the banner header and passes everything as parameters to one inner calendar
 * board. That board calls back for each item's date, card and dot colour. The callbacks and the
 * header read the stored inputs, so these have to be in place before anything else is built.
 */
#include "platform/tasks/my_work/ui/my_work_calendar_board.h"

#include "platform/design_system/components/calendar/nuvra_calendar_board.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/tasks/models/task_ui_labels.h"
#include "platform/tasks/my_work/ui/my_work_banner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using design::ControlTheme;

// Sets the alpha and does not multiply it, so a colour that is already translucent ends up at
// exactly the given value.
QColor tinted(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// A tile that opens its item on a click.
class CalendarTile : public QFrame {
public:
    CalendarTile(std::function<void()> onTap, QWidget* parent) : QFrame(parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // A click counts when the left button is released inside the tile; dragging off the tile
    // before letting go cancels it.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
        QFrame::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onTap_;
};

QLabel* plainLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& color) {
    auto* label = new QLabel(text, parent);
    design::applyLabelStyle(label, font, color);
    return label;
}

}  // namespace

// Leaves an empty column. The inner calendar board is created by the first setInputs, when there
// are parameters to give it.
MyWorkCalendarBoard::MyWorkCalendarBoard(MyWorkTranslate translate, std::function<void(const WorkItemModel&)> onOpenDetails,
                                         RangeChanged onRangeChanged, QWidget* parent)
    : QWidget(parent),
      translate_(std::move(translate)),
      onOpenDetails_(std::move(onOpenDetails)),
      onRangeChanged_(std::move(onRangeChanged)) {
    setObjectName(QStringLiteral("my_work_calendar"));
    design::flushColumn(this);
}

// Other providers' items and voided tasks are dropped, so the two lists together can be shorter
// than the input. Within each list the input order is kept.
MyWorkCalendarBoard::Split MyWorkCalendarBoard::split(const std::vector<WorkItemModel>& items) {
    Split result;
    for (const WorkItemModel& item : items) {
        if (!item.isNativeTask() || item.status == QLatin1String("VOIDED")) continue;
        // An unset, empty or unreadable due text makes the task unscheduled. Whatever lands in the
        // scheduled list therefore has a date that can be parsed, which the calendar's date
        // callback builds on.
        const bool scheduled = item.dueAt && !item.dueAt->isEmpty() && MyWorkItemPresentation::parseMoment(*item.dueAt).isValid();
        (scheduled ? result.scheduled : result.unscheduled).push_back(item);
    }
    return result;
}

// Overdue is tested first and hides the priority. The code is compared in upper case, so "high"
// gives the warning colour; NORMAL and unknown codes fall through to the primary colour.
QColor MyWorkCalendarBoard::priorityColor(const ControlTheme& theme, const QString& priority, bool overdue) {
    if (overdue) return theme.danger;
    const QString code = priority.toUpper();
    if (code == QLatin1String("URGENT")) return theme.danger;
    if (code == QLatin1String("HIGH")) return theme.warning;
    if (code == QLatin1String("LOW")) return theme.textSecondary;
    return theme.primary;
}

// The order of the keys is the order of the banners on screen. The first test looks at the
// unfiltered items, because the split has already dropped what that banner tells about. For an
// approval, an undated task and a further page, all three keys result.
QStringList MyWorkCalendarBoard::bannerKeys(const std::vector<WorkItemModel>& items, bool hasNext) {
    QStringList keys;
    if (std::any_of(items.begin(), items.end(), [](const WorkItemModel& item) { return !item.isNativeTask(); }))
        keys << QStringLiteral("calendar_native_only_hint");
    if (!split(items).unscheduled.empty()) keys << QStringLiteral("calendar_unscheduled_hint_banner");
    if (hasNext) keys << QStringLiteral("calendar_truncated_banner");
    return keys;
}

// Gives null when there is nothing to tell. The header widget is made once and refilled on later
// calls.
QWidget* MyWorkCalendarBoard::buildHeader(const Split& split) {
    const QStringList keys = bannerKeys(inputs_.items, inputs_.hasNext);
    if (keys.isEmpty()) return nullptr;
    const ControlTheme t = design::controlThemeFor(this);
    if (header_ == nullptr) {
        header_ = new QWidget(this);
        header_->setObjectName(QStringLiteral("my_work_calendar_header"));
        design::flushColumn(header_, int(t.spacing.xs));
    }
    // Direct children only: the banners' own labels die with them and would be deleted twice if
    // they were listed too. Deleting at once, and not later, means a search by banner key cannot
    // find an old one.
    for (QWidget* old : header_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete old;
    MyWorkBannerLook neutral;
    neutral.background = tinted(t.surfaceContainerHighest.value_or(t.muted), 0.45);
    neutral.border = t.border;
    neutral.text = t.onSurfaceVariant.value_or(t.textSecondary);
    neutral.font = design::themeFont(t, t.type.bodySmall);
    for (const QString& key : keys) {
        // A copy per banner, so the changes for one key do not leak into the next.
        MyWorkBannerLook look = neutral;
        QString text;
        if (key == QLatin1String("calendar_native_only_hint")) {
            look.icon = QStringLiteral("info");
            look.iconColor = t.primary;
            text = translate_(QStringLiteral("myWorkCalendarNativeTasksOnlyHint"), {});
        } else if (key == QLatin1String("calendar_unscheduled_hint_banner")) {
            look.icon = QStringLiteral("event_busy");
            look.iconColor = neutral.text;
            // The count is taken from the split that the caller passes in, which still has to hold
            // its unscheduled items at this point.
            text = translate_(QStringLiteral("myWorkCalendarUnscheduledBanner"),
                              {{QStringLiteral("count"), QString::number(split.unscheduled.size())}});
        } else {
            // The one key left is the truncated banner, which is drawn in error colours; where the
            // theme has no colour for this role, the plain error colour stands in.
            const QColor onError = t.onErrorContainer.value_or(t.error);
            look.icon = QStringLiteral("info");
            look.iconColor = onError;
            look.text = onError;
            look.background = tinted(t.errorContainer.value_or(tinted(t.error, 0.2)), 0.45);
            text = translate_(QStringLiteral("myWorkCalendarTruncated"), {});
        }
        header_->layout()->addWidget(new MyWorkBanner(key, text, look, header_));
    }
    return header_;
}

// Two nested widgets share the work: the outer tile takes the click and carries the item's name,
// the inner frame draws the box. Overdue is judged against the moment in the inputs, not the
// clock, so a card does not change until new inputs arrive.
QWidget* MyWorkCalendarBoard::buildCalendarCard(QWidget* parent, const WorkItemModel& item) const {
    const ControlTheme t = design::controlThemeFor(parent);
    const bool overdue = MyWorkItemPresentation::isOverdue(item, inputs_.now);
    const QColor accent = priorityColor(t, item.priority, overdue);
    // The item is captured by copy, so the click does not depend on how long the calendar keeps
    // its list.
    auto* tile = new CalendarTile([this, item] { onOpenDetails_(item); }, parent);
    tile->setObjectName(QStringLiteral("calendar_item_") + item.id);
    auto* inner = new QFrame(tile);
    // The name serves as the selector of the style sheet below, and it also marks overdue items so
    // that they can be found.
    inner->setObjectName(overdue ? QStringLiteral("calendar_item_overdue_") + item.id : QStringLiteral("calendar_item_box"));
    const QColor background = overdue ? tinted(t.danger, 0.08) : t.surfaceContainer.value_or(t.surface);
    const QColor border = overdue ? t.danger : tinted(accent, 0.45);
    inner->setStyleSheet(QStringLiteral("#%1 { background: %2; border: %3px solid %4; border-radius: %5px; }")
                             .arg(inner->objectName(), background.name(QColor::HexArgb))
                             .arg(overdue ? 1.5 : 1.0)
                             .arg(border.name(QColor::HexArgb))
                             .arg(int(t.radius.sm)));
    auto* outer = design::flushColumn(tile);
    outer->addWidget(inner);
    auto* column = design::paddedColumn(inner, QMargins(6, 5, 6, 5), 2);

    auto* first = new QHBoxLayout;
    first->setSpacing(4);
    auto* dot = new QWidget(inner);
    // Six pixels across with a radius of three makes the square a round dot.
    dot->setFixedSize(6, 6);
    dot->setAttribute(Qt::WA_StyledBackground);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 3px;").arg(accent.name()));
    first->addWidget(dot, 0, Qt::AlignVCenter);
    if (overdue) {
        auto* warning = new design::IconView(inner);
        warning->setIcon(QStringLiteral("warning_amber"), 12, t.danger);
        first->addWidget(warning);
    }
    const QString code = MyWorkItemPresentation::code(item);
    // An item without a code shows its title alone, without a leading separator.
    const QString text = code.isEmpty() ? item.title : code + QStringLiteral(" · ") + item.title;
    QLabel* title = plainLabel(inner, text, design::themeFont(t, t.type.labelSmall, 600), overdue ? t.danger : t.onSurface);
    title->setObjectName(QStringLiteral("calendar_item_title_") + item.id);
    title->setMinimumWidth(0);
    // With the width hint ignored, a long title is cut off and does not widen the day's cell; the
    // tooltip holds the full text.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title->setToolTip(text);
    first->addWidget(title, 1);
    column->addLayout(first);

    auto* tags = new QWidget(inner);
    auto* flow = new design::FlowLayout(tags, 4, 2);
    flow->setContentsMargins(0, 0, 0, 0);
    // Adapts the translator, which also takes arguments, to the key-only form handed to the label
    // helpers.
    const auto plain = [this](const QString& key) { return translate_(key, {}); };
    QFont small = design::themeFont(t, t.type.labelSmall, 600);
    small.setPixelSize(10);
    // The tag is coloured with the accent, so on an overdue item it turns to the danger colour
    // while its text still names the priority.
    QLabel* priority = plainLabel(tags, TaskUiLabels::priority(plain, item.priority), small, accent);
    priority->setObjectName(QStringLiteral("calendar_item_priority_") + item.id);
    priority->setAttribute(Qt::WA_StyledBackground);
    priority->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 3px; padding: 0 4px;").arg(tinted(accent, 0.14).name(QColor::HexArgb)));
    flow->addWidget(priority);
    QFont statusFont = design::themeFont(t, t.type.labelSmall);
    statusFont.setPixelSize(10);
    flow->addWidget(plainLabel(tags, TaskUiLabels::status(plain, item.status), statusFont, t.textSecondary));
    column->addWidget(tags);
    return tile;
}

// May be called again at any time with new inputs; the inner board is kept and gets new
// parameters.
void MyWorkCalendarBoard::setInputs(Inputs inputs) {
    inputs_ = std::move(inputs);
    Split parts = split(inputs_.items);
    design::NuvraCalendarBoardParams<WorkItemModel> params;
    params.anchorDate = inputs_.anchor;
    params.rangeMode = inputs_.rangeMode;
    params.timeZone = inputs_.timeZone;
    // The calendar reports its anchor as a plain date. It is passed on as midnight in the inputs'
    // time zone, or in the system's zone when none is given.
    params.onRangeChanged = [this](const QDateTime& start, const QDateTime& end, const QDate& anchor,
                                   design::NuvraCalendarRangeMode mode) {
        if (onRangeChanged_)
            onRangeChanged_(start, end, QDateTime(anchor, QTime(0, 0), inputs_.timeZone.value_or(QTimeZone::systemTimeZone())),
                            mode);
    };
    // The texts are assigned by position, so their order has to match the fields of the target.
    params.texts = {translate_(QStringLiteral("myWorkCalendarMonth"), {}),
                    translate_(QStringLiteral("myWorkCalendarWeek"), {}),
                    translate_(QStringLiteral("myWorkCalendarToday"), {}),
                    translate_(QStringLiteral("myWorkCalendarPrevious"), {}),
                    translate_(QStringLiteral("myWorkCalendarNext"), {}),
                    translate_(QStringLiteral("myWorkCalendarNoDueDate"), {}),
                    translate_(QStringLiteral("myWorkCalendarNoUnscheduledTasks"), {}),
                    translate_(QStringLiteral("myWorkCalendarReadOnly"), {}),
                    translate_(QStringLiteral("myWorkCalendarDayEmpty"), {})};
    // Must come before the two moves below: the banner shows the size of the unscheduled list,
    // which would be gone once it is moved out.
    params.header = buildHeader(parts);
    params.items = std::move(parts.scheduled);
    params.unscheduledItems = std::move(parts.unscheduled);
    // The empty fallback yields no valid date; the scheduled items do not need it, as the split
    // has checked them.
    params.dateOf = [](const WorkItemModel& item) { return MyWorkItemPresentation::parseMoment(item.dueAt.value_or(QString())); };
    params.itemBuilder = [this](QWidget* parent, const WorkItemModel& item) { return buildCalendarCard(parent, item); };
    // A copy for the dot callback, which thereby needs no access to this widget. It is the same
    // moment the cards use, so dot and card agree on what is overdue.
    const QDateTime now = inputs_.now;
    params.dotColorOf = [now](QWidget* widget, const WorkItemModel& item) {
        return priorityColor(design::controlThemeFor(widget), item.priority, MyWorkItemPresentation::isOverdue(item, now));
    };
    // The first call creates the board and adds it to the column. Later calls update that same
    // widget, so it is neither rebuilt nor added twice.
    if (board_ == nullptr) {
        board_ = new design::NuvraCalendarBoard(std::move(params), this);
        board_->setObjectName(QStringLiteral("nuvra_calendar_board"));
        layout()->addWidget(board_);
        return;
    }
    board_->setParams(std::move(params));
}

}  // namespace nuvra
