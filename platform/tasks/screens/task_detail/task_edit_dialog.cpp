/*
 * Builds the edit form from a task, collects the changes and writes them through the service with
 * the revision the save is meant for. The start values come from taskEditStart, which fills the
 * fields at opening and later serves as the baseline for telling typed changes from untouched
 * fields. Text lives in the input widgets, while priority and due moment live in members that are
 * drawn again after a change. savingChanged is the common redraw: it follows the saving state, a
 * new language, a picked day and a reloaded task.
 */
#include "platform/tasks/screens/task_detail/task_edit_dialog.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/widgets/task_dialog_start_states.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::t;

namespace {

QString dayText(const QDate& day) {
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace

// The field pointers have no initial value in the class, so the widgets are all created here
// before savingChanged, which touches most of them, is called. The resource note is created only
// for a resource task, and its pointer being set is what showsResourceNote reports.
TaskEditDialog::TaskEditDialog(PlatformTaskModel task, TaskDialogInputs inputs, QWidget* parent)
    : TaskWriteDialog(QStringLiteral("task_edit_dialog"), QStringLiteral("taskEditTitle"), 520, ErrorPlace::below, parent),
      task_(std::move(task)),
      inputs_(std::move(inputs)) {
    revision_ = task_.revision;
    const TaskEditStart start = taskEditStart(task_);
    priority_ = start.priority;
    dueAt_ = start.dueAt;
    QWidget* body = form()->parentWidget();
    if (task_.isResource()) {
        auto* note = new QLabel(body);
        resourceNote_ = note;
        translated(QStringLiteral("taskEditResourceNote"),
                   [note](const QString& text) { note->setText(QStringLiteral("ⓘ ") + text); });
        resourceNote_->setObjectName(QStringLiteral("task_edit_resource_note"));
        static_cast<QLabel*>(resourceNote_)->setTextFormat(Qt::PlainText);
        static_cast<QLabel*>(resourceNote_)->setWordWrap(true);
        resourceNote_->setStyleSheet(QStringLiteral("background: palette(alternate-base); padding: 8px; font-size: small;"));
        form()->addWidget(resourceNote_);
    }
    addCaption(QStringLiteral("taskTitleLabel"));
    title_ = new QLineEdit(start.title, body);
    title_->setObjectName(QStringLiteral("task_edit_title"));
    form()->addWidget(title_);
    // Stays hidden until save finds the title empty.
    titleError_ = new QLabel(body);
    titleError_->setStyleSheet(QStringLiteral("color: #B3261E;"));
    titleError_->hide();
    form()->addWidget(titleError_);
    description_ = addMultiLine(QStringLiteral("taskDescriptionLabel"), 2, 4);
    description_->setPlainText(start.description);
    // Created without options; renderPriority fills them in through the savingChanged call at the
    // end.
    priorityField_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& code) { return code; }, body);
    priorityField_->setObjectName(QStringLiteral("task_edit_priority"));
    form()->addWidget(priorityField_);
    dueButton_ = new design::NuvraButton(
        {.variant = design::NuvraButtonVariant::outlined, .icon = QStringLiteral("calendar_today")}, body);
    dueButton_->setObjectName(QStringLiteral("task_edit_due"));
    form()->addWidget(dueButton_, 0, Qt::AlignLeading);
    notes_ = addMultiLine(QStringLiteral("taskNotesLabel"), 2, 4);
    notes_->setPlainText(start.notes);
    setSubmit(QStringLiteral("taskAdminSave"), {}, false);
    savingChanged();
}

QCoro::Task<std::optional<PlatformTaskModel>> TaskEditDialog::show(QWidget* context, PlatformTaskModel task,
                                                                   TaskDialogInputs inputs) {
    return answerOfWriteDialog(new TaskEditDialog(std::move(task), std::move(inputs), context ? context->window() : nullptr));
}

// Asks for the label's own hidden flag rather than its visibility on screen, so the answer is
// right even while the dialog itself is not shown.
QString TaskEditDialog::titleError() const { return titleError_->isHidden() ? QString() : titleError_->text(); }

void TaskEditDialog::setPriority(const QString& priority) {
    // The dropdown is not disabled during a save, so this guard is what keeps the priority fixed
    // until the save ends.
    if (isSaving()) return;
    priority_ = priority;
    renderPriority();
}

// Passes value, options and handler together each time, so the dropdown follows priority_ and the
// labels follow the current language.
void TaskEditDialog::renderPriority() {
    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const auto& [code, key] : {std::pair{"LOW", "taskHubPriorityLow"}, std::pair{"NORMAL", "taskHubPriorityNormal"},
                                    std::pair{"HIGH", "taskHubPriorityHigh"}, std::pair{"URGENT", "taskHubPriorityUrgent"}}) {
        options.push_back({QString::fromLatin1(code), t(QString::fromLatin1(key))});
    }
    // A priority outside the four shows as its code (the dropdown adds it).
    priorityField_->setParams(
        {.value = priority_, .options = std::move(options), .onChanged = [this](const QString& code) { setPriority(code); }});
}

