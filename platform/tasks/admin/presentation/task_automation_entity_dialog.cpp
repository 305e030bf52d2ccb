/*
 * Builds the form for creating or editing one automation entity and returns the payload that was
 * saved. The constructor adds the inputs of the chosen kind, and apart from the contract editor
 * they write straight into members of form_, which has to stay in place while they live. submit()
 * runs the checks kept in boxes_, takes the contract from editor_ where there is one, and stores
 * the payload before it closes the dialog. showTaskAutomationEntityDialog() waits for the close
 * and hands that payload on.
 */
#include "platform/tasks/admin/presentation/task_automation_entity_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/admin/presentation/task_completion_contract_editor.h"
#include "platform/tasks/admin/presentation/task_routing_form_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {
namespace {

// Listed in the dropdowns in this order, for a template's priority and for an escalation's target
// priority.
const QStringList kPriorityCodes{"URGENT", "HIGH", "NORMAL", "LOW"};

// Gives the uuid and name pairs that addReference() takes, in the order of the list. Inactive
// entries are left out, so they can't be newly chosen.
template <typename T>
std::vector<std::pair<QString, QString>> activeEntries(const std::vector<T>& list) {
    std::vector<std::pair<QString, QString>> entries;
    for (const T& entry : list) {
        if (entry.isActive) entries.emplace_back(entry.uuid, entry.name);
    }
    return entries;
}

}  // namespace

