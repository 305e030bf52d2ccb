/*
 * Runs the accept, reject and delete decisions on a request as coroutines, from opening the dialog
 * to the message afterwards. Accept and reject share one path: intakeDecisionDialog creates the
 * dialog, addField fills its form, openIntakeDecision attaches the confirm action and waits, and
 * decideAndTell calls the controller and reports success. The confirm action's result says whether
 * the dialog may close, so refused input returns false. Deletion asks first and does its work
 * after the answer. The page and the controller are held through QPointer, because either can be
 * destroyed while a coroutine is suspended.
 */
#include "modules/laboratory/presentation/request_detail/request_intake_dialogs.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_controller.h"
#include "modules/laboratory/presentation/request_detail/request_decision_dialog.h"
#include "modules/laboratory/presentation/request_detail/request_detail_text.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_frame.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/localization_extension.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>

namespace nuvra::lab::RequestIntakeDialogs {

namespace {

// Does nothing when the page has gone in the meantime, since the message needs a living widget to
// appear on.
void snack(const QPointer<QWidget>& position, const char* key, design::NuvraSnackBarType type) {
    if (position) design::NuvraSnackBar::show(position, type, text(key));
}

// Creates a field, appends it to the dialog's form and returns it. Fields appear in the order of
// the calls, and the dialog owns them.
design::NuvraTextField* addField(RequestDecisionDialog* dialog, const char* objectName, const char* label, QString hint,
                                 int lines, std::optional<QString> initial = std::nullopt) {
    design::NuvraTextFieldParams params;
    params.label = text(label);
    params.hint = std::move(hint);
    params.maxLines = lines;
    // A field of several lines asks for its full height from the start, while a single-line field
    // keeps the default minimum.
    if (lines > 1) params.minLines = lines;
    params.initialValue = std::move(initial);
    auto* field = new design::NuvraTextField(std::move(params), dialog);
    field->setObjectName(QString::fromLatin1(objectName));
    dialog->form()->addWidget(field);
    return field;
}

// The intake decision's dialog under `position`, in the theme colour given.
struct IntakeDecision {
    const char* objectName;
    const char* titleKey;
    const char* messageKey;
    const char* icon;
    // A pointer to a member lets the caller name a theme colour before any theme has been read;
    // intakeDecisionDialog applies it to the theme of the page. It fits only the theme's plain
    // QColor members, not the optional ones.
    QColor design::ControlTheme::*iconColour;
    const char* confirmKey;
    const char* confirmIcon;
};

RequestDecisionDialog* intakeDecisionDialog(QWidget* position, const IntakeDecision& decision) {
    const design::ControlTheme theme = design::controlThemeFor(position);
    auto* dialog = new RequestDecisionDialog({text(decision.titleKey),
                                              text(decision.messageKey),
                                              QString::fromLatin1(decision.icon),
                                              theme.*decision.iconColour,
                                              text(decision.confirmKey),
                                              QString::fromLatin1(decision.confirmIcon),
                                              {}},
                                             position);
    dialog->setObjectName(QString::fromLatin1(decision.objectName));
    return dialog;
}

// Opens the dialog with its confirm action, once its fields exist.
QCoro::Task<> openIntakeDecision(RequestDecisionDialog* dialog, std::function<QCoro::Task<bool>()> confirm) {
    // The action is attached before the dialog opens, so there is no moment when the user can
    // confirm with nothing behind the button.
    dialog->setOnConfirm(std::move(confirm));
    auto opened = design::openDialog(dialog);
    co_await std::move(opened);
}

// What a decision's action finds again when it runs: the page it was asked
// on and the detail's controller, either of which may be gone by then.
struct DecisionScope {
    QPointer<QWidget> shown;
    QPointer<LabRequestDetailController> model;
};

// The controller's decision, told to the user when it went through; with no
// controller left there is nothing to decide and the dialog may close.
template <typename Decide>
QCoro::Task<bool> decideAndTell(DecisionScope scope, Decide decide, const char* doneKey, design::NuvraSnackBarType type) {
    if (!scope.model) co_return true;
    // The controller is dereferenced only here, before the first suspension. After the await it
    // may be gone, so the code below uses nothing but the result and the guarded page.
    auto deciding = decide(*scope.model);
    const bool done = co_await std::move(deciding);
    // A failed decision shows no message here and is passed on as false, which leaves it to the
    // caller whether the dialog stays open.
    if (done) snack(scope.shown, doneKey, type);
    co_return done;
}

// Leaves the page after a deletion: the requests inside a shell, else the
// page closes (a page host closes a page that deletes itself).
void leaveAfterDeletion(QWidget* position) {
    // Inside a shell the page is left by navigating, and nothing is deleted by this function.
    if (LabShellState* shell = LabShellScope::of(position)) {
        shell->navigateTo(QStringLiteral("lab.requests"));
        return;
    }
    // Climbs to the outermost ancestor, or stops at the direct child of a QStackedWidget. For a
    // button in a header on a stacked page, that page is closed and the stack remains.
    QWidget* page = position;
    while (page->parentWidget() && !page->parentWidget()->inherits("QStackedWidget")) page = page->parentWidget();
    // The deletion waits for the event loop, so the coroutine that called this can finish before
    // its page disappears.
    page->deleteLater();
}

}  // namespace

bool isAcceptableIncomingDate(const QString& value) {
    if (value.isEmpty()) return true;
    // The pattern is compiled once, on the first call, and reused afterwards.
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // Both tests are needed. The pattern refuses short forms such as 2026-2-3, and the parse
    // refuses days that do not exist: 2026-02-30 has the right shape but is not a valid date.
    return shape.match(value).hasMatch() && QDate::fromString(value, Qt::ISODate).isValid();
}

// Uses the same form that isAcceptableIncomingDate demands, so the date filled in by
// showApproveDialog passes the check unchanged.
QString todayText() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

QCoro::Task<> showApproveDialog(QWidget* position, LabRequestDetailController* controller) {
    // Copied into the confirm action below, which can run long after this call and must not rely
    // on the raw pointers.
    const DecisionScope scope{position, controller};
    RequestDecisionDialog* dialog = intakeDecisionDialog(
        position, {"lab.request_detail.accept_dialog", "dialog_title_accept_intake", "dialog_msg_accept_intake", "check_circle",
                   &design::ControlTheme::primary, "btn_accept_intake", "check"});
    design::NuvraTextField* ref = addField(dialog, "lab.request_detail.accept_dialog.reference", "lbl_incoming_letter_ref",
                                           QStringLiteral("REC-2026-0099"), 1);
    design::NuvraTextField* date = addField(dialog, "lab.request_detail.accept_dialog.date", "lbl_incoming_letter_date",
                                            QStringLiteral("YYYY-MM-DD"), 1, todayText());
    design::NuvraTextField* notes =
        addField(dialog, "lab.request_detail.accept_dialog.notes", "lbl_notes", text("lbl_optional_notes"), 2);
    // Takes the error mark off the date as soon as the user edits it, so an old message does not
    // stay beside a corrected value.
    labClearErrorOnTyping(date);
    // Raw pointers: the action runs only while the dialog, and so its fields, exist.
    auto confirm = [scope, ref, date, notes]() -> QCoro::Task<bool> {
        // The value checked is the same trimmed one that is sent, so spaces around a date do no
        // harm.
        const std::optional<QString> dateText = labTrimmedOrNone(date->text());
        // A missing date is checked as empty text, which is acceptable. The request can thus be
        // approved without an incoming letter date.
        if (!isAcceptableIncomingDate(dateText.value_or(QString()))) {
            labSetFieldError(date, text("err_incoming_date_invalid"));
            co_return false;
        }
        // The inner lambda refers to dateText in this coroutine's frame. That frame stays alive
        // because the coroutine waits below until the decision is finished.
        auto approving = decideAndTell(
            scope,
            [&](LabRequestDetailController& detail) {
                return detail.approve(scope.shown, dateText, labTrimmedOrNone(ref->text()), labTrimmedOrNone(notes->text()));
            },
            "msg_intake_accepted_success", design::NuvraSnackBarType::success);
        // Passes the outcome on, so after a failed approval the dialog stays open with what the
        // user typed.
        co_return co_await std::move(approving);
    };
    auto opening = openIntakeDecision(dialog, std::move(confirm));
    co_await std::move(opening);
}

QCoro::Task<> showRejectDialog(QWidget* position, LabRequestDetailController* controller) {
    const DecisionScope scope{position, controller};
    RequestDecisionDialog* dialog = intakeDecisionDialog(
        position, {"lab.request_detail.reject_dialog", "dialog_title_reject_intake", "dialog_msg_reject_intake", "cancel",
                   &design::ControlTheme::error, "btn_reject_intake", "close"});
    design::NuvraTextField* reason =
        addField(dialog, "lab.request_detail.reject_dialog.reason", "lbl_reject_reason", text("lbl_reject_reason_required"), 3);
    QLabel* error = labDetailLabel(QString(), LabTextRole::body, dialog);
    error->setObjectName(QStringLiteral("lab.request_detail.reject_dialog.error"));
    QFont font = error->font();
    font.setPixelSize(12);
    error->setFont(font);
    QPalette palette = error->palette();
    palette.setColor(QPalette::WindowText, design::controlThemeFor(position).error);
    error->setPalette(palette);
    error->setWordWrap(true);
    // Hidden until the confirm action finds no reason, so the form shows no empty line at first.
    error->hide();
    dialog->form()->addWidget(error);
    auto confirm = [scope, reason, error]() -> QCoro::Task<bool> {
        const QString why = reason->text().trimmed();
        // The reason is mandatory and is trimmed first, so one made up of spaces is refused before
        // the controller is called.
        if (why.isEmpty()) {
            error->setText(text("err_reject_reason_empty"));
            error->show();
            co_return false;
        }
        // The dialog closes whether or not the rejection went through.
        auto rejecting = decideAndTell(
            scope, [&](LabRequestDetailController& detail) { return detail.reject(scope.shown, why); },
            "msg_intake_rejected_success", design::NuvraSnackBarType::error);
        co_await std::move(rejecting);
        co_return true;
    };
    auto opening = openIntakeDecision(dialog, std::move(confirm));
    co_await std::move(opening);
}

QCoro::Task<> showDeleteDialog(QWidget* position, LabRequestDetailController* controller) {
    // Two waits follow, one for the answer and one for the deletion, and the page or the
    // controller may vanish during either. The guarded pointers turn null then, where the raw
    // parameters would dangle.
    QPointer<QWidget> shown(position);
    QPointer<LabRequestDetailController> model(controller);
    auto asking =
        design::NuvraConfirmationDialog::show(position, text("dialog_delete_request_title"), text("dialog_delete_request_desc"),
                                              text("btn_delete_request"), text("btn_cancel"), {QStringLiteral("delete"), true});
    const std::optional<bool> answer = co_await std::move(asking);
    // An absent answer and a plain no both differ from true, so only an explicit yes goes on to
    // delete.
    if (answer != true || !shown || !model) co_return;
    auto deleting = model->deleteRequest(shown);
    const bool deleted = co_await std::move(deleting);
    // The page is tested again because the deletion was a second wait, and leaveAfterDeletion
    // needs a widget that still exists.
    if (!deleted || !shown) co_return;
    // The message comes first, while the page is still in place to show it; the next call leaves
    // or closes that page.
    snack(shown, "msg_request_deleted_success", design::NuvraSnackBarType::success);
    leaveAfterDeletion(shown);
}

}  // namespace nuvra::lab::RequestIntakeDialogs
