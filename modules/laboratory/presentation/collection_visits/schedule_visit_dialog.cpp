/*
 * Builds and runs the modal form that books an appointment for a collection visit. ask() creates
 * and opens the dialog; the constructor fills form_ from the visit and the clock, builds the
 * widgets and ends with refresh(). Widget handlers write into form_, and refresh() copies state
 * back into the widgets that depend on it. submit() turns form_ into a request, activates an
 * inactive team first where needed, then books: success stores result_ and accepts, failure shows
 * the banner and keeps the form open. The coroutines can outlive the dialog, so they check a
 * QPointer before touching it after a suspension.
 */
#include "modules/laboratory/presentation/collection_visits/schedule_visit_dialog.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/work_groups/data/work_group_facade_service.h"
#include "modules/work_groups/lookup/nuvra_work_group_autocomplete.h"
#include "platform/common/async.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_time_pick_dialog.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcScheduleDialog, "nuvra.laboratory.schedule_visit")

namespace nuvra::lab {

namespace {

// The object name doubles as the style selector, so it must not be changed on the returned frame,
// or the fill and border are lost.
QFrame* box(const QString& name, const QColor& fill, const QColor& border, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // The id in the selector keeps the rule on this one frame. QLabel derives from QFrame, so a
    // bare QFrame selector would draw a border round the labels inside too. HexArgb keeps the
    // alpha channel, which the default colour name drops.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                             .arg(name, fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    return frame;
}

// The default colour is invalid and adds no colour rule, so the label keeps its inherited colour.
// Weight and colour live in the label's own style sheet; a caller that sets another sheet replaces
// both.
QLabel* plain(const QString& text, QWidget* parent, int weight = 400, const QColor& color = {}) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    // Latin data in an Arabic dialog still starts at the reading edge.
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                        (QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    QString style = QStringLiteral("font-weight: %1;").arg(weight);
    if (color.isValid()) style += QStringLiteral(" color: %1;").arg(color.name(QColor::HexArgb));
    label->setStyleSheet(style);
    return label;
}

// Adding the field to the column's layout reparents it to the column, so callers can pass a field
// that was built on the enclosing row.
QWidget* labelled(const QString& label, QWidget* field, QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = design::flushColumn(column, 4);
    layout->addWidget(plain(label, column, 600));
    layout->addWidget(field);
    return column;
}

// Zero-padded 24-hour text, for example 07:45 or 16:15. An invalid time gives an empty string.
QString timeText(const QTime& time) { return time.toString(QStringLiteral("HH:mm")); }

// Placeholder tenants and facilities are no filter at all.
QVariantMap lookupFilters(const QString& tenantId, const QString& facilityId) {
    // Each id is judged separately: a real tenant with a placeholder facility gives a map holding
    // tenant_id alone, and two placeholders give an empty map.
    QVariantMap filters;
    if (!isMissingOrPlaceholderId(tenantId)) filters.insert(QStringLiteral("tenant_id"), tenantId);
    if (!isMissingOrPlaceholderId(facilityId)) filters.insert(QStringLiteral("facility_id"), facilityId);
    return filters;
}

}  // namespace

// Used by chooseTime() when the inputs bring no picker. An empty result passes through unchanged
// and means that no time was chosen.
QCoro::Task<std::optional<QTime>> pickScheduleTime(QWidget* parent, QTime initial) {
    auto picking = design::pickTimeInDialog(parent, initial, QStringLiteral("schedule_time_dialog"), cvText("lbl_start_time"));
    co_return co_await std::move(picking);
}

// inputs_ is filled before clock_ reads it because the members are declared in that order. The
// parameter has been moved from by then, so the body reads inputs_ only. form_ is set before the
// widgets are built, as they take their first values from it.
ScheduleVisitDialog::ScheduleVisitDialog(ScheduleVisitDialogInputs inputs, QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs)), clock_(inputs_.clock ? inputs_.clock : &SystemClock::instance()) {
    setObjectName(QStringLiteral("schedule_visit_dialog"));
    setModal(true);
    setWindowTitle(cvText("dialog_title_schedule_visit"));
    // A preferred time on the visit decides the first day and start. Without one the form opens on
    // the day after now at 09:00, so a clock on 2026-03-05 gives 2026-03-06.
    form_ = initialScheduleVisitForm(inputs_.visit, inputs_.initialWorkGroupId, clock_->now());
    const design::ControlTheme theme = design::controlThemeFor(parent);

    auto* outer = design::flushColumn(this);
    auto* scroll = design::makeFlatScrollArea(this);
    // Has no parent until scroll->setWidget() takes ownership of it.
    auto* content = new QWidget;
    // The fixed width makes long text wrap instead of widening the form. It leaves 40 pixels of
    // the initial dialog width of 560 for the scroll bar and margins.
    content->setFixedWidth(520);
    auto* column = design::paddedColumn(content, QMargins(20, 20, 20, 12), 12);
    scroll->setWidget(content);
    outer->addWidget(scroll);

    // Title.
    auto* title = new QWidget(content);
    auto* titleRow = design::flushRow(title);
    auto* titleIcon = new design::IconView(title);
    titleIcon->setIcon(QStringLiteral("calendar_month"), 22, theme.primary);
    titleRow->addWidget(titleIcon);
    auto* titleText = plain(cvText("dialog_title_schedule_visit"), title, 700);
    // Replaces the sheet that plain() set, so the weight has to be given again beside the size.
    titleText->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 17px;"));
    titleRow->addWidget(titleText, 1);
    column->addWidget(title);

    // Created empty; refresh() decides both its text and whether it is shown.
    banner_ = plain(QString(), content, 600, theme.danger);
    banner_->setObjectName(QStringLiteral("schedule_error_banner"));
    column->addWidget(banner_);

    // Summary.
    QFrame* summary = box(QStringLiteral("schedule_summary"), theme.canvas, theme.border, content);
    auto* summaryColumn = new QVBoxLayout(summary);
    const CollectionVisitRequestDTO& visit = inputs_.visit;
    // The laboratory request number identifies the visit, with the visit number standing in when
    // it is empty.
    summaryColumn->addWidget(
        plain(visit.laboratoryRequestNumber.isEmpty() ? visit.visitNumber : visit.laboratoryRequestNumber, summary, 700));
    if (!visit.projectName.isEmpty()) summaryColumn->addWidget(plain(visit.projectName, summary, 400, theme.textSecondary));
    // A missing address and an empty one both leave the line out.
    if (visit.siteAddress && !visit.siteAddress->isEmpty()) {
        summaryColumn->addWidget(plain(QStringLiteral("\U0001F4CD ") + *visit.siteAddress, summary, 400, theme.textSecondary));
    }
    column->addWidget(summary);

    // Date and time.
    const QDate today = clock_->now().toLocalTime().date();
    auto* when = new QWidget(content);
    auto* whenRow = design::flushRow(when);
    // The handlers hold a QPointer, so a call that arrives after the dialog was deleted does
    // nothing.
    QPointer<ScheduleVisitDialog> self(this);
    // Selectable days run from today to 365 days later. schedulePickerStart() clamps the opening
    // day to that range: with today at 2026-03-05, a visit date of 2026-01-01 opens on 2026-03-05
    // and one of 2028-01-01 on 2027-03-05.
    date_ = new design::NuvraDatePicker(
        design::NuvraDatePickerParams{cvText("lbl_visit_date"), form_.visitDate,
                                      [self](const QDate& picked) {
                                          if (self) self->setVisitDate(picked);
                                      },
                                      std::nullopt, schedulePickerStart(form_.visitDate, today), today, today.addDays(365)},
        when);
    date_->setObjectName(QStringLiteral("schedule_visit_date"));
    whenRow->addWidget(date_, 1);
    // A click handler cannot await, so the coroutine goes to fireAndForget(). The label set here
    // is only the first one; refresh() rewrites it from form_.startTime.
    time_ = new design::NuvraButton(design::NuvraButtonParams{timeText(form_.startTime),
                                                              [self] {
                                                                  if (self)
                                                                      fireAndForget(self->chooseTime(),
                                                                                    QStringLiteral("schedule time"));
                                                              },
                                                              design::NuvraButtonVariant::outlined, QStringLiteral("schedule")},
                                    when);
    time_->setObjectName(QStringLiteral("schedule_start_time"));
    whenRow->addWidget(labelled(cvText("lbl_start_time"), time_, when), 1);
    column->addWidget(when);

    // Duration and team.
    auto* how = new QWidget(content);
    auto* howRow = design::flushRow(how);
    duration_ = new QComboBox(how);
    duration_->setObjectName(QStringLiteral("schedule_duration"));
    // The minutes are stored as item data, so the handler gets the number back without parsing
    // translated text.
    for (int minutes : kScheduleDurations)
        duration_->addItem(QString::number(minutes) + QLatin1Char(' ') + cvText("lbl_minutes"), minutes);
    duration_->setCurrentIndex(duration_->findData(form_.durationMinutes));
    // activated fires for a user's choice only, so setting the index from code does not come back
    // through setDuration().
    connect(duration_, &QComboBox::activated, this, [this](int index) { setDuration(duration_->itemData(index).toInt()); });
    howRow->addWidget(labelled(cvText("lbl_duration"), duration_, how), 1);
    howRow->addWidget(buildTeamPicker(how), 2);
    column->addWidget(how);

    // Expected samples.
    QFrame* samples = box(QStringLiteral("schedule_samples"), theme.surface, theme.border, content);
    auto* samplesRow = new QHBoxLayout(samples);
    auto* science = new design::IconView(samples);
    science->setIcon(QStringLiteral("science"), 20, theme.primary);
    samplesRow->addWidget(science);
    auto* samplesText = new QVBoxLayout;
    samplesText->addWidget(plain(cvText("lbl_sample_lineage"), samples, 700));
    // The count is taken from the visit, not from form_, so no edit in this dialog changes it and
    // refresh() need not touch it.
    const QString count = QString::number(authoritativeExpectedSamples(visit));
    samplesText->addWidget(
        plain(cvText("lbl_expected_samples") + QStringLiteral(": ") + count + QLatin1Char(' ') + cvText("lbl_samples_badge"),
              samples, 400, theme.textSecondary));
    samplesRow->addLayout(samplesText, 1);
    // A copy of the primary colour at 15 percent opacity, so the badge text in the full colour
    // stands out from its background.
    QColor tint = theme.primary;
    tint.setAlphaF(0.15);
    QLabel* badge = visitChip(count, theme.primary, tint, samples, 700);
    badge->setObjectName(QStringLiteral("schedule_samples_badge"));
    samplesRow->addWidget(badge);
    column->addWidget(samples);

    // Task hand-over.
    assignBox_ = new QFrame(content);
    // refresh() styles this frame through an id selector with the same name, so the two strings
    // must change together.
    assignBox_->setObjectName(QStringLiteral("schedule_assign_box"));
    auto* assignColumn = new QVBoxLayout(assignBox_);
    auto* assignRow = new QHBoxLayout;
    assignRow->addWidget(plain(cvText("lbl_assign_task_to_team"), assignBox_, 600), 1);
    assignSwitch_ = new design::NuvraSwitch(assignBox_);
    assignSwitch_->setObjectName(QStringLiteral("schedule_assign_switch"));
    assignSwitch_->setAccessibleName(cvText("lbl_assign_task_to_team"));
    // The switch's request goes into form_ first, and refresh() then sets the checked state from
    // there.
    connect(assignSwitch_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) { setAssignTask(on); });
    assignRow->addWidget(assignSwitch_);
    assignColumn->addLayout(assignRow);
    assignColumn->addWidget(plain(cvText("hint_assign_task_to_team"), assignBox_, 400, theme.textSecondary));
    assignNotice_ =
        plain(QStringLiteral("\u2139 ") + cvText("lbl_assigned_workgroup_task_notice"), assignBox_, 500, theme.primary);
    assignColumn->addWidget(assignNotice_);
    column->addWidget(assignBox_);

    // Instructions.
    instructions_ = new QPlainTextEdit(content);
    instructions_->setObjectName(QStringLiteral("schedule_instructions"));
    instructions_->setPlaceholderText(cvText("hint_task_instructions"));
    // Filled before textChanged is connected, so the initial text does not run the handler.
    instructions_->setPlainText(form_.instructions);
    // Room for two lines of text plus 18 pixels: a line spacing of 16 gives a height of 50.
    instructions_->setFixedHeight(instructions_->fontMetrics().lineSpacing() * 2 + 18);
    // Writes form_ directly and skips refresh(), since no other widget depends on the text.
    connect(instructions_, &QPlainTextEdit::textChanged, this, [this] { form_.instructions = instructions_->toPlainText(); });
    column->addWidget(labelled(cvText("lbl_task_instructions"), instructions_, content));
    column->addStretch(1);

    // Actions.
    auto* actions = design::paddedRow(nullptr, QMargins(20, 8, 20, 16));
    actions->addStretch(1);
    auto* cancel = new design::NuvraButton(
        design::NuvraButtonParams{cvText("btn_cancel"), [this] { reject(); }, design::NuvraButtonVariant::text}, this);
    cancel->setObjectName(QStringLiteral("schedule_cancel"));
    actions->addWidget(cancel);
    // isLoading on this button follows submitting_ through refresh(). Repeated clicks are stopped
    // in submit() itself.
    confirm_ =
        new design::NuvraButton(design::NuvraButtonParams{cvText("btn_confirm_schedule"),
                                                          [self] {
                                                              if (self)
                                                                  fireAndForget(self->submit(), QStringLiteral("schedule visit"));
                                                          },
                                                          design::NuvraButtonVariant::primary, QStringLiteral("check")},
                                this);
    confirm_->setObjectName(QStringLiteral("schedule_confirm"));
    actions->addWidget(confirm_);
    // The row sits in the outer layout, below the scroll area, so both buttons stay in view
    // however long the form is.
    outer->addLayout(actions);
    resize(560, 640);
    // Must come last: refresh() dereferences the banner, time button, assign box, switch, notice
    // and confirm button built above.
    refresh();
}

