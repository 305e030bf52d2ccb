/*
 * Shows a task's completion form as a modal dialog and hands back the entries once they pass the
 * checks. The constructor reads the contract's fields, prepares the starting inputs and builds a
 * widget for each field. Those widgets write their changes into inputs_ under the field's key, so
 * submit works from inputs_ and does not read them back. A failed check appears in the banner or
 * under the field concerned. The awaitable show opens the dialog and yields the result on
 * acceptance, or nothing otherwise.
 */
#include "platform/tasks/widgets/task_completion_dialog.h"

#include "platform/common/async.h"
#include "platform/common/numbers.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/contracts/task_form_scroll.h"
#include "platform/tasks/contracts/task_text_label.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// Gives a color as style sheet text with its own alpha, which lets one tone serve as both a faint
// background and a stronger border. kWarning, for example, starts as "rgba(180,106,0,".
QString rgba(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

// Tone for an unmet requirement; the icon, border and background of its card are all derived from
// it.
const QColor kWarning(0xB4, 0x6A, 0x00);

}  // namespace

// Each argument replaces its name in braces: with count set to 3, "{count}" becomes "3". A
// placeholder without an argument stays in the text.
QString TaskCompletionDialog::translate(const QString& key, const QMap<QString, QString>& args) {
    QString text = PlatformLocalizationEngine::translate(key);
    for (auto it = args.cbegin(); it != args.cend(); ++it) {
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    }
    return text;
}

// The initializers build on one another: fields_ is read from task_, and inputs_ from fields_.
// Members are initialized in the order of their declaration, so the class has to declare them in
// this order.
TaskCompletionDialog::TaskCompletionDialog(PlatformTaskModel task, std::optional<TaskParticipantModel> participant,
                                           QWidget* parent)
    : QDialog(parent),
      task_(std::move(task)),
      participant_(std::move(participant)),
      fields_(taskCompletionFields(task_)),
      inputs_(initialTaskCompletionInputs(fields_)) {
    setObjectName(QStringLiteral("taskCompletionDialog"));
    setModal(true);
    setWindowTitle(translate(QStringLiteral("taskCompletionContractTitle")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());

    QScrollArea* scroll = taskFormScroll(this);
    auto* body = new QWidget(scroll);
    body->setFixedWidth(520);
    auto* column = design::flushColumn(body, 10);
    if (!task_.title.isEmpty()) {
        QLabel* title = taskTextLabel(task_.title, body);
        title->setObjectName(QStringLiteral("task_completion_task_title"));
        title->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        column->addWidget(title);
    }
    // The banner has to exist before the field inputs are built, because their handlers call
    // setBanner, which uses error_ without a null check.
    error_ = taskErrorBanner(QStringLiteral("task_completion_error"), body);
    column->addWidget(error_);
    column->addWidget(buildRequirements());
    for (const TaskCompletionField& field : fields_) column->addWidget(buildFieldInput(field));
    column->addWidget(taskTextLabel(translate(QStringLiteral("taskHubCompletionNotes")), body));
    remarks_ = new QPlainTextEdit(body);
    remarks_->setObjectName(QStringLiteral("task_completion_remarks"));
    // Three lines of the current font plus 14 pixels; with a line spacing of 16 that makes 62.
    remarks_->setFixedHeight(remarks_->fontMetrics().lineSpacing() * 3 + 14);
    // Stored as typed on each edit; the spaces around it are trimmed when the result is made.
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] { inputs_.remarks = remarks_->toPlainText(); });
    column->addWidget(remarks_);
    column->addStretch(1);
    scroll->setWidget(body);
    // 20 pixels wider than the body's fixed 520, so the body fits beside a narrow vertical scroll
    // bar.
    scroll->setMinimumWidth(540);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Rejecting leaves result_ untouched, and show then yields nothing.
    cancel_ = new design::NuvraButton({.label = translate(QStringLiteral("taskHubCancel")),
                                       .onPressed = [this] { reject(); },
                                       .variant = design::NuvraButtonVariant::text},
                                      this);
    cancel_->setObjectName(QStringLiteral("task_completion_cancel"));
    // This goes through submit and not straight to accept, so the dialog stays open while a check
    // fails.
    submit_ = new design::NuvraButton({.label = translate(QStringLiteral("taskCompletionSubmit")),
                                       .onPressed = [this] { submit(); },
                                       .icon = QStringLiteral("check")},
                                      this);
    submit_->setObjectName(QStringLiteral("task_completion_submit"));
    buttons->addWidget(cancel_);
    buttons->addWidget(submit_);
    layout->addLayout(buttons);
    // Opens as high as the content asks for, up to 720. In a longer form the body scrolls, while
    // the header and the buttons stay in place because they are outside the scroll area.
    resize(580, qMin(sizeHint().height(), 720));
}

