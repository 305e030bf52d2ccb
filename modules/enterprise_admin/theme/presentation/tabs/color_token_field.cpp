/*
 * Edits one colour as hex text and keeps a swatch and a picker in step with it. Typed text goes
 * through the box's callback and picked colours through setColor, and both end in `onChanged_`.
 * setValue brings a value in from outside and writes the box with the line edit's signals blocked,
 * so it is not reported back as an edit. showSwatch is the one place that changes the shown
 * colour, which is also the colour the picker opens with.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/color_token_field.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/presentation/tabs/colour_swatch.h"
#include "modules/enterprise_admin/theme/presentation/tabs/contrast_ratio.h"
#include "platform/design_system/components/color_picker/nuvra_color_picker_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/theme/color/hex_color_codec.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace nuvra {

std::optional<QColor> tokenColorOf(const QString& text) {
    const auto colour = theme::HexColorCodec::tryParse(text);
    if (!colour) return std::nullopt;
    return QColor::fromRgba(colour->argb32());
}

// Pure red gives "#FF0000". The conversion to RGB comes first, so colours held in another model
// such as HSV are written from their RGB channels.
QString tokenHexText(const QColor& color) { return color.toRgb().name(QColor::HexRgb).toUpper(); }

bool isEstimatedDark(const QColor& color) {
    const double luminance = relativeLuminance(color);
    return (luminance + 0.05) * (luminance + 0.05) <= 0.15;
}

ColorTokenField::ColorTokenField(const QString& key, const QString& label, const QString& value,
                                 std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent), key_(key), label_(label), value_(value), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("theme_editor_color_field.") + key);
    setFixedWidth(kWidth);
    auto* column = design::flushColumn(this, 6);
    caption_ = design::makePlainLabel(label, this);
    column->addWidget(caption_);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    swatch_ = new ColourSwatch(48, 8, this);
    swatch_->setObjectName(QStringLiteral("swatch"));
    swatch_->setCursor(Qt::PointingHandCursor);
    swatch_->setAccessibleName(QStringLiteral("Choose color"));
    swatch_->installEventFilter(this);
    auto* swatchLayout = design::flushColumn(swatch_);
    pipette_ = new QLabel(swatch_);
    // The label covers part of the swatch, so it must let clicks through to the swatch, where the
    // event filter waits for them.
    pipette_->setAttribute(Qt::WA_TransparentForMouseEvents);
    swatchLayout->addWidget(pipette_, 0, Qt::AlignCenter);
    row->addWidget(swatch_);

    design::NuvraTextFieldParams params;
    params.hint = QStringLiteral("#RRGGBB");
    params.initialValue = value;
    params.preferUppercase = true;
    params.suffixIcon = QStringLiteral("palette");
    params.onSuffixTap = [this] { openPicker(); };
    params.onChanged = [this](const QString& text) {
        // Half-typed text that does not parse leaves the swatch on the last good colour, yet it is
        // still reported below, so the receiver must accept incomplete text.
        if (const auto colour = tokenColorOf(text)) showSwatch(*colour);
        if (onChanged_) onChanged_(text);
    };
    box_ = new design::NuvraTextField(params, this);
    box_->setObjectName(QStringLiteral("box"));
    row->addWidget(box_, 1);
    column->addLayout(row);

    // Sets the first swatch colour and draws the first pipette mark; a start value that does not
    // parse shows as white.
    showSwatch(tokenColorOf(value).value_or(QColor(Qt::white)));
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

QString ColorTokenField::text() const { return box_->text(); }

QLineEdit* ColorTokenField::lineEdit() const { return box_->lineEdit(); }

QWidget* ColorTokenField::swatch() const { return swatch_; }

void ColorTokenField::setValue(const QString& value) {
    if (value == value_) return;
    // Recorded even when the box is then left alone, so the same value arriving again returns at
    // the first check.
    value_ = value;
    QLineEdit* line = box_->lineEdit();
    if (line->text() == value || line->hasFocus()) return;
    // Without the blocker setText would raise textChanged, and a value that came from outside
    // would look like typing.
    const QSignalBlocker blocker(line);
    line->setText(value);
    showSwatch(tokenColorOf(value).value_or(QColor(Qt::white)));
}

void ColorTokenField::setColor(const QColor& color) {
    const QString text = tokenHexText(color);
    showSwatch(color.toRgb());
    QLineEdit* line = box_->lineEdit();
    {
        // The change is reported once, by the explicit call at the end. The inner scope lifts the
        // block before the cursor is moved.
        const QSignalBlocker blocker(line);
        line->setText(text);
    }
    line->setCursorPosition(int(text.size()));
    if (onChanged_) onChanged_(text);
}

void ColorTokenField::openPicker() {
    // One picker at a time. WA_DeleteOnClose deletes the dialog when it closes and the QPointer
    // then turns null by itself, so the next call opens a new one.
    if (picker_) return;
    picker_ = new design::NuvraColorPickerDialog(label_, window());
    picker_->setAttribute(Qt::WA_DeleteOnClose);
    // Set before colorChanged is connected, so giving the picker its start colour does not count
    // as a choice.
    picker_->setCurrentColor(swatchColor_);
    QPointer<ColorTokenField> self(this);
    connect(picker_, &design::NuvraColorPickerDialog::colorChanged, this, [self](const QColor& color) {
        if (self) self->setColor(color);
    });
    picker_->open();
}

bool ColorTokenField::eventFilter(QObject* watched, QEvent* event) {
    // The swatch is a plain widget without a click signal, so the release of the left button
    // stands in for one. Returning true ends the handling of that event here.
    if (watched == swatch_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openPicker();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ColorTokenField::showSwatch(const QColor& color) {
    swatchColor_ = color;
    swatch_->setColour(color);
    // The alpha of 222 out of 255 makes the black mark about 87% opaque.
    const QColor mark = isEstimatedDark(color) ? QColor(Qt::white) : QColor(0, 0, 0, 222);
    // Drawing the glyph costs more than a keystroke; only a change of mark redraws it.
    if (pipette_->property("markColor").value<QColor>() == mark) return;
    pipette_->setPixmap(design::iconPixmap(QStringLiteral("colorize"), 20, mark, devicePixelRatioF()));
    // The colour last drawn is remembered on the label itself. Before the first call the property
    // is unset and reads as an invalid colour, which equals neither mark, so the first glyph is
    // always drawn.
    pipette_->setProperty("markColor", mark);
}

void ColorTokenField::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(caption_, design::themeFont(theme, theme.type.labelLarge, 600), theme.primary);
    swatch_->setBorderColour(theme.outline);
    // The suffix action may be null, in which case there is nothing to give a tooltip to.
    if (QAction* action = box_->suffixAction()) action->setToolTip(QStringLiteral("Choose color"));
}

}  // namespace nuvra
