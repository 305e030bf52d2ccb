/*
 * Collects a preview period and one answer per query parameter, and hands them back only once they
 * pass the checks. show() creates the dialog and waits for it to close; the constructor builds one
 * Field per parameter, holding either a switch or a text edit. The date pickers are coroutines
 * that share picker_, so a second one cannot open beside the first, and they write to period_ or
 * to a field's text. submit() reads period_ and the fields, stores inputs_ and then accepts, and
 * show() copies inputs_ when the accepted signal arrives.
 */
#include "platform/reporting/document_studio/presentation/dialogs/document_studio_preview_inputs_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/preview/document_preview_answer_rules.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
namespace rules = DocumentPreviewAnswerRules;

namespace {

constexpr int kWidth = 560;
// Earliest day the pickers offer, for the period bounds and the date parameters alike; pickDate
// moves an earlier starting day up to it.
const QDate kFirstDay(2000, 1, 1);

// Labels may hold query names and codes in Latin script: they keep to the dialog's start edge.
QLabel* fieldLabel(const QString& text, QWidget* view) {
    QLabel* label = design::makePlainLabel(text);
    label->setWordWrap(true);
    design::alignToStartEdge(label, view);
    return label;
}

QLabel* errorLabel(const QString& text, QWidget* view) {
    QLabel* label = fieldLabel(text, view);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(view).error.name()));
    return label;
}

QLabel* hintLabel(const QString& text, QWidget* view) {
    QLabel* label = fieldLabel(text, view);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(design::controlThemeFor(view).subtle.name()));
    return label;
}

}  // namespace

// previousAnswers and usedBy are read only while the fields are built, so the caller need not keep
// them alive. from_, to_ and invalidPeriod_ have no default in the class: they must be created
// here before showPeriod, which runs last, can use them.
DocumentStudioPreviewInputsDialog::DocumentStudioPreviewInputsDialog(const PlatformDocumentStudioLocalizations& texts,
                                                                     QList<DocumentPreviewParameter> parameters,
                                                                     DocumentPreviewPeriod period, const Json& previousAnswers,
                                                                     const OrderedMap<QStringList>& usedBy, QWidget* parent)
    : QDialog(parent), texts_(texts), period_(std::move(period)) {
    setObjectName(QStringLiteral("document-studio-preview-inputs-dialog"));
    setWindowTitle(texts_.text(QStringLiteral("preview_inputs_title")));
    // Set before the labels are built, because they are aligned against this dialog. pickDate
    // later reads the same direction to tell the calendar whether it runs right to left.
    applyStudioDirection(this, texts_);
    setFixedWidth(kWidth);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    QLabel* title = design::makePlainLabel(texts_.text(QStringLiteral("preview_inputs_title")));
    QFont heading = title->font();
    heading.setBold(true);
    // Scaled from the label's own font: a 10 pt base gives a 12 pt heading.
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    title->setFont(heading);
    column->addWidget(title);
    column->addSpacing(8);

    QLabel* periodHeading = makeBoldLabel(texts_.text(QStringLiteral("preview_inputs_period")));
    column->addWidget(periodHeading);
    // The note stays while the dates change: it tells where the first dates came from.
    if (period_.isDefault) {
        QLabel* note = hintLabel(texts_.text(QStringLiteral("preview_inputs_period_default")), this);
        note->setObjectName(QStringLiteral("preview-period-default-note"));
        column->addWidget(note);
    }
    // Neither period button gets a label here; showPeriod writes the dates into both at the end.
    // The press handler cannot wait for a coroutine, so the pick is started and left to finish by
    // itself.
    from_ = new NuvraButton({.onPressed = [this] { fireAndForget(pickFrom()); },
                             .variant = NuvraButtonVariant::secondary,
                             .icon = QStringLiteral("calendar_today")});
    from_->setObjectName(QStringLiteral("preview-period-from"));
    to_ = new NuvraButton({.onPressed = [this] { fireAndForget(pickTo()); },
                           .variant = NuvraButtonVariant::secondary,
                           .icon = QStringLiteral("calendar_today")});
    to_->setObjectName(QStringLiteral("preview-period-to"));
    auto* dates = new QHBoxLayout;
    dates->addWidget(from_, 1);
    dates->addWidget(to_, 1);
    column->addLayout(dates);
    // Built with its final text; from here on only its visibility changes, in showPeriod.
    invalidPeriod_ = errorLabel(texts_.text(QStringLiteral("preview_inputs_invalid_period")), this);
    invalidPeriod_->setObjectName(QStringLiteral("preview-period-invalid"));
    column->addWidget(invalidPeriod_);

    if (!parameters.isEmpty()) {
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
    }
    fields_.reserve(parameters.size());
    for (const DocumentPreviewParameter& parameter : parameters) {
        fields_.push_back(Field{.parameter = parameter});
        // A code without an entry gives null, and the field then shows no "used by" text.
        const QStringList* names = usedBy.find(parameter.code);
        column->addWidget(
            buildField(fields_.back(), rules::startingValue(parameter, previousAnswers), names ? *names : QStringList()));
    }
    column->addStretch();

    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(content);

    auto* cancel = new NuvraButton({.label = texts_.text(QStringLiteral("btn_cancel")),
                                    .onPressed = [this] { reject(); },
                                    .variant = NuvraButtonVariant::secondary});
    cancel->setObjectName(QStringLiteral("preview-inputs-cancel"));
    auto* run = new NuvraButton({.label = texts_.text(QStringLiteral("preview_inputs_run")),
                                 .onPressed = [this] { submit(); },
                                 .variant = NuvraButtonVariant::primary});
    run->setObjectName(QStringLiteral("preview-inputs-run"));

    auto* outer = new QVBoxLayout(this);
    // Only the fields scroll. The button row sits outside the scroll area, so cancel and run stay
    // in reach however many parameters there are.
    outer->addWidget(scroll, 1);
    outer->addLayout(makeTrailingRow({cancel, run}));
    showPeriod();
}