// The snapshot is read here and not kept: the dropdowns get copies of the names and ids, so a
// later change to the lists does not reach an open dialog.
TaskAutomationEntityDialog::TaskAutomationEntityDialog(std::optional<TaskAdminEntityModel> entity, TaskAdminEntityKind kind,
                                                       const TaskAdministrationSnapshot& snapshot, TaskAdminText t,
                                                       TaskMomentPickers pickers, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      t_(std::move(t)),
      pickers_(std::move(pickers)),
      form_(TaskAutomationForm::start(entity, QDateTime::currentDateTime())) {
    // Has to run before the inputs are made, since they copy their starting values from form_ and
    // don't look at it again.
    form_.dropUnknownReferences(snapshot);
    setObjectName(QStringLiteral("task_automation_dialog"));
    setModal(true);
    setMaximumWidth(600 + 48);
    // Made from t_, because the parameter t has been moved from by now. The label lambdas below
    // hold copies of it, so they don't depend on this local.
    const TaskUiLabels::Translate labels = labelTranslator(t_);
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* title = routing_form::plainLabel(text(entity ? "taskAdminEditEntity" : "taskAdminCreateEntity"), this);
    QFont bold = title->font();
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    header->addWidget(title, 1);
    auto* close = new design::NuvraIconButton(
        {.icon = QStringLiteral("close"), .tooltip = text("taskHubCancel"), .onPressed = [this] { reject(); }}, this);
    close->setObjectName(QStringLiteral("automation_close"));
    header->addWidget(close);
    layout->addLayout(header);

    auto* scroll = design::makeFlatScrollArea(this);
    auto* content = new QWidget(scroll);
    // addBox() takes both the layout and the parent widget from fields_, so this must be set
    // before the first field is added.
    fields_ = new QVBoxLayout(content);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    // The order of these calls is the order on screen and the order in which submit() checks.
    addText("code", "taskAdminCode", form_.code, true);
    addText("name", "taskAdminName", form_.name, true);
    const auto priorityLabel = [labels](const QString& code) { return TaskUiLabels::priority(labels, code); };
    // Fields of other kinds are not created at all, so box() finds nothing for them and submit()
    // has nothing of theirs to check.
    switch (kind) {
    case TaskAdminEntityKind::template_:
        addChoice(
            "task_kind", "taskAdminTaskKind", {"MANUAL", "RESOURCE"},
            [labels](const QString& code) { return TaskUiLabels::kind(labels, code); }, form_.taskKind);
        addText("title_template", "taskAdminTitleTemplate", form_.titleTemplate, true);
        addText("description", "taskAdminDescription", form_.description, false, 3);
        addChoice("priority", "taskAdminPriority", kPriorityCodes, priorityLabel, form_.priority);
        addNumber("due_offset", "taskAdminDueOffset", form_.dueOffset, false);
        addReference("sla_policy", "taskAdminSlaPolicy", activeEntries(snapshot.slaPolicies), form_.slaPolicy, true);
        addReference("routing_policy", "taskAdminRoutingPolicy", activeEntries(snapshot.routingPolicies), form_.routingPolicy,
                     true);
        {
            auto* divider = new QFrame(content);
            divider->setFrameShape(QFrame::HLine);
            fields_->addWidget(divider);
            // Set for templates alone; submit() tests the pointer before it asks for a contract.
            editor_ = new TaskCompletionContractEditor(form_.contract, t_, content);
            fields_->addWidget(editor_);
        }
        break;
    case TaskAdminEntityKind::sla:
        addText("description", "taskAdminDescription", form_.description, false, 3);
        addNumber("response_minutes", "taskAdminResponseMinutes", form_.responseMinutes, false);
        addNumber("completion_minutes", "taskAdminCompletionMinutes", form_.completionMinutes, false);
        // Required, while the response and completion minutes above may stay blank.
        addNumber("warning_minutes", "taskAdminWarningMinutes", form_.warningMinutes, true);
        break;
    case TaskAdminEntityKind::recurrence:
        addReference("template", "taskAdminTemplate", activeEntries(snapshot.templates), form_.templateId, false);
        addChoice(
            "frequency", "taskAdminFrequency", {"DAILY", "WEEKLY", "MONTHLY", "CUSTOM"},
            [labels](const QString& code) { return TaskUiLabels::frequency(labels, code); }, form_.frequency);
        addNumber("interval", "taskAdminInterval", form_.interval, true);
        // Marked as required, but submit() skips hidden boxes, so it is demanded just while
        // showConditionalFields() shows it.
        addNumber("custom_interval", "taskAdminCustomInterval", form_.customInterval, true);
        addDate("next_run", "taskAdminNextRun", form_.nextRun, true);
        addDate("end_at", "taskAdminEndAt", form_.endAt, false);
        addNumber("max_occurrences", "taskAdminMaxOccurrences", form_.maxOccurrences, false);
        break;
    case TaskAdminEntityKind::escalation:
        addReference("sla_policy", "taskAdminSlaPolicy", activeEntries(snapshot.slaPolicies), form_.slaPolicy, false);
        addChoice(
            "trigger", "taskAdminTrigger", {"DUE_SOON", "OVERDUE", "PERCENT_ELAPSED"},
            [labels](const QString& code) { return TaskUiLabels::escalationTrigger(labels, code); }, form_.trigger);
        // Shares its place with the offset below: exactly one of the two is visible, so the
        // required check applies to that one. The limits 1 and 100 go to taskNumberProblem().
        addNumber("threshold_percent", "taskAdminThresholdPercent", form_.thresholdPercent, true, 1, 100);
        addNumber("offset_minutes", "taskAdminOffsetMinutes", form_.offsetMinutes, true);
        addChoice(
            "action", "taskAdminAction",
            {"NOTIFY", "RAISE_PRIORITY", "ROUTE_QUEUE", "NOTIFY_SCOPE_MANAGER", "REASSIGN_TO_SCOPE_MANAGER"},
            [labels](const QString& code) { return TaskUiLabels::escalationAction(labels, code); }, form_.action);
        {
            std::vector<std::pair<QString, QString>> queues;
            for (const TaskQueueModel& queue : snapshot.queues) {
                if (queue.isActive) queues.emplace_back(queue.uuid, queue.name);
            }
            // An empty choice is refused, but again just while the box is visible, so an action
            // without a queue can be saved.
            addReference("target_queue", "taskAdminTargetQueue", queues, form_.targetQueue, false);
        }
        addChoice("target_priority", "taskAdminTargetPriority", kPriorityCodes, priorityLabel, form_.targetPriority);
        addNumber("precedence", "taskAdminPrecedence", form_.precedence, true);
        break;
    }
    // Takes up the spare height, so that a kind with few fields keeps them together at the top.
    fields_->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new design::NuvraButton(
        {.label = text("taskHubCancel"), .onPressed = [this] { reject(); }, .variant = design::NuvraButtonVariant::text}, this);
    cancel->setObjectName(QStringLiteral("automation_cancel"));
    buttons->addWidget(cancel);
    auto* save = new design::NuvraButton(
        {.label = text("taskAdminSave"), .onPressed = [this] { submit(); }, .icon = QStringLiteral("save")}, this);
    save->setObjectName(QStringLiteral("automation_save"));
    buttons->addWidget(save);
    layout->addLayout(buttons);
    // Sets the first visibility from the form's starting values; later calls come from the choice
    // dropdowns. It needs the boxes to exist, because a key without a box is passed over.
    showConditionalFields();
    resize(600, 640);
}

// Wraps an input with its label and a hidden error line and records them in boxes_. Callers set
// the check on the returned entry at once, before a further box is pushed and could move it.
TaskAutomationEntityDialog::Field& TaskAutomationEntityDialog::addBox(const QString& key, const QString& label, QWidget* input) {
    auto* box = new QWidget(fields_->parentWidget());
    box->setObjectName(QStringLiteral("automation_box_") + key);
    auto* column = design::flushColumn(box);
    // The dropdowns pass an empty label, since they are given their own.
    if (!label.isEmpty()) column->addWidget(routing_form::plainLabel(label, box));
    // Inputs arrive without a parent; from here on the box owns them.
    input->setParent(box);
    column->addWidget(input);
    auto* error = routing_form::plainLabel(QString(), box);
    error->setObjectName(QStringLiteral("automation_error_") + key);
    QPalette colours = error->palette();
    colours.setColor(QPalette::WindowText, QColor(0xB3, 0x26, 0x1E));
    error->setPalette(colours);
    // Hidden, the line takes no room in the column, and fieldError() reads hidden as no error.
    error->hide();
    column->addWidget(error);
    fields_->addWidget(box);
    // The check starts out empty, which submit() treats as a field that is always valid.
    boxes_.push_back({key, box, error, {}});
    return boxes_.back();
}

// Makes a multi-line box for more than one line and a line edit otherwise. Both write each change
// into target, which is held by reference and must outlive the input.
void TaskAutomationEntityDialog::addText(const char* key, const char* label, QString& target, bool required, int lines) {
    const QString name = QLatin1String(key);
    QWidget* input = nullptr;
    if (lines > 1) {
        auto* edit = new QPlainTextEdit(target);
        // Room for the given lines plus 16 for the edges: 3 lines at a spacing of 15 give 3 * 15 +
        // 16 = 61.
        edit->setMaximumHeight(edit->fontMetrics().lineSpacing() * lines + 16);
        connect(edit, &QPlainTextEdit::textChanged, this, [edit, &target] { target = edit->toPlainText(); });
        input = edit;
    } else {
        auto* edit = new QLineEdit(target);
        connect(edit, &QLineEdit::textEdited, this, [&target](const QString& value) { target = value; });
        input = edit;
    }
    input->setObjectName(QStringLiteral("automation_") + name);
    input->setAccessibleName(text(label));
    Field& field = addBox(name, text(label), input);
    // Blanks alone count as empty, but the trimming is for the test only; target keeps the text as
    // typed.
    field.check = [&target, required] {
        return required && target.trimmed().isEmpty() ? QStringLiteral("taskAdminRequired") : QString();
    };
}

// The number stays text in the form, so a half-typed or wrong entry is kept as it is and judged by
// taskNumberProblem() on saving.
void TaskAutomationEntityDialog::addNumber(const char* key, const char* label, QString& target, bool required,
                                           std::optional<qint64> min, std::optional<qint64> max) {
    auto* edit = new QLineEdit(target);
    edit->setObjectName(QStringLiteral("automation_") + QLatin1String(key));
    edit->setAccessibleName(text(label));
    // A hint for on-screen keyboards. It filters nothing, so letters can still arrive in target.
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(edit, &QLineEdit::textEdited, this, [&target](const QString& value) { target = value; });
    Field& field = addBox(QLatin1String(key), text(label), edit);
    field.check = [&target, required, min, max] { return taskNumberProblem(target, required, min, max); };
}

// The text can be typed or picked. The row with both parts is what addBox() gets as the input, so
// they share one label and one error line.
void TaskAutomationEntityDialog::addDate(const char* key, const char* label, QString& target, bool required) {
    const QString name = QLatin1String(key);
    auto* row = new QWidget;
    auto* line = design::flushRow(row);
    auto* edit = new QLineEdit(target, row);
    edit->setObjectName(QStringLiteral("automation_") + name);
    edit->setAccessibleName(text(label));
    connect(edit, &QLineEdit::textEdited, this, [&target](const QString& value) { target = value; });
    line->addWidget(edit, 1);
    // The name is captured by value because the press comes long after this call has returned. The
    // callback can't await, so the coroutine is started and left to run.
    auto* pick = new design::NuvraIconButton(
        {.icon = QStringLiteral("calendar_today"),
         .tooltip = text(label),
         .onPressed = [this, name] { fireAndForget(pickDateTime(name), QStringLiteral("automation date pick")); }},
        row);
    pick->setObjectName(QStringLiteral("automation_pick_") + name);
    line->addWidget(pick);
    // pickDateTime() finds the input and its target by this name, so both maps need an entry for
    // every date field.
    dateInputs_[name] = edit;
    dateTargets_[name] = &target;
    Field& field = addBox(name, text(label), row);
    field.check = [&target, required] { return taskDateProblem(target, required); };
}

// A stored code outside the list, say "CRITICAL" among the four priorities, shows no selection and
// stays in target until another is picked. No check is set, so such a value does not block saving.
void TaskAutomationEntityDialog::addChoice(const char* key, const char* label, const QStringList& codes,
                                           const std::function<QString(const QString&)>& labelOf, QString& target) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const QString& code : codes) options.push_back({code, labelOf(code)});
    auto* dropdown =
        new design::NuvraDropdown<QString>({.label = text(label),
                                            .value = codes.contains(target) ? std::optional<QString>(target) : std::nullopt,
                                            .options = options,
                                            .onChanged =
                                                [this, &target](const QString& code) {
                                                    // Assigned first, because showConditionalFields()
                                                    // decides from form_ and would otherwise go by the
                                                    // previous choice.
                                                    target = code;
                                                    showConditionalFields();
                                                }},
                                           labelOf);
    dropdown->setObjectName(QStringLiteral("automation_") + QLatin1String(key));
    addBox(QLatin1String(key), QString(), dropdown);
}

