/*
 * Builds the reception tab from a toolbar, a stacked body and a grid of task cards. setInputs,
 * setSearchQuery and toggleShowCompleted each store one piece of state and call render, which
 * filters the tasks, replaces the cards and has layoutCards place them. A resize only switches the
 * toolbar form and moves the existing cards to another column count. A card's button leads to
 * openIntakeDialog, which either hands the task to the shell or awaits a dialog and then calls
 * onRefresh. The view does not edit a task itself, so changed counts come in through setInputs.
 */
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_view.h"

#include "modules/laboratory/presentation/intake/lab_sample_intake_dialog.h"
#include "modules/laboratory/presentation/samples/lab_sample_label_printing.h"
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_rules.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_labels.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/platform_localization_engine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// The color is a copy, so the caller's stays as it was. The alpha replaces the old one instead of
// scaling it: 0.12 gives 12% opacity whatever the color had before.
QColor tinted(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

QWidget* pill(const QString& text, const QColor& color, QWidget* parent) {
    QLabel* label = textLabel(text, parent, color, 600, 0.9);
    label->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;").arg(rgba(color), rgba(tinted(color, 0.12))));
    return label;
}

// The text names what the next press does, not the current state: while completed tasks are shown
// it offers to hide them.
QString completedLabel(bool showCompleted) {
    return samplesHubText(showCompleted ? "lbl_hide_completed_tasks" : "lbl_show_completed_tasks");
}

}  // namespace

// Counts and colors are fixed at construction. There is no setter, so a changed count needs a new
// badge, which render provides by building new cards.
ReceptionProgressBadge::ReceptionProgressBadge(qint64 receivedCount, qint64 expectedCount, qint64 remainingCount, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("reception_progress_badge"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Only the remaining count decides between the completed text and the number left; received
    // and expected are not compared here.
    const bool completed = remainingCount == 0;
    // The tone has to be settled before the widgets below are built, because the pill and both
    // parts of the bar take their color from it.
    switch (receptionProgressTone(receivedCount, remainingCount)) {
    case ReceptionProgressTone::success: tone_ = theme.success; break;
    case ReceptionProgressTone::neutral: tone_ = theme.outline; break;
    case ReceptionProgressTone::warning: tone_ = theme.warning; break;
    }
    auto* column = design::flushColumn(this, 6);
    auto* row = new QHBoxLayout;
    const QString counts = samplesHubText("lbl_received_samples") + QStringLiteral(": ") + QString::number(receivedCount) +
                           QStringLiteral(" / ") + QString::number(expectedCount);
    QLabel* countsLabel = textLabel(counts, this, theme.textPrimary, 500);
    countsLabel->setObjectName(QStringLiteral("reception_progress_counts"));
    row->addWidget(countsLabel, 1);
    row->addWidget(pill(completed ? samplesHubText("lbl_completed")
                                  : QString::number(remainingCount) + QLatin1Char(' ') + samplesHubText("lbl_remaining_short"),
                        tone_, this));
    column->addLayout(row);
    bar_ = new QProgressBar(this);
    // A thousand steps instead of a hundred make the bar move finely on large tasks. With 2 of 3
    // received the fraction is 0.666..., and the cast cuts 666.6 down to 666. The fraction stays
    // within 0 and 1, so the value stays within this range.
    bar_->setRange(0, 1000);
    bar_->setValue(int(receptionProgressFraction(receivedCount, expectedCount) * 1000));
    bar_->setTextVisible(false);
    bar_->setFixedHeight(6);
    bar_->setStyleSheet(QStringLiteral("QProgressBar{background:%1;border:none;border-radius:3px;}"
                                       "QProgressBar::chunk{background:%2;border-radius:3px;}")
                            .arg(rgba(tinted(tone_, 0.18)), rgba(tone_)));
    column->addWidget(bar_);
}

FieldCollectionTaskCard::FieldCollectionTaskCard(FieldCollectionReceptionTaskDTO task, bool canRegister,
                                                 std::function<void()> onReceive, QWidget* parent)
    : QWidget(parent) {
    // The task's uuid makes each card findable by name. The button and banner names below repeat
    // from card to card, so a lookup for those has to start at one card.
    setObjectName(QStringLiteral("field_collection_task_card_") + task.taskUuid);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The body has no parent while it is filled; it is handed to the NuvraCard at the end of the
    // constructor.
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 8);
    auto* top = new QHBoxLayout;
    top->addWidget(pill(task.taskNumber, theme.primary, body));
    top->addStretch(1);
    QLabel* request = textLabel(task.requestNumber, body, theme.textSecondary);
    request->setMaximumWidth(220);
    top->addWidget(request);
    column->addLayout(top);
    // A missing and an empty project name both leave the line out; the first test also guards the
    // dereference.
    if (task.projectName && !task.projectName->isEmpty())
        column->addWidget(textLabel(*task.projectName, body, theme.textPrimary, 700));
    if (task.customerOrganizationName)
        column->addWidget(textLabel(*task.customerOrganizationName, body, theme.textSecondary, 400, 0.9));
    progress_ =
        new ReceptionProgressBadge(task.receivedSamplesCount, task.expectedSamplesCount, task.remainingSamplesCount, body);
    column->addWidget(progress_);
    if (!task.items.empty()) {
        column->addWidget(textLabel(samplesHubText("lbl_target_tests"), body, theme.textSecondary, 600, 0.9));
        auto* chips = new QWidget(body);
        auto* flow = new design::FlowLayout(chips, 4, 4);
        flow->setContentsMargins(0, 0, 0, 0);
        const QString language = PlatformLocalizationEngine::currentLanguage();
        for (const TaskRequestItemDTO& item : task.items) {
            // The number is what remains for this one test, not for the whole task. An item with
            // code T1, name Iron and 3 remaining reads "T1 (Iron) • 3" followed by the short word
            // for remaining.
            const QString text = item.testDefinitionCode + QStringLiteral(" (") + item.getLocalizedName(language) +
                                 QStringLiteral(") \u2022 ") + QString::number(item.remainingSamplesCount) + QLatin1Char(' ') +
                                 samplesHubText("lbl_remaining_short");
            flow->addWidget(pill(text, theme.textSecondary, chips));
        }
        column->addWidget(chips);
    }
    // Takes up the spare height, so the button or banner sits at the bottom edge even when a
    // neighbor in the same grid row is taller.
    column->addStretch(1);
    const bool completed = fieldCollectionTaskIsCompleted(task);
    // There are three outcomes: the button, the banner, or neither. An open task shows neither
    // when the user may not register samples or the task cannot be received, and both pointers
    // then stay null. Completion wins over canReceive, so a completed task gets the banner even if
    // canReceive is still set.
    if (canRegister && task.canReceive && !completed) {
        design::NuvraButtonParams params;
        params.label = samplesHubText("btn_receive_samples");
        params.icon = QStringLiteral("add_circle");
        params.isExpanded = true;
        params.onPressed = std::move(onReceive);
        receive_ = new design::NuvraButton(std::move(params), body);
        receive_->setObjectName(QStringLiteral("btn_receive_samples"));
        column->addWidget(receive_);
    } else if (completed) {
        QLabel* banner = textLabel(samplesHubText("lbl_all_samples_received"), body, theme.success, 600);
        banner->setAlignment(Qt::AlignCenter);
        banner->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:8px;padding:8px;")
                                  .arg(rgba(theme.success), rgba(tinted(theme.success, 0.1))));
        banner_ = banner;
        banner_->setObjectName(QStringLiteral("lbl_all_samples_received"));
        column->addWidget(banner_);
    }
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, std::move(params), this);
    auto* outer = design::flushColumn(this);
    outer->addWidget(card);
}

