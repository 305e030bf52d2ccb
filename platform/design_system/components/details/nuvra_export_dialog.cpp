/*
 * Shows a block of text in a frameless pop-up that paints its own rounded surface, with buttons to
 * copy the text, confirm or close. show() is the usual way in: it creates the dialog, passes it to
 * openDialog(), which also deletes it, and waits for the end. The theme is read once in the
 * constructor, and the surface colour and radius are kept for paintEvent(). showEvent() places the
 * dialog over its parent window.
 */
#include "platform/design_system/components/details/nuvra_export_dialog.h"

#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/label_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nuvra::design {

// The parent is the window of context, while context itself is held in a QPointer because it may
// be destroyed before the dialog. A null context gives a dialog without a parent, which
// showEvent() then does not move.
NuvraExportDialog::NuvraExportDialog(const QString& title, const QString& content, QWidget* context)
    // A pop-up: a press outside it closes it, as a tap on the barrier would.
    : QDialog(context ? context->window() : nullptr, Qt::Popup | Qt::FramelessWindowHint), content_(content), context_(context) {
    // Taken from context itself, whose direction may differ from that of the window used as
    // parent.
    if (context) setLayoutDirection(context->layoutDirection());
    setObjectName(QStringLiteral("nuvra_export_dialog"));
    setWindowTitle(title);
    setModal(true);
    // Leaves the corners outside the rounded rectangle clear; without it they would show as a
    // filled square.
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumSize(600, 500);
    const ControlTheme theme = controlThemeFor(context);
    surface_ = theme.surface;
    radius_ = theme.radius.md;
    auto* column = new QVBoxLayout(this);
    const int lg = int(theme.spacing.lg);
    const int md = int(theme.spacing.md);
    column->setContentsMargins(lg, lg, lg, lg);
    column->setSpacing(md);

    auto* header = new QHBoxLayout;
    QLabel* heading = makePlainLabel(title, this);
    applyLabelStyle(heading, themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    header->addWidget(heading, 1);
    // The button callbacks capture this guarded pointer, so a call after the dialog is gone does
    // nothing.
    QPointer<NuvraExportDialog> self(this);
    GlyphButtonParams close;
    close.icon = QStringLiteral("close");
    close.color = theme.onSurface;
    close.onPressed = [self] {
        if (self) self->reject();
    };
    auto* closeButton = new GlyphButton(close, this);
    closeButton->setObjectName(QStringLiteral("export_dialog_close"));
    header->addWidget(closeButton);
    column->addLayout(header);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setPlainText(content);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono = nuvra::design::fixedPitchFont();
    setLogicalPixelSize(mono, 12);
    text_->setFont(mono);
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    // The stretch of 1 gives the text the height left over by the header and buttons.
    column->addWidget(new NuvraCard(text_, card, this), 1);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(md);
    actions->addStretch(1);
    NuvraButtonParams copy;
    copy.label = QStringLiteral("Copy to Clipboard");
    copy.variant = NuvraButtonVariant::secondary;
    copy.icon = QStringLiteral("content_copy");
    copy.onPressed = [self] {
        if (!self) return;
        // Copies the stored string, so the whole content is taken whatever is selected in the text
        // box. The dialog stays open.
        Clipboard::current().setText(self->content_);
        // The message goes to context, or to the dialog itself if context was null or has been
        // destroyed.
        NuvraSnackBar::show(self->context_ ? self->context_.data() : self.data(), NuvraSnackBarType::success,
                            QStringLiteral("Copied to clipboard"));
    };
    copy_ = new NuvraButton(copy, this);
    NuvraButtonParams ok;
    ok.label = QStringLiteral("OK");
    ok.onPressed = [self] {
        if (self) self->accept();
    };
    ok_ = new NuvraButton(ok, this);
    actions->addWidget(copy_);
    actions->addWidget(ok_);
    column->addLayout(actions);
    // Must come last, when the layout can report its height. A hint of 320 gives 600 by 320, while
    // 900 is cut to 500 and the text box scrolls.
    resize(600, std::min(500, sizeHint().height()));
}

void NuvraExportDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(surface_);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
}

void NuvraExportDialog::showEvent(QShowEvent* event) {
    // Centred over the screen it belongs to.
    if (QWidget* over = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect area(over->mapToGlobal(QPoint(0, 0)), over->size());
        // For a window at (100, 100) sized 1000 by 800, the centre is (599, 499); a 600 by 400
        // dialog has its own at (299, 199), so it moves to (300, 300). This happens before the
        // base class handles the event.
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
}

QCoro::Task<> NuvraExportDialog::show(QWidget* context, QString content, QString title) {
    auto* dialog = new NuvraExportDialog(title, content, context);
    auto opening = openDialog(dialog);
    // The result code is dropped, so callers cannot tell OK from close or a press outside.
    co_await std::move(opening);
}

}  // namespace nuvra::design
