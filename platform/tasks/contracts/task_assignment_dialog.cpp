/*
 * Builds and drives the form that assigns a new task or, when isReassign() holds, hands an
 * existing one to someone else. The constructor creates the widgets, while choice_, priority_,
 * dueDate_, reminderOffset_ and the busy flags hold the real state; user actions change that state
 * and refresh() copies it back into the widgets. submit() validates, sets submitting_ and awaits
 * send(), which makes the service calls, and finish() reports the outcome a single time. The form
 * can be destroyed while a call is running, so submit(), pickDueDate() and loadRoutingPolicies()
 * test a QPointer to it after waiting.
 */
#include "platform/tasks/contracts/task_assignment_dialog.h"

#include "platform/authorization/capability_store.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/contracts/task_form_scroll.h"
#include "platform/tasks/contracts/task_idle_action.h"
#include "platform/tasks/contracts/task_queue_autocomplete.h"
#include "platform/tasks/contracts/task_text_label.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using QueueOutcome = detail::SharedOutcome<std::vector<TaskQueueModel>>;

QString t(const QString& key, const TranslationArgs& args = {}) {
    return PlatformLocalizationEngine::translate(key, u"platform", args);
}

// The order must match the segments in buildAssignee(): a tapped index is looked up here, and
// refresh() turns the stored type back into an index. Index 2, for example, is QUEUE in both
// places.
const QStringList kAssigneeTypes{QStringLiteral("WORK_GROUP"), QStringLiteral("USER_ACCOUNT"), QStringLiteral("QUEUE")};

