/*
 * Draws the frame of a step-by-step dialog: title, close button and progress bar on top, an error
 * box and scrolling content in the middle, and buttons below. The owner's parameters pass through
 * setParams() into params_, wizardButtonState() works out from them what is shown and enabled, and
 * restyle() brings the widgets in line, along with theme and language. The frame has no step logic
 * of its own: back, next and submit call the owner's functions, and the step changes only when new
 * parameters are set. Close and cancel share requestClose().
 */
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra::design {

WizardButtonState wizardButtonState(const NuvraWizardParams& p) {
    WizardButtonState s;
    // A count of zero or less is treated as one step, which also keeps the progress division below
    // from dividing by zero.
    const int steps = std::max(1, p.stepCount);
    // Steps count from 0, so with a stepCount of 3 the last is currentStep 2: submit replaces next
    // there, and the two are never shown together.
    const bool last = steps == p.currentStep + 1;
    s.backShown = p.currentStep >= 1;
    s.backEnabled = s.backShown && !p.isBusy && bool(p.onBack);
    s.submitShown = last;
    s.submitEnabled = last && !p.isBusy && bool(p.onSubmit);
    s.submitLoading = last && p.isBusy;
    s.nextShown = !last;
    s.nextEnabled = !last && bool(p.onNext);
    s.closeEnabled = !p.isBusy;
    s.cancelEnabled = !p.isBusy;
    // The current step counts as done: step 0 of 3 gives 1/3 and step 2 gives 1.0. The clamp holds
    // an index outside the range between 0 and 1.
    s.progress = std::clamp(double(p.currentStep + 1) / steps, 0.0, 1.0);
    return s;
}

// The code is matched whole, so "tr" gives the Turkish label while "tr-TR" falls through to
// English.
QString localizedCancelLabel(const QString& languageCode) {
    if (languageCode == QLatin1String("ar")) return QStringLiteral("إلغاء");
    if (languageCode == QLatin1String("tr")) return QStringLiteral("İptal");
    return QStringLiteral("Cancel");
}

NuvraWizardDialog::NuvraWizardDialog(NuvraWizardParams params, QWidget* content, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("nuvra_wizard_dialog"));
    setMaximumSize(kMaxWidth, kMaxHeight);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    title_ = makePlainLabel({});
    title_->setWordWrap(true);
    title_->setObjectName(QStringLiteral("nuvra_wizard_title"));
    close_ = new GlyphButton;
    close_->setObjectName(QStringLiteral("nuvra_wizard_close"));
    header->addWidget(title_, 1);
    header->addWidget(close_);
    column->addLayout(header);
    column->addSpacing(4);

    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("nuvra_wizard_progress"));
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(4);
    column->addWidget(progress_);
    column->addSpacing(16);

    errorBox_ = new QWidget;
    auto* errorLayout = new QVBoxLayout(errorBox_);
    error_ = makePlainLabel({});
    error_->setWordWrap(true);
    error_->setObjectName(QStringLiteral("nuvra_wizard_error"));
    errorLayout->addWidget(error_);
    column->addWidget(errorBox_);

    scroll_ = design::makeFlatScrollArea();
    // The stretch gives spare height to the content, so the header and footer stay put while a
    // long step scrolls between them.
    column->addWidget(scroll_, 1);
    column->addSpacing(16);
    divider_ = new QWidget;
    divider_->setFixedHeight(1);
    // A plain child widget paints its palette's Window colour only with auto-fill on; restyle()
    // sets that colour.
    divider_->setAutoFillBackground(true);
    column->addWidget(divider_);
    column->addSpacing(8);

    auto* footer = new QHBoxLayout;
    backSlot_ = new QWidget;
    auto* backLayout = design::flushRow(backSlot_);
    back_ = new NuvraButton(NuvraButtonParams{});
    back_->setObjectName(QStringLiteral("nuvra_wizard_back"));
    backLayout->addWidget(back_);
    cancel_ = new NuvraButton(NuvraButtonParams{});
    cancel_->setObjectName(QStringLiteral("nuvra_wizard_cancel"));
    next_ = new NuvraButton(NuvraButtonParams{});
    next_->setObjectName(QStringLiteral("nuvra_wizard_next"));
    submit_ = new NuvraButton(NuvraButtonParams{});
    submit_->setObjectName(QStringLiteral("nuvra_wizard_submit"));
    footer->addWidget(backSlot_);
    footer->addStretch(1);
    footer->addWidget(cancel_);
    footer->addSpacing(8);
    footer->addWidget(next_);
    footer->addWidget(submit_);
    column->addLayout(footer);

    watchRestyle(this, [this] { restyle(); });
    setContent(content);
    setParams(std::move(params));
}

