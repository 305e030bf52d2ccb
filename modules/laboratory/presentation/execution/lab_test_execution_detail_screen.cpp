/*
 * Shows one laboratory test in full and lets the user start it, open its results or assign it as a
 * task. The screen keeps one copy of the test; each server answer is merged into it, then the
 * content is rebuilt and the clock restarted. The section methods read that copy and return new
 * widgets, so they hold no state of their own. Between rebuilds a running test's clock label is
 * updated in place once a second. The coroutines watch the screen through a QPointer, since it can
 * be closed while a request is under way.
 */
#include "modules/laboratory/presentation/execution/lab_test_execution_detail_screen.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/presentation/execution/lab_execution_navigation.h"
#include "modules/laboratory/presentation/execution/lab_execution_presentation.h"
#include "modules/laboratory/presentation/execution/lab_execution_test_card.h"
#include "modules/laboratory/presentation/execution/lab_execution_worklist_rules.h"
#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"
#include "modules/laboratory/presentation/execution/lab_test_detail_rules.h"
#include "modules/laboratory/presentation/execution/lab_test_elapsed_label.h"
#include "modules/laboratory/presentation/execution/lab_test_stage_rules.h"
#include "modules/laboratory/presentation/execution/lab_test_status_badge.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/contracts/task_launcher.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

using namespace std::chrono_literals;

QLabel* text(const QString& value, const QColor& color, int weight, QWidget* parent, int pixelSize = 0) {
    auto* label = design::plainText(new QLabel(value, parent));
    QString css = QStringLiteral("color:%1;font-weight:%2;").arg(color.name()).arg(weight);
    // Zero leaves the size out of the style sheet, so the label keeps the size it would have
    // anyway.
    if (pixelSize > 0) css += QStringLiteral("font-size:%1px;").arg(pixelSize);
    label->setStyleSheet(css);
    return label;
}

design::IconView* glyph(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* view = new design::IconView(parent);
    view->setIcon(name, size, color);
    return view;
}

// Blank text counts as missing, but a value with content is returned untrimmed.
QString blankAsDash(const std::optional<QString>& value) {
    return value && !value->trimmed().isEmpty() ? *value : QStringLiteral("-");
}

QFrame* raisedBox(QWidget* parent, const QString& objectName) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    QString id = objectName;
    // Dots and colons have a meaning of their own in a style sheet selector, so
    // "lab.execution.detail.header" becomes "lab_execution_detail_header". A search by object name
    // has to use the form with underscores.
    for (QChar& c : id) {
        if (!c.isLetterOrNumber()) c = QLatin1Char('_');
    }
    auto* box = new QFrame(parent);
    box->setObjectName(id);
    // The id limits the style to this frame. QLabel is a QFrame too, so a bare QFrame selector
    // would put a border around each label inside.
    box->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border:1px solid %3;border-radius:12px;}")
                           .arg(id, theme.cardBackground.name(), theme.border.name()));
    return box;
}

// A section card: icon, bold title, optional trailing text, a divider, then `content`.
QWidget* section(QWidget* parent, const char* name, const QString& icon, const QString& title, const QString& trailing,
                 QWidget* content) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    QFrame* box = raisedBox(parent, QStringLiteral("lab.execution.detail.") + QLatin1String(name));
    auto* column = design::paddedColumn(box, QMargins(16, 12, 16, 14));
    auto* head = new QHBoxLayout;
    head->addWidget(glyph(icon, 20, theme.primary, box));
    head->addWidget(text(title, theme.textPrimary, 700, box), 1);
    if (!trailing.isEmpty()) head->addWidget(text(trailing, theme.textSecondary, 500, box));
    column->addLayout(head);
    auto* divider = new QFrame(box);
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color:%1;").arg(theme.border.name()));
    column->addWidget(divider);
    // The content is built before the card exists; from here on the card owns it.
    content->setParent(box);
    column->addWidget(content);
    return box;
}

