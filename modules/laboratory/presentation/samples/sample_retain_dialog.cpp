/*
 * Collects the storage location, end date and optional notes for keeping a sample. The constructor
 * reads the clock once and derives from it both the proposed date and the bounds of the picker.
 * Tapping the date box runs chooseDate, which may replace date_, and confirm packs the fields into
 * result_ before closing.
 */
#include "modules/laboratory/presentation/samples/sample_retain_dialog.h"

#include "modules/laboratory/presentation/samples/lab_retention_date_picker.h"
#include "platform/common/async.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"

#include <QBoxLayout>
#include <QPointer>

namespace nuvra::lab {

namespace {

constexpr int kDefaultRetentionDays = 90;
constexpr int kLastSelectableDay = 3650;

}  // namespace

SampleRetainDialog::SampleRetainDialog(std::function<QDateTime()> now, QWidget* parent)
    : LabSampleDialogFrame(labSampleText("btn_retain_sample"), QStringLiteral("archive"), std::nullopt, parent) {
    setObjectName(QStringLiteral("lab.sample_retain_dialog"));
    // An empty now falls back to the system clock, since calling an empty std::function would
    // throw.
    const QDateTime start = now ? now() : QDateTime::currentDateTime();
    today_ = start.date();
    // With a start on 2026-01-01, 90 days later is 2026-04-01.
    date_ = start.addDays(kDefaultRetentionDays).date();

    addSectionLabel(labSampleText("lbl_storage_location"));
    design::NuvraTextFieldParams location;
    location.hint = labSampleText("hint_storage_location");
    location.prefixIcon = QStringLiteral("location_on");
    location_ = addTextField(std::move(location));
    labClearErrorOnTyping(location_);

    addSectionLabel(labSampleText("lbl_retention_until"));
    dateBox_ = new design::DateField(this);
    dateBox_->setObjectName(QStringLiteral("lab.sample_retain_dialog.date"));
    connect(dateBox_, &design::DateField::tapped, this,
            [this] { fireAndForget(chooseDate(), QStringLiteral("retention date")); });
    content()->addWidget(dateBox_);
    // Needs both date_ and dateBox_, so it follows their setup.
    showDate();

    notes_ = addOptionalNotes();

    confirm_ = addAction({labSampleText("btn_retain_sample"), [this] { confirm(); }, design::NuvraButtonVariant::primary});
    setInitialFocus(location_->editor());
}

void SampleRetainDialog::showDate() {
    dateBox_->setText(date_.toString(Qt::ISODate).left(10), palette().color(QPalette::WindowText));
}

QCoro::Task<> SampleRetainDialog::chooseDate() {
    QPointer<SampleRetainDialog> self(this);
    auto picker = LabRetentionDatePicker::current();
    auto picking = picker->pick(this, date_, today_, today_.addDays(kLastSelectableDay));
    const std::optional<QDate> picked = co_await picking;
    // The dialog may be gone once the picker answers, so self is tested before any member is used.
    // A picker closed without a choice leaves the old date standing.
    if (!self || !picked) co_return;
    date_ = *picked;
    showDate();
}

// The location is the one field that can stop the confirmation; blank notes are stored as none.
void SampleRetainDialog::confirm() {
    const std::optional<QString> location = labTrimmedOrNone(location_->text());
    if (!location) {
        labSetFieldError(location_, labSampleText("validation_required"));
        return;
    }
    // The date is stored as text in the form shown in the box, such as 2026-04-01.
    result_ = SampleRetainInput{*location, date_.toString(Qt::ISODate).left(10), labTrimmedOrNone(notes_->text())};
    accept();
}

QCoro::Task<std::optional<SampleRetainInput>> showSampleRetainDialog(QWidget* context, std::function<QDateTime()> now) {
    return labSampleDialogAnswer(new SampleRetainDialog(std::move(now), context));
}

}  // namespace nuvra::lab
