/*
 * Builds the small styled widgets and colours the home views share. homeLabel is the base:
 * centredHomeLabel replaces its alignment afterwards, and homeChip adds padding, a size policy and
 * a tinted style sheet. Text colour travels through the widget's palette, while a chip's
 * background comes from its style sheet.
 */
#include "platform/onboarding/home_view_support.h"

#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/remembered_height_label.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace nuvra {

design::ControlTheme homeTheme(const QWidget* widget) { return design::controlThemeFor(widget); }

QLabel* centredHomeLabel(const QString& text, const QFont& font, const QColor& color) {
    QLabel* label = homeLabel(text, font, color);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

design::IconView* homeIcon(const QString& name, int size, const QColor& color) {
    auto* icon = new design::IconView;
    icon->setIcon(name, size, color);
    return icon;
}

QFont homeFont(const design::ControlTheme& theme, int pixelSize, int weight) {
    return design::themeFont(theme, design::TypeStyle{pixelSize, weight});
}

QLabel* homeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new design::RememberedHeightLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    // Latin names in an Arabic screen still start at the reading side.
    const bool rtl = (parent != nullptr ? parent->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    // AlignAbsolute stops Qt from mirroring left and right a second time in a right-to-left
    // layout, so the side chosen from `rtl` is the side drawn. The direction is read once, when
    // the label is made.
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft));
    setHomePaletteColor(label, QPalette::WindowText, color);
    return label;
}

void setHomePaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    // Works on a copy of the palette, so the widget's other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

QWidget* homeChip(const QString& text, const QColor& color, const design::ControlTheme& theme, QWidget* parent) {
    auto* chip = homeLabel(text, homeFont(theme, 11, 600), color, parent);
    chip->setObjectName(QStringLiteral("homeChip"));
    chip->setContentsMargins(8, 2, 8, 2);
    chip->setAutoFillBackground(false);
    // HexArgb keeps the alpha, which the default name() would drop: opaque red at alpha 30 becomes
    // #1eff0000. The object name in the selector ties the rule to the chip.
    chip->setStyleSheet(QStringLiteral("QLabel#homeChip { background: %1; border-radius: 8px; }")
                            .arg(withAlpha(color, 30).name(QColor::HexArgb)));
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

}  // namespace nuvra
