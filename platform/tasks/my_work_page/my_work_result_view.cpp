/*
 * Shows one of four pages for the My Work result: a first-load spinner, a notice, the calendar, or
 * the items page with its paging row. Control runs one way: setState stores the whole state, and
 * render picks the page from it and feeds the chosen view. The paging and notice buttons only call
 * the callbacks, so the display moves on when the owner passes a new state. A resize is the one
 * other trigger, as it can swap cards and table in automatic mode.
 */
#include "platform/tasks/my_work_page/my_work_result_view.h"

#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/my_work/ui/my_work_calendar_board.h"
#include "platform/tasks/my_work/ui/my_work_cards_grid.h"
#include "platform/tasks/my_work/ui/my_work_kanban_board.h"
#include "platform/tasks/my_work/ui/my_work_table.h"
#include "platform/tasks/my_work_page/my_work_layout_rules.h"
#include "platform/tasks/my_work_page/my_work_notice_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra {

using design::ControlTheme;
using design::NuvraButtonParams;
using design::NuvraButtonVariant;

// The children are built from the members translate_ and callbacks_, not from the parameters,
// which have already been moved out. That depends on both members being declared before the
// widgets in the header, because members are initialised in declaration order.
MyWorkResultView::MyWorkResultView(MyWorkTranslate translate, MyWorkResultCallbacks callbacks, QWidget* parent)
    : QStackedWidget(parent),
      translate_(std::move(translate)),
      callbacks_(std::move(callbacks)),
      spinnerPage_(new QWidget(this)),
      notice_(new MyWorkNoticePanel(this)),
      itemsPage_(new QWidget(this)),
      views_(new QStackedWidget(itemsPage_)),
      table_(new MyWorkTable(translate_, callbacks_.items, views_)),
      cards_(new MyWorkCardsGrid(translate_, callbacks_.items, views_)),
      kanban_(new MyWorkKanbanBoard(translate_, callbacks_.items, views_)),
      calendar_(new MyWorkCalendarBoard(
          translate_,
          [this](const WorkItemModel& item) {
              // The calendar gets wrappers that read callbacks_ at the time of the call, while the
              // other three views are handed callbacks_.items at construction. Calling an empty
              // std::function would throw, hence the check.
              if (callbacks_.items.onOpenDetails) callbacks_.items.onOpenDetails(item);
          },
          [this](const QDateTime& start, const QDateTime& end, const QDateTime& anchor, design::NuvraCalendarRangeMode mode) {
              if (callbacks_.onCalendarRangeChanged) callbacks_.onCalendarRangeChanged(start, end, anchor, mode);
          },
          this)),
      pagination_(new QWidget(itemsPage_)),
      previous_(new design::NuvraButton({}, pagination_)),
      next_(new design::NuvraButton({}, pagination_)),
      pageLabel_(new QLabel(pagination_)),
      refreshBar_(new design::NuvraProgressBar(this)) {
    setObjectName(QStringLiteral("my_work_result_view"));
    spinnerPage_->setObjectName(QStringLiteral("my_work_spinner"));
    auto* spinnerLayout = new QVBoxLayout(spinnerPage_);
    spinnerLayout->addWidget(new design::NuvraSpinner(36, spinnerPage_), 0, Qt::AlignCenter);

    table_->setObjectName(QStringLiteral("my_work_table"));
    views_->addWidget(table_);
    views_->addWidget(cards_);
    views_->addWidget(kanban_);

    const ControlTheme theme = design::controlThemeFor(this);
    pagination_->setObjectName(QStringLiteral("my_work_pagination"));
    previous_->setObjectName(QStringLiteral("btn_my_work_previous"));
    next_->setObjectName(QStringLiteral("btn_my_work_next"));
    pageLabel_->setObjectName(QStringLiteral("my_work_page_number"));
    pageLabel_->setTextFormat(Qt::PlainText);
    auto* paging =
        design::paddedRow(pagination_, QMargins(0, int(theme.spacing.sm), 0, int(theme.spacing.sm)), int(theme.spacing.md));
    paging->addStretch(1);
    paging->addWidget(previous_);
    paging->addWidget(pageLabel_);
    paging->addWidget(next_);
    paging->addStretch(1);

    auto* itemsLayout = design::flushColumn(itemsPage_, 0);
    itemsLayout->addWidget(views_, 1);
    itemsLayout->addWidget(pagination_);

    addWidget(spinnerPage_);
    addWidget(notice_);
    addWidget(itemsPage_);
    addWidget(calendar_);
    refreshBar_->setObjectName(QStringLiteral("my_work_refreshing"));
    refreshBar_->setFixedHeight(2);
    refreshBar_->hide();
    // Runs last because setCurrentWidget works only on widgets already added. The default state is
    // not loading and has no items, so the empty notice is up until the first setState.
    render();
}