// Creates the lasting widgets once; later renders only refill the toggles, the empty state and the
// grid.
FieldCollectionsReceptionView::FieldCollectionsReceptionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.samples.reception"));
    auto* column = design::flushColumn(this);
    auto* toolbar = new QHBoxLayout;
    // The callbacks below hold this guarded pointer instead of a bare this, so a call that arrives
    // after the view is destroyed does nothing.
    QPointer<FieldCollectionsReceptionView> self(this);
    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = samplesHubText("lbl_search_field_tasks");
    searchParams.onChanged = [self](const QString& text) {
        if (self) self->setSearchQuery(text);
    };
    search_ = new design::NuvraSearchBox(std::move(searchParams), this);
    toolbar->addWidget(search_, 1);
    // Both forms of the completed switch exist all the time and share one object name. Their
    // label, icon and handler come from renderToggle, which also shows exactly one of them by
    // width.
    wideToggle_ = new design::NuvraButton({}, this);
    wideToggle_->setObjectName(QStringLiteral("field_collections_completed_toggle"));
    narrowToggle_ = new design::NuvraIconButton({}, this);
    narrowToggle_->setObjectName(QStringLiteral("field_collections_completed_toggle"));
    toolbar->addWidget(wideToggle_);
    toolbar->addWidget(narrowToggle_);
    toolbar->addSpacing(4);
    design::NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = samplesHubText("btn_refresh");
    refresh.variant = design::NuvraIconButtonVariant::outlined;
    // onRefresh is looked up at the press, not copied here, so the button follows a later
    // setInputs without being rebuilt.
    refresh.onPressed = [self] {
        if (self && self->inputs_.onRefresh) self->inputs_.onRefresh();
    };
    auto* refreshButton = new design::NuvraIconButton(std::move(refresh), this);
    refreshButton->setObjectName(QStringLiteral("field_collections_refresh"));
    toolbar->addWidget(refreshButton);
    column->addLayout(toolbar);

    body_ = new QStackedWidget(this);
    empty_ = new design::NuvraEmptyState({});
    empty_->setObjectName(QStringLiteral("lab.samples.reception.empty"));
    auto* scroll = design::makeFlatScrollArea();
    gridBox_ = new QWidget;
    auto* gridColumn = design::flushColumn(gridBox_);
    grid_ = new QGridLayout;
    grid_->setSpacing(int(design::controlThemeFor(this).spacing.md));
    gridColumn->addLayout(grid_);
    // Keeps a few cards at the top of the scroll area instead of spreading them over its height.
    gridColumn->addStretch(1);
    scroll->setWidget(gridBox_);
    // The order matters: the empty state is page 0 and the scroll area page 1, and render selects
    // the grid by index 1.
    body_->addWidget(empty_);
    body_->addWidget(scroll);
    column->addWidget(body_, 1);
    // Has to come last, since render uses the toggles, the stack, the empty state and the grid.
    // With no inputs yet it ends on the empty state.
    render();
}