// With allowEmpty the list begins with an entry for no selection, whose id is the empty string;
// without it an empty target is an error on saving.
void TaskAutomationEntityDialog::addReference(const char* key, const char* label,
                                              const std::vector<std::pair<QString, QString>>& entries, QString& target,
                                              bool allowEmpty) {
    std::vector<design::NuvraDropdownOption<QString>> options;
    if (allowEmpty) options.push_back({QString(), text("taskAdminNoSelection")});
    // Tells whether target has an item to show. With entries q1 and q3, a target of q2 gives
    // false, and so does an empty target when allowEmpty is false.
    bool shown = allowEmpty && target.isEmpty();
    for (const auto& [uuid, name] : entries) {
        options.push_back({uuid, name});
        shown = shown || uuid == target;
    }
    // A stored reference to an inactive entry shows no item and is kept.
    auto* dropdown = new design::NuvraDropdown<QString>({.label = text(label),
                                                         .value = shown ? std::optional<QString>(target) : std::nullopt,
                                                         .options = options,
                                                         .onChanged = [&target](const QString& id) { target = id; }},
                                                        [](const QString& id) { return id; });
    dropdown->setObjectName(QStringLiteral("automation_") + QLatin1String(key));
    Field& field = addBox(QLatin1String(key), QString(), dropdown);
    // Tests for empty only, so a kept reference to an inactive entry passes.
    if (!allowEmpty) {
        field.check = [&target] { return target.isEmpty() ? QStringLiteral("taskAdminRequired") : QString(); };
    }
}