// The state `none` has no text, so callers test for it before they translate the key.
QString dueStateKey(LabStageDueState state) {
    if (state == LabStageDueState::overdue) return QStringLiteral("lbl_stage_overdue");
    if (state == LabStageDueState::dueSoon) return QStringLiteral("lbl_stage_due_soon");
    return {};
}

// icon, "label: " muted, the value and, with a due state, its text in bold.
QWidget* miniFact(const QString& icon, const QString& label, const QString& value, LabStageDueState state, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* box = new QWidget(parent);
    auto* row = design::flushRow(box, 4);
    row->addWidget(glyph(icon, 14, theme.textSecondary, box));
    row->addWidget(text(label + QStringLiteral(": "), theme.textSecondary, 400, box, 12));
    row->addWidget(text(value, theme.textPrimary, 500, box, 12));
    if (state != LabStageDueState::none) {
        const QColor color = state == LabStageDueState::overdue ? theme.error : theme.info;
        // labTr takes a C string here; the temporary byte array behind it lives until the end of
        // this statement, which is long enough for the call.
        QLabel* due = text(QStringLiteral("  ") + labTr(dueStateKey(state).toLatin1().constData()), color, 700, box, 12);
        due->setObjectName(QStringLiteral("lab.execution.detail.due_state"));
        row->addWidget(due);
    }
    return box;
}

QWidget* smallPill(const QString& icon, const QString& label, const QColor& color, QWidget* parent) {
    auto* pill = new QWidget(parent);
    // The HexArgb form keeps the 12 percent opacity; the default colour name drops alpha and would
    // paint a solid pill under text of the same colour.
    pill->setStyleSheet(
        QStringLiteral("background:%1;border-radius:10px;").arg(design::withOpacity(color, 0.12).name(QColor::HexArgb)));
    auto* row = design::paddedRow(pill, QMargins(8, 2, 8, 2), 4);
    if (!icon.isEmpty()) row->addWidget(glyph(icon, 12, color, pill));
    row->addWidget(text(label, color, 600, pill, 11));
    return pill;
}

}  // namespace

// The given test is drawn at once and the server's copy follows, so there is something to read
// during the request. The title bar and body_ must exist before the first rebuild, which writes to
// both.
LabTestExecutionDetailScreen::LabTestExecutionDetailScreen(LabTestExecutionDetailScreenParams params, QWidget* parent)
    : QWidget(parent),
      test_(std::move(params.test)),
      context_(LabExecutionContext::of(params.tenantId, params.userId, params.facilityId, params.tests, params.results)),
      clock_(params.clock ? params.clock : &SystemClock::instance()) {
    setObjectName(QStringLiteral("lab.execution.detail"));
    auto* outer = design::flushColumn(this);
    titleBar_ = design::plainText(new QLabel(this));
    titleBar_->setObjectName(QStringLiteral("lab.execution.detail.title"));
    titleBar_->setContentsMargins(16, 10, 16, 10);
    outer->addWidget(titleBar_);
    auto* scroll = design::makeFlatScrollArea(this);
    auto* holder = new QWidget;
    body_ = design::paddedColumn(holder, QMargins(16, 16, 16, 16));
    // The scroll area takes ownership of the holder, which is why it is created without a parent.
    scroll->setWidget(holder);
    outer->addWidget(scroll, 1);
    // Set before the first rebuild so that the content starts in the layout for the current width;
    // resizeEvent then acts only on a change.
    twoColumns_ = width() >= kTwoColumnsFrom;
    rebuild();
    restartClock();
    fireAndForget(refresh(), QStringLiteral("lab.execution.detail refresh"));
}

LabTestExecutionDetailScreen::~LabTestExecutionDetailScreen() {
    // The clock can outlive the screen, so the pending tick is withdrawn here.
    if (clockCall_) clock_->cancelCall(clockCall_);
}

// Empty unless the test is in progress, because header creates the label only in that state.
QString LabTestExecutionDetailScreen::clockText() const { return clockLabel_ ? clockLabel_->text() : QString(); }