// Replaces the inputs as a whole, permissions and callback included; a field left out by the
// caller becomes empty rather than keeping its old value.
void FieldCollectionsReceptionView::setInputs(FieldCollectionsReceptionInputs inputs) {
    inputs_ = std::move(inputs);
    render();
}

// Outer spaces are dropped, so " 42 " searches for "42" and a query of spaces alone becomes an
// empty one.
void FieldCollectionsReceptionView::setSearchQuery(const QString& text) {
    searchQuery_ = text.trimmed();
    render();
}

void FieldCollectionsReceptionView::toggleShowCompleted() {
    showCompleted_ = !showCompleted_;
    render();
}

// Worked out afresh on each call. After a render, cards_ follows this list one to one and in the
// same order.
QList<FieldCollectionReceptionTaskDTO> FieldCollectionsReceptionView::filteredTasks() const {
    return fieldCollectionFilteredTasks(inputs_.tasks, showCompleted_, searchQuery_);
}

QWidget* FieldCollectionsReceptionView::completedToggle() const {
    // Compares the width instead of asking which toggle is visible, so the answer also holds while
    // the view is not shown. The limit must match the one in renderToggle; at exactly 560 the text
    // button is the current form.
    return width() >= kWideToolbarFrom ? static_cast<QWidget*>(wideToggle_) : static_cast<QWidget*>(narrowToggle_);
}

// Runs on each render and each resize. Both forms are refilled every time, so the one that appears
// after a resize already has the current state.
void FieldCollectionsReceptionView::renderToggle() {
    QPointer<FieldCollectionsReceptionView> self(this);
    const auto flip = [self] {
        if (self) self->toggleShowCompleted();
    };
    // Counts over all tasks, not the filtered ones, so the number does not change while the user
    // types a query.
    const int completed = fieldCollectionCompletedCount(inputs_.tasks);
    const QString label = completedLabel(showCompleted_);
    const QString icon = showCompleted_ ? QStringLiteral("visibility") : QStringLiteral("visibility_off");
    design::NuvraButtonParams wide;
    // With 4 completed tasks the label ends in " (4)"; with none it stands alone. The narrow form
    // has no room for text, so it carries the bare label as its tooltip and marks the switched-on
    // state by being filled.
    wide.label = completed > 0 ? label + QStringLiteral(" (") + QString::number(completed) + QLatin1Char(')') : label;
    wide.icon = icon;
    wide.variant = design::NuvraButtonVariant::text;
    wide.onPressed = flip;
    wideToggle_->setParams(std::move(wide));
    design::NuvraIconButtonParams narrow;
    narrow.icon = icon;
    narrow.tooltip = label;
    narrow.variant = showCompleted_ ? design::NuvraIconButtonVariant::filled : design::NuvraIconButtonVariant::ghost;
    narrow.onPressed = flip;
    narrowToggle_->setIconParams(std::move(narrow));
    const bool isWide = width() >= kWideToolbarFrom;
    wideToggle_->setVisible(isWide);
    narrowToggle_->setVisible(!isWide);
}