// Gives null for a field that the current kind doesn't have.
QWidget* TaskAutomationEntityDialog::box(const char* key) const {
    for (const Field& field : boxes_) {
        if (field.key == QLatin1String(key)) return field.box;
    }
    return nullptr;
}

// Hides whole boxes without clearing their values, so a text typed earlier is there again when its
// box comes back.
void TaskAutomationEntityDialog::showConditionalFields() {
    const auto show = [this](const char* key, bool visible) {
        if (QWidget* widget = box(key)) widget->setVisible(visible);
    };
    if (kind_ == TaskAdminEntityKind::recurrence) show("custom_interval", form_.showsCustomInterval());
    if (kind_ == TaskAdminEntityKind::escalation) {
        show("threshold_percent", form_.showsThreshold());
        // The opposite of the line above, so one of the two is always shown.
        show("offset_minutes", !form_.showsThreshold());
        show("target_queue", form_.showsTargetQueue());
        show("target_priority", form_.showsTargetPriority());
    }
}

QString TaskAutomationEntityDialog::fieldError(const QString& key) const {
    for (const Field& field : boxes_) {
        // isHidden() tells of the label's own state, so the answer is right even while the dialog
        // is not on screen, where isVisible() would be false.
        if (field.key == key) return field.error->isHidden() ? QString() : field.error->text();
    }
    return {};
}