void TaskEditDialog::retranslate() {
    renderPriority();
    // The due button's label is a translated text while no day is set, so it has to be drawn again
    // too.
    savingChanged();
}

QString TaskEditDialog::dueText() const {
    return dueAt_ ? dayText(dueAt_->toLocalTime().date()) : t(QStringLiteral("taskSelectDate"));
}

void TaskEditDialog::savingChanged() {
    const bool idle = !isSaving();
    // Title and description stay locked for a resource task even when idle; notes, priority and
    // due day remain editable.
    title_->setEnabled(idle && !task_.isResource());
    description_->setEnabled(idle && !task_.isResource());
    notes_->setEnabled(idle);
    renderPriority();
    // copyWith keeps the button's variant and icon. During a save the handler is an empty
    // function, so no picker can be opened.
    dueButton_->setParams(dueButton_->params().copyWith(
        {.label = dueText(),
         .onPressed = idle ? std::function<void()>([this] { fireAndForget(pickDueDate(), QStringLiteral("pick a due day")); })
                           : std::function<void()>()}));
}

// Merges field by field: a field still equal to its old start value was not edited and takes the
// fresh one. If the notes began as "A", the user typed "B" and the server now has "C", "B" stays;
// an untouched title takes the server's title.
void TaskEditDialog::conflictReloaded(const PlatformTaskModel& fresh) {
    const TaskEditStart before = taskEditStart(task_);
    const TaskEditStart after = taskEditStart(fresh);
    if (title_->text() == before.title) title_->setText(after.title);
    if (description_->toPlainText() == before.description) description_->setPlainText(after.description);
    if (notes_->toPlainText() == before.notes) notes_->setPlainText(after.notes);
    if (priority_ == before.priority) priority_ = after.priority;
    if (dueAt_ == before.dueAt) dueAt_ = after.dueAt;
    // Replaced only after the comparisons, which need the old task. The fresh copy is the baseline
    // for the next conflict.
    task_ = fresh;
    savingChanged();
}

QCoro::Task<> TaskEditDialog::pickDueDate() {
    // The dialog can be destroyed while the picker is open, so members may be touched after the
    // wait only if this pointer is still set.
    QPointer<TaskEditDialog> self(this);
    const QDateTime now = inputs_.clock->now().toLocalTime();
    // Without a due day the picker starts on tomorrow. At noon on 2025-03-10 that is 2025-03-11,
    // and the range below starts at 2024-03-10, 365 days back, and ends 3650 days ahead.
    const QDate initial = dueAt_ ? dueAt_->toLocalTime().date() : now.addSecs(task_dialog::kDaySeconds).date();
    auto picking = inputs_.pickers.pickDate(this, initial, now.addSecs(-365 * task_dialog::kDaySeconds).date(),
                                            now.addSecs(3650 * task_dialog::kDaySeconds).date());
    const std::optional<QDate> day = co_await std::move(picking);
    // A cancelled picker gives no day and leaves the due moment as it was.
    if (!self || !day) co_return;
    // The day is stored as its local midnight; in UTC+1, 2025-03-07 is sent by save as
    // "2025-03-06T23:00:00.000Z".
    dueAt_ = QDateTime(*day, QTime(0, 0));
    savingChanged();
}

QCoro::Task<> TaskEditDialog::save() {
    if (isSaving()) co_return;
    const bool resource = task_.isResource();
    const bool titleMissing = !resource && title_->text().trimmed().isEmpty();
    // Set on each attempt, so the message is in the current language when it appears.
    titleError_->setText(t(QStringLiteral("taskAdminRequired")));
    titleError_->setVisible(titleMissing);
    if (titleMissing) co_return;
    TaskUpdateRequest request;
    // A resource task's title and description are left unset in the request, and its title is not
    // checked either.
    if (!resource) {
        request.title = title_->text().trimmed();
        request.description = description_->toPlainText().trimmed();
    }
    request.priority = priority_;
    // The due moment keeps its zone on the wire.
    if (dueAt_) request.dueAt = dueAt_->toUTC().toString(Qt::ISODateWithMs);
    request.notes = notes_->toPlainText().trimmed();
    // The service, uuid and request are copied into the callback, so it does not reach into the
    // dialog. It is mutable because it writes the revision it is handed into its own copy of the
    // request.
    const std::shared_ptr<PlatformTaskService> service = inputs_.service;
    const QString uuid = task_.uuid;
    auto saving = saveRevisioned(
        [service, uuid, request](qint64 revision) mutable {
            request.expectedRevision = revision;
            return service->updateTask(uuid, request);
        },
        inputs_.reload);
    co_await std::move(saving);
}

}  // namespace nuvra