// Fills in exactly one of field.toggle and field.edit, and checkFields and submit tell the two
// kinds apart by which pointer is null. A switch also leaves field.error null, since on and off
// are both answers and nothing can be missing. The object names are built from the parameter code,
// for example "preview-param-lab-field".
QWidget* DocumentStudioPreviewInputsDialog::buildField(Field& field, const std::optional<Json>& start,
                                                       const QStringList& usedBy) {
    const DocumentPreviewParameter& parameter = field.parameter;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("preview-param-") + parameter.code);
    auto* layout = design::paddedColumn(box, QMargins(0, 4, 0, 4));
    const QString label = parameter.description.isEmpty() ? parameter.code : parameter.description;
    const QString usedByText =
        usedBy.isEmpty() ? QString()
                         : texts_.text(QStringLiteral("preview_inputs_used_by"), {{QStringLiteral("names"), usedBy.join(", ")}});

    if (rules::isSwitch(parameter)) {
        field.toggle = new design::NuvraSwitch;
        field.toggle->setObjectName(QStringLiteral("preview-param-") + parameter.code + QStringLiteral("-switch"));
        field.toggle->setAccessibleName(label);
        field.toggle->setChecked(rules::switchedOn(start));
        // The requested state is applied directly; submit reads it back with isChecked.
        connect(field.toggle, &design::NuvraSwitch::toggleRequested, field.toggle, &design::NuvraSwitch::setChecked);
        auto* row = new QHBoxLayout;
        auto* texts = new QVBoxLayout;
        texts->addWidget(fieldLabel(label, this));
        if (!usedByText.isEmpty()) texts->addWidget(hintLabel(usedByText, this));
        row->addLayout(texts, 1);
        row->addWidget(field.toggle);
        layout->addLayout(row);
        return box;
    }

    // The star goes on required text fields only; a switch has an answer in either position.
    layout->addWidget(fieldLabel(parameter.required ? label + QStringLiteral(" *") : label, this));
    field.edit = new QLineEdit(rules::fieldText(start));
    field.edit->setObjectName(QStringLiteral("preview-param-") + parameter.code + QStringLiteral("-field"));
    // A hint only: text that is not a number is sent as typed.
    if (rules::isNumeric(parameter)) field.edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    auto* row = new QHBoxLayout;
    row->addWidget(field.edit, 1);
    if (rules::isDate(parameter)) {
        // The handler keeps a copy of the code rather than the Field's address, and
        // pickParameterDate looks the field up again when the button is pressed.
        auto* calendar = new NuvraButton({.onPressed = [this, code = parameter.code] { fireAndForget(pickParameterDate(code)); },
                                          .variant = NuvraButtonVariant::secondary,
                                          .icon = QStringLiteral("calendar_today"),
                                          .isIconOnly = true});
        calendar->setObjectName(QStringLiteral("preview-param-") + parameter.code + QStringLiteral("-calendar"));
        row->addWidget(calendar);
    }
    layout->addLayout(row);
    QStringList hints;
    if (parameter.multiple) hints.append(texts_.text(QStringLiteral("preview_inputs_multi_hint")));
    if (!usedByText.isEmpty()) hints.append(usedByText);
    if (!hints.isEmpty()) layout->addWidget(hintLabel(hints.join(QStringLiteral(" · ")), this));
    field.error = errorLabel(texts_.text(QStringLiteral("preview_inputs_required")), this);
    field.error->setObjectName(QStringLiteral("preview-param-") + parameter.code + QStringLiteral("-error"));
    // Stays hidden until checkFields finds the field blank, so a fresh dialog does not open with
    // complaints.
    field.error->hide();
    layout->addWidget(field.error);
    return box;
}