QWidget* TaskCompletionDialog::buildHeader() {
    auto* row = new QWidget(this);
    auto* layout = design::flushRow(row);
    auto* icon = new design::IconView(row);
    icon->setIcon(QStringLiteral("task_alt"), 24, palette().color(QPalette::Highlight));
    layout->addWidget(icon);
    QLabel* title = taskTextLabel(translate(QStringLiteral("taskCompletionContractTitle")), row);
    title->setObjectName(QStringLiteral("task_completion_title"));
    QFont bold = title->font();
    bold.setBold(true);
    // Scales from the current font, so a 10 point base gives 11.5.
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title->setFont(bold);
    layout->addWidget(title, 1);
    return row;
}

// The name becomes the card's object name, its style sheet selector and the prefix of its labels'
// names, so it must be a valid style sheet id and differ from card to card. An empty details text
// adds no second label.
QWidget* TaskCompletionDialog::buildRequirementCard(const QString& name, bool satisfied, const QString& text,
                                                    const QString& details) {
    const QColor primary = palette().color(QPalette::Highlight);
    const QColor tone = satisfied ? primary : kWarning;
    auto* card = new QFrame(this);
    card->setObjectName(name);
    // Makes the state readable from outside without having to look at colors or icons.
    card->setProperty("satisfied", satisfied);
    // Selecting by id keeps the background and border on the card itself and off the labels inside
    // it.
    card->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                            .arg(name, rgba(tone, satisfied ? 0.25 : 0.12), rgba(tone, 0.35)));
    auto* row = new QHBoxLayout(card);
    auto* icon = new design::IconView(card);
    icon->setIcon(satisfied ? QStringLiteral("check_circle") : QStringLiteral("warning"), 20, tone);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    QLabel* headline = taskTextLabel(text, card);
    headline->setObjectName(name + QStringLiteral("_text"));
    QFont semibold = headline->font();
    semibold.setWeight(QFont::DemiBold);
    headline->setFont(semibold);
    headline->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    texts->addWidget(headline);
    if (!details.isEmpty()) {
        QLabel* more = taskTextLabel(details, card);
        more->setObjectName(name + QStringLiteral("_details"));
        QFont small = more->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        more->setFont(small);
        more->setIndent(8);
        more->setStyleSheet(QStringLiteral("background: transparent; border: none; color: palette(placeholder-text);"));
        texts->addWidget(more);
    }
    row->addLayout(texts, 1);
    return card;
}

// A requirement that the contract does not make gets no card, so the box can stay empty. The cards
// are built once, from the task as it was passed in, and show its state for any participant;
// whether an open item blocks submitting is decided in checkTaskCompletion.
QWidget* TaskCompletionDialog::buildRequirements() {
    auto* box = new QWidget(this);
    auto* column = design::flushColumn(box);
    if (task_.requireChecklistComplete()) {
        QStringList pending;
        // The titles are needed here, not just a number. The condition has to match the one in
        // openChecklistItems, or the card and the submit check would disagree.
        for (const auto& item : task_.checklist) {
            if (!item.isCompleted) pending << QStringLiteral("• ") + item.title;
        }
        const bool satisfied = pending.isEmpty();
        column->addWidget(buildRequirementCard(QStringLiteral("task_completion_checklist_card"), satisfied,
                                               satisfied
                                                   ? translate(QStringLiteral("taskCompletionChecklistComplete"))
                                                   : translate(QStringLiteral("taskCompletionChecklistPending"),
                                                               {{QStringLiteral("count"), QString::number(pending.size())}}),
                                               pending.join(QLatin1Char('\n'))));
    }
    if (!task_.requiredAttachmentRoles().isEmpty()) {
        const QStringList missing = missingAttachmentRoles(task_);
        QStringList lines;
        // One line per missing role, joined below into a single text, so two missing roles give a
        // card with two lines.
        for (const QString& role : missing) {
            lines << translate(QStringLiteral("taskCompletionMissingAttachmentRole"), {{QStringLiteral("role"), role}});
        }
        column->addWidget(buildRequirementCard(
            QStringLiteral("task_completion_attachment_card"), missing.isEmpty(),
            missing.isEmpty() ? translate(QStringLiteral("taskCompletionAllAttachmentsPresent")) : lines.join(QLatin1Char('\n')),
            QString()));
    }
    return box;
}

