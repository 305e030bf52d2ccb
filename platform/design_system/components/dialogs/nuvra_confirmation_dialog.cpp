/*
 * Asks a yes/no question in a frameless rounded card over a backdrop and hands the answer to a
 * coroutine. show() builds the dialog, awaits its finish code and converts it through resultOf().
 * The constructor lays out the rows once; restyle() applies the theme and stores the outline and
 * radius that paintEvent() draws with. The backdrop comes with showEvent() and goes with
 * hideEvent() or the destructor.
 */
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_backdrop.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QVBoxLayout>

namespace nuvra::design {

NuvraConfirmationDialog::NuvraConfirmationDialog(const QString& title, const QString& message, const QString& confirmLabel,
                                                 const QString& cancelLabel, NuvraConfirmationOptions options, QWidget* parent)
    : QDialog(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("nuvra_confirmation_dialog"));
    setWindowTitle(title);
    // The dialog draws its own rounded card; the corners outside it stay clear.
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    icon_ = new IconView;
    icon_->setVisible(!options_.icon.isEmpty());
    title_ = makePlainLabel(title);
    title_->setWordWrap(true);
    title_->setObjectName(QStringLiteral("nuvra_confirmation_title"));
    header->addWidget(icon_);
    header->addWidget(title_, 1);
    message_ = makePlainLabel(message);
    message_->setWordWrap(true);
    message_->setObjectName(QStringLiteral("nuvra_confirmation_message"));
    auto* buttons = new QHBoxLayout;
    // Both buttons finish the dialog through done() with their own codes, so a Cancel press stays
    // distinct from Escape, which ends in QDialog::Rejected.
    cancel_ = new NuvraButton(
        {.label = cancelLabel, .onPressed = [this] { done(kCancelled); }, .variant = NuvraButtonVariant::secondary});
    confirm_ = new NuvraButton(
        {.label = confirmLabel, .onPressed = [this] { done(kConfirmed); }, .variant = NuvraButtonVariant::primary});
    cancel_->setObjectName(QStringLiteral("nuvra_confirmation_cancel"));
    confirm_->setObjectName(QStringLiteral("nuvra_confirmation_confirm"));
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(confirm_);
    column->addLayout(header);
    column->addWidget(message_);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    watchRestyle(this, [this] { restyle(); });
    // restyle() finds the rows by their index in the column, so the first call has to wait until
    // all three are added.
    restyle();
}

// Code 10 gives true and 11 gives false; any other code, such as 0 from reject(), gives no value.
std::optional<bool> NuvraConfirmationDialog::resultOf(int code) {
    if (code == kConfirmed) return true;
    if (code == kCancelled) return false;
    return std::nullopt;
}

bool NuvraConfirmationDialog::showsIcon() const { return !icon_->isHidden(); }

QColor NuvraConfirmationDialog::titleColor() const { return title_->palette().color(QPalette::WindowText); }

void NuvraConfirmationDialog::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int lg = int(theme.spacing.lg);
    const int md = int(theme.spacing.md);
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setContentsMargins(lg, lg, lg, lg);
    column->setSpacing(0);
    // Gaps: md after the header, lg before the buttons.
    if (column->count() == 3) {
        // The column holds three items only on the first pass. Inserting at 1 gives header, gap,
        // message, buttons, and inserting at 3 then puts the second gap before the buttons. Later
        // passes count five items and add nothing.
        column->insertSpacing(1, md);
        column->insertSpacing(3, lg);
    }
    static_cast<QHBoxLayout*>(column->itemAt(0)->layout())->setSpacing(int(theme.spacing.sm));
    static_cast<QHBoxLayout*>(column->itemAt(4)->layout())->setSpacing(md);
    radius_ = theme.radius.md;
    const QColor accent = options_.isDanger ? theme.error : theme.primary;
    static_cast<IconView*>(icon_)->setIcon(options_.icon, 28, accent);
    applyLabelStyle(title_, themeFont(theme, theme.type.titleMedium, 700), options_.isDanger ? theme.error : theme.onSurface);
    applyLabelStyle(message_, themeFont(theme, theme.type.bodyMedium), theme.onSurface);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    setPalette(palette);
    outline_ = theme.outlineVariant;
    update();
}

// The backdrop is made for the owner's window, so it is removed here explicitly. QDialog's own
// destructor hides the dialog too late for the hideEvent() override to run. If the backdrop has
// already gone, the QPointer is null and the delete does nothing.
NuvraConfirmationDialog::~NuvraConfirmationDialog() { delete backdrop_.data(); }

QWidget* NuvraConfirmationDialog::backdrop() const { return backdrop_; }

void NuvraConfirmationDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline_, 1));
    p.setBrush(palette().color(QPalette::Window));
    // The one-pixel pen is centred on the path, so a half-pixel inset keeps the outline inside: a
    // card 200 wide has its path at 0.5 and 199.5 and is stroked from 0 to 200.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

void NuvraConfirmationDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!backdrop_ && parentWidget()) backdrop_ = new DialogBackdrop(parentWidget()->window());
}

void NuvraConfirmationDialog::hideEvent(QHideEvent* event) {
    if (backdrop_) {
        backdrop_->hide();
        // Hiding takes effect at once, while deletion waits for the event loop; clearing the
        // pointer below lets the next show build a fresh backdrop.
        backdrop_->deleteLater();
    }
    backdrop_ = nullptr;
    QDialog::hideEvent(event);
}

QCoro::Task<std::optional<bool>> NuvraConfirmationDialog::show(QWidget* context, QString title, QString message,
                                                               QString confirmLabel, QString cancelLabel,
                                                               NuvraConfirmationOptions options) {
    auto* dialog = new NuvraConfirmationDialog(title, message, confirmLabel, cancelLabel, std::move(options),
                                               context ? context->window() : nullptr);
    if (context) dialog->setLayoutDirection(context->layoutDirection());
    const int code = co_await openDialog(dialog);
    co_return resultOf(code);
}

}  // namespace nuvra::design