// Replaces the shown test with the server's detail when it arrives. A failed request leaves the
// screen as it was and shows no message, since the test passed in is still on display.
QCoro::Task<> LabTestExecutionDetailScreen::refresh() {
    QPointer<LabTestExecutionDetailScreen> self(this);
    // The copies live in the coroutine frame, so the arguments stay valid during the call even if
    // the screen is destroyed.
    const LabExecutionContext context = context_;
    const QString id = test_.id;
    std::optional<LaboratoryTestDTO> fresh;
    try {
        auto call = context.tests->fetchLaboratoryTestDetail(context.facilityId, id, context.tenantId);
        fresh = co_await std::move(call);
    } catch (...) {
    }
    // The screen has to be checked before any member is touched, as it may have been closed during
    // the wait.
    if (!self || !fresh) co_return;
    test_ = labMergeDetail(test_, *fresh);
    rebuild();
    restartClock();
}

// Starts the test on the server and takes over the answer. The button shows its loading state in
// between, and a failure is reported in a snack bar with the test unchanged.
QCoro::Task<> LabTestExecutionDetailScreen::startExecution() {
    // A second press during the request ends here instead of sending another start call.
    if (starting_) co_return;
    starting_ = true;
    // Redraws the start button as loading and without a handler before the request goes out.
    rebuild();
    QPointer<LabTestExecutionDetailScreen> self(this);
    const LabExecutionContext context = context_;
    std::optional<LaboratoryTestDTO> started;
    QString failure;
    try {
        auto call = context.tests->startExecution(context.facilityId, test_.id, context.tenantId);
        started = co_await std::move(call);
    } catch (const LabDomainException& error) {
        // The domain error is caught ahead of the general one so that its own text is shown rather
        // than what().
        failure = error.text();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self) co_return;
    // Cleared before either rebuild below, so a start button that is still needed after a failure
    // can be pressed again.
    starting_ = false;
    if (!started) {
        rebuild();
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, failure);
        co_return;
    }
    test_ = labMergeDetail(test_, *started);
    rebuild();
    // If the answer puts the test in progress, this sets the anchor and begins the ticks.
    restartClock();
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, labTr("msg_execution_started"));
}

// Opens the result entry both for a running test and for viewing a completed one. A stored result
// set is fetched first, so the entry opens only after that request has ended.
QCoro::Task<> LabTestExecutionDetailScreen::openResultsEditor() {
    QPointer<LabTestExecutionDetailScreen> self(this);
    const LabExecutionContext context = context_;
    // A copy keeps the id, name and draft consistent with each other even if a refresh changes
    // test_ during the wait.
    const LaboratoryTestDTO test = test_;
    std::optional<LabResultSetDTO> set;
    // A missing id and an empty one both mean that no result set is stored, so no request is made.
    const QString stored = test.resultSetUuid.value_or(QString());
    if (!stored.isEmpty()) {
        try {
            auto call = context.results->getResultSetDetail(context.facilityId, stored, context.tenantId);
            set = co_await std::move(call);
        } catch (...) {
        }
    }
    if (!self) co_return;
    // Without a fetched set the entry gets a draft made from the test.
    labOpenResultEntry(this, {set.value_or(labDraftResultSet(test)), test.id, labTestDisplayName(test), test}, context_);
}

void LabTestExecutionDetailScreen::assignTask() {
    // The task title is the translated phrase, a space and the test code; the resource type and id
    // passed below tie the task to this test.
    const QString title = labTr("task_execute_test") + QLatin1Char(' ') + test_.laboratoryTestCode;
    fireAndForget(TaskLauncher::assignResource(this, title, QStringLiteral("laboratory.test"), test_.id),
                  QStringLiteral("lab.execution.detail assign task"));
}

