/*
 * Shows a date as a clickable field and runs the date dialog as a coroutine when the field is
 * tapped. A click or key press in DateField emits tapped(), which starts choose(); that opens the
 * dialog, waits for its end and hands an accepted date to onChanged. The picker never stores the
 * chosen date itself, so the field keeps its old text until the owner calls setParams() with the
 * new value. restyle() derives the colours and field text from params_, the theme and the
 * language.
 */
#include "platform/design_system/components/details/nuvra_date_picker.h"

#include "platform/common/async.h"
#include "platform/design_system/components/details/date_picker_rules.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::design {

DateField::DateField(QWidget* parent) : QWidget(parent) {
    // Focus by Tab or click is what lets keyPressEvent() receive keys, and paintEvent() shows it
    // in the border colour.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void DateField::setText(const QString& text, const QColor& color) {
    text_ = text;
    color_ = color;
    // sizeHint() depends on the text, so the layout has to be told as well as the painter.
    updateGeometry();
    update();
}

QSize DateField::sizeHint() const {
    const ControlTheme theme = controlThemeFor(this);
    const QFontMetrics metrics(themeFont(theme, theme.type.bodyMedium));
    const int height = std::max(int(theme.density.controlHeight), metrics.height() + int(theme.spacing.sm) * 2);
    // Room for the text, the 18-pixel icon and three gaps: one at either edge and one between
    // them. With md = 12 and text 100 wide this gives 100 + 36 + 18 = 154.
    return {metrics.horizontalAdvance(text_) + int(theme.spacing.md) * 3 + 18, height};
}

void DateField::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so the one-pixel border lies fully inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(hasFocus() ? theme.primary : theme.border, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, theme.radius.md, theme.radius.md);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double md = theme.spacing.md;
    const QRectF glyph(rtl ? md : width() - md - 18, (height() - 18) / 2.0, 18, 18);
    paintIcon(p, glyph, QStringLiteral("calendar_today_rounded"), theme.muted);
    // Takes what the icon and the three gaps leave. With width 200 and md 12 it is 146 wide: from
    // 12 to 158 beside an icon at 170, or in right-to-left from 42 to 188 beside an icon at 12.
    const QRectF textBox = QRectF(md, 0, width() - md * 3 - 18, height()).translated(rtl ? md + 18 : 0, 0);
    p.setFont(themeFont(theme, theme.type.bodyMedium));
    p.setPen(color_);
    p.drawText(textBox, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
               p.fontMetrics().elidedText(text_, Qt::ElideRight, int(textBox.width())));
}

void DateField::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the field does nothing, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit tapped();
}

void DateField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit tapped();
        return;
    }
    // Other keys go to the base class, so the parent can still handle them.
    QWidget::keyPressEvent(event);
}

NuvraDatePicker::NuvraDatePicker(NuvraDatePickerParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* column = design::flushColumn(this);
    label_ = makePlainLabel(params_.label, this);
    field_ = new DateField(this);
    field_->setObjectName(QStringLiteral("date_picker_field"));
    column->addWidget(label_);
    column->addWidget(field_);
    QPointer<NuvraDatePicker> self(this);
    connect(field_, &DateField::tapped, this, [self] {
        if (self) fireAndForget(self->choose(), QStringLiteral("date pick"));
    });
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

// A dialog already open keeps the range and date it was opened with, but its result goes to the
// onChanged set here, because choose() looks the callback up after the wait.
void NuvraDatePicker::setParams(NuvraDatePickerParams params) {
    params_ = std::move(params);
    label_->setText(params_.label);
    restyle();
}

bool NuvraDatePicker::isArabic() const { return isArabicLanguage(designServices().currentLanguage()); }

QString NuvraDatePicker::fieldText() const { return field_->text(); }
QColor NuvraDatePicker::fieldTextColor() const { return field_->textColor(); }

void NuvraDatePicker::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    // The cast relies on the constructor having installed a vertical box layout through
    // flushColumn().
    static_cast<QVBoxLayout*>(layout())->setSpacing(int(theme.spacing.xs));
    applyLabelStyle(label_, themeFont(theme, theme.type.labelMedium), theme.primary);
    label_->setVisible(!params_.label.isEmpty());
    field_->setText(datePickerText(params_.value, params_.hint, isArabic()), params_.value ? theme.onSurface : theme.subtle);
}

QCoro::Task<> NuvraDatePicker::choose() {
    // One dialog at a time. dialog_ is a QPointer and turns null when the dialog is deleted, which
    // makes the field usable again.
    if (dialog_) co_return;
    QPointer<NuvraDatePicker> self(this);
    const DateRange range = datePickerRange(params_.firstDate, params_.lastDate);
    const QDate initial = datePickerInitialDate(params_.value, params_.initialDate, QDate::currentDate(), range);
    auto* dialog = new NuvraDateDialog(initial, range.first, range.last, isArabic(), window());
    dialog_ = dialog;
    auto opening = openDialog(dialog);
    const int result = co_await std::move(opening);
    // The picker can be destroyed during the wait, so self is tested before any member is touched,
    // dialog_ included.
    if (!self || result != QDialog::Accepted) co_return;
    // The dialog is deleted later, after its result was read.
    const QDate chosen = dialog_ ? dialog_->selectedDate() : QDate();
    // The invalid date stands for a dialog that is already gone; it is dropped rather than
    // reported.
    if (chosen.isValid() && self->params_.onChanged) self->params_.onChanged(chosen);
}

}  // namespace nuvra::design