// Brings the two button labels and the error message in line with period_. Call it after each
// change to period_, or the buttons keep the old days.
void DocumentStudioPreviewInputsDialog::showPeriod() {
    from_->setParams(from_->params().copyWith(
        {.label = texts_.text(QStringLiteral("preview_inputs_from")) + QStringLiteral(": ") + rules::dayText(period_.from)}));
    to_->setParams(to_->params().copyWith(
        {.label = texts_.text(QStringLiteral("preview_inputs_to")) + QStringLiteral(": ") + rules::dayText(period_.to)}));
    invalidPeriod_->setVisible(!period_.isValid());
}

// Goes through all text fields instead of stopping at the first blank one, so one attempt marks
// every missing value and clears the marks of those filled in since.
bool DocumentStudioPreviewInputsDialog::checkFields() {
    bool passed = true;
    for (const Field& field : fields_) {
        if (field.edit == nullptr) continue;
        // Spaces alone count as blank: "   " trims to nothing and fails a required field.
        const bool missing = field.parameter.required && field.edit->text().trimmed().isEmpty();
        field.error->setVisible(missing);
        passed = passed && !missing;
    }
    return passed;
}

void DocumentStudioPreviewInputsDialog::submit() {
    showPeriod();
    // The period is tested first; while it is invalid, checkFields does not run and the field
    // messages stay as they are.
    if (!period_.isValid() || !checkFields()) return;
    DocumentPreviewInputs inputs{.period = period_};
    for (const Field& field : fields_) {
        const std::string key = toStdString(field.parameter.code);
        if (field.toggle != nullptr) {
            // Stored even when off, so false reaches the answers as a real value.
            inputs.answers[key] = field.toggle->isChecked();
        } else if (!field.edit->text().trimmed().isEmpty()) {
            // A blank optional field gets no key at all, rather than an empty string. Blank
            // required fields cannot get this far, because checkFields has already stopped them.
            inputs.answers[key] = rules::coerce(field.edit->text(), field.parameter);
        }
    }
    // Must come before accept(): the handler in show() copies inputs_ while accept() is emitting
    // its signal.
    inputs_ = std::move(inputs);
    accept();
}

QCoro::Task<std::optional<QDate>> DocumentStudioPreviewInputsDialog::pickDate(QDate initial, QDate first, QDate last) {
    // A second request while a picker is open ends at once with no date, which the callers treat
    // like a cancelled pick.
    if (picker_) co_return std::nullopt;
    QPointer<DocumentStudioPreviewInputsDialog> self(this);
    // The clamp keeps the opening day inside the allowed range: 1999-06-01 opens the calendar on
    // 2000-01-01. It needs first to be no later than last.
    auto* picker =
        new design::NuvraDateDialog(std::clamp(initial, first, last), first, last, layoutDirection() == Qt::RightToLeft, this);
    picker_ = picker;
    // Shared between this coroutine and the handler, so the chosen day can be read after the wait
    // without touching the picker again. It stays empty when the picker is rejected.
    auto picked = std::make_shared<std::optional<QDate>>();
    connect(picker, &QDialog::accepted, picker, [picker, picked] { *picked = picker->selectedDate(); });
    co_await design::openDialog(picker);
    // The dialog may have been destroyed during the wait, and then its members must not be
    // touched. Clearing picker_ lets the next pick open even if the old picker object still
    // exists.
    if (self) picker_.clear();
    co_return *picked;
}