// Brings the ticking in line with the current status. It is called after each merge and does
// nothing more than stop the clock when the test is not in progress.
void LabTestExecutionDetailScreen::restartClock() {
    // tickClock books its own successor, so without this cancel a second chain of ticks would run
    // beside the first.
    if (clockCall_) clock_->cancelCall(clockCall_);
    // Zero means that no call is pending; the destructor relies on it as well.
    clockCall_ = 0;
    if (test_.status != LabTestStatus::inProgress) return;
    // A running test without a valid start is counted from now, so its clock begins at 00:00.
    clockAnchor_ = test_.startedAt && test_.startedAt->isValid() ? test_.startedAt->toUTC() : clock_->now().toUTC();
    tickClock();
}

void LabTestExecutionDetailScreen::tickClock() {
    // The time is taken from the anchor instead of adding one second per tick, so late ticks
    // cannot add up to an error.
    elapsed_ = labElapsedSince(clockAnchor_, clock_->now());
    if (clockLabel_) clockLabel_->setText(labFormatClock(elapsed_));
    QPointer<LabTestExecutionDetailScreen> self(this);
    // Each tick books the next one, and the handle is kept so that restartClock or the destructor
    // can cancel it.
    clockCall_ = clock_->callAfter(1s, this, [self] {
        if (self) self->tickClock();
    });
}

// Discards the content and builds it again from test_, twoColumns_ and starting_. A change to one
// of these shows up only after this call.
void LabTestExecutionDetailScreen::rebuild() {
    const bool inShell = LabShellScope::of(this) != nullptr;
    titleBar_->setVisible(!inShell);
    titleBar_->setText(labTestDisplayName(test_) + QStringLiteral(" (") + test_.laboratoryTestCode + QLatin1Char(')'));
    // Deletion is deferred because a rebuild can run inside the press handler of a button in the
    // old content, as startExecution does; a direct delete would destroy that button during its
    // own call.
    if (content_) content_->deleteLater();
    // The label belongs to the old content. header sets the pointer again only for a running test,
    // so otherwise it would be left dangling.
    clockLabel_ = nullptr;
    content_ = new QWidget;
    auto* column = design::flushColumn(content_, 16);
    // The cards are created under the screen, which also gives them their theme, and move under
    // content_ when its layout takes them. Deleting content_ therefore deletes them too.
    column->addWidget(header());
    const bool multi = test_.isMultiStage();
    // With several stages the schedule takes the right column and the samples move to the left;
    // with a single stage the samples fill the right one.
    if (twoColumns_) {
        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        auto* left = new QVBoxLayout;
        left->setSpacing(16);
        left->addWidget(timelineSection());
        left->addWidget(infoSection());
        if (multi) left->addWidget(samplesSection());
        // The stretch keeps the cards at the top when the other column is taller.
        left->addStretch();
        auto* right = new QVBoxLayout;
        right->addWidget(multi ? stagesSection() : samplesSection());
        right->addStretch();
        // The columns share the width 3 to 2, so 1000 free pixels split into about 600 and 400.
        row->addLayout(left, 3);
        row->addLayout(right, 2);
        column->addLayout(row);
    } else {
        column->addWidget(timelineSection());
        column->addWidget(infoSection());
        column->addWidget(samplesSection());
        if (multi) column->addWidget(stagesSection());
    }
    column->addStretch();
    body_->addWidget(content_);
    // The new label starts empty. A rebuild after a resize does not restart the clock, so the last
    // known time is filled in here instead of leaving a gap until the next tick.
    if (clockLabel_) clockLabel_->setText(labFormatClock(elapsed_));
}