// Creates the label hidden; showFieldError() reveals it once there is a message, so a valid form
// shows no empty error lines.
QLabel* fieldError(QWidget* parent, const QString& name) {
    auto* label = taskTextLabel(QString(), parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #B3261E;"));
    label->hide();
    return label;
}

// An empty optional both clears the text and hides the label, so no old message can reappear
// later.
void showFieldError(QLabel* label, const std::optional<QString>& text) {
    label->setText(text.value_or(QString()));
    label->setVisible(text.has_value());
}

// Converts a number of text lines into a pixel height, with 14 pixels on top of the text itself.
// With a line spacing of 16, three lines give 16 * 3 + 14 = 62.
int linesHigh(const QWidget* widget, int lines) { return widget->fontMetrics().lineSpacing() * lines + 14; }

// Pads with zeros to two digits, so 7 becomes "07" and 12 stays "12"; longer numbers are not cut.
QString padded(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// The optional may be empty, so callers test it before reading identity or execution data.
const std::optional<RuntimeContext>& context() { return PlatformIdentityRuntime::instance().currentContext(); }

}  // namespace

// The parameter is moved into inputs_ first, and the later initialisers read the member, not the
// parameter. This needs inputs_ to be declared ahead of service_ and priority_ in the class. A
// missing or empty default priority becomes NORMAL, and a missing task service is replaced by a
// new PlatformTaskService.
TaskAssignmentDialog::TaskAssignmentDialog(TaskAssignmentInputs inputs, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      service_(inputs_.taskService ? inputs_.taskService : std::make_shared<PlatformTaskService>()),
      priority_(inputs_.defaultPriority && !inputs_.defaultPriority->isEmpty() ? *inputs_.defaultPriority
                                                                               : QStringLiteral("NORMAL")) {
    setObjectName(QStringLiteral("taskAssignmentDialog"));
    // Self-assignment starts switched on just for a new task without a source resource. A
    // reassignment, or a task created from a resource, starts with the assignee section instead.
    choice_.assignToSelf = !isReassign() && !inputs_.sourceResource.has_value();

    auto* outer = design::flushColumn(this);
    QScrollArea* scroll = taskFormScroll(this);
    auto* page = new QWidget(scroll);
    auto* centring = new QHBoxLayout(page);
    auto* content = new QWidget(page);
    content->setObjectName(QStringLiteral("task_assign_content"));
    content->setMaximumWidth(inputs_.asPage ? 720 : 560);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Centred, as wide as allowed.
    centring->addStretch(1);
    // The factor of 100 against 1 on either side gives the content nearly all the width until it
    // reaches its maximum; what is left over then goes equally to the two margins.
    centring->addWidget(content, 100);
    centring->addStretch(1);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(10);
    buildHeader(column);
    buildAssignee(column);
    buildFields(column);
    buildActions(column);
    column->addStretch(1);
    scroll->setWidget(page);
    outer->addWidget(scroll);
    if (!inputs_.asPage) setMinimumWidth(480);
    // Has to come after the four builders, because refresh() dereferences the widgets they create.
    // It also attaches the button handlers, which the builders leave out.
    refresh();
}

TaskAssignmentDialog::~TaskAssignmentDialog() = default;

// Relies on the layout already being installed on the content widget, since the parent for the new
// widgets is taken from parentWidget(). The other builders depend on the same thing.
void TaskAssignmentDialog::buildHeader(QVBoxLayout* column) {
    QWidget* content = column->parentWidget();
    auto* row = new QHBoxLayout;
    auto* badge = new design::IconView(content);
    badge->setIcon(isReassign() ? QStringLiteral("swap_horiz") : QStringLiteral("add_task"), 22,
                   palette().color(QPalette::Highlight));
    badge->setDisc(palette().color(QPalette::Highlight).lighter(185), 9);
    badge->setObjectName(QStringLiteral("task_assign_badge"));
    row->addWidget(badge);
    auto* title =
        taskTextLabel(t(isReassign() ? QStringLiteral("taskReassignTitle") : QStringLiteral("taskAssignTitle")), content);
    title->setObjectName(QStringLiteral("task_assign_title"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    row->addWidget(title, 1);
    close_ = new design::NuvraIconButton({.icon = inputs_.asPage ? QStringLiteral("arrow_back") : QStringLiteral("close"),
                                          .tooltip = t(QStringLiteral("taskHubCancel"))},
                                         content);
    close_->setObjectName(QStringLiteral("task_assign_close"));
    row->addWidget(close_);
    column->addLayout(row);
    auto* divider = new QFrame(content);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);
}

// Lays out the two ways of naming an assignee, by routing policy or by explicit choice, inside one
// container. Both are built up front and refresh() decides which is visible, so switching back and
// forth does not recreate the policy dropdown or the type selector.
void TaskAssignmentDialog::buildAssignee(QVBoxLayout* column) {
    QWidget* content = column->parentWidget();
    // Takes the switch pointer by reference, so one call both returns the finished row and fills
    // the member that refresh() later uses. An empty subtitle adds no help label.
    auto switchRow = [content](design::NuvraSwitch*& control, const QString& name, const QString& title,
                               const QString& subtitle) {
        auto* row = new QWidget(content);
        auto* layout = design::flushRow(row);
        auto* texts = new QVBoxLayout;
        texts->addWidget(taskTextLabel(title, row));
        if (!subtitle.isEmpty()) {
            auto* help = taskTextLabel(subtitle, row);
            help->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
            texts->addWidget(help);
        }
        layout->addLayout(texts, 1);
        control = new design::NuvraSwitch(row);
        control->setObjectName(name);
        layout->addWidget(control, 0, Qt::AlignVCenter);
        return row;
    };
    // On a reassignment this switch is not created and selfSwitch_ stays null, which is why
    // refresh() tests it before use.
    if (!isReassign()) {
        selfRow_ = switchRow(selfSwitch_, QStringLiteral("task_assign_to_self"), t(QStringLiteral("taskAssignToSelf")), {});
        connect(selfSwitch_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) { onSelfAssignmentChanged(on); });
        column->addWidget(selfRow_);
    }
    banner_ = taskErrorBanner(QStringLiteral("task_assign_error"), content);
    column->addWidget(banner_);

    // Holds the routing switch, the policy dropdown and the explicit choice together, so
    // self-assignment can hide all of them with one call.
    assigneeBox_ = new QWidget(content);
    auto* box = design::flushColumn(assigneeBox_);
    box->addWidget(switchRow(routingSwitch_, QStringLiteral("task_use_routing_policy"), t(QStringLiteral("taskUseRoutingPolicy")),
                             t(QStringLiteral("taskUseRoutingPolicyHelp"))));
    connect(routingSwitch_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) { onUseRoutingPolicyChanged(on); });
    policy_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& uuid) { return uuid; }, assigneeBox_);
    policy_->setObjectName(QStringLiteral("task_routing_policy_dropdown"));
    box->addWidget(policy_);
    explicitBox_ = new QWidget(assigneeBox_);
    auto* explicitColumn = design::flushColumn(explicitBox_);
    explicitColumn->addWidget(taskTextLabel(t(QStringLiteral("taskAssigneeTarget")), explicitBox_));
    typeSelector_ = new design::NuvraSegmentedControl(
        {.segments = {{QStringLiteral("task_assignee_WORK_GROUP"), QStringLiteral("groups"), t(QStringLiteral("taskWorkGroup"))},
                      {QStringLiteral("task_assignee_USER_ACCOUNT"), QStringLiteral("person"),
                       t(QStringLiteral("taskSpecificUser"))},
                      {QStringLiteral("task_assignee_QUEUE"), QStringLiteral("inbox"), t(QStringLiteral("taskQueue"))}},
         .selected = 0,
         .onTapped = [this](int index) { onAssigneeTypeChanged(kAssigneeTypes.value(index)); }},
        explicitBox_);
    typeSelector_->setObjectName(QStringLiteral("task_assignee_type"));
    explicitColumn->addWidget(typeSelector_, 0, Qt::AlignLeading);
    // An empty slot for the picker. Because it sits above the error label in the column, a picker
    // that is replaced later still lands between the type selector and its error text.
    pickerHost_ = new QVBoxLayout;
    explicitColumn->addLayout(pickerHost_);
    pickerError_ = fieldError(explicitBox_, QStringLiteral("task_assign_picker_error"));
    explicitColumn->addWidget(pickerError_);
    box->addWidget(explicitBox_);
    column->addWidget(assigneeBox_);
}