// Goes through every field instead of stopping at the first problem, so the user sees the messages
// together. If one fails, the dialog stays open and no payload is made.
void TaskAutomationEntityDialog::submit() {
    bool valid = true;
    for (const Field& field : boxes_) {
        // A hidden field counts as valid, and any message left from when it was visible is cleared
        // below.
        const QString problem = field.check && !field.box->isHidden() ? field.check() : QString();
        field.error->setText(problem.isEmpty() ? QString() : t_(problem, {}));
        field.error->setVisible(!problem.isEmpty());
        valid = valid && problem.isEmpty();
    }
    if (!valid) return;
    if (editor_ != nullptr) {
        // Asked after the plain fields have passed, so the editor's own errors appear once those
        // are right.
        if (!editor_->validate()) return;
        // The editor keeps its own contract, unlike the other inputs, so it has to be copied into
        // the form before the payload is built.
        form_.contract = editor_->contract();
    }
    // Stored before accept(), because whoever awaits the dialog reads it after the close.
    payload_ = form_.payload(kind_);
    accept();
}

// Asks for a date, then a time, and writes nothing until it has both, so cancelling either leaves
// the old text. The field name is taken by value, as the coroutine runs on after the button's
// callback has returned.
QCoro::Task<> TaskAutomationEntityDialog::pickDateTime(QString field) {
    QLineEdit* edit = dateInputs_.at(field);
    QString* target = dateTargets_.at(field);
    const QDateTime now = QDateTime::currentDateTime();
    // A zoned text starts the pickers at its instant in local time.
    const std::optional<IsoMoment> read = readIsoMoment(*target);
    // A text that can't be read as a moment, such as an empty one, starts the pickers at the
    // present time.
    const QDateTime start = read ? read->local : now;
    // The range runs from yesterday, 86400 seconds back, to 315360000 / 86400 = 3650 days ahead,
    // just short of ten years.
    const QDate first = now.addSecs(-86400).date();
    const QDate last = now.addSecs(315360000).date();
    QPointer<TaskAutomationEntityDialog> self(this);
    // The start is moved into the range: a stored date ten days back opens on yesterday.
    auto pickingDate = pickers_.pickDate(this, std::clamp(start.date(), first, last), first, last);
    const std::optional<QDate> date = co_await std::move(pickingDate);
    // The dialog can be destroyed while a picker is open, and edit and target go with it, so this
    // is tested before they are used.
    if (!self || !date) co_return;
    // Seconds are dropped: 14:35:50 starts the picker at 14:35.
    auto pickingTime = pickers_.pickTime(this, QTime(start.time().hour(), start.time().minute()));
    const std::optional<QTime> time = co_await std::move(pickingTime);
    if (!self || !time) co_return;
    *target = localIsoText(QDateTime(*date, QTime(time->hour(), time->minute())));
    // setText() does not emit textEdited, so the input's own handler would not have updated the
    // target; it is written directly above.
    edit->setText(*target);
}

// Arguments other than the parent are taken by value, so they live in the coroutine while the
// dialog is open. An empty result means that nothing was saved.
QCoro::Task<std::optional<Json>> showTaskAutomationEntityDialog(QWidget* parent, std::optional<TaskAdminEntityModel> entity,
                                                                TaskAdminEntityKind kind, TaskAdministrationSnapshot snapshot,
                                                                TaskAdminText t, TaskMomentPickers pickers) {
    QPointer<TaskAutomationEntityDialog> dialog(
        new TaskAutomationEntityDialog(std::move(entity), kind, snapshot, std::move(t), std::move(pickers), parent));
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    // The parent owns the dialog and may have deleted it during the wait.
    if (!dialog) co_return std::nullopt;
    // Copied out before the dialog is given up. deleteLater() waits for the event loop, so
    // handlers of the dialog that are still running can finish.
    std::optional<Json> payload = dialog->payload();
    dialog->deleteLater();
    co_return payload;
}

}  // namespace nuvra