// Builds the top card: names, status with a time, and the action that fits the status. For a
// running test it also sets clockLabel_, so rebuild has to clear that pointer before calling it.
QWidget* LabTestExecutionDetailScreen::header() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QFrame* box = raisedBox(this, QStringLiteral("lab.execution.detail.header"));
    auto* row = design::paddedRow(box, QMargins(16, 14, 16, 14));
    auto* names = new QVBoxLayout;
    names->addWidget(text(labTestDisplayName(test_), theme.textPrimary, 700, box, 18));
    names->addWidget(text(test_.laboratoryTestCode, theme.textSecondary, 400, box));
    const QString project = test_.projectName.value_or(QString()).trimmed();
    if (!project.isEmpty()) names->addWidget(text(project, theme.textSecondary, 400, box));
    row->addLayout(names, 1);

    auto* state = new QVBoxLayout;
    state->addWidget(new LabTestStatusBadge(test_.status, box), 0, Qt::AlignTrailing);
    // A running test gets the label driven by this screen's clock; a completed one gets the
    // elapsed label, which shows a fixed duration.
    if (test_.status == LabTestStatus::inProgress) {
        auto* clockRow = new QHBoxLayout;
        clockRow->addWidget(glyph(QStringLiteral("timer"), 16, theme.info, box));
        clockLabel_ = text(QString(), theme.info, 600, box, 15);
        clockLabel_->setObjectName(QStringLiteral("lab.execution.detail.clock"));
        // Digits of equal width keep the row from shifting each second.
        clockLabel_->setFont(nuvra::design::fixedPitchFont());
        clockRow->addWidget(clockLabel_);
        state->addLayout(clockRow);
    } else if (test_.status == LabTestStatus::completed) {
        state->addWidget(new LabTestElapsedLabel(test_, box), 0, Qt::AlignTrailing);
    }
    row->addLayout(state);

    QPointer<LabTestExecutionDetailScreen> self(this);
    // Turns a coroutine method into a press handler. The handler holds the QPointer rather than
    // `this`, so a press that arrives after the screen is gone does nothing.
    const auto run = [self](auto method) {
        return [self, method] {
            if (self) fireAndForget(((*self).*method)(), QStringLiteral("lab.execution.detail action"));
        };
    };
    // A ready test offers the start, a running or completed one its results; in other states there
    // is no main button.
    if (test_.status == LabTestStatus::readyForExecution) {
        design::NuvraButtonParams params;
        params.label = labTr("action_start_execution");
        params.icon = QStringLiteral("play_arrow");
        params.isLoading = starting_;
        // Without a handler the loading button has nothing to run.
        if (!starting_) params.onPressed = run(&LabTestExecutionDetailScreen::startExecution);
        auto* button = new design::NuvraButton(std::move(params), box);
        button->setObjectName(QStringLiteral("lab.execution.action:start"));
        row->addWidget(button);
    } else if (test_.status == LabTestStatus::inProgress || test_.status == LabTestStatus::completed) {
        // Both states open the same editor; just the label, icon, variant and object name differ.
        const bool running = test_.status == LabTestStatus::inProgress;
        design::NuvraButtonParams params;
        params.label = labTr(running ? "action_enter_results" : "action_view_result");
        params.icon = running ? QStringLiteral("edit_note") : QStringLiteral("checklist");
        params.variant = running ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::outlined;
        params.onPressed = run(&LabTestExecutionDetailScreen::openResultsEditor);
        auto* button = new design::NuvraButton(std::move(params), box);
        button->setObjectName(QStringLiteral("lab.execution.action:") +
                              (running ? QStringLiteral("enter_results") : QStringLiteral("view_result")));
        row->addWidget(button);
    }
    if (labCanAssignTask()) {
        QWidget* more = labActionsMenuButton({{QStringLiteral("assign_task"), labTr("btn_assign_task"),
                                               QStringLiteral("assignment"), design::NuvraButtonVariant::text, false,
                                               [self] {
                                                   if (self) self->assignTask();
                                               }}},
                                             box);
        row->addWidget(more);
    }
    return box;
}