// Creates the title and description for a new task but the reason field for a reassignment. The
// fields of the other mode stay null, so code that reads them must first test the pointer, as
// submit() does with title_, or the mode, as send() does.
void TaskAssignmentDialog::buildFields(QVBoxLayout* column) {
    QWidget* content = column->parentWidget();
    auto* row = new QHBoxLayout;
    priorityBox_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, content);
    priorityBox_->setObjectName(QStringLiteral("task_assign_priority"));
    row->addWidget(priorityBox_, 1);
    auto* dueColumn = new QVBoxLayout;
    dueColumn->setSpacing(2);
    dueColumn->addWidget(taskTextLabel(t(QStringLiteral("taskDueDate")), content));
    dueButton_ =
        new design::NuvraButton({.variant = design::NuvraButtonVariant::outlined, .icon = QStringLiteral("event")}, content);
    dueButton_->setObjectName(QStringLiteral("task_assign_due_date"));
    dueColumn->addWidget(dueButton_);
    row->addLayout(dueColumn, 1);
    column->addLayout(row);

    // Dropdown values are minutes before they reach reminderOffset_, and a negative value stands
    // for no reminder; see setReminderOffset().
    reminder_ = new design::NuvraDropdown<int>(
        {}, [](int minutes) { return QString::number(minutes); }, content);
    reminder_->setObjectName(QStringLiteral("task_create_reminder_dropdown"));
    column->addWidget(reminder_);

    auto caption = [&](const QString& key) { column->addWidget(taskTextLabel(t(key), content)); };
    if (!isReassign()) {
        caption(QStringLiteral("taskTitleLabel"));
        title_ = new QLineEdit(inputs_.defaultTitle.value_or(QString()), content);
        title_->setObjectName(QStringLiteral("task_assign_title_field"));
        column->addWidget(title_);
        titleError_ = fieldError(content, QStringLiteral("task_assign_title_error"));
        column->addWidget(titleError_);
        caption(QStringLiteral("taskDescriptionLabel"));
        description_ = new QPlainTextEdit(content);
        description_->setObjectName(QStringLiteral("task_assign_description"));
        description_->setFixedHeight(linesHigh(description_, 3));
        column->addWidget(description_);
    } else {
        caption(QStringLiteral("taskReassignReason"));
        reason_ = new QLineEdit(content);
        reason_->setObjectName(QStringLiteral("task_assign_reason"));
        column->addWidget(reason_);
    }
    caption(QStringLiteral("taskNotesLabel"));
    notes_ = new QPlainTextEdit(content);
    notes_->setObjectName(QStringLiteral("task_assign_notes"));
    notes_->setFixedHeight(linesHigh(notes_, 2));
    column->addWidget(notes_);
}

// Neither button has a handler yet. refresh() supplies the handlers and the loading state.
void TaskAssignmentDialog::buildActions(QVBoxLayout* column) {
    QWidget* content = column->parentWidget();
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    cancel_ = new design::NuvraButton({.label = t(QStringLiteral("taskHubCancel")), .variant = design::NuvraButtonVariant::text},
                                      content);
    cancel_->setObjectName(QStringLiteral("task_assign_cancel"));
    row->addWidget(cancel_);
    submit_ = new design::NuvraButton(
        {.label = t(isReassign() ? QStringLiteral("taskSubmitReassign") : QStringLiteral("taskSubmitAssign")),
         .icon = QStringLiteral("check")},
        content);
    submit_->setObjectName(QStringLiteral("task_assign_submit"));
    row->addWidget(submit_);
    column->addLayout(row);
}

