/*
 * Collects a routing policy in a modal dialog and sends it to the task service. Text edits write
 * straight into form_, while the choose methods change form_ and then call showForm, which brings
 * the widgets in line with it. submit checks the form, sends the request and either shows the
 * failure in the banner or accepts the dialog. showTaskRoutingPolicyDialog waits for the closing
 * and tells its caller whether a policy was created. The dialog may be destroyed during a wait, so
 * code that resumes afterwards checks a QPointer before touching it.
 */
#include "platform/tasks/admin/presentation/task_routing_policy_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/tasks/admin/presentation/task_routing_form_parts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using ChoiceDropdown = design::NuvraDropdown<QString>;

// Pairs each stable code, which becomes the form's value, with a label in the current language, so
// a translation never changes what is stored.
std::vector<design::NuvraDropdownOption<QString>> optionsOf(const std::vector<TaskRoutingChoice>& choices,
                                                            const TaskAdminText& t) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const TaskRoutingChoice& choice : choices)
        options.push_back({QLatin1String(choice.code), t(QLatin1String(choice.labelKey), {})});
    return options;
}

// The page's active queues, none chosen.
ChoiceDropdown::Params queueChoices(const std::vector<TaskQueueModel>& queues, const QString& label) {
    ChoiceDropdown::Params params;
    params.label = label;
    for (const TaskQueueModel& queue : queues) {
        // A queue named Intake with code Q1 reads "Intake (Q1)", while the value handed back on a
        // pick is its uuid.
        if (queue.isActive) params.options.push_back({queue.uuid, queue.name + QStringLiteral(" (") + queue.queueCode + u')'});
    }
    return params;
}

}  // namespace

// Creates the widgets once, with the dropdowns still empty and no picker. The closing showForm
// fills them from form_, so it has to come after every widget and layout it touches.
TaskRoutingPolicyDialog::TaskRoutingPolicyDialog(TaskRoutingDialogContext context, std::vector<TaskQueueModel> queues,
                                                 QWidget* parent)
    : QDialog(parent), context_(std::move(context)), queues_(std::move(queues)) {
    setObjectName(QStringLiteral("task_routing_policy_dialog"));
    setModal(true);
    setWindowTitle(text("taskRoutingCreatePolicy"));
    form_.tenantId = context_.tenantId;
    routing_form::DialogFrame frame = routing_form::dialogFrame(this, text("taskRoutingCreatePolicy"), 620);

    banner_ = new QWidget(frame.content);
    banner_->setObjectName(QStringLiteral("routing_policy_banner"));
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // banner would have no background.
    banner_->setAutoFillBackground(true);
    QPalette bannerColours = banner_->palette();
    bannerColours.setColor(QPalette::Window, QColor(0xF9, 0xDE, 0xDC));
    bannerColours.setColor(QPalette::WindowText, QColor(0x41, 0x0E, 0x0B));
    banner_->setPalette(bannerColours);
    auto* bannerRow = new QHBoxLayout(banner_);
    auto* bannerIcon = new design::IconView(banner_);
    bannerIcon->setIcon(QStringLiteral("error"), 20, QColor(0xB3, 0x26, 0x1E));
    bannerRow->addWidget(bannerIcon, 0, Qt::AlignTop);
    bannerLabel_ = routing_form::plainLabel(QString(), banner_);
    QFont small = bannerLabel_->font();
    small.setPixelSize(13);
    bannerLabel_->setFont(small);
    bannerRow->addWidget(bannerLabel_, 1);
    frame.fields->addWidget(banner_);

    code_ = routing_form::lineField(frame, "routing_policy_code", text("taskRoutingPolicyCode"));
    name_ = routing_form::lineField(frame, "routing_policy_name", text("taskRoutingPolicyName"));
    description_ = routing_form::descriptionField(frame, "routing_policy_description", text("taskRoutingDescription"));
    connect(code_, &QLineEdit::textEdited, this, [this](const QString& value) { form_.policyCode = value; });
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& value) { form_.name = value; });
    // textChanged carries no text, unlike the line edits' textEdited, so the whole description is
    // read back on each change.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] { form_.description = description_->toPlainText(); });

    const auto same = [](const QString& code) { return code; };
    source_ = new ChoiceDropdown({}, same, frame.content);
    source_->setObjectName(QStringLiteral("routing_source_resource_dropdown"));
    frame.fields->addWidget(source_);
    strategy_ = new ChoiceDropdown({}, same, frame.content);
    strategy_->setObjectName(QStringLiteral("routing_strategy_dropdown"));
    frame.fields->addWidget(strategy_);
    poolHelp_ = routing_form::plainLabel(text("taskRoutingStrategyPoolHelp"), frame.content);
    poolHelp_->setObjectName(QStringLiteral("routing_strategy_pool_help"));
    poolHelp_->setForegroundRole(QPalette::PlaceholderText);
    frame.fields->addWidget(poolHelp_);

    auto* autoRow = new QWidget(frame.content);
    auto* autoLine = design::flushRow(autoRow);
    auto* autoText = new QVBoxLayout;
    autoText->addWidget(routing_form::plainLabel(text("taskRoutingAutoApply"), autoRow));
    auto* autoHelp = routing_form::plainLabel(text("taskRoutingAutoApplyHelp"), autoRow);
    autoHelp->setForegroundRole(QPalette::PlaceholderText);
    autoText->addWidget(autoHelp);
    autoLine->addLayout(autoText, 1);
    autoApply_ = new design::NuvraSwitch(autoRow);
    autoApply_->setObjectName(QStringLiteral("routing_auto_apply_switch"));
    autoApply_->setAccessibleName(text("taskRoutingAutoApply"));
    // The switch reports a request, and this handler sets both the form's value and the shown
    // state, which keeps the two equal.
    connect(autoApply_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        form_.autoApply = on;
        autoApply_->setChecked(on);
    });
    autoLine->addWidget(autoApply_);
    frame.fields->addWidget(autoRow);

    design::NuvraSegmentedControlParams segments;
    for (const TaskRoutingChoice& choice : taskRoutingTargetTypes()) {
        // The object name is built from the code, so the type QUEUE gives routing_target_QUEUE.
        segments.segments.push_back({.objectName = QStringLiteral("routing_target_") + QLatin1String(choice.code),
                                     .icon = QLatin1String(choice.icon),
                                     .text = text(choice.labelKey)});
    }
    segments.selected = 0;
    segments.onTapped = [this](int index) {
        if (index >= 0 && index < int(taskRoutingTargetTypes().size()))
            chooseTargetType(QLatin1String(taskRoutingTargetTypes()[std::size_t(index)].code));
    };
    segments_ = new design::NuvraSegmentedControl(segments, frame.content);
    segments_->setObjectName(QStringLiteral("routing_target_type"));
    frame.fields->addWidget(segments_, 0, Qt::AlignLeading);
    // The host is a bare layout without a widget of its own. rebuildPicker asks it for its parent
    // widget, which it has only once it is added to the column, so this must happen before
    // showForm.
    pickerHost_ = design::flushColumn();
    frame.fields->addLayout(pickerHost_);
    frame.fields->addStretch(1);
    routing_form::addActions(frame, this, text("taskHubCancel"), text("taskRoutingCreate"), "routing_policy",
                             [this] { fireAndForget(submit(), QStringLiteral("create routing policy")); });
    showForm();
    resize(minimumWidth(), 820);
}