QString MyWorkResultView::t(const char* key, const QMap<QString, QString>& args) const {
    return translate_(QLatin1String(key), args);
}

// Only automatic depends on the width; an explicit mode, the calendar included, comes back
// unchanged. With automatic the answer is table or cards, which lets resizeEvent compare it with
// shownMode_.
NuvraWorkbenchViewMode MyWorkResultView::effectiveMode(NuvraWorkbenchViewMode mode, double width) {
    if (mode != NuvraWorkbenchViewMode::automatic) return mode;
    return MyWorkLayoutRules::autoShowsTable(width) ? NuvraWorkbenchViewMode::table : NuvraWorkbenchViewMode::cards;
}

void MyWorkResultView::setState(MyWorkResultState state) {
    state_ = std::move(state);
    render();
}

MyWorkResultView::Shown MyWorkResultView::shown() const {
    if (currentWidget() == spinnerPage_) return Shown::spinner;
    if (currentWidget() == notice_) return Shown::notice;
    if (currentWidget() == calendar_) return Shown::calendar;
    return Shown::items;
}

// Reads object names, so renaming a widget changes the key callers see. Cards, kanban and calendar
// get no name in this class; their keys are the names those widgets bring themselves.
QString MyWorkResultView::shownKey() const {
    switch (shown()) {
    case Shown::spinner: return spinnerPage_->objectName();
    case Shown::notice: return notice_->objectName();
    case Shown::calendar: return calendar_->objectName();
    case Shown::items: return views_->currentWidget()->objectName();
    }
    return {};
}

// The order of the tests is the precedence: spinner, then context or error, then calendar, then
// items, then the empty notice. An error therefore hides items that are still in the model, and an
// empty result in calendar mode shows the calendar, not a notice.
void MyWorkResultView::render() {
    // With hasLoaded true and no items, a reload keeps the empty notice and shows the thin bar;
    // with all four parts false, loading shows the spinner.
    const bool somethingToShow = state_.hasLoaded || !state_.model.items.empty() || state_.hasError || state_.contextRequired;
    refreshBar_->setVisible(state_.loading && somethingToShow);
    if (state_.loading && !somethingToShow) {
        setCurrentWidget(spinnerPage_);
        return;
    }
    if (state_.contextRequired || state_.hasError) {
        showNotice();
    } else if (state_.viewMode == NuvraWorkbenchViewMode::calendar) {
        calendar_->setInputs({state_.model.items, state_.calendarAnchor, state_.calendarRangeMode, state_.model.hasNext,
                              state_.now, std::nullopt});
        setCurrentWidget(calendar_);
    } else if (!state_.model.items.empty()) {
        showItems();
    } else {
        showNotice();
    }
    placeRefreshBar();
}