// The capability store is asked only when the inputs carry neither canAssign nor an access
// resolver; otherwise nullopt takes the place of its answer. The result is worked out anew on each
// call, so handlers check it again instead of relying on what was drawn.
bool TaskAssignmentDialog::canAssign() const {
    return taskFormCanAssign(
        inputs_.canAssign, inputs_.accessResolver.get(),
        inputs_.canAssign || inputs_.accessResolver ? std::nullopt : CapabilityStore::has(QLatin1String(kAssignPermission)));
}

// Pushes the whole state into the widgets and can be run repeatedly. Code that changes a field
// shown here must call it afterwards, or the form keeps displaying the old value. It does not
// write to the choice or the other values the user has set.
void TaskAssignmentDialog::refresh() {
    const bool permitted = canAssign();
    const bool idle = !submitting_;
    // Ties an action to the submitting_ flag through a member pointer, so close, cancel and submit
    // all follow the same busy state.
    const auto whenIdle = [this](std::function<void()> action) {
        return taskIdleAction(this, &TaskAssignmentDialog::submitting_, std::move(action));
    };
    taskSetIconAction(close_, whenIdle([this] { finish(std::nullopt); }));
    if (selfSwitch_) {
        selfSwitch_->setChecked(choice_.assignToSelf);
        selfSwitch_->setEnabled(idle && permitted);
    }
    // Without permission the whole assignee section stays hidden, even when self-assignment is
    // off.
    const bool showAssignee = !choice_.assignToSelf && permitted;
    assigneeBox_->setVisible(showAssignee);
    routingSwitch_->setChecked(choice_.useRoutingPolicy);
    routingSwitch_->setEnabled(idle && !loadingPolicies_);
    policy_->setVisible(showAssignee && choice_.useRoutingPolicy);
    refreshPolicyDropdown();
    explicitBox_->setVisible(showAssignee && !choice_.useRoutingPolicy);
    typeSelector_->setEnabled(idle);
    auto params = typeSelector_->params();
    // Maps the stored type to its segment, so USER_ACCOUNT selects index 1. The selector is
    // updated only if that differs from what it already shows; a type not in the list would give
    // -1.
    const int typeIndex = int(kAssigneeTypes.indexOf(choice_.assigneeType));
    if (params.selected != typeIndex) {
        params.selected = typeIndex;
        typeSelector_->setParams(params);
    }
    // The picker is built on demand, so picker_ can still be null when the user has been assigning
    // to themselves or by policy. submit() tests for that.
    if (showAssignee && !choice_.useRoutingPolicy) rebuildPicker();

    std::vector<design::NuvraDropdownOption<QString>> priorities;
    for (const auto& [code, key] : {std::pair{"LOW", "taskHubPriorityLow"}, std::pair{"NORMAL", "taskHubPriorityNormal"},
                                    std::pair{"HIGH", "taskHubPriorityHigh"}, std::pair{"URGENT", "taskHubPriorityUrgent"}}) {
        priorities.push_back({QString::fromLatin1(code), t(QString::fromLatin1(key))});
    }
    // While a submission runs, the callback is left empty. An empty code coming from the dropdown
    // is turned into NORMAL, so priority_ does not become blank this way.
    priorityBox_->setParams({.label = t(QStringLiteral("taskPriority")),
                             .value = priority_,
                             .options = priorities,
                             .onChanged = idle ? std::function<void(const QString&)>([this](const QString& code) {
                                 setPriority(code.isEmpty() ? QStringLiteral("NORMAL") : code);
                             })
                                               : std::function<void(const QString&)>()});
    // Reassigning sends neither, so neither can be changed there.
    priorityBox_->setEnabled(!isReassign());
    // Builds the date as year, month and day with padding: 7 March 2025 reads 2025-03-07. Without
    // a date the button shows a prompt instead.
    const QString dueText =
        dueDate_ ? QStringLiteral("%1-%2-%3").arg(dueDate_->year()).arg(padded(dueDate_->month()), padded(dueDate_->day()))
                 : t(QStringLiteral("taskSelectDate"));
    dueButton_->setParams(dueButton_->params().copyWith({.label = dueText,
                                                         .onPressed = idle && !isReassign() ? std::function<void()>([this] {
                                                             fireAndForget(pickDueDate(), QStringLiteral("pick a due date"));
                                                         })
                                                                                            : std::function<void()>()}));

    std::vector<design::NuvraDropdownOption<int>> presets;
    for (const TaskReminderPreset& preset : taskReminderPresets()) {
        presets.push_back({preset.minutes, t(QString::fromLatin1(preset.labelKey))});
    }
    // An unset offset is shown as -1, the counterpart of setReminderOffset(), which turns negative
    // values back into an empty optional.
    reminder_->setParams({.label = t(QStringLiteral("taskReminderOffsetLabel")),
                          .value = reminderOffset_.value_or(-1),
                          .options = presets,
                          .onChanged = [this](const int& minutes) { setReminderOffset(minutes); },
                          .icon = QStringLiteral("notifications")});
    // A reminder is offered only for a new task with a due date, the same condition under which
    // send() can create one.
    reminder_->setVisible(!isReassign() && dueDate_.has_value());

    cancel_->setParams(cancel_->params().copyWith({.onPressed = whenIdle([this] { finish(std::nullopt); })}));
    submit_->setParams(submit_->params().copyWith(
        {.onPressed = whenIdle([this] { fireAndForget(submit(), QStringLiteral("assign task")); }), .isLoading = submitting_}));
}