// Creates one of two widgets: a combo box when the caller supplied teams, otherwise a work-group
// search. An empty list counts as no list. The other pointer stays null, which is why refresh()
// tests teams_ before using it.
QWidget* ScheduleVisitDialog::buildTeamPicker(QWidget* parent) {
    if (inputs_.availableWorkGroups && !inputs_.availableWorkGroups->empty()) {
        teams_ = new QComboBox(parent);
        teams_->setObjectName(QStringLiteral("schedule_team"));
        // The first entry carries an invalid QVariant, which the handler below turns into no team.
        // The others carry the group's uuid.
        teams_->addItem(cvText("lbl_not_assigned"), QVariant());
        for (const WorkGroupDTO& group : *inputs_.availableWorkGroups) teams_->addItem(workGroupOptionLabel(group), group.uuid);
        connect(teams_, &QComboBox::activated, this, [this](int index) {
            const QVariant value = teams_->itemData(index);
            setSelectedTeam(value.isValid() ? std::optional(value.toString()) : std::nullopt);
        });
        return labelled(cvText("lbl_assigned_team"), teams_, parent);
    }
    NuvraWorkGroupAutocompleteSettings settings;
    settings.label = cvText("lbl_assigned_team");
    settings.hint = cvText("hint_select_field_team");
    // Limits the search to the dialog's tenant and facility, as far as those are real ids.
    settings.filters = lookupFilters(inputs_.tenantId, inputs_.facilityId);
    const auto name = inputs_.visit.assignedWorkGroupName();
    if (form_.selectedTeamId && name && !name->isEmpty()) {
        settings.initialSelection = design::NuvraSelectedEntity<WorkGroupLookupItem>{
            WorkGroupLookupItem{*form_.selectedTeamId, inputs_.visit.assignedWorkGroupCode().value_or(QString()), *name,
                                QStringLiteral("TEAM"), true}};
    }
    QPointer<ScheduleVisitDialog> self(this);
    settings.onChanged = [self](const std::optional<design::NuvraAutocompleteValue<WorkGroupLookupItem>>& value) {
        if (!self) return;
        // Null when the value holds no selected entity, in which case the team is cleared.
        const WorkGroupLookupItem* chosen = design::selectedEntityOf(value);
        self->setSelectedTeam(chosen ? std::optional(chosen->uuid) : std::nullopt);
    };
    lookup_ = new NuvraWorkGroupAutocomplete(std::move(settings), parent);
    lookup_->setObjectName(QStringLiteral("schedule_team_lookup"));
    return lookup_;
}

