/*
 * Builds the controls that steer the visits hub and keeps them showing the controller's state.
 * User input goes one way: a signal handler calls a setter on the controller. State comes back
 * through render(), which reads the controller again, refills the controls and ends in arrange().
 * arrange() also runs on each resize and moves the same widgets between a single row and a
 * wrapping flow, so text and focusable fields are not rebuilt. The panel selector at the end works
 * differently: it takes counts and the active tab once, in its constructor.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visits_toolbar.h"

#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_hub_controller.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"
#include "modules/laboratory/presentation/collection_visits/schedule_visit_form.h"
#include "platform/common/async.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

namespace nuvra::lab {

namespace {

using Panel = CollectionVisitsPanel;

// The button has an icon and no text, so the tooltip doubles as the accessible name; without it a
// screen reader would have nothing to announce. The icon colour is taken from the parent's theme
// at this moment.
QToolButton* iconButton(const QString& icon, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(design::themedIcon(icon, 18, design::controlThemeFor(parent).textPrimary));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    return button;
}

// Table and cards map one to one, and whatever else the selector reports falls through to
// calendar, so a mode added to the workbench enum would open the calendar until it gets its own
// line here.
CollectionVisitsViewMode hubModeOf(NuvraWorkbenchViewMode mode) {
    if (mode == NuvraWorkbenchViewMode::table) return CollectionVisitsViewMode::table;
    if (mode == NuvraWorkbenchViewMode::cards) return CollectionVisitsViewMode::cards;
    return CollectionVisitsViewMode::calendar;
}

// The inverse of hubModeOf() for the three modes offered, with the same fall-through to calendar.
NuvraWorkbenchViewMode workbenchModeOf(CollectionVisitsViewMode mode) {
    if (mode == CollectionVisitsViewMode::table) return NuvraWorkbenchViewMode::table;
    if (mode == CollectionVisitsViewMode::cards) return NuvraWorkbenchViewMode::cards;
    return NuvraWorkbenchViewMode::calendar;
}

}  // namespace

// Creates each control once and connects it, leaving the variable content (work groups, date text,
// segments, check marks) to render(). That call has to stay last because it touches every control
// made above it. render() and pickDate() read hub_ directly, so the controller must still exist
// whenever they run.
CollectionVisitsToolbar::CollectionVisitsToolbar(CollectionVisitsHubController& hub, QWidget* parent)
    : QWidget(parent), hub_(hub) {
    setObjectName(QStringLiteral("cv_toolbar"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* outer = design::flushColumn(this, 0);
    // The width decides the arrangement, so the current one must not hold the toolbar wide.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    row_ = new QWidget(this);
    rowLayout_ = new QHBoxLayout(row_);
    wrapped_ = new QWidget(this);
    flow_ = new design::FlowLayout(wrapped_, 16, 4);
    outer->addWidget(row_);
    outer->addWidget(wrapped_);

    // The handlers capture this guarded pointer by value instead of using hub_. It turns null when
    // the controller is destroyed, so a click arriving after that does nothing.
    QPointer<CollectionVisitsHubController> owner(&hub);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("cv_search"));
    search_->setPlaceholderText(cvText("lbl_search_visits_placeholder"));
    search_->addAction(design::themedIcon(QStringLiteral("search"), 18, theme.textSecondary), QLineEdit::LeadingPosition);
    search_->setFixedHeight(38);
    search_->setClearButtonEnabled(true);
    // The comparison stops a text the controller already holds from being set again, which would
    // otherwise start another round of updates for no change.
    connect(search_, &QLineEdit::textChanged, this, [owner](const QString& text) {
        if (owner && owner->search() != text) owner->setSearch(text);
    });

    workGroups_ = new QComboBox(this);
    workGroups_->setObjectName(QStringLiteral("cv_work_group"));
    workGroups_->setFixedHeight(38);
    // QComboBox emits activated for a user's choice only, so refilling the list in render() cannot
    // be mistaken for one. The group's uuid travels as item data, not as the label.
    connect(workGroups_, &QComboBox::activated, this, [this, owner](int index) {
        if (owner) owner->setSelectedWorkGroup(workGroups_->itemData(index).toString());
    });

    dateNavigator_ = new QWidget(this);
    dateNavigator_->setObjectName(QStringLiteral("cv_date_navigator"));
    auto* dateRow = design::flushRow(dateNavigator_, 2);
    const Qt::LayoutDirection direction = design::isRightToLeft(parent) ? Qt::RightToLeft : Qt::LeftToRight;
    QToolButton* previous = previous_ = iconButton(design::glyphIconName(design::DirectionalGlyph::previous, direction),
                                                   cvText("btn_previous_day"), dateNavigator_);
    previous->setObjectName(QStringLiteral("cv_previous_day"));
    connect(previous, &QToolButton::clicked, this, [owner] {
        if (owner) owner->previousDay();
    });
    dateButton_ = new QToolButton(dateNavigator_);
    dateButton_->setObjectName(QStringLiteral("cv_date_button"));
    dateButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    dateButton_->setIcon(design::themedIcon(QStringLiteral("calendar_today"), 16, theme.primary));
    dateButton_->setAutoRaise(true);
    dateButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(dateButton_, &QToolButton::clicked, this, &CollectionVisitsToolbar::pickDate);
    const QString nextDay = cvText("btn_next_day");
    QToolButton* next = next_ =
        iconButton(design::glyphIconName(design::DirectionalGlyph::next, direction), nextDay, dateNavigator_);
    next->setObjectName(QStringLiteral("cv_next_day"));
    connect(next, &QToolButton::clicked, this, [owner] {
        if (owner) owner->nextDay();
    });
    auto* today = today_ = new QToolButton(dateNavigator_);
    today->setObjectName(QStringLiteral("cv_today"));
    today->setText(cvText("btn_today"));
    today->setAutoRaise(true);
    connect(today, &QToolButton::clicked, this, [owner] {
        if (owner) owner->today();
    });
    dateRow->addWidget(previous);
    dateRow->addWidget(dateButton_, 1);
    dateRow->addWidget(next);
    dateRow->addWidget(today);

    viewModes_ = new design::NuvraViewModeSelector(
        design::NuvraViewModeSelectorParams{
            workbenchModeOf(hub.viewMode()),
            [owner](NuvraWorkbenchViewMode mode) {
                if (owner) owner->setViewMode(hubModeOf(mode));
            },
            {NuvraWorkbenchViewMode::calendar, NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards}},
        this);
    viewModes_->setObjectName(QStringLiteral("cv_view_modes"));

    dayWeek_ = new design::NuvraSegmentedControl({}, this);
    dayWeek_->setObjectName(QStringLiteral("cv_day_week"));

    const QString customizeView = cvText("lbl_customize_view");
    customize_ = iconButton(QStringLiteral("view_column"), customizeView, this);
    customize_->setObjectName(QStringLiteral("cv_customize"));
    customize_->setPopupMode(QToolButton::InstantPopup);
    panelMenu_ = new QMenu(customize_);
    // The order of these entries matters: retranslate() assigns its texts by position. Each action
    // also carries its panel as an int, which render() casts back to find out whether to check it.
    for (const auto& [panel, key] :
         {std::pair{Panel::unscheduled, "lbl_unscheduled_visits_col"}, std::pair{Panel::timeline, "lbl_timeline_col"},
          std::pair{Panel::locations, "lbl_selected_date_visits_col"}}) {
        QAction* action = panelMenu_->addAction(cvText(key));
        action->setCheckable(true);
        action->setData(int(panel));
        connect(action, &QAction::triggered, this, [owner, panel = panel] {
            if (owner) owner->togglePanelVisibility(panel);
        });
    }
    customize_->setMenu(panelMenu_);
    render();
}

// Renews the texts that are set only at construction, then lets render() redo the rest: the date,
// the work-group entries and the day and week segments. The keys below must stay in the order in
// which the constructor filled the menu.
void CollectionVisitsToolbar::retranslate() {
    search_->setPlaceholderText(cvText("lbl_search_visits_placeholder"));
    for (auto [button, key] : {std::pair{previous_, "btn_previous_day"}, std::pair{next_, "btn_next_day"},
                               std::pair{customize_, "lbl_customize_view"}}) {
        button->setToolTip(cvText(key));
        button->setAccessibleName(cvText(key));
    }
    today_->setText(cvText("btn_today"));
    const char* keys[] = {"lbl_unscheduled_visits_col", "lbl_timeline_col", "lbl_selected_date_visits_col"};
    const QList<QAction*> actions = panelMenu_->actions();
    for (qsizetype i = 0; i < actions.size() && i < 3; ++i) actions[i]->setText(cvText(keys[i]));
    render();
}

// Opens the date dialog and returns at once; the choice is handled in a coroutine once the dialog
// closes. The selected date and time are read before opening, so a change made elsewhere meanwhile
// does not alter the time of day that is kept.
void CollectionVisitsToolbar::pickDate() {
    QPointer<CollectionVisitsToolbar> self(this);
    QPointer<CollectionVisitsHubController> owner(&hub_);
    const QDateTime selected = hub_.selectedDate();
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine's frame and survive the suspension, while captures would live in this
    // temporary lambda, which is gone by the time the dialog closes.
    fireAndForget(
        [](QPointer<CollectionVisitsToolbar> self, QPointer<CollectionVisitsHubController> owner,
           QDateTime selected) -> QCoro::Task<> {
            const QDate first(2020, 1, 1);
            const QDate last(2030, 1, 1);
            // The start date has to lie inside the dialog's range: a selected date of 1 May 2031
            // opens at 1 January 2030.
            const QDate start = std::clamp(selected.date(), first, last);
            QPointer<design::NuvraDateDialog> dialog(
                new design::NuvraDateDialog(start, first, last, self->layoutDirection() == Qt::RightToLeft, self));
            dialog->setObjectName(QStringLiteral("cv_date_dialog"));
            auto opening = design::openDialog(dialog);
            const int result = co_await std::move(opening);
            // The toolbar is the dialog's parent, so closing the view can destroy the dialog
            // during the wait, and the controller may go too. Both are checked again before use; a
            // cancelled dialog changes nothing.
            if (!dialog || result != QDialog::Accepted || !owner) co_return;
            // Only the day is replaced. With 4 March 10:00 selected, picking 6 March gives 6 March
            // 10:00.
            owner->setSelectedDate(QDateTime(dialog->selectedDate(), selected.time(), selected.timeSpec()));
        }(self, owner, selected),
        QStringLiteral("collection visits date"));
}

// Copies the controller's state into the controls and can be called at any time after
// construction, as often as needed. Signals of the search field and the group list are blocked
// while they are filled, so that showing the state does not write it back.
void CollectionVisitsToolbar::render() {
    const bool calendar = hub_.viewMode() == CollectionVisitsViewMode::calendar;
    const bool narrow = width() < 560;
    {
        const QSignalBlocker blocker(search_);
        // Setting a line edit's text moves the cursor to the end and drops the undo history, so an
        // equal text is left alone. This keeps the cursor in place while the user types in the
        // middle.
        if (search_->text() != hub_.search()) search_->setText(hub_.search());
    }
    {
        const QSignalBlocker blocker(workGroups_);
        workGroups_->clear();
        workGroups_->addItem(cvText("lbl_all_workgroups"), QString::fromLatin1(CollectionVisitsHubController::kAllWorkGroups));
        QFont bold = workGroups_->font();
        bold.setBold(true);
        workGroups_->setItemData(0, bold, Qt::FontRole);
        for (const WorkGroupDTO& group : hub_.teams()) workGroups_->addItem(workGroupOptionLabel(group), group.uuid);
        // The list was just rebuilt, so the selection has to be found again by uuid. findData()
        // returns -1 when the selected group is not among the teams, and the entry for all groups
        // is shown instead.
        const int index = workGroups_->findData(hub_.selectedWorkGroup());
        workGroups_->setCurrentIndex(index < 0 ? 0 : index);
    }
    QFont dateFont = dateButton_->font();
    dateFont.setPixelSize(narrow ? 11 : 12);
    dateButton_->setFont(dateFont);
    dateButton_->setText(CollectionVisitPresentationHelpers::formatLocalizedDate(hub_.selectedDate().date()));
    // Only the selected mode changes; the callback and the offered modes are carried over from the
    // current parameters.
    viewModes_->setSelectorParams(design::NuvraViewModeSelectorParams{
        workbenchModeOf(hub_.viewMode()), viewModes_->selectorParams().onChanged, viewModes_->selectorParams().modes});
    QPointer<CollectionVisitsHubController> owner(&hub_);
    design::NuvraSegmentedControlParams segments;
    // On a narrow toolbar the visible label is empty and the icon stands alone, while the last
    // value still carries the full text.
    segments.segments = {{QStringLiteral("cv_day"), QStringLiteral("view_day"), narrow ? QString() : cvText("lbl_day_view"),
                          cvText("lbl_day_view")},
                         {QStringLiteral("cv_week"), QStringLiteral("view_week"), narrow ? QString() : cvText("lbl_week_view"),
                          cvText("lbl_week_view")}};
    segments.selected = hub_.timelineViewMode() == CollectionVisitsTimelineViewMode::day ? 0 : 1;
    segments.onTapped = [owner](int index) {
        if (owner)
            owner->setTimelineViewMode(index == 0 ? CollectionVisitsTimelineViewMode::day
                                                  : CollectionVisitsTimelineViewMode::week);
    };
    segments.height = 32;
    dayWeek_->setParams(std::move(segments));
    // Clicking a checkable action flips its mark by itself, so the mark is set again here from the
    // panels the controller really shows. setChecked() does not emit triggered, so this cannot
    // toggle a panel.
    for (QAction* action : panelMenu_->actions()) {
        const auto panel = Panel(action->data().toInt());
        const auto& visible = hub_.visiblePanels();
        action->setChecked(std::find(visible.begin(), visible.end(), panel) != visible.end());
    }
    dateNavigator_->setVisible(calendar);
    dayWeek_->setVisible(calendar);
    customize_->setVisible(calendar);
    // The day and panel controls have just been shown or hidden for the view mode, and the layout
    // has to follow that.
    arrange();
}

void CollectionVisitsToolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

// Works in two steps: the controls move between the layouts only when the arrangement changes,
// while margins and widths are set on every call because they depend on the exact width. Keeping
// the first step rare avoids reparenting the search field during an ordinary resize.
void CollectionVisitsToolbar::arrange() {
    const double width = this->width();
    const double scale = clampedTextScale(design::controlThemeFor(this).textScale);
    const bool oneRow = collectionVisitsToolbarInOneRow(width, scale);
    const CollectionVisitsToolbarMetrics m = collectionVisitsToolbarMetrics(width);
    const QList<QWidget*> controls{search_, workGroups_, dateNavigator_, viewModes_, dayWeek_, customize_};
    // oneRow_ starts as false, so a toolbar that begins wrapped would see no change and stay
    // empty; arranged_ forces the first placement.
    if (oneRow != oneRow_ || !arranged_) {
        arranged_ = true;
        oneRow_ = oneRow;
        for (QWidget* control : controls) {
            rowLayout_->removeWidget(control);
            flow_->removeWidget(control);
        }
        // With the controls taken out, the spacings of the earlier single row remain and would
        // pile up each time the toolbar returns to it.
        design::clearLayout(rowLayout_, design::TakenWidgets::kept);
        if (oneRow) {
            rowLayout_->addWidget(search_, 1);
            rowLayout_->addSpacing(16);
            rowLayout_->addWidget(workGroups_);
            rowLayout_->addSpacing(16);
            rowLayout_->addWidget(dateNavigator_);
            rowLayout_->addSpacing(16);
            rowLayout_->addWidget(viewModes_);
            rowLayout_->addSpacing(8);
            rowLayout_->addWidget(dayWeek_);
            rowLayout_->addSpacing(8);
            rowLayout_->addWidget(customize_);
        } else {
            for (QWidget* control : controls) flow_->addWidget(control);
        }
        row_->setVisible(oneRow);
        wrapped_->setVisible(!oneRow);
    }
    if (oneRow) {
        rowLayout_->setContentsMargins(int(m.padding), 16, int(m.padding), 16);
        search_->setMinimumWidth(120);
        // Lifts the maximum that setFixedWidth() leaves behind in the wrapped arrangement;
        // otherwise the field could not stretch in the row.
        search_->setMaximumWidth(QWIDGETSIZE_MAX);
        workGroups_->setFixedWidth(220);
        dateNavigator_->setFixedWidth(320);
    } else {
        flow_->setContentsMargins(int(m.padding), int(m.verticalPadding), int(m.padding), int(m.verticalPadding));
        search_->setMinimumWidth(0);
        search_->setFixedWidth(int(m.searchWidth));
        workGroups_->setFixedWidth(int(m.workGroupWidth));
        dateNavigator_->setFixedWidth(int(m.dateWidth));
    }
}

void CollectionVisitsToolbar::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.surface);
    // The separator runs through the middle of the last pixel row: at a height of 64 it is drawn
    // at 63.5.
    painter.setPen(theme.border);
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
}

// Makes one tab per panel from the controller's state at this moment. Nothing here updates a tab
// later, so new counts or another active panel need a new selector. Timeline and locations list
// the same visits, those of the selected date, and therefore show the same count.
CollectionVisitsPanelSelector::CollectionVisitsPanelSelector(CollectionVisitsHubController& hub, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("cv_panel_selector"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = design::paddedRow(this, QMargins(8, 8, 8, 8), 4);
    QPointer<CollectionVisitsHubController> owner(&hub);
    struct Tab {
        Panel panel;
        const char* key;
        qsizetype count;
        QColor accent;
    };
    for (const Tab& tab : {Tab{Panel::unscheduled, "lbl_panel_unscheduled", hub.unscheduledVisits().size(), theme.warning},
                           Tab{Panel::timeline, "lbl_panel_timeline", hub.selectedDateVisits().size(), theme.primary},
                           Tab{Panel::locations, "lbl_panel_locations", hub.selectedDateVisits().size(), theme.success}}) {
        const bool active = hub.mobileActivePanel() == tab.panel;
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cv_panel_tab:%1").arg(int(tab.panel)));
        button->setText(cvText(tab.key) + QStringLiteral("  ") + QString::number(tab.count));
        button->setCheckable(true);
        button->setChecked(active);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QColor light = theme.primary;
        light.setAlphaF(0.08);
        // The light fill is written as HexArgb because the plain name() drops the alpha, which
        // would paint the active tab in the full primary colour. The second placeholder serves
        // both the border and the text.
        button->setStyleSheet(
            active ? QStringLiteral("QToolButton { background: %1; border: 1px solid %2; border-radius: 8px;"
                                    " color: %2; font-weight: 700; padding: 6px; }")
                         .arg(light.name(QColor::HexArgb), theme.primary.name())
                   : QStringLiteral("QToolButton { background: transparent; border: none; color: %1; padding: 6px; }")
                         .arg(theme.textPrimary.name()));
        connect(button, &QToolButton::clicked, this, [owner, panel = tab.panel] {
            if (owner) owner->setMobileActivePanel(panel);
        });
        row->addWidget(button, 1);
        tabs_.append(button);
    }
}

}  // namespace nuvra::lab
