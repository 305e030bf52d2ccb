/*
 * Drives a lab sample through reception: the status of the current sample picks a mode, and the
 * mode picks the title, fields and buttons on show. A server action runs from startBusy, which
 * locks the dialog, through an awaited repository call to finish, which stores the answer and
 * closes, or to fail, which unlocks the dialog with an error. What is shown is rebuilt by render
 * from sample_, busy_ and errorText_. The actions hold a QPointer to the dialog because it can be
 * destroyed while a call is awaited.
 */
#include "modules/laboratory/presentation/samples/sample_reception_dialog.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"
#include "platform/common/async.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace nuvra::lab {

namespace {

using design::NuvraButtonVariant;

void colour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

// The frame gets an empty title because render sets it. inputs_ is declared before sample_, so
// sample_ copies from the inputs after they have been moved in.
SampleReceptionDialog::SampleReceptionDialog(SampleReceptionDialogInputs inputs, QWidget* parent)
    : LabSampleDialogFrame({}, {}, std::nullopt, parent), inputs_(std::move(inputs)), sample_(inputs_.sample) {
    setObjectName(QStringLiteral("lab.sample_reception_dialog"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    error_ = design::plainText(new QLabel(this), design::TextWrap::words);
    error_->setObjectName(QStringLiteral("lab.sample_reception_dialog.error"));
    colour(error_, theme.danger);
    content()->addWidget(error_);
    sampleType_ = design::plainText(new QLabel(this), design::TextWrap::words);
    colour(sampleType_, theme.subtle);
    content()->addWidget(sampleType_);

    design::NuvraTextFieldParams location;
    location.label = labSampleText("lbl_storage_location");
    location_ = addTextField(std::move(location));
    design::NuvraTextFieldParams reason;
    reason.label = labSampleText("lbl_rejection_reason");
    reason.maxLines = 2;
    reason.minLines = 2;
    reason_ = addTextField(std::move(reason));

    // The four actions start with empty handlers; render fills them in according to the mode and
    // the busy flag.
    receive_ = addAction({labSampleText("btn_receive_sample"), {}, NuvraButtonVariant::outlined});
    receiveAndAccept_ = addAction({labSampleText("btn_receive_and_accept_direct"), {}, NuvraButtonVariant::primary});
    reject_ = addAction({labSampleText("btn_reject_sample"), {}, NuvraButtonVariant::outlined});
    accept_ = addAction({labSampleText("btn_accept_sample"), {}, NuvraButtonVariant::primary});
    // Has to come last, since render touches every widget created above.
    render();
}

// Derived on each call rather than stored, so replacing sample_ is enough to switch the dialog.
// Any status other than collected or received gives the view mode.
SampleReceptionDialog::Mode SampleReceptionDialog::mode() const {
    if (sample_.status == LabSampleStatus::collected) return Mode::receive;
    if (sample_.status == LabSampleStatus::received) return Mode::accept;
    return Mode::view;
}

void SampleReceptionDialog::render() {
    const Mode shown = mode();
    const char* titleKey = shown == Mode::receive  ? "btn_receive_sample"
                           : shown == Mode::accept ? "btn_accept_sample"
                                                   : "lbl_barcode";
    const QString title = labSampleText(titleKey) + QStringLiteral(": ") + sample_.barcode;
    titleLabel()->setText(title);
    setWindowTitle(title);
    error_->setText(errorText_.value_or(QString()));
    error_->setVisible(errorText_.has_value());
    sampleType_->setText(labSampleText("lbl_sample_type") + QStringLiteral(": ") + sample_.sampleTypeCode);
    location_->setVisible(shown == Mode::receive);
    reason_->setVisible(shown == Mode::accept);

    // While busy the handler is empty, which disables the button and keeps a second call from
    // starting.
    const auto press = [this](auto action) -> std::function<void()> {
        if (busy_) return {};
        return [this, action] { fireAndForget((this->*action)(), QStringLiteral("sample reception")); };
    };
    const auto set = [this](design::NuvraButton* button, bool visible, std::function<void()> onPressed) {
        button->setVisible(visible);
        // Starts from the present params so that the label and variant survive the update.
        design::NuvraButtonParams params = button->params();
        params.onPressed = std::move(onPressed);
        params.isLoading = busy_;
        button->setParams(std::move(params));
    };
    set(receive_, shown == Mode::receive, press(&SampleReceptionDialog::receiveOnly));
    set(receiveAndAccept_, shown == Mode::receive, press(&SampleReceptionDialog::receiveThenAccept));
    set(reject_, shown == Mode::accept, press(&SampleReceptionDialog::rejectSample));
    set(accept_, shown == Mode::accept, press(&SampleReceptionDialog::acceptSample));
    design::NuvraButtonParams cancel = cancelButton()->params();
    cancel.onPressed = busy_ ? std::function<void()>() : std::function<void()>([this] { reject(); });
    cancelButton()->setParams(std::move(cancel));
}

// Escape and Cancel both end up here, so this one check keeps the dialog open until the running
// call has answered.
void SampleReceptionDialog::reject() {
    if (!busy_) LabSampleDialogFrame::reject();
}

// Drops the previous error too, so a retry does not show the old message beside the loading state.
void SampleReceptionDialog::startBusy() {
    busy_ = true;
    errorText_.reset();
    render();
}

// Leaves sample_ and the typed text alone, so the user can try again in whatever mode sample_ now
// gives.
void SampleReceptionDialog::fail(const std::exception_ptr& error) {
    busy_ = false;
    errorText_ = LabErrorText::message(error, QStringLiteral("msg_sample_action_failed"));
    render();
}

// updated_ is filled before accept closes the dialog, because show reads it afterwards.
void SampleReceptionDialog::finish(LabSampleDTO sample) {
    updated_ = std::move(sample);
    busy_ = false;
    accept();
}

QCoro::Task<> SampleReceptionDialog::receiveOnly() {
    auto receiving = receiveSample(false);
    co_await receiving;
}

QCoro::Task<> SampleReceptionDialog::receiveThenAccept() {
    auto receiving = receiveSample(true);
    co_await receiving;
}

// Shared by both receive buttons; thenAccept decides whether success closes the dialog or goes on
// to acceptSample.
QCoro::Task<> SampleReceptionDialog::receiveSample(bool thenAccept) {
    QPointer<SampleReceptionDialog> self(this);
    startBusy();
    auto repository = inputs_.sampleRepository;
    // The coroutine keeps its own copies of the inputs and the repository pointer, so they outlive
    // the dialog if it is destroyed during the call.
    const SampleReceptionDialogInputs inputs = inputs_;
    std::optional<LabSampleDTO> received;
    std::exception_ptr failure;
    try {
        auto call =
            repository->receiveSample(inputs.facilityId, sample_.uuid, labTrimmedOrNone(location_->text()), inputs.tenantId);
        received = co_await call;
    } catch (...) {
        failure = std::current_exception();
    }
    // Nothing of the dialog may be touched before this check, neither on success nor on failure.
    if (!self) co_return;
    if (failure) {
        fail(failure);
        co_return;
    }
    if (!thenAccept) {
        finish(*received);
        co_return;
    }
    // Received on the server: from here on the dialog stands for that sample.
    updated_ = *received;
    // Must precede acceptSample, which reads the uuid from sample_. If the acceptance fails, the
    // received status also makes render offer accept and reject instead of a second reception.
    sample_ = *received;
    auto accepting = acceptSample();
    co_await accepting;
}

// Runs from the accept button and as the second half of receive-and-accept, where startBusy simply
// renews the busy state.
QCoro::Task<> SampleReceptionDialog::acceptSample() {
    QPointer<SampleReceptionDialog> self(this);
    startBusy();
    auto repository = inputs_.sampleRepository;
    const SampleReceptionDialogInputs inputs = inputs_;
    const QString sampleId = sample_.uuid;
    // The reason field doubles as optional notes here. Blank text becomes none, so the acceptance
    // goes ahead without notes.
    const std::optional<QString> notes = labTrimmedOrNone(reason_->text());
    try {
        auto call = repository->acceptSample(inputs.facilityId, sampleId, notes, inputs.tenantId);
        LabSampleDTO accepted = co_await call;
        if (self) finish(std::move(accepted));
    } catch (...) {
        if (self) fail(std::current_exception());
    }
}

QCoro::Task<> SampleReceptionDialog::rejectSample() {
    const std::optional<QString> reason = labTrimmedOrNone(reason_->text());
    // A rejection needs a reason. This exit comes before startBusy, so no request is sent and the
    // buttons stay enabled.
    if (!reason) {
        errorText_ = labSampleText("validation_required");
        render();
        co_return;
    }
    QPointer<SampleReceptionDialog> self(this);
    startBusy();
    auto repository = inputs_.sampleRepository;
    const SampleReceptionDialogInputs inputs = inputs_;
    const QString sampleId = sample_.uuid;
    try {
        auto call = repository->rejectSample(inputs.facilityId, sampleId, *reason, inputs.tenantId);
        LabSampleDTO rejected = co_await call;
        if (self) finish(std::move(rejected));
    } catch (...) {
        if (self) fail(std::current_exception());
    }
}

QCoro::Task<std::optional<LabSampleDTO>> SampleReceptionDialog::show(QWidget* context, SampleReceptionDialogInputs inputs) {
    QPointer<SampleReceptionDialog> dialog = new SampleReceptionDialog(std::move(inputs), context);
    auto opened = design::openDialog(dialog);
    co_await opened;
    // The dialog may have been destroyed while open, in which case there is no answer left to
    // read.
    if (!dialog) co_return std::nullopt;
    co_return dialog->updatedSample();
}

}  // namespace nuvra::lab