QCoro::Task<> DocumentStudioPreviewInputsDialog::pickFrom() { return pickBound(true); }

QCoro::Task<> DocumentStudioPreviewInputsDialog::pickTo() { return pickBound(false); }

// A picked start day begins at 00:00:00 UTC, a picked end day ends at 23:59:59 UTC.
QCoro::Task<> DocumentStudioPreviewInputsDialog::pickBound(bool start) {
    QPointer<DocumentStudioPreviewInputsDialog> self(this);
    // The latest day on offer: 157,680,000 seconds are 1,825 days of 86,400 seconds, counted from
    // the current UTC time.
    const QDate last = QDateTime::currentDateTimeUtc().addSecs(157'680'000).date();
    // The day is taken in UTC because the bounds are UTC instants. An end of 2024-03-31 23:59:59
    // UTC is already 1 April in a zone 14 hours ahead, and the calendar would open a day late
    // there.
    auto picking = pickDate((start ? period_.from : period_.to).toUTC().date(), kFirstDay, last);
    const std::optional<QDate> day = co_await std::move(picking);
    if (!self || !day) co_return;
    // Replaces one bound and keeps the other. A start after the end is stored as well: showPeriod
    // then displays the message and submit refuses until one of the bounds is corrected.
    period_ =
        start ? period_.copyWith(rules::fromBound(*day), std::nullopt) : period_.copyWith(std::nullopt, rules::toBound(*day));
    showPeriod();
}

QCoro::Task<> DocumentStudioPreviewInputsDialog::pickParameterDate(QString code) {
    QPointer<DocumentStudioPreviewInputsDialog> self(this);
    auto found = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.parameter.code == code; });
    // An unknown code, or that of a switch, ends here without opening a picker.
    if (found == fields_.end() || found->edit == nullptr) co_return;
    // The edit is tracked on its own, so the code after the wait depends neither on the iterator
    // nor on the widget still being there.
    QPointer<QLineEdit> edit = found->edit;
    // Ten characters hold an ISO day, so "2024-03-05T10:00" still opens on 2024-03-05. Blank or
    // unreadable text falls back to today.
    const QDate typed = QDate::fromString(edit->text().trimmed().left(10), Qt::ISODate);
    const QDate today = QDate::currentDate();
    // The upper limit is 1 January five years on: any day in 2024 gives 2029-01-01. Today is the
    // local date here, unlike the UTC date used for the period bounds.
    auto picking = pickDate(typed.isValid() ? typed : today, kFirstDay, QDate(today.year() + 5, 1, 1));
    const std::optional<QDate> day = co_await std::move(picking);
    if (!self || !edit || !day) co_return;
    edit->setText(rules::dayText(*day));
}

QCoro::Task<std::optional<DocumentPreviewInputs>> DocumentStudioPreviewInputsDialog::show(
    QWidget* context, QList<DocumentPreviewParameter> parameters, DocumentPreviewPeriod period, Json previousAnswers,
    OrderedMap<QStringList> usedBy) {
    auto* dialog =
        new DocumentStudioPreviewInputsDialog(PlatformDocumentStudioLocalizations::current(), std::move(parameters),
                                              std::move(period), previousAnswers, usedBy, context ? context->window() : nullptr);
    // Filled only by the accepted signal, so cancelling leaves it empty and the caller gets none.
    // The handler copies the inputs at that moment, and the dialog is not read after the wait.
    auto answer = std::make_shared<std::optional<DocumentPreviewInputs>>();
    connect(dialog, &QDialog::accepted, dialog, [dialog, answer] { *answer = dialog->inputs(); });
    co_await design::openDialog(dialog);
    co_return *answer;
}

}  // namespace nuvra::reporting