void NuvraWizardDialog::setContent(QWidget* content) {
    // takeWidget() hands ownership back, so the old step is deleted here before the new one goes
    // in; content must therefore not be the widget already shown. Null content puts in an empty
    // widget.
    QWidget* old = scroll_->takeWidget();
    delete old;
    scroll_->setWidget(content ? content : new QWidget);
}

void NuvraWizardDialog::requestClose() {
    emit closeRequested();
    // Directly connected listeners run before the dialog is rejected. Outside a QDialog the cast
    // gives null and the signal is all that happens.
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->reject();
}

void NuvraWizardDialog::setParams(NuvraWizardParams params) {
    params_ = std::move(params);
    restyle();
}

// One pass sets texts, handlers and visibility as well as colours, so setParams() and
// changeEvent() can both rely on it alone.
void NuvraWizardDialog::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const WizardButtonState s = wizardButtonState(params_);
    const int lg = int(theme.spacing.lg);
    layout()->setContentsMargins(lg, lg, lg, lg);
    radius_ = theme.radius.md;

    title_->setText(params_.title);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleLarge, 700), theme.onSurface);

    GlyphButton::Params close = compactGlyph(QStringLiteral("close_rounded"), 24, 40, 20, theme.onSurface);
    close.tooltip = translatePlatform(QStringLiteral("close"));
    // While busy the handler stays empty, so a press on close has nothing to call.
    if (s.closeEnabled) close.onPressed = [this] { requestClose(); };
    close_->setParams(close);

    // The bar runs from 0 to 1000, and adding 0.5 rounds to the nearest value: 2/3 becomes 667.
    progress_->setValue(int(s.progress * 1000 + 0.5));
    const QColor track = theme.surfaceContainerHighest.value_or(theme.surface);
    progress_->setStyleSheet(QStringLiteral("QProgressBar{border:none;border-radius:2px;background:%1;}"
                                            "QProgressBar::chunk{border-radius:2px;background:%2;}")
                                 .arg(track.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb)));

    error_->setText(params_.errorMessage);
    errorBox_->setVisible(!params_.errorMessage.isEmpty());
    const int sm = int(theme.spacing.sm);
    errorBox_->layout()->setContentsMargins(sm, sm, sm, sm);
    const QColor errorFill = theme.errorContainer.value_or(theme.error);
    const QColor errorText = theme.onErrorContainer.value_or(theme.onError);
    errorBox_->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;color:%3;")
                                 .arg(errorFill.name(QColor::HexArgb))
                                 .arg(theme.radius.sm)
                                 .arg(errorText.name(QColor::HexArgb)));
    applyLabelStyle(error_, themeFont(theme, theme.type.bodySmall), theme.onErrorContainer.value_or(theme.onError));

    QPalette dividerPalette = divider_->palette();
    dividerPalette.setColor(QPalette::Window, theme.outlineVariant);
    divider_->setPalette(dividerPalette);

    backSlot_->setVisible(true);
    back_->setVisible(s.backShown);
    back_->setParams({.label = params_.backLabel,
                      .onPressed = s.backEnabled ? params_.onBack : std::function<void()>(),
                      .variant = NuvraButtonVariant::secondary});
    cancel_->setParams(
        {.label = localizedCancelLabel(designServices().currentLanguage()),
         .onPressed = s.cancelEnabled ? std::function<void()>([this] { requestClose(); }) : std::function<void()>(),
         .variant = NuvraButtonVariant::text});
    next_->setVisible(s.nextShown);
    next_->setParams({.label = params_.nextLabel,
                      .onPressed = s.nextEnabled ? params_.onNext : std::function<void()>(),
                      .variant = NuvraButtonVariant::primary});
    submit_->setVisible(s.submitShown);
    submit_->setParams({.label = params_.submitLabel,
                        .onPressed = params_.onSubmit,
                        .variant = NuvraButtonVariant::primary,
                        .isLoading = s.submitLoading});
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    setPalette(palette);
    update();
}

// The built-in Cancel follows the interface language.
void NuvraWizardDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The close tooltip and the Cancel label are looked up again here; the title and the other
    // button labels come ready-made in params_, so the owner has to set those anew.
    if (event->type() == QEvent::LanguageChange) restyle();
}

void NuvraWizardDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A child widget lets its parent show through unless it fills itself, so the surface colour
    // set in restyle() is painted here.
    p.fillRect(rect(), palette().color(QPalette::Window));
}

}  // namespace nuvra::design