// Builds the widget for one field and connects it to inputs_. The object name is derived from the
// key, and the key is copied into the handlers because they run long after the field reference has
// gone.
QWidget* TaskCompletionDialog::buildFieldInput(const TaskCompletionField& field) {
    const QString key = field.key;
    const QString name = QStringLiteral("task_completion_field_") + key;
    // The star marks required fields. A checkbox gets none, since leaving it unticked is a valid
    // answer.
    const QString label = field.required && !field.isBoolean() ? field.label + QStringLiteral(" *") : field.label;
    if (field.isBoolean()) {
        auto* check = new QCheckBox(field.label, this);
        check->setObjectName(name);
        // A change may make an earlier failure out of date, so the banner is hidden until the next
        // submit.
        connect(check, &QCheckBox::toggled, this, [this, key](bool on) {
            inputs_.booleans.insert(key, on);
            setBanner(std::nullopt);
        });
        return check;
    }
    auto* box = new QWidget(this);
    auto* column = design::flushColumn(box, 2);
    column->addWidget(taskTextLabel(label, box));
    if (field.isDate()) {
        auto* button = new design::NuvraButton({.label = translate(QStringLiteral("taskCompletionSelectDate")),
                                                .variant = design::NuvraButtonVariant::outlined,
                                                .icon = QStringLiteral("calendar_today"),
                                                .isExpanded = true},
                                               box);
        button->setObjectName(name);
        // pickDate is a coroutine that a button handler cannot await, so it is started with
        // fireAndForget and goes on while the picker is open.
        button->setParams(button->params().copyWith({.onPressed = std::function<void()>([this, key] {
                                                         fireAndForget(pickDate(key), QStringLiteral("pick a completion date"));
                                                     })}));
        // Kept by key so that storeDate can later show the chosen day on the button.
        dateButtons_.insert(key, button);
        column->addWidget(button);
        return box;
    }
    auto* input = new QLineEdit(box);
    input->setObjectName(name);
    // Just a hint for on-screen keyboards. Other characters can still be typed, so the number is
    // checked on submit.
    if (field.isNumber()) input->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Stores the raw text without checking it; the error label below is brought up to date by the
    // next submit that reaches the fields.
    connect(input, &QLineEdit::textChanged, this, [this, key](const QString& text) { inputs_.texts.insert(key, text); });
    textInputs_.insert(key, input);
    column->addWidget(input);
    QLabel* error = taskTextLabel(QString(), box);
    error->setObjectName(name + QStringLiteral("_error"));
    error->setStyleSheet(QStringLiteral("color: #B3261E;"));
    error->hide();
    // Text and number inputs get such a label; checkboxes and dates do not, and validateFields
    // uses that to skip them.
    fieldErrors_.insert(key, error);
    column->addWidget(error);
    return box;
}

// The key is taken by value because the coroutine goes on after its caller has returned, when a
// reference could already dangle.
QCoro::Task<> TaskCompletionDialog::pickDate(QString key) {
    // This dialog may be destroyed while the picker is open. The pointer then turns null, which is
    // checked before any member is used.
    QPointer<TaskCompletionDialog> self(this);
    // Opens at the date picked earlier, or at today when there is none.
    const QDate initial = inputs_.dates.value(key, QDate::currentDate());
    auto* picker =
        new design::NuvraDateDialog(initial, QDate(1900, 1, 1), QDate(2100, 1, 1), layoutDirection() == Qt::RightToLeft, this);
    QPointer<design::NuvraDateDialog> guard(picker);
    auto opening = design::openDialog(picker);
    const int code = co_await std::move(opening);
    // The picker is a child of this dialog and may be gone too, so it is checked as well before
    // its date is read. Any other way of closing it keeps the earlier date.
    if (!self || !guard || code != QDialog::Accepted) co_return;
    storeDate(key, guard->selectedDate());
}