void TaskRoutingPolicyDialog::chooseSourceResource(const QString& code) {
    form_.chooseSourceResource(code);
    showForm();
}

void TaskRoutingPolicyDialog::chooseStrategy(const QString& code) {
    form_.chooseStrategy(code);
    showForm();
}

void TaskRoutingPolicyDialog::chooseTargetType(const QString& type) {
    // Read before the form changes, because choosing a type may clear the target.
    const bool picked = form_.targetId.has_value();
    form_.chooseTargetType(type);
    // The same type again still asks for a new pick.
    if (picked && !form_.targetId && pickerType_ == form_.targetType) rebuildPicker();
    showForm();
}

// The form is updated for every kind of picker. Only the queue dropdown also needs new params to
// show the pick; for a lookup field, or before a picker exists, the cast gives null and nothing
// more happens.
void TaskRoutingPolicyDialog::selectTarget(const std::optional<QString>& id) {
    form_.targetId = id;
    if (auto* queues = dynamic_cast<ChoiceDropdown*>(picker_)) {
        ChoiceDropdown::Params shown = queueChoices(queues_, text("taskSelectQueue"));
        shown.value = id;
        shown.onChanged = [this](const QString& picked) { selectTarget(picked); };
        queues->setParams(std::move(shown));
    }
}

void TaskRoutingPolicyDialog::showChoices() {
    // The static casts hold because the constructor makes both widgets as ChoiceDropdown and
    // nothing here replaces them.
    static_cast<ChoiceDropdown*>(source_)->setParams({.label = text("taskRoutingSourceResource"),
                                                      .value = form_.sourceResource,
                                                      .options = optionsOf(taskRoutingSourceResources(), context_.text),
                                                      .onChanged = [this](const QString& code) { chooseSourceResource(code); }});
    static_cast<ChoiceDropdown*>(strategy_)->setParams({.label = text("taskRoutingStrategy"),
                                                        .value = form_.strategy,
                                                        .options = optionsOf(taskRoutingStrategies(), context_.text),
                                                        .onChanged = [this](const QString& code) { chooseStrategy(code); }});
}

// isHidden looks at the banner's own flag, whereas isVisible would also be false while the dialog
// itself is not shown.
QString TaskRoutingPolicyDialog::bannerText() const { return banner_->isHidden() ? QString() : bannerLabel_->text(); }