void MyWorkResultView::showNotice() {
    const ControlTheme theme = design::controlThemeFor(this);
    const QColor muted = theme.onSurfaceVariant.value_or(theme.textSecondary);
    MyWorkNoticePanel::Content content;
    const auto refresh = [this] {
        NuvraButtonParams button;
        button.label = t("taskHubRefresh");
        button.icon = QStringLiteral("refresh");
        button.onPressed = callbacks_.onRefresh;
        return button;
    };
    // The missing context is tested before the error, so when both flags are set the person is
    // asked for the context.
    if (state_.contextRequired) {
        content = {QStringLiteral("my_work_context_required"),
                   QStringLiteral("apps"),
                   theme.primary,
                   t("myWorkContextRequired"),
                   t("myWorkContextRequiredHint"),
                   {{QStringLiteral("btn_my_work_context_retry"), refresh()}}};
        if (state_.canGoBack) {
            NuvraButtonParams back;
            back.label = t("myWorkContextBack");
            back.icon = QStringLiteral("arrow_back");
            back.variant = NuvraButtonVariant::outlined;
            back.onPressed = callbacks_.onBack;
            content.actions.push_back({QStringLiteral("btn_my_work_context_back"), back});
        }
    } else if (state_.hasError) {
        content = {QStringLiteral("my_work_load_failed"),
                   QStringLiteral("error_outline"),
                   theme.error,
                   t("myWorkLoadFailed"),
                   {},
                   {{QStringLiteral("btn_my_work_retry"), refresh()}}};
    } else if (state_.hasActiveFilters) {
        NuvraButtonParams clear;
        clear.label = t("myWorkClearFilters");
        clear.icon = QStringLiteral("clear_all");
        clear.variant = NuvraButtonVariant::secondary;
        clear.onPressed = callbacks_.onClearFilters;
        content = {QStringLiteral("my_work_empty_filtered"),
                   QStringLiteral("filter_alt_off"),
                   muted,
                   t("myWorkEmptyFilteredTitle"),
                   t("myWorkEmptyFilteredHint"),
                   {{QStringLiteral("btn_my_work_clear_filters"), clear}}};
    } else {
        content = {QStringLiteral("my_work_empty"), QStringLiteral("inbox"), muted,
                   t("myWorkEmptyTitle"),           t("myWorkEmptyHint"),    {}};
    }
    notice_->setContent(std::move(content));
    setCurrentWidget(notice_);
}

void MyWorkResultView::showItems() {
    shownMode_ = effectiveMode(state_.viewMode, width());
    const auto& items = state_.model.items;
    // Only the view about to be shown is fed. The others keep what they last received, so a switch
    // must come through here to bring them up to date.
    switch (shownMode_) {
    case NuvraWorkbenchViewMode::kanban:
        kanban_->setItems(items, state_.busy, state_.now);
        views_->setCurrentWidget(kanban_);
        break;
    case NuvraWorkbenchViewMode::table:
        table_->setItems(items, state_.busy, state_.now);
        views_->setCurrentWidget(table_);
        break;
    default:
        cards_->setItems(items, state_.busy, state_.now);
        views_->setCurrentWidget(cards_);
        break;
    }
    updatePagination();
    setCurrentWidget(itemsPage_);
}

void MyWorkResultView::updatePagination() {
    const bool shown = state_.model.hasPrevious || state_.model.hasNext;
    pagination_->setVisible(shown);
    if (!shown) return;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    NuvraButtonParams previous;
    previous.label = t("myWorkPrevious");
    // In a right-to-left layout the row is mirrored, so the previous button sits on the right and
    // its arrow has to point right too.
    previous.icon = rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left");
    previous.variant = NuvraButtonVariant::outlined;
    const int page = state_.pageNumber;
    // Without a neighbouring page, or while loading, onPressed stays empty, so a second press
    // cannot request a page on top of the running load. The page number is captured by value: on
    // page 3 the two buttons ask for 2 and 4.
    if (state_.model.hasPrevious && !state_.loading) previous.onPressed = [this, page] { callbacks_.onPageRequested(page - 1); };
    previous_->setParams(std::move(previous));
    NuvraButtonParams next;
    next.label = t("myWorkNext");
    next.icon = rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right");
    next.variant = NuvraButtonVariant::outlined;
    if (state_.model.hasNext && !state_.loading) next.onPressed = [this, page] { callbacks_.onPageRequested(page + 1); };
    next_->setParams(std::move(next));
    pageLabel_->setText(t("myWorkPage", {{QStringLiteral("page"), QString::number(page)}}));
}

void MyWorkResultView::placeRefreshBar() {
    // The bar is a plain child and no page of the stack, so no layout sizes it; raising it keeps
    // it above a page that was just shown.
    refreshBar_->setGeometry(0, 0, width(), 2);
    refreshBar_->raise();
}

void MyWorkResultView::resizeEvent(QResizeEvent* event) {
    QStackedWidget::resizeEvent(event);
    placeRefreshBar();
    // The views are fed again only when the width crosses the limit between cards and table, not
    // on every pixel of a drag. Spinner and notice need nothing, since the next render works out
    // the mode from the width it finds.
    if (currentWidget() == itemsPage_ && state_.viewMode == NuvraWorkbenchViewMode::automatic &&
        effectiveMode(state_.viewMode, event->size().width()) != shownMode_) {
        showItems();
    }
}

}  // namespace nuvra