// An invalid date changes nothing. Otherwise the date is stored and the button shows it through
// dayKey, the same form that checkTaskCompletion writes into the result.
void TaskCompletionDialog::storeDate(const QString& key, const QDate& date) {
    if (!date.isValid()) return;
    inputs_.dates.insert(key, date);
    setBanner(std::nullopt);
    if (design::NuvraButton* button = dateButtons_.value(key)) {
        button->setParams(button->params().copyWith({.label = design::calendar::dayKey(date)}));
    }
}

// No text hides the banner and empties it, so that an old message cannot come back with it.
void TaskCompletionDialog::setBanner(const std::optional<QString>& text) {
    error_->setText(text.value_or(QString()));
    error_->setVisible(text.has_value());
}

// Goes through all text and number fields and does not stop at the first problem, so the user sees
// them all at once. It works on trimmed text, as checkTaskCompletion does.
bool TaskCompletionDialog::validateFields() {
    bool valid = true;
    for (const TaskCompletionField& field : fields_) {
        QLabel* error = fieldErrors_.value(field.key);
        if (error == nullptr) continue;
        const QString text = inputs_.texts.value(field.key).trimmed();
        std::optional<QString> problem;
        if (field.required && text.isEmpty()) {
            problem = QStringLiteral("taskCompletionFieldRequired");
        } else if (field.isNumber() && !text.isEmpty() && !parseFiniteDecimal(text)) {
            problem = QStringLiteral("taskCompletionErrorFieldInvalid");
        }
        // Runs for fields without a problem too, which removes the message from a field corrected
        // since the last attempt.
        error->setText(problem ? translate(*problem) : QString());
        error->setVisible(problem.has_value());
        valid = valid && !problem;
    }
    return valid;
}

// Failures are shown in three steps. An incomplete checklist or a missing role goes to the banner
// at once. After that validateFields marks the text and number fields. What is left, such as a
// required date that was not picked, has no label of its own and goes to the banner as well.
void TaskCompletionDialog::submit() {
    const TaskCompletionCheck check = checkTaskCompletion(task_, participant_, inputs_);
    // These keys must match the ones checkTaskCompletion returns. With a different spelling the
    // failure would show up only after the fields had passed.
    const bool requirement = check.errorKey == QLatin1String("taskCompletionErrorChecklistIncomplete") ||
                             check.errorKey == QLatin1String("taskCompletionErrorAttachmentRoleMissing");
    if (requirement) {
        setBanner(translate(check.errorKey));
        return;
    }
    if (!validateFields()) return;
    if (!check.result) {
        setBanner(translate(check.errorKey));
        return;
    }
    // Stored before accept, because accept emits the signal whose handler in show reads the
    // result.
    result_ = check.result;
    accept();
}

// isHidden looks at the label's own state, so the message can also be read while the dialog is not
// on screen.
QString TaskCompletionDialog::errorMessage() const { return error_->isHidden() ? QString() : error_->text(); }

// Null for an unknown key and for checkbox and date fields.
QLineEdit* TaskCompletionDialog::textInput(const QString& key) const { return textInputs_.value(key); }

// Empty for a key without an error label and for a field whose label is hidden.
QString TaskCompletionDialog::fieldError(const QString& key) const {
    QLabel* error = fieldErrors_.value(key);
    return error && !error->isHidden() ? error->text() : QString();
}

// Opens the dialog over the window that holds the context, or without a parent when the context is
// null, and suspends until it closes.
QCoro::Task<std::optional<TaskCompletionResult>> TaskCompletionDialog::show(QWidget* context, PlatformTaskModel task,
                                                                            std::optional<TaskParticipantModel> participant) {
    auto* dialog = new TaskCompletionDialog(std::move(task), std::move(participant), context ? context->window() : nullptr);
    std::optional<TaskCompletionResult> result;
    // Copies the result while the dialog is accepting, so the dialog need not be read after the
    // wait. The variable lives in the coroutine's frame, which still exists while it is suspended,
    // so capturing it by reference works.
    connect(dialog, &QDialog::accepted, dialog, [dialog, &result] { result = dialog->result(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    // Closing in any other way, including the cancel button, counts as no completion.
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return result;
}

}  // namespace nuvra