// Draws approval, start and completion from left to right, joined by lines. Each step is judged by
// its own time alone, not by the steps before it.
QWidget* LabTestExecutionDetailScreen::timelineSection() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* steps = new QWidget;
    auto* row = design::flushRow(steps);
    struct Step {
        const char* key;
        const char* icon;
        std::optional<QDateTime> at;
        std::optional<QString> person;
    };
    // The approval time is stored as text while the other two are date-times, so it is parsed to
    // let all three share one check.
    const std::optional<QDateTime> approved =
        test_.approvedAt ? parseLabIsoInstant(*test_.approvedAt) : std::optional<QDateTime>();
    const Step list[] = {{"lbl_event_approved", "verified", approved, std::nullopt},
                         {"lbl_event_started", "play_circle_outline", test_.startedAt, test_.startedByDisplayName},
                         {"lbl_event_completed", "task_alt", test_.completedAt, test_.completedByDisplayName}};
    for (int i = 0; i < 3; ++i) {
        const Step& step = list[i];
        const bool reached = step.at && step.at->isValid();
        if (i > 0) {
            auto* connector = new QFrame(steps);
            connector->setFixedHeight(2);
            // A line takes its colour from the step to its right. With a test started but not
            // completed, the first line is in the primary colour and the second in the border
            // colour.
            connector->setStyleSheet(QStringLiteral("background:%1;").arg((reached ? theme.primary : theme.border).name()));
            row->addWidget(connector, 1, Qt::AlignTop);
        }
        auto* cell = new QVBoxLayout;
        const QColor tone = reached ? theme.primary : theme.textSecondary;
        cell->addWidget(glyph(QString::fromLatin1(step.icon), 22, tone, steps), 0, Qt::AlignHCenter);
        cell->addWidget(text(labTr(step.key), reached ? theme.textPrimary : theme.textSecondary, 600, steps), 0,
                        Qt::AlignHCenter);
        cell->addWidget(text(reached ? labFormatDateTime(step.at) : QStringLiteral("—"), theme.textSecondary, 400, steps, 12), 0,
                        Qt::AlignHCenter);
        if (step.person && !step.person->isEmpty()) {
            cell->addWidget(text(*step.person, theme.textSecondary, 400, steps, 12), 0, Qt::AlignHCenter);
        }
        row->addLayout(cell);
    }
    return section(this, "timeline", QStringLiteral("timeline"), labTr("lbl_execution_timeline"), QString(), steps);
}

QWidget* LabTestExecutionDetailScreen::infoSection() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* tiles = new QWidget;
    auto* flow = new design::FlowLayout(tiles, 12, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    // Adds one labelled value to the flow. Blank values become "-" here, so callers can pass an
    // empty string; an alarm turns the icon and value to the error colour and makes the value
    // bold.
    const auto tile = [&](const char* icon, const char* key, const QString& value, bool alarm = false) {
        auto* box = new QWidget(tiles);
        box->setMinimumWidth(180);
        auto* column = design::flushColumn(box, 2);
        auto* head = new QHBoxLayout;
        head->addWidget(glyph(QString::fromLatin1(icon), 14, alarm ? theme.error : theme.textSecondary, box));
        head->addWidget(text(labTr(key), theme.textSecondary, 400, box, 12), 1);
        column->addLayout(head);
        column->addWidget(text(value.trimmed().isEmpty() ? QStringLiteral("-") : value, alarm ? theme.error : theme.textPrimary,
                               alarm ? 700 : 500, box));
        flow->addWidget(box);
    };
    tile("qr_code", "col_test_code", test_.laboratoryTestCode);
    tile("receipt_long", "col_request_number", test_.requestNumber);
    tile("history", "lbl_test_version_number", blankAsDash(test_.testVersionNumber));
    tile("business", "lbl_project_label", blankAsDash(test_.projectName));
    tile("category", "lbl_project_part", blankAsDash(test_.projectPartCode));
    // Number "IN-7" and date "2026-02-28" give "IN-7 • 2026-02-28". A single part stands without
    // the bullet, and with neither the tile shows its dash.
    QStringList reference;
    for (const auto& part : {test_.incomingReferenceNumber, test_.incomingReferenceDate}) {
        if (part && !part->isEmpty()) reference << *part;
    }
    tile("inbox", "lbl_incoming_reference", reference.join(QStringLiteral(" • ")));
    tile("verified", "lbl_approved_at", labFormatIso(test_.approvedAt));
    // The tile is left out without a value. 48 with "HOURS" shows 48 and the translated unit, and
    // a missing unit is read as hours.
    if (test_.turnaroundValue) {
        tile("hourglass_empty", "lbl_target_turnaround",
             QString::number(*test_.turnaroundValue) + QLatin1Char(' ') +
                 labTr(labUnitLabelKey(test_.turnaroundUnit.value_or(QStringLiteral("HOURS")))));
    }
    if (test_.dueAt) {
        // Lateness is judged against the screen's clock at the moment the section is built.
        const bool overdue = test_.isOverdue(clock_->now());
        tile("flag", "lbl_test_deadline",
             labFormatIso(test_.dueAt) + (overdue ? QStringLiteral("  ") + labTr("lbl_stage_overdue") : QString()), overdue);
    }
    if (test_.resultSetStatus) tile("fact_check", "lbl_result_status", LabResultStatus::toWireString(*test_.resultSetStatus));
    return section(this, "info", QStringLiteral("assignment"), labTr("lbl_test_info"), QString(), tiles);
}

