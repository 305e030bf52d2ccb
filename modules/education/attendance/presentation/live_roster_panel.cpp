/*
 * Shows the live roster as a summary, a search field, status filters and one of three views over a
 * single shared model. The panel itself owns the query, filter, sort and view mode, while the
 * roster, the busy flag and the callbacks come from the host through inputs_. A change to any of
 * these ends in rebuild(), which recreates the summary and filters and refills the model. Taps on
 * rows come back from the delegates through act(), which calls the host and leaves the roster data
 * alone.
 */
#include "modules/education/attendance/presentation/live_roster_panel.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/live_roster_model.h"
#include "modules/education/attendance/presentation/roster_card_delegate.h"
#include "modules/education/attendance/presentation/roster_sheet_delegate.h"
#include "modules/education/attendance/presentation/roster_table_delegate.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/text_controller.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

QString number(qint64 value) { return QString::number(value); }

// Shared setup for the sheet and card lists. The view does not take ownership of the model or the
// delegate, so both need an owner that outlives it.
QListView* rosterList(QAbstractItemModel* model, RosterDelegate* delegate) {
    auto* view = new QListView;
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // Lays the items out again when the view is resized, since a new width can change how they
    // fit.
    view->setResizeMode(QListView::Adjust);
    // Rows may differ in height, so the view must not take the first row's size for all.
    view->setUniformItemSizes(false);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

// However little room the page has, this many students stay in view.
constexpr int kStudentsAlwaysShown = 10;

// Adds up the frame, the table's header and the first rows. With no frame, three rows of 40 and a
// header of 30 come to 150 for a table and 120 for a list, which has no header. The model must
// already hold at least that many rows.
int rowsHeight(QAbstractItemView* view, int rows) {
    auto* table = qobject_cast<QTableView*>(view);
    int height = 2 * view->frameWidth() + (table ? table->horizontalHeader()->sizeHint().height() : 0);
    for (int row = 0; row < rows; ++row) height += table ? table->rowHeight(row) : view->sizeHintForRow(row);
    return height;
}

// Puts the items in a row that wraps when the width runs out; the row widget becomes their parent.
QWidget* flowOf(const QList<QWidget*>& items) {
    auto* row = new QWidget;
    auto* flow = new design::FlowLayout(row);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QWidget* item : items) flow->addWidget(item);
    return row;
}

}  // namespace

// Creates the parts that live as long as the panel: search field, model, delegates, views and
// stack. The summary and filters are left to rebuild(), which has to come last because it uses the
// column, the search field, the model and the stack.
LiveRosterPanel::LiveRosterPanel(LiveRosterPanelInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), searchController_(std::make_shared<design::NuvraTextController>()) {
    auto* outer = design::flushColumn(this);
    auto* content = new QWidget;
    column_ = design::flushColumn(content);

    design::NuvraTextFieldParams search;
    search.label = et(QStringLiteral("edu_roster_search_hint"));
    search.prefixIcon = QStringLiteral("search");
    search.controller = searchController_;
    // Runs on a text change. The field itself is not part of what rebuild() replaces, so typing
    // can go on undisturbed.
    search.onChanged = [this](const QString& text) {
        query_ = text;
        rebuild();
    };
    searchField_ = new design::NuvraTextField(search);

    // The model and delegates are children of the panel because the views only borrow them.
    model_ = new LiveRosterModel(this);
    sheetDelegate_ = new RosterSheetDelegate(this);
    tableDelegate_ = new RosterTableDelegate(this);
    cardDelegate_ = new RosterCardDelegate(this);
    // The list type is spelled out because the three pointers have different types and none could
    // be deduced. All three delegates report to the same act().
    for (RosterDelegate* delegate : std::initializer_list<RosterDelegate*>{sheetDelegate_, tableDelegate_, cardDelegate_})
        connect(delegate, &RosterDelegate::triggered, this, &LiveRosterPanel::act);
    sheetView_ = rosterList(model_, sheetDelegate_);
    cardView_ = rosterList(model_, cardDelegate_);
    tableView_ = new QTableView;
    tableView_->setModel(model_);
    tableView_->setItemDelegate(tableDelegate_);
    tableView_->setSelectionMode(QAbstractItemView::NoSelection);
    tableView_->setShowGrid(false);
    tableView_->setFrameShape(QFrame::NoFrame);
    tableView_->verticalHeader()->hide();
    // Column widths follow their contents, so the table can become wider than the panel; the
    // scroll bar below covers that case.
    tableView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tableView_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView { background: %1; } "
                       "QHeaderView::section { background: %1; border: none; padding: 8px; font-weight: 600; }")
            .arg(design::controlThemeFor(this).tableHeaderBackground.name()));

    empty_ = new QLabel;
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    body_ = new QStackedWidget;
    body_->addWidget(empty_);
    body_->addWidget(sheetView_);
    body_->addWidget(tableView_);
    body_->addWidget(cardView_);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    column_->addWidget(searchField_);
    column_->addWidget(divider);
    // The stretch gives spare height to the list rather than to the parts above it.
    column_->addWidget(body_, 1);

    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    outer->addWidget(new design::NuvraCard(content, params));
    rebuild();
}