void FieldCollectionsReceptionView::render() {
    renderToggle();
    // The old cards are hidden at once but deleted only later by the event loop. A render may be
    // reached from a handler of a button inside one of them, and deleting that card here would
    // destroy the button while its handler still runs.
    for (FieldCollectionTaskCard* card : cards_) {
        card->hide();
        card->deleteLater();
    }
    // Cleared before the early return below, so the list does not keep pointers to cards about to
    // be deleted.
    cards_.clear();
    const QList<FieldCollectionReceptionTaskDTO> tasks = filteredTasks();
    if (tasks.isEmpty()) {
        const int completed = fieldCollectionCompletedCount(inputs_.tasks);
        // The hint about hidden tasks appears only when the switch is off and something is
        // completed. With three tasks, all completed and hidden, it is filled with n = 3; with the
        // switch on, the general text is used.
        const QString message =
            showCompleted_ || completed == 0
                ? samplesHubText("lbl_no_field_collections_desc")
                : samplesHubText("lbl_completed_tasks_hidden_hint", QStringLiteral("n"), QString::number(completed));
        empty_->setParams({samplesHubText("lbl_no_field_collections_ready"), message, QStringLiteral("local_shipping")});
        body_->setCurrentWidget(empty_);
        return;
    }
    const bool canRegister = inputs_.permissions.contains(QStringLiteral("laboratory.sample.register"));
    QPointer<FieldCollectionsReceptionView> self(this);
    for (const FieldCollectionReceptionTaskDTO& task : tasks) {
        // Each callback keeps its own copy of the task, so it stays usable after inputs_ is
        // replaced.
        cards_.push_back(new FieldCollectionTaskCard(
            task, canRegister,
            [self, task] {
                // A button callback cannot await, so the task is started here and left to run by
                // itself.
                if (self) fireAndForget(self->openIntakeDialog(task), QStringLiteral("lab.samples reception"));
            },
            gridBox_));
    }
    // No width gives 0 columns, so this forces layoutCards past its shortcut. Without it,
    // replacing 5 cards by 5 new ones could look unchanged, because the old ones still count in
    // the grid until they are deleted.
    columns_ = 0;
    layoutCards();
    body_->setCurrentIndex(1);
}

void FieldCollectionsReceptionView::layoutCards() {
    const int columns = fieldCollectionGridColumns(width());
    // A resize sends many events, and most keep the column count; the grid is then left alone as
    // long as it holds every card.
    if (columns == columns_ && grid_->count() == cards_.size()) return;
    columns_ = columns;
    // Only the layout items go; the cards must survive because the next line adds them again.
    design::clearLayout(grid_, design::TakenWidgets::kept);
    // Fills row by row: with 3 columns, card 4 lands in row 1, column 1.
    for (int i = 0; i < cards_.size(); ++i) grid_->addWidget(cards_[i], i / columns, i % columns);
    // Runs over all three possible columns, not just those in use. Going from 3 to 2 must set the
    // third back to 0, or it would still claim a share of the width while empty.
    for (int c = 0; c < 3; ++c) grid_->setColumnStretch(c, c < columns ? 1 : 0);
}

void FieldCollectionsReceptionView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    renderToggle();
    layoutCards();
}

// The task is taken by value so that the coroutine owns it across the await; a reference could
// outlive what it points to.
QCoro::Task<> FieldCollectionsReceptionView::openIntakeDialog(FieldCollectionReceptionTaskDTO task) {
    // Inside a shell the intake is a page of its own. The coroutine ends after navigating, so
    // neither the message nor onRefresh follows from here.
    if (LabShellState* shell = LabShellScope::of(this)) {
        shell->navigateTo(QStringLiteral("lab.samples.intake"), QVariantMap{{QStringLiteral("task"), QVariant::fromValue(task)}});
        co_return;
    }
    QPointer<FieldCollectionsReceptionView> self(this);
    // Copied before the await, because while the dialog is open the inputs may be replaced or the
    // view destroyed.
    const std::function<void()> refresh = inputs_.onRefresh;
    auto shown = LabSampleIntakeDialog::showFieldReception(this, inputs_.facilityId, inputs_.sampleRepository, task,
                                                           inputs_.tenantId, inputs_.userId);
    const std::optional<LabSampleIntakeResult> result = co_await shown;
    // Without a result nothing was received, so there is no message and no reload.
    if (!result) co_return;
    // The view may be gone or hidden by now. That skips the message and the label printing, which
    // need it as their context, but not the refresh below.
    if (self && self->isVisible()) {
        const std::optional<LabSampleDTO> first = result->sample();
        // No created sample in the answer: the message without a barcode.
        QString message = samplesHubText("msg_samples_received_success");
        if (first) message += QStringLiteral(": ") + first->barcode;
        design::NuvraSnackBar::show(self, design::NuvraSnackBarType::success, message);
        if (result->shouldPrintLabels) {
            // Printing is started without waiting for it, so the refresh is not held up.
            fireAndForget(LabSampleLabelPrinting::showBatch(self, result->samples), QStringLiteral("lab.samples labels"));
        }
    }
    // Uses the copy, so the owner reloads even when this view no longer exists.
    if (refresh) refresh();
}

}  // namespace nuvra::lab