// Brings the widgets in line with form_ and can be called at any time after construction,
// repeatedly. It leaves the text fields and the switch alone, since those already show what was
// entered.
void TaskRoutingPolicyDialog::showForm() {
    showChoices();
    bannerLabel_->setText(form_.error.value_or(QString()));
    banner_->setVisible(form_.error.has_value());
    poolHelp_->setVisible(form_.isPoolStrategy());
    // Checked and enabled in place: new params would rebuild the segment
    // whose tap is being handled.
    const auto& types = taskRoutingTargetTypes();
    for (int i = 0; i < int(types.size()); ++i) {
        const QString type = QLatin1String(types[std::size_t(i)].code);
        segments_->segment(i)->setChecked(type == form_.targetType);
        segments_->segment(i)->setEnabled(form_.targetTypeEnabled(type));
    }
    // The picker is replaced only when the type differs, so showing an error or changing the
    // strategy within the same type keeps the pick on screen.
    if (pickerType_ != form_.targetType) rebuildPicker();
}

void TaskRoutingPolicyDialog::rebuildPicker() {
    if (picker_ != nullptr) {
        pickerHost_->removeWidget(picker_);
        // Deletion waits for the event loop, so a handler of the old picker that is still running
        // can finish.
        picker_->deleteLater();
    }
    // Recorded here so that the next showForm sees picker and form in agreement and does not
    // rebuild again.
    pickerType_ = form_.targetType;
    QPointer<TaskRoutingPolicyDialog> self(this);
    // A picker may report late, so the callback holds a guarded pointer and does nothing once the
    // dialog is gone.
    auto report = [self](const std::optional<QString>& id) {
        if (self) self->selectTarget(id);
    };
    QWidget* parent = pickerHost_->parentWidget();
    if (pickerType_ == QLatin1String("QUEUE")) {
        ChoiceDropdown::Params shown = queueChoices(queues_, text("taskSelectQueue"));
        shown.onChanged = [report](const QString& id) { report(id); };
        auto* dropdown = new ChoiceDropdown(
            std::move(shown), [](const QString& id) { return id; }, parent);
        // Keeps a long queue name from widening the combo box beyond the fixed-width column.
        dropdown->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        picker_ = dropdown;
    } else {
        // Any type other than QUEUE and WORK_GROUP gets the user lookup.
        const bool group = pickerType_ == QLatin1String("WORK_GROUP");
        const QString key = text(group ? "taskSelectWorkGroup" : "taskSelectUser");
        design::NuvraLookupFieldRequest request;
        request.label = key;
        request.hint = key;
        request.required = true;
        request.facilityScoped = false;
        request.onChanged = report;
        picker_ = new design::NuvraRegisteredLookupField(
            group ? QStringLiteral("work_groups.work_group") : QStringLiteral("identity.user_account"), request, parent);
    }
    picker_->setObjectName(QStringLiteral("routing_target_picker"));
    pickerHost_->addWidget(picker_);
}

QCoro::Task<> TaskRoutingPolicyDialog::submit() {
    // A second press while a request is pending ends here, so one form is not sent twice at the
    // same time.
    if (sending_) co_return;
    if (!form_.isComplete()) {
        form_.error = text("taskRoutingFieldsRequired");
        showForm();
        co_return;
    }
    // An earlier error is cleared and the banner hidden before the new attempt.
    form_.error.reset();
    showForm();
    // The request is a copy built before the wait, so edits made while it is being sent do not
    // change it. The scope is asked for now and not when the dialog opened.
    const TaskRoutingPolicyCreateRequest request = form_.request(context_.scope());
    sending_ = true;
    QPointer<TaskRoutingPolicyDialog> self(this);
    // The service is held by the coroutine, so it lives through the call even if the dialog and
    // its context are destroyed meanwhile.
    const std::shared_ptr<PlatformTaskService> service = context_.service;
    const TaskAdminText t = context_.text;
    std::exception_ptr failure;
    try {
        auto creating = service->createRoutingPolicy(request);
        co_await std::move(creating);
    } catch (...) {
        // Storing the exception lets success and failure both pass the check for a destroyed
        // dialog before any member is used.
        failure = std::current_exception();
    }
    if (!self) co_return;
    // Cleared after a failure too, so the user can correct the form and send it again.
    sending_ = false;
    if (failure) {
        form_.error = taskRoutingPolicyFailure(failure, t);
        showForm();
        co_return;
    }
    // Set before accept, because the code waiting for the dialog to close reads it afterwards.
    created_ = true;
    accept();
}

QCoro::Task<bool> showTaskRoutingPolicyDialog(QWidget* parent, TaskRoutingDialogContext context,
                                              std::vector<TaskQueueModel> queues) {
    QPointer<TaskRoutingPolicyDialog> dialog(new TaskRoutingPolicyDialog(std::move(context), std::move(queues), parent));
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    // False after a cancel, and also when the dialog was destroyed during the wait, since the
    // guarded pointer is then null.
    co_return dialog && dialog->created();
}

}  // namespace nuvra