// Kept apart from refresh() so that choosing a policy can redraw this dropdown alone. Only the
// policies that activeRoutingPolicies() lets through become options, while policies_ keeps the
// full list.
void TaskAssignmentDialog::refreshPolicyDropdown() {
    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const TaskRoutingPolicyModel& policy : activeRoutingPolicies(policies_)) {
        options.push_back({policy.uuid, routingPolicyText(policy)});
    }
    policy_->setParams({.label = t(QStringLiteral("taskSelectRoutingPolicy")),
                        .value = choice_.selectedPolicy,
                        .options = options,
                        .onChanged = submitting_ ? std::function<void(const QString&)>()
                                                 : [this](const QString& uuid) { selectRoutingPolicy(uuid); }});
}

// Swaps the picker when the assignee type has changed. Going from WORK_GROUP to QUEUE, for
// instance, hides the lookup field, schedules its deletion and puts a queue field in the same
// slot.
void TaskAssignmentDialog::rebuildPicker() {
    // refresh() runs after nearly every change, such as a new priority. Without this early return
    // each of those runs would throw away what the user had typed or picked.
    if (picker_ && pickerType_ == choice_.assigneeType) return;
    if (picker_) {
        // deleteLater() takes effect only once control is back in the event loop, so the old
        // picker is hidden now to keep it from showing beside the new one.
        picker_->hide();
        picker_->deleteLater();
        picker_ = nullptr;
    }
    pickerType_ = choice_.assigneeType;
    showFieldError(pickerError_, std::nullopt);
    // The callbacks handed to the picker hold this guarded pointer instead of a bare this, so a
    // late call after the dialog is gone does nothing.
    QPointer<TaskAssignmentDialog> self(this);
    auto report = [self](const std::optional<QString>& uuid) {
        if (self) self->selectAssignee(uuid);
    };
    if (pickerType_ == QLatin1String("QUEUE")) {
        picker_ = new TaskQueueAutocomplete({.taskService = service_,
                                             .loader = [self]() -> QCoro::Task<std::vector<TaskQueueModel>> {
                                                 // If the dialog has been destroyed by the time the
                                                 // list is requested, the picker receives an empty
                                                 // one.
                                                 if (!self) co_return std::vector<TaskQueueModel>{};
                                                 auto loading = self->queues();
                                                 co_return co_await std::move(loading);
                                             },
                                             .label = t(QStringLiteral("taskSelectQueue")),
                                             .hint = t(QStringLiteral("taskSelectQueue")),
                                             .required = true,
                                             .onChanged = report},
                                            explicitBox_);
    } else {
        const bool group = pickerType_ == QLatin1String("WORK_GROUP");
        const QString key = group ? QStringLiteral("taskSelectWorkGroup") : QStringLiteral("taskSelectUser");
        design::NuvraLookupFieldRequest request;
        request.label = t(key);
        request.hint = t(key);
        request.required = true;
        request.facilityScoped = true;
        // The facility is read once, when the picker is built. A later change of the active
        // facility reaches the lookup only after a switch of type creates a new picker.
        request.scopeId = TaskFacilityScope::activeFacilityId();
        request.onChanged = report;
        picker_ = new design::NuvraRegisteredLookupField(
            group ? QStringLiteral("work_groups.work_group") : QStringLiteral("identity.user_account"), request, explicitBox_);
    }
    pickerHost_->addWidget(picker_);
}