// The search text controller goes with the panel (it is shared with the field only).
LiveRosterPanel::~LiveRosterPanel() = default;

// Query, filter, sort and view mode are not part of the inputs, so a roster update from the host
// keeps the teacher's current view.
void LiveRosterPanel::setInputs(LiveRosterPanelInputs inputs) {
    inputs_ = std::move(inputs);
    rebuild();
}

void LiveRosterPanel::changeEvent(QEvent* event) {
    // Summary, filter and header texts are looked up in the current language during the rebuild.
    if (event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}

// Returns a new widget without a parent, which rebuild() places in the column. It also repoints
// markAllButton_, sessionBadges_ and progress_ at the new parts, so those pointers hold only until
// the next rebuild.
QWidget* LiveRosterPanel::buildSummary() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const LiveSessionRoster& roster = inputs_.roster;
    auto* summary = new QWidget;
    auto* column = design::flushColumn(summary);

    auto* top = new QHBoxLayout;
    auto* heading = new QVBoxLayout;
    auto* title =
        new QLabel(et(QStringLiteral("edu_roster_live_title"), {{QStringLiteral("present"), number(roster.present)},
                                                                {QStringLiteral("enrolled"), number(roster.enrolled)}}));
    title->setObjectName(QStringLiteral("roster_title"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* thresholds =
        new QLabel(et(QStringLiteral("edu_roster_thresholds"), {{QStringLiteral("warn"), number(roster.absenceWarningPct)},
                                                                {QStringLiteral("crit"), number(roster.absenceCriticalPct)}}));
    thresholds->setStyleSheet(QStringLiteral("color: %1").arg(theme.textSecondary.name()));
    heading->addWidget(title);
    heading->addWidget(thresholds);
    top->addLayout(heading, 1);
    // Reset first, because the button is made only when someone is absent; otherwise the pointer
    // would still lead into the old summary.
    markAllButton_ = nullptr;
    if (absentCount(roster) > 0) {
        design::NuvraButtonParams markAll;
        markAll.label = et(QStringLiteral("edu_mark_all_present"));
        markAll.icon = QStringLiteral("done_all");
        markAll.isLoading = inputs_.busy;
        markAll.onPressed = [this] {
            // Checked at press time against the current inputs, in addition to the loading look
            // set above.
            if (!inputs_.busy && inputs_.onMarkAllPresent) inputs_.onMarkAllPresent();
        };
        markAllButton_ = new design::NuvraButton(markAll);
        top->addWidget(markAllButton_, 0, Qt::AlignTop);
    }
    column->addLayout(top);

    QList<QWidget*> badges;
    if (!roster.lectureType.isEmpty()) {
        // Only PRACTICAL gets its own badge; any other type that is not empty reads as theory.
        const bool practical = roster.lectureType == u"PRACTICAL";
        badges << new design::NuvraStatusBadge(
            practical ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"),
            et(practical ? QStringLiteral("edu_tt_practical") : QStringLiteral("edu_tt_theory")));
    }
    if (!roster.roomCode.isEmpty())
        badges << new design::NuvraStatusBadge(QStringLiteral("INFO"), QStringLiteral("📍 ") + roster.roomCode);
    if (roster.isMakeup)
        badges << new design::NuvraStatusBadge(QStringLiteral("WARNING"), et(QStringLiteral("edu_makeup_short")));
    // The first window is the normal case and gets no badge; window 2 is the first to show its
    // number.
    if (roster.windowNumber > 1) {
        badges << new design::NuvraStatusBadge(
            QStringLiteral("SUCCESS"),
            et(QStringLiteral("edu_lecture_window_badge"), {{QStringLiteral("num"), number(roster.windowNumber)}}));
    }
    // Null when the session has nothing to label, so no empty row takes up space.
    sessionBadges_ = nullptr;
    if (!badges.isEmpty()) {
        sessionBadges_ = flowOf(badges);
        column->addWidget(sessionBadges_);
    }

    progress_ = new design::NuvraProgressBar;
    progress_->setFixedHeight(6);
    progress_->setValue(attendanceFraction(roster));
    progress_->setColors(theme.success, theme.tableHeaderBackground);
    column->addWidget(progress_);
    return summary;
}

// The counts come from the whole roster, not from the rows on screen: a search that leaves 2 of 30
// enrolled students still shows 30 on the first chip.
QWidget* LiveRosterPanel::buildFilters() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const LiveSessionRoster& roster = inputs_.roster;
    struct Filter {
        const char* value;
        QString text;
        const char* icon;
        QColor color;
    };
    // Each value serves as the chip's object name and as the statusFilter_ it sets, so both always
    // agree.
    const Filter filters[] = {
        {kFilterAll, et(QStringLiteral("edu_filter_all")) + QStringLiteral(" (") + number(roster.enrolled) + u')', "groups",
         theme.textSecondary},
        {kFilterAbsent, et(QStringLiteral("edu_roster_filter_absent"), {{QStringLiteral("count"), number(absentCount(roster))}}),
         "cancel", theme.danger},
        {kFilterPresent, et(QStringLiteral("edu_roster_filter_present"), {{QStringLiteral("count"), number(roster.present)}}),
         "check_circle", theme.success},
        {kFilterExcused, et(QStringLiteral("edu_status_excused")) + QStringLiteral(" (") + number(roster.excused) + u')',
         "assignment", theme.primary},
    };
    filterChips_.clear();
    QList<QWidget*> chips;
    for (const Filter& f : filters) {
        auto* chip = new design::NuvraChip(f.text, design::NuvraChipKind::choice);
        chip->setObjectName(QString::fromLatin1(f.value));
        chip->setLeadingIcon(QString::fromLatin1(f.icon), f.color);
        // Selection is derived from statusFilter_ on each build, so the stored filter alone
        // decides which chip is marked.
        chip->setSelected(statusFilter_ == QLatin1String(f.value));
        // The value is copied into the lambda, as f and the array are gone by the time of a click.
        connect(chip, &design::NuvraChip::clicked, this, [this, value = QString::fromLatin1(f.value)] {
            statusFilter_ = value;
            rebuild();
        });
        filterChips_.append(chip);
        chips << chip;
    }
    auto* part = new QWidget;
    auto* column = design::flushColumn(part);
    column->addWidget(flowOf(chips));
    // The toolbar gets the current modes and reports changes back. The panel keeps the modes,
    // because the toolbar is replaced on each rebuild.
    RosterViewToolbarInputs toolbar;
    toolbar.sortMode = sortMode_;
    toolbar.onSortChanged = [this](RosterSortMode mode) {
        sortMode_ = mode;
        rebuild();
    };
    toolbar.viewMode = viewMode_;
    toolbar.onViewModeChanged = [this](RosterViewMode mode) {
        viewMode_ = mode;
        rebuild();
    };
    toolbar.showStatusSort = true;
    toolbar_ = new RosterViewToolbar(toolbar);
    column->addWidget(toolbar_);
    return part;
}

// The one path from state to screen. It may run from a chip's or the toolbar's own callback, and
// it first replaces the header parts, then fills the model, then picks the page.
void LiveRosterPanel::rebuild() {
    // Chips report from inside their own click: the old parts go later.
    if (summary_ != nullptr) summary_->deleteLater();
    // Both pointers are null on the first call, made by the constructor.
    if (filters_ != nullptr) filters_->deleteLater();
    summary_ = buildSummary();
    filters_ = buildFilters();
    column_->insertWidget(0, summary_);
    // Placed relative to the search field, since the old parts stay in the column until they are
    // deleted. The first call puts the filters at 2; on the next one the old summary still sits at
    // 1, the field moves to 2 and the new filters go to 3.
    column_->insertWidget(column_->indexOf(searchField_) + 1, filters_);

    const QList<LiveRosterStudent> shown = filteredAndSorted(inputs_.roster.students, query_, statusFilter_, sortMode_);
    // The last argument tells the delegates whether the host can open a student at all.
    model_->setRows(shown, inputs_.busy, bool(inputs_.onOpenStudent));
    // Two cases share the empty page: a roster without students, and a search or filter without a
    // match. The message tells them apart.
    if (inputs_.roster.students.isEmpty() || shown.isEmpty()) {
        empty_->setText(
            et(inputs_.roster.students.isEmpty() ? QStringLiteral("edu_roster_empty") : QStringLiteral("edu_search_empty")));
        body_->setCurrentWidget(empty_);
        // Clears the minimum left by an earlier list, which would otherwise hold its height open
        // around a short message.
        body_->setMinimumHeight(0);
        return;
    }
    // The sheet is the default; the other two modes override it.
    QAbstractItemView* view = sheetView_;
    if (viewMode_ == RosterViewMode::table) view = tableView_;
    if (viewMode_ == RosterViewMode::cards) view = cardView_;
    body_->setCurrentWidget(view);
    // Has to follow setRows, because the heights are asked of the rows now in the model. With 25
    // students shown the minimum fits 10 rows, with 3 it fits 3; extra space can still make the
    // view taller.
    body_->setMinimumHeight(rowsHeight(view, std::min<int>(int(shown.size()), kStudentsAlwaysShown)));
}

// Receives the taps of all three delegates and turns each into at most one host callback.
// Callbacks the host left empty are skipped.
void LiveRosterPanel::act(RosterAction action, int row) {
    // The row counts in the shown order, so it is checked against the model and not against the
    // full roster.
    if (row < 0 || row >= model_->rowCount()) return;
    const LiveRosterStudent student = model_->student(row);  // a copy: the host may rebuild at once
    // Comes before the busy check on purpose of order: a student can be opened while a change is
    // running, but not marked or edited.
    if (action == RosterAction::openStudent) {
        if (inputs_.onOpenStudent) inputs_.onOpenStudent(student);
        return;
    }
    if (inputs_.busy) return;
    switch (action) {
    case RosterAction::markPresent:
        if (inputs_.onQuickMark) inputs_.onQuickMark(student, QStringLiteral("PRESENT"));
        break;
    case RosterAction::markExcused:
        if (inputs_.onQuickMark) inputs_.onQuickMark(student, QStringLiteral("EXCUSED"));
        break;
    case RosterAction::markRejected:
        if (inputs_.onQuickMark) inputs_.onQuickMark(student, QStringLiteral("REJECTED"));
        break;
    case RosterAction::editApproved:
        if (inputs_.onEditApproved) inputs_.onEditApproved(student);
        break;
    // Neither reaches the host from here: openStudent has already returned above, and none carries
    // no request.
    case RosterAction::none:
    case RosterAction::openStudent: break;
    }
}

}  // namespace nuvra::attendance