QWidget* LabTestExecutionDetailScreen::samplesSection() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The two branches have unrelated pointer types, so one is cast to give the expression a
    // common type. Both widgets start without a parent and are taken over by the section.
    QWidget* content = test_.sampleBarcodes.isEmpty()
                           ? static_cast<QWidget*>(text(labTr("lbl_no_samples_linked"), theme.textSecondary, 400, nullptr))
                           : new LabSampleIdChips(test_.sampleBarcodes, 50);
    // Three linked barcodes with five expected samples read "3 / 5".
    const QString trailing =
        QString::number(test_.sampleBarcodes.size()) + QStringLiteral(" / ") + QString::number(test_.expectedSamplesCount);
    return section(this, "samples", QStringLiteral("science"), labTr("lbl_sample_ids"), trailing, content);
}

// Groups the work items by stage and lists one tile per group under a progress bar. The bar and
// the trailing text count stages, while the pill on each tile counts the items of that stage.
QWidget* LabTestExecutionDetailScreen::stagesSection() {
    const std::vector<LabStageGroup> groups = labStageGroups(test_.stages);
    const int done = labStagesDone(groups);
    const int total = int(groups.size());
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("lab.execution.detail.stage_list"));
    auto* column = design::flushColumn(content, 10);
    auto* progress = new QProgressBar(content);
    // A QProgressBar with the range 0 to 0 shows a busy animation, so an empty schedule gets a
    // maximum of 1 and stays at zero.
    progress->setRange(0, std::max(total, 1));
    progress->setValue(done);
    progress->setTextVisible(false);
    progress->setFixedHeight(6);
    column->addWidget(progress);
    for (const LabStageGroup& group : groups) column->addWidget(stageTile(group));
    const QString trailing = labTr("lbl_stage_progress", {{QStringLiteral("done"), QString::number(done)},
                                                          {QStringLiteral("total"), QString::number(total)}});
    return section(this, "stages", QStringLiteral("account_tree"), labTr("lbl_stage_schedule"), trailing, content);
}