// Hands the picker the load started by onAssigneeTypeChanged() if there is one, so a request
// already under way is shared instead of repeated. Otherwise it loads the queues itself.
QCoro::Task<std::vector<TaskQueueModel>> TaskAssignmentDialog::queues() {
    if (!queueLoad_) {
        // Not stored: the picker shows the queues without keeping them.
        auto fresh = loadAssignableQueues(service_);
        co_return co_await std::move(fresh);
    }
    // queueLoad_ does not carry the result type, so the cast is valid only because
    // onAssigneeTypeChanged() stores a QueueOutcome there. Changing the type in one place means
    // changing it in the other.
    auto stored = std::static_pointer_cast<QueueOutcome>(queueLoad_);
    auto waiting = detail::awaitShared(stored);
    co_return co_await std::move(waiting);
}

// Keeps the message in choice_ and the banner in step; nullopt clears both. Handlers call it after
// changing the choice, so a message about the previous choice does not linger.
void TaskAssignmentDialog::setError(const std::optional<QString>& text) {
    choice_.errorText = text;
    banner_->setText(text.value_or(QString()));
    banner_->setVisible(text.has_value());
}

// Asks isHidden() and not isVisible(), because a widget whose parent is not on screen counts as
// not visible even when its own message is switched on. The two getters below do the same.
QString TaskAssignmentDialog::errorText() const { return banner_->isHidden() ? QString() : banner_->text(); }
QString TaskAssignmentDialog::titleError() const {
    return titleError_ && !titleError_->isHidden() ? titleError_->text() : QString();
}
QString TaskAssignmentDialog::pickerError() const { return pickerError_->isHidden() ? QString() : pickerError_->text(); }

design::DropdownView* TaskAssignmentDialog::reminderDropdown() const { return reminder_; }
design::DropdownView* TaskAssignmentDialog::policyDropdown() const { return policy_; }
design::DropdownView* TaskAssignmentDialog::priorityDropdown() const { return priorityBox_; }

// The new value goes into choice_, and refresh() then sets the switch from it. Requests during a
// submission or without permission leave the choice untouched.
void TaskAssignmentDialog::onSelfAssignmentChanged(bool on) {
    if (submitting_ || !canAssign()) return;
    choice_.setAssignToSelf(on);
    setError(std::nullopt);
    refresh();
}

// Policies are fetched the first time they are needed. After a failed load or an empty result
// policies_ is still empty, so switching the option on again starts another fetch; once there are
// entries they are reused.
void TaskAssignmentDialog::onUseRoutingPolicyChanged(bool on) {
    if (submitting_ || loadingPolicies_) return;
    choice_.setUseRoutingPolicy(on);
    setError(std::nullopt);
    const bool load = on && policies_.empty() && canAssign();
    refresh();
    if (load) fireAndForget(loadRoutingPolicies(), QStringLiteral("load routing policies"));
}

void TaskAssignmentDialog::onAssigneeTypeChanged(const QString& type) {
    // An index outside the type list arrives here as an empty string and is ignored.
    if (submitting_ || type.isEmpty()) return;
    choice_.setAssigneeType(type);
    setError(std::nullopt);
    // The load must be stored before refresh() runs, because refresh() builds the queue picker,
    // whose loader looks at queueLoad_. Returning to QUEUE later finds the stored outcome and
    // starts no second request.
    if (type == QLatin1String("QUEUE") && !queueLoad_ && canAssign()) {
        auto outcome = std::make_shared<QueueOutcome>();
        queueLoad_ = outcome;
        detail::driveInto(loadAssignableQueues(service_), outcome);
    }
    refresh();
}

// No refresh() is needed, since nothing drawn there depends on the selected uuid. Clearing the
// selection leaves the error label as it is; the next submit() judges it again.
void TaskAssignmentDialog::selectAssignee(const std::optional<QString>& uuid) {
    choice_.selectedAssignee = uuid;
    if (uuid) showFieldError(pickerError_, std::nullopt);
}

void TaskAssignmentDialog::selectRoutingPolicy(const QString& uuid) {
    if (submitting_) return;
    choice_.selectedPolicy = uuid;
    refreshPolicyDropdown();
}

void TaskAssignmentDialog::setPriority(const QString& priority) {
    if (submitting_) return;
    priority_ = priority;
    refresh();
}

void TaskAssignmentDialog::setDueDate(const QDate& day) {
    if (submitting_ || !day.isValid()) return;
    dueDate_ = day;
    refresh();
}

// Zero is a real offset and is kept, while a negative value removes the reminder: 30 is stored as
// 30, and -1 becomes an empty optional.
void TaskAssignmentDialog::setReminderOffset(int minutes) {
    if (submitting_) return;
    reminderOffset_ = minutes >= 0 ? std::optional<int>(minutes) : std::nullopt;
    refresh();
}