// Falls back to the general failure text while no specific message is stored, so it returns text
// even when hasError_ is false.
QString ScheduleVisitDialog::errorMessage() const { return errorMessage_.value_or(cvText("msg_schedule_visit_failed")); }

// Redraws from form_, hasError_ and submitting_ and changes none of them, so it can be called
// after any state change.
void ScheduleVisitDialog::refresh() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    banner_->setVisible(hasError_);
    banner_->setText(QStringLiteral("\u26A0 ") + errorMessage());
    // copyWith replaces the label alone, so the click handler, variant and icon given in the
    // constructor stay in place. The confirm button below is updated in the same way.
    time_->setParams(time_->params().copyWith({.label = timeText(form_.startTime)}));
    if (teams_) {
        // findData gives -1 for an unknown id, and the not-assigned entry at 0 is shown then. With
        // teams g1 and g2, selecting g2 gives index 2.
        const int index = form_.selectedTeamId ? teams_->findData(*form_.selectedTeamId) : -1;
        teams_->setCurrentIndex(index < 0 ? 0 : index);
    }
    // Handing over a task makes sense only with a team, so the box is hidden without one.
    // form_.assignTask keeps its value and shows again once a team is chosen.
    assignBox_->setVisible(form_.selectedTeamId.has_value());
    assignSwitch_->setChecked(form_.assignTask);
    assignNotice_->setVisible(form_.assignTask);
    const QColor border = form_.assignTask ? theme.primary : theme.border;
    QColor fill = theme.primary;
    // Opacity 0.0 makes the fill fully transparent when the switch is off; 0.06 gives a faint tint
    // when it is on.
    fill.setAlphaF(form_.assignTask ? 0.06 : 0.0);
    assignBox_->setStyleSheet(
        QStringLiteral("QFrame#schedule_assign_box { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    confirm_->setParams(confirm_->params().copyWith({.isLoading = submitting_}));
}

void ScheduleVisitDialog::setVisitDate(const QDate& date) {
    form_.visitDate = date;
    refresh();
}

void ScheduleVisitDialog::setStartTime(const QTime& time) {
    form_.startTime = time;
    refresh();
}

void ScheduleVisitDialog::setDuration(int minutes) {
    form_.durationMinutes = minutes;
    refresh();
}

// Reached from the combo box, from the search field and from code. refresh() then moves the combo
// box to the team, which does not emit activated and so cannot loop back here.
void ScheduleVisitDialog::setSelectedTeam(const std::optional<QString>& teamId) {
    form_.selectedTeamId = teamId;
    refresh();
}

void ScheduleVisitDialog::setAssignTask(bool on) {
    form_.assignTask = on;
    refresh();
}

// Asks for a start time, beginning at the current one, and applies the answer through
// setStartTime().
QCoro::Task<> ScheduleVisitDialog::chooseTime() {
    QPointer<ScheduleVisitDialog> self(this);
    // The copy lives in this coroutine's frame. A picker that is a capturing coroutine lambda
    // reads its captures while it runs, and inputs_ may be destroyed with the dialog during the
    // wait.
    const ScheduleTimePicker pick = inputs_.pickTime ? inputs_.pickTime : ScheduleTimePicker(pickScheduleTime);
    auto picking = pick(this, form_.startTime);
    const std::optional<QTime> picked = co_await std::move(picking);
    // An empty answer leaves the start time as it was.
    if (!self || !picked) co_return;
    self->setStartTime(*picked);
}

// Books what form_ holds at the moment of the call. An activation failure is only logged, while a
// booking failure ends in the banner and allows another attempt.
QCoro::Task<> ScheduleVisitDialog::submit() {
    // Set before the first suspension, this flag makes a second click during a running request
    // return at once.
    if (submitting_) co_return;
    submitting_ = true;
    hasError_ = false;
    errorMessage_.reset();
    refresh();
    QPointer<ScheduleVisitDialog> self(this);
    // The input and scope are fixed before anything is awaited, so edits made while the requests
    // run do not change what is sent. Together with the shared_ptr copies below, they let the
    // booking go on without reading the dialog.
    const LabAppointmentInput input = appointmentInputOf(inputs_.visit, form_, inputs_.userId);
    const LabVisitScope scope{inputs_.tenantId, inputs_.facilityId};
    std::shared_ptr<ICollectionVisitRepository> repository = inputs_.repository;
    std::shared_ptr<WorkGroupFacadeService> groups = inputs_.workGroupService;
    // Yields a group only if the selected team is in the supplied list and is not active. Without
    // a list, or without a work-group service, booking starts directly.
    if (const auto inactive = groupToActivate(form_.selectedTeamId, inputs_.availableWorkGroups); inactive && groups) {
        try {
            auto activation = groups->activateWorkGroup(inactive->uuid, inputs_.facilityId, inputs_.tenantId);
            co_await std::move(activation);
        } catch (const std::exception& error) {
            // Execution continues to the booking after this, leaving it to the server to accept or
            // refuse the team.
            qCWarning(lcScheduleDialog).noquote()
                << QStringLiteral("[SCHEDULE_DIALOG] Auto-activation of workgroup failed: ") + QString::fromUtf8(error.what());
        } catch (...) {
            qCWarning(lcScheduleDialog) << "[SCHEDULE_DIALOG] Auto-activation of workgroup failed: unknown error";
        }
    }
    // The exception is kept so that it is turned into text only after the check that the dialog
    // still exists.
    std::exception_ptr failure;
    std::optional<CollectionVisitRequestDTO> visit;
    try {
        auto booking = repository->scheduleAppointment(scope, input);
        visit = co_await std::move(booking);
    } catch (...) {
        failure = std::current_exception();
    }
    // Closing the dialog hides it, and a reply that arrives later must neither accept it nor show
    // an error.
    if (!self || !self->isVisible()) co_return;
    if (failure) {
        self->errorMessage_ = LabErrorText::message(failure, QStringLiteral("msg_schedule_visit_failed"));
        self->hasError_ = true;
        // Cleared so that confirm works again; form_ is untouched, so the user retries with the
        // same entries.
        self->submitting_ = false;
        self->refresh();
        co_return;
    }
    // Stored before accept(), because accept() emits accepted and the handler in ask() reads
    // result() at that point.
    self->result_ = std::move(visit);
    self->accept();
}

// Opens a dialog and waits until it is closed. On cancel accepted is not emitted, so the shared
// result stays empty and the caller gets nullopt.
QCoro::Task<std::optional<CollectionVisitRequestDTO>> ScheduleVisitDialog::ask(QWidget* parent,
                                                                               ScheduleVisitDialogInputs inputs) {
    QPointer<ScheduleVisitDialog> dialog(new ScheduleVisitDialog(std::move(inputs), parent));
    // The result is read before openDialog deletes the dialog.
    auto result = std::make_shared<std::optional<CollectionVisitRequestDTO>>();
    // Connected before the dialog opens. The shared_ptr keeps the result readable after the dialog
    // itself is gone.
    connect(dialog, &QDialog::accepted, dialog, [dialog, result] {
        if (dialog) *result = dialog->result();
    });
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    co_return *result;
}

}  // namespace nuvra::lab
