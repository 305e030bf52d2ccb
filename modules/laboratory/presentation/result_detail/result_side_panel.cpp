/*
 * Shows the summary of a result beside its panels, lets the user edit the ambient temperature and
 * humidity, and keeps the review timeline at the current status. The summary card builds its
 * labels once and refills them from the controller on every changed signal, and the panel forwards
 * only the status to the timeline. An edit goes from the card's button to a dialog and, if
 * accepted, back to the controller; the dialog itself never touches the controller.
 */
#include "modules/laboratory/presentation/result_detail/result_side_panel.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_review_views.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Tool tips may be read as rich text, so the label is converted first and characters such as < in
// a translation show as typed. No validator is set, so the field takes any text and the reading of
// it is left to values().
QLineEdit* ambientInput(const QString& text, const QString& label, const QString& icon, QWidget* parent) {
    auto* input = new QLineEdit(text, parent);
    input->setPlaceholderText(label);
    input->setToolTip(Qt::convertFromPlainText(label));
    input->addAction(design::themedIcon(icon, 18, design::controlThemeFor(parent).primary), QLineEdit::LeadingPosition);
    return input;
}

}  // namespace

// The numbers passed in fill the two fields and are also kept as fallbacks for values(). Save and
// Cancel only accept or reject the dialog; applying the values is up to whoever connects to
// accepted.
ResultAmbientDialog::ResultAmbientDialog(double temperature, double humidity, QWidget* parent)
    : QDialog(parent), currentTemperature_(temperature), currentHumidity_(humidity) {
    setObjectName(QStringLiteral("dialog_edit_ambient"));
    setWindowTitle(resultText("dialog_edit_ambient_title"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* column = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    title->addWidget(resultIcon(QStringLiteral("wb_sunny"), 22, theme.warning, this));
    title->addWidget(resultLabel(resultText("dialog_edit_ambient_title"), ResultTextStyle::title, this), 1);
    column->addLayout(title);
    const QString temperatureLabel = resultText("lbl_temperature") + QStringLiteral(" (°C)");
    const QString humidityLabel = resultText("lbl_humidity") + QStringLiteral(" (%)");
    column->addWidget(resultLabel(temperatureLabel, ResultTextStyle::small, this));
    temperature_ = ambientInput(resultAmbientNumberText(temperature), temperatureLabel, QStringLiteral("thermostat"), this);
    temperature_->setObjectName(QStringLiteral("ambient_temperature"));
    column->addWidget(temperature_);
    column->addWidget(resultLabel(humidityLabel, ResultTextStyle::small, this));
    humidity_ = ambientInput(resultAmbientNumberText(humidity), humidityLabel, QStringLiteral("water_drop"), this);
    humidity_->setObjectName(QStringLiteral("ambient_humidity"));
    column->addWidget(humidity_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel =
        new design::NuvraButton({resultText("btn_cancel"), [this] { reject(); }, design::NuvraButtonVariant::text}, this);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    auto* save = new design::NuvraButton({resultText("btn_save"), [this] { accept(); }}, this);
    save->setObjectName(QStringLiteral("btn_save"));
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addLayout(buttons);
}

// Each field is read on its own with the number the dialog opened with as its fallback, so falling
// back in one field does not discard an edit in the other.
std::pair<double, double> ResultAmbientDialog::values() const {
    return {resultAmbientValueOr(temperature_->text(), currentTemperature_),
            resultAmbientValueOr(humidity_->text(), currentHumidity_)};
}

// Creates the fixed parts and empty value labels, then fills them through render(). Every label
// that render() writes to must be created before that call at the end, as render() checks none of
// them for null.
ResultSideSummaryCard::ResultSideSummaryCard(LabResultDetailController& controller, QWidget* parent)
    : QFrame(parent), controller_(controller) {
    setObjectName(QStringLiteral("result_side_summary"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    styleResultPanelFrame(this, theme.surface, theme.outlineVariant);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(int(theme.spacing.sm));

    auto* header = new QHBoxLayout;
    header->addWidget(resultIcon(QStringLiteral("analytics"), 20, theme.primary, this));
    auto* title = new ResultElidedLabel(this);
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    title->setFullText(resultText("title_summary_and_context"));
    header->addWidget(title, 1);
    pill_ = new LabStatusPill({}, this);
    pill_->setObjectName(QStringLiteral("summary_status_pill"));
    header->addWidget(pill_);
    column->addLayout(header);

    auto* tiles = new QHBoxLayout;
    // Adds a captioned frame to the row and returns its inner column, so the caller can put the
    // value under the caption. The equal stretch gives all tiles the same share of the width.
    const auto tile = [&](const char* key) {
        QFrame* frame = resultPanelFrame(this, design::withOpacity(theme.primary, 0.05), theme.outlineVariant);
        auto* tileColumn = new QVBoxLayout(frame);
        QLabel* caption = resultLabel(resultText(key), ResultTextStyle::muted, frame);
        caption->setWordWrap(true);
        tileColumn->addWidget(caption);
        tiles->addWidget(frame, 1);
        return tileColumn;
    };
    QVBoxLayout* countTile = tile("lbl_total_parameters");
    // Created with the card as parent, but adding it to the tile's column moves it into the tile's
    // frame.
    parameters_ = resultLabel({}, ResultTextStyle::title, this);
    parameters_->setObjectName(QStringLiteral("summary_parameter_count"));
    countTile->addWidget(parameters_);
    QVBoxLayout* complianceTile = tile("lbl_compliance_status");
    auto* complianceLine = new QHBoxLayout;
    complianceIcon_ = new design::IconView(this);
    compliance_ = resultLabel({}, ResultTextStyle::title, this);
    compliance_->setObjectName(QStringLiteral("summary_compliance"));
    complianceLine->addWidget(complianceIcon_);
    complianceLine->addWidget(compliance_, 1);
    complianceTile->addLayout(complianceLine);
    column->addLayout(tiles);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(theme.outlineVariant.name()));
    column->addWidget(divider);

    struct Detail {
        const char* icon;
        const char* key;
        bool mono;
    };
    // Each key serves three purposes: the text of the caption, the suffix of the value's object
    // name and the entry in details_. For example, lbl_testing_method gives the object name
    // summary_lbl_testing_method. Renaming a key here means renaming it in render() as well.
    for (const Detail& detail :
         {Detail{"sell", "lbl_generated_test_code", true}, Detail{"menu_book", "lbl_testing_method", true},
          Detail{"person", "lbl_final_technician", false}, Detail{"verified_user", "lbl_result_approver", false},
          Detail{"precision_manufacturing", "lbl_testing_device", false}}) {
        auto* line = new QHBoxLayout;
        line->addWidget(resultIcon(QString::fromLatin1(detail.icon), 16, theme.textSecondary, this));
        QLabel* label = resultLabel(resultText(detail.key), ResultTextStyle::muted, this);
        label->setWordWrap(true);
        // Caption and value share the remaining width 3 to 4; the caption wraps while the value is
        // shortened, so a long value does not stretch the panel.
        line->addWidget(label, 3);
        auto* value = new ResultElidedLabel(this);
        value->setObjectName(QStringLiteral("summary_") + QLatin1String(detail.key));
        QFont font = detail.mono ? nuvra::design::fixedPitchFont() : value->font();
        font.setPixelSize(theme.type.bodySmall.pixelSize);
        font.setWeight(QFont::Bold);
        value->setFont(font);
        value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        line->addWidget(value, 4);
        // render() looks each value up by this key and uses the result directly, so every key it
        // names has to be inserted here.
        details_.insert(QLatin1String(detail.key), value);
        column->addLayout(line);
    }

    QFrame* strip = resultPanelFrame(this, design::withOpacity(theme.primary, 0.08), design::withOpacity(theme.primary, 0.2));
    auto* stripLine = new QHBoxLayout(strip);
    stripLine->addWidget(resultIcon(QStringLiteral("thermostat"), 18, theme.primary, strip));
    ambient_ = resultLabel({}, ResultTextStyle::smallBold, strip);
    ambient_->setObjectName(QStringLiteral("summary_ambient"));
    stripLine->addWidget(ambient_, 1);
    auto* edit = new design::NuvraButton({resultText("btn_edit_ambient"), [this] { showEditAmbientDialog(); },
                                          design::NuvraButtonVariant::text, QStringLiteral("edit"), false, false, true},
                                         strip);
    edit->setObjectName(QStringLiteral("btn_edit_ambient"));
    stripLine->addWidget(edit);
    column->addWidget(strip);
    // The signal reports later changes only, so the explicit render() after it supplies the first
    // values.
    connect(&controller_, &LabResultDetailController::changed, this, &ResultSideSummaryCard::render);
    render();
}

// An unknown key makes the lookup return a null pointer, which becomes an empty string here. For a
// known key the result is the whole text, not the shortened one on screen.
QString ResultSideSummaryCard::detailValue(const QString& labelKey) const {
    const ResultElidedLabel* label = details_.value(labelKey);
    return label ? label->fullText() : QString();
}

// Rewrites every value from the controller and keeps no state of its own, so it can run any number
// of times. The theme is read again on each run, so the colours set here follow the current one.
void ResultSideSummaryCard::render() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const ResultSummaryPill pill = resultSummaryPill(controller_.status(), theme);
    pill_->setLook(resultTintedPillLook(resultText(pill.labelKey), pill.color));
    parameters_->setText(QString::number(resultParameterCount(controller_)));
    // The outcome is yes or no, not a computed share. A compliant result shows 100% and a check
    // mark in the success colour; any other shows a dash in the normal text colour with the
    // pending icon. No value in between can appear.
    const bool compliant = resultIsCompliant(controller_);
    compliance_->setText(compliant ? QStringLiteral("100%") : QStringLiteral("—"));
    // The colour is changed on a copy of the label's own palette, so its other roles stay as they
    // are.
    QPalette palette = compliance_->palette();
    palette.setColor(QPalette::WindowText, compliant ? theme.success : theme.textPrimary);
    compliance_->setPalette(palette);
    // The cast relies on the constructor, which always stores an IconView in this member.
    static_cast<design::IconView*>(complianceIcon_)
        ->setIcon(compliant ? QStringLiteral("check_circle") : QStringLiteral("pending"), 20,
                  compliant ? theme.success : theme.primary);
    const std::optional<LaboratoryTestDTO>& test = controller_.test();
    details_.value(QStringLiteral("lbl_generated_test_code"))->setFullText(resultSummaryTestCode(controller_, test));
    details_.value(QStringLiteral("lbl_testing_method"))->setFullText(resultSummaryTestingMethod(controller_, test));
    details_.value(QStringLiteral("lbl_final_technician"))->setFullText(controller_.finalEnteredByDisplayName());
    details_.value(QStringLiteral("lbl_result_approver"))->setFullText(controller_.approverDisplayName());
    details_.value(QStringLiteral("lbl_testing_device"))->setFullText(resultText("lbl_no_instrument_assigned"));
    ambient_->setText(resultText("lbl_temperature") + QStringLiteral(": ") +
                      resultAmbientNumberText(controller_.ambientTemperature()) + QStringLiteral(" °C  |  ") +
                      resultText("lbl_humidity") + QStringLiteral(": ") + resultAmbientNumberText(controller_.ambientHumidity()) +
                      QStringLiteral(" %"));
}

// Opens the dialog with the controller's current values and returns it without waiting for the
// user's answer. The card is the dialog's parent, so the caller gets a pointer it does not own and
// should not keep after the dialog has closed.
ResultAmbientDialog* ResultSideSummaryCard::showEditAmbientDialog() {
    auto* dialog = new ResultAmbientDialog(controller_.ambientTemperature(), controller_.ambientHumidity(), this);
    const QPointer<LabResultDetailController> controller(&controller_);
    // Connected before the dialog opens so that no acceptance is missed, and tied to the card so
    // that it ends with it. The guarded pointer covers a controller that goes away while the
    // dialog is open. Cancelling does not emit accepted, so nothing is written then.
    connect(dialog, &QDialog::accepted, this, [dialog, controller] {
        if (!controller) return;
        const auto [temperature, humidity] = dialog->values();
        // Both values are sent even if only one was edited. A change made to the other one
        // elsewhere while the dialog was open is therefore overwritten with what its field holds.
        controller->updateAmbientConditions(temperature, humidity);
    });
    fireAndForget(design::openDialog(dialog), QStringLiteral("ambient dialog"));
    return dialog;
}

// The opened result set is used only here, to create the timeline; later changes bring it a new
// status but not a new result set. No first render() is needed, because the timeline receives the
// status in its constructor and the summary card fills itself.
ResultSidePanel::ResultSidePanel(LabResultDetailController& controller, const LabResultSetDTO& openedWith, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("result_side_panel"));
    auto* column = design::flushColumn(this, int(design::controlThemeFor(parent).spacing.md));
    summary_ = new ResultSideSummaryCard(controller_, this);
    column->addWidget(summary_);
    timeline_ = new ResultAuditTimeline(openedWith, controller_.status(), this);
    column->addWidget(timeline_);
    column->addStretch(1);
    connect(&controller_, &LabResultDetailController::changed, this, &ResultSidePanel::render);
}

// Updates the timeline alone, since the summary card has its own connection to the same signal.
void ResultSidePanel::render() { timeline_->setStatus(controller_.status()); }

}  // namespace nuvra::lab