// Opens the calendar on the date already chosen or, failing that, on tomorrow: on 30 June it
// starts at 1 July. Dates from today up to 3650 days ahead can be picked.
QCoro::Task<> TaskAssignmentDialog::pickDueDate() {
    QPointer<TaskAssignmentDialog> self(this);
    const QDate today = QDate::currentDate();
    const QDate initial = dueDate_.value_or(QDateTime::currentDateTime().addSecs(86400).date());
    auto* picker =
        new design::NuvraDateDialog(initial, today, today.addDays(3650), layoutDirection() == Qt::RightToLeft, window());
    QPointer<design::NuvraDateDialog> guard(picker);
    auto opening = design::openDialog(picker);
    const int code = co_await std::move(opening);
    // Both the form and the calendar may have been deleted while the calendar was open, so each is
    // checked before selectedDate() is read. Any result other than Accepted keeps the old date.
    if (!self || !guard || code != QDialog::Accepted) co_return;
    setDueDate(guard->selectedDate());
}

// Fetches the policies and preselects one. If the request fails, the form falls back to choosing
// an assignee explicitly by switching the routing option off.
QCoro::Task<> TaskAssignmentDialog::loadRoutingPolicies() {
    QPointer<TaskAssignmentDialog> self(this);
    if (!canAssign()) co_return;
    // Set before the wait and drawn at once: it disables the routing switch and makes
    // onUseRoutingPolicyChanged() ignore requests, so two loads cannot overlap through that
    // switch.
    loadingPolicies_ = true;
    refresh();
    // An empty source resource is treated like a missing one, so the service gets nullopt and not
    // an empty string.
    const std::optional<QString> source =
        inputs_.sourceResource && !inputs_.sourceResource->isEmpty() ? inputs_.sourceResource : std::nullopt;
    // The local copy keeps the service alive during the request even if the dialog, and service_
    // with it, is destroyed.
    const auto service = service_;
    try {
        auto loading = service->getRoutingPolicies(source);
        std::vector<TaskRoutingPolicyModel> loaded = co_await std::move(loading);
        if (!self) co_return;
        policies_ = std::move(loaded);
        choice_.selectedPolicy = preselectedRoutingPolicy(policies_);
    } catch (...) {
        if (!self) co_return;
        policies_.clear();
        choice_.useRoutingPolicy = false;
    }
    loadingPolicies_ = false;
    refresh();
}

QString TaskAssignmentDialog::currentUser() const {
    // Always the signed-in person: a page argument cannot name someone else.
    const auto& current = context();
    if (current && !current->identity.userId.isEmpty()) return current->identity.userId;
    return PlatformIdentityRuntime::instance().activeUserId().value_or(QString());
}

// A tenant given in the inputs wins over the one in the current context. The result is empty when
// neither exists, and submit() refuses to continue in that case.
QString TaskAssignmentDialog::tenant() const {
    if (inputs_.tenantId && !inputs_.tenantId->isEmpty()) return *inputs_.tenantId;
    const auto& current = context();
    return current ? current->execution.tenantId : QString();
}

// Checks the input, sends it and either closes the form or makes it usable again. The title and
// picker checks both run before the first exit, so a blank title and a missing assignee are
// reported together; the later checks stop at the first problem and use the banner.
QCoro::Task<> TaskAssignmentDialog::submit() {
    QPointer<TaskAssignmentDialog> self(this);
    if (submitting_ || finished_) co_return;
    bool valid = true;
    if (title_) {
        const bool blank = title_->text().trimmed().isEmpty();
        showFieldError(titleError_, blank ? std::optional<QString>(t(QStringLiteral("taskTitleLabel"))) : std::nullopt);
        valid = !blank;
    }
    if (canAssign() && !choice_.assignToSelf && !choice_.useRoutingPolicy && picker_) {
        // The text in the field is passed along with the selected uuid, because what was typed and
        // what was actually picked can differ. The answer is a translation key, or nothing if the
        // selection is acceptable.
        auto* typed = picker_->findChild<QLineEdit*>();
        const auto problem = taskAssigneePickerError(choice_.selectedAssignee, typed ? typed->text() : QString());
        showFieldError(pickerError_, problem ? std::optional<QString>(t(*problem)) : std::nullopt);
        valid = valid && !problem;
    }
    if (!valid) co_return;
    if (choice_.assignToSelf && currentUser().isEmpty()) {
        setError(t(QStringLiteral("taskAssignmentAccessDenied")));
        co_return;
    }
    // send() dereferences selectedPolicy without testing it when reassigning by policy, so this
    // check has to stay ahead of that call.
    if (choice_.useRoutingPolicy && (!choice_.selectedPolicy || choice_.selectedPolicy->isEmpty())) {
        setError(t(QStringLiteral("taskSelectRoutingPolicy")));
        co_return;
    }
    const QString tenantId = tenant();
    if (tenantId.isEmpty()) {
        setError(t(QStringLiteral("taskHubActionFailed"),
                   {{QStringLiteral("error"), QStringLiteral("Active tenant context is required")}}));
        co_return;
    }
    // There is no co_await between the test at the top and this line, so a second click cannot get
    // past the test before the flag is set.
    submitting_ = true;
    setError(std::nullopt);
    refresh();
    std::optional<PlatformTaskModel> done;
    std::exception_ptr failure;
    try {
        auto sending = send(tenantId);
        done = co_await std::move(sending);
    } catch (...) {
        // The exception is kept for later so that success and failure both pass the single check
        // below that the dialog still exists.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        submitting_ = false;
        const TaskAssignmentSubmitError shown = taskAssignmentSubmitError(failure);
        // Text supplied by the server is shown as it is; otherwise the text is a translation key
        // and goes through t().
        setError(shown.isServerDetail ? shown.text : t(shown.text));
        refresh();
        co_return;
    }
    // Submitting stays on: the form goes away with its task.
    finish(done);
}