QWidget* LabTestExecutionDetailScreen::stageTile(const LabStageGroup& group) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The first item supplies the name, rule, dates and reminders for the whole group; the
    // barcodes are collected from all its items.
    const LabTestWorkItemDTO& first = group.first();
    const LabStageStatusStyle style = labStageStatusStyle(theme, labStageLookStatus(group));
    const LabStageDueState due = labStageDueState(group, clock_->now());
    // Decides which of the two dates below carries the due state.
    const bool dueIsSchedule = labStageDueIsSchedule(first);
    QFrame* tile = raisedBox(nullptr, QStringLiteral("lab.execution.detail.stage:") + group.stageCode);
    // raisedBox replaces punctuation in the object name, so codes such as "A-1" and "A.1" would
    // look the same there. The property keeps the code unchanged.
    tile->setProperty("stageCode", group.stageCode);
    auto* column = design::paddedColumn(tile, QMargins(12, 10, 12, 10), 6);
    auto* head = new QHBoxLayout;
    head->addWidget(glyph(style.icon, 18, style.color, tile));
    // The name falls back from stageNameAr to stageNameEn and then to the stage code; an empty
    // string is passed over like a missing one.
    QString name = first.stageNameAr.value_or(QString());
    if (name.isEmpty()) name = first.stageNameEn.value_or(QString());
    if (name.isEmpty()) name = group.stageCode;
    head->addWidget(text(name, theme.textPrimary, 700, tile), 1);
    head->addWidget(
        smallPill(QString(),
                  labTr("lbl_stage_samples_done", {{QStringLiteral("done"), QString::number(labStageDoneItems(group))},
                                                   {QStringLiteral("total"), QString::number(group.items.size())}}),
                  style.color, tile));
    column->addLayout(head);
    QLabel* rule = text(labTranslate(labStageRule(first)), theme.textSecondary, 400, tile, 12);
    rule->setObjectName(QStringLiteral("lab.execution.detail.stage_rule"));
    column->addWidget(rule);
    if (first.waitingForAnchor()) column->addWidget(text(labTr("lbl_stage_waiting_anchor"), theme.info, 500, tile, 12));
    // Items without a barcode are skipped, so there can be fewer ids here than the total in the
    // pill.
    QStringList barcodes;
    for (const LabTestWorkItemDTO& item : group.items) {
        if (item.sampleBarcode && !item.sampleBarcode->isEmpty()) barcodes << *item.sampleBarcode;
    }
    // Eight barcodes show as six chips and "+2".
    if (!barcodes.isEmpty()) column->addWidget(new LabSampleIdChips(barcodes, 6, tile));
    auto* facts = new QWidget(tile);
    auto* factFlow = new design::FlowLayout(facts, 12, 4);
    factFlow->setContentsMargins(0, 0, 0, 0);
    // When the schedule is itself the deadline, this date gets the due label and state and the
    // separate due date below is left out, so the deadline does not appear twice.
    if (first.scheduledAt) {
        factFlow->addWidget(miniFact(QStringLiteral("calendar_today"),
                                     labTr(dueIsSchedule ? "lbl_stage_due" : "lbl_scheduled_at"), labFormatIso(first.scheduledAt),
                                     dueIsSchedule ? due : LabStageDueState::none, facts));
    }
    if (first.dueAt && !dueIsSchedule) {
        factFlow->addWidget(miniFact(QStringLiteral("flag"), labTr("lbl_due_at"), labFormatIso(first.dueAt), due, facts));
    }
    column->addWidget(facts);
    // Without reminders the row is not created, which avoids an empty gap in the tile.
    if (!first.reminderConfigs.empty()) {
        auto* reminders = new QWidget(tile);
        auto* reminderFlow = new design::FlowLayout(reminders, 6, 4);
        reminderFlow->setContentsMargins(0, 0, 0, 0);
        for (const Json& config : first.reminderConfigs) {
            reminderFlow->addWidget(
                smallPill(QStringLiteral("notifications"), labTranslate(labReminderLabel(config)), theme.info, reminders));
        }
        column->addWidget(reminders);
    }
    return tile;
}

void LabTestExecutionDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = width() >= kTwoColumnsFrom;
    // A rebuild replaces all the content, so it runs only when the width crosses the limit and not
    // on each step of a drag.
    if (wide == twoColumns_) return;
    twoColumns_ = wide;
    rebuild();
}

void LabTestExecutionDetailScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The screen may be placed in a shell after its constructor has run, so the lookup made there
    // is repeated once the parents are known.
    titleBar_->setVisible(LabShellScope::of(this) == nullptr);
}

}  // namespace nuvra::lab