// Makes the service calls for both modes and lets their exceptions reach submit(). The tenant is
// taken by value so that the coroutine owns its copy while it is suspended.
QCoro::Task<std::optional<PlatformTaskModel>> TaskAssignmentDialog::send(QString tenantId) {
    QPointer<TaskAssignmentDialog> self(this);
    const auto service = service_;
    const QString notes = notes_->toPlainText().trimmed();
    if (isReassign()) {
        const QString reason = reason_->text().trimmed();
        if (choice_.useRoutingPolicy) {
            // Reason comes before notes here, but notes come before reason in the reassignTask()
            // arguments below. Both are strings, so swapping them would still compile.
            auto routing = service->routeTaskByPolicy(*inputs_.taskUuid, *choice_.selectedPolicy, reason, notes, tenantId);
            co_return co_await std::move(routing);
        }
        auto reassigning = service->reassignTask(
            *inputs_.taskUuid, {choice_.assigneeType, choice_.selectedAssignee.value_or(QString()), notes, reason, tenantId});
        co_return co_await std::move(reassigning);
    }
    // Gathers the form values before the first wait of this path. Notes are trimmed above, while
    // title and description are handed over as typed.
    TaskCreateValues values;
    values.choice = choice_;
    values.currentUserId = currentUser();
    values.title = title_->text();
    values.description = description_->toPlainText();
    values.notes = notes;
    values.priority = priority_;
    values.dueDate = dueDate_;
    values.sourceResource = inputs_.sourceResource;
    values.sourceUuid = inputs_.sourceUuid;
    values.activeFacilityId = TaskFacilityScope::activeFacilityId();
    values.organizationId = context() ? context()->execution.organizationId : QString();
    values.tenantId = tenantId;
    auto creating = service->createTask(taskCreateArguments(values));
    PlatformTaskModel created = co_await std::move(creating);
    // The reminder needs the uuid of the created task, so it can only follow the creation. An
    // offset without a due date is not sent.
    if (reminderOffset_ && dueDate_) {
        // A reminder failure must not leave this function: submit() would treat it as a failed
        // assignment and reopen the form, and trying again would create a second task.
        try {
            auto reminding = service->createTaskReminder(created.uuid, *reminderOffset_, std::nullopt, inputs_.tenantId);
            co_await std::move(reminding);
        } catch (...) {
            // The task exists; only the reminder is missing, and the person is told.
            if (self) {
                design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning,
                                            t(QStringLiteral("taskReminderCreateFailed")));
            }
        }
    }
    co_return created;
}

// Ends the form with the task, or with nullopt when the user closes or cancels. onFinished takes
// precedence, and dialogCloser_ is used only when no such callback was given.
void TaskAssignmentDialog::finish(const std::optional<PlatformTaskModel>& task) {
    if (finished_) return;
    // Set before the signal goes out, so a slot or callback that leads back here returns at once
    // and the result is not reported twice.
    finished_ = true;
    emit finished(task);
    if (inputs_.onFinished) {
        inputs_.onFinished(task);
    } else if (dialogCloser_) {
        dialogCloser_(task);
    }
}

}  // namespace nuvra
