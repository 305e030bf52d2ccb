/*
 * Small building blocks for the result screen: translated texts, styled labels, icons, bordered
 * frames and a one-line label that cuts its text. Labels take their font from the parent and their
 * colours from the parent's theme, and are aligned to the start edge of the application's layout
 * direction. The cutting label keeps the full text beside the shown one, so its size wishes and
 * each new cut start from the full text.
 */
#include "modules/laboratory/presentation/result_detail/result_widgets.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"

#include <QGuiApplication>

namespace nuvra::lab {

Qt::Alignment resultStartAlignment() {
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute stops Qt from mirroring the side again for right-to-left text. The side is
    // already chosen here; without the flag, an Arabic text in an English screen would jump to the
    // right.
    return (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
}

QString resultText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }
QString resultText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

QLabel* resultLabel(const QString& text, ResultTextStyle style, QWidget* parent, const QColor& color) {
    QLabel* label = design::makePlainLabel(text, parent);
    label->setAlignment(resultStartAlignment());
    const design::ControlTheme theme = design::controlThemeFor(parent);
    // Starting from the parent's font keeps its family and size for styles that change only the
    // weight. The mono case replaces this font altogether.
    QFont font = parent ? parent->font() : QFont();
    QColor tone = theme.textPrimary;
    switch (style) {
    case ResultTextStyle::title:
        design::setLogicalPixelSize(font, theme.type.titleMedium.pixelSize);
        font.setWeight(QFont::Bold);
        break;
    case ResultTextStyle::body: break;
    case ResultTextStyle::bold: font.setWeight(QFont::Bold); break;
    case ResultTextStyle::semibold: font.setWeight(QFont::DemiBold); break;
    case ResultTextStyle::small: design::setLogicalPixelSize(font, theme.type.bodySmall.pixelSize); break;
    case ResultTextStyle::smallBold:
        design::setLogicalPixelSize(font, theme.type.labelMedium.pixelSize);
        font.setWeight(QFont::Bold);
        break;
    case ResultTextStyle::muted:
        design::setLogicalPixelSize(font, theme.type.bodySmall.pixelSize);
        tone = theme.textSecondary;
        break;
    case ResultTextStyle::mono: font = nuvra::design::fixedPitchFont(); break;
    }
    design::applyLabelStyle(label, font, color.isValid() ? color : tone);
    return label;
}

ResultElidedLabel::ResultElidedLabel(QWidget* parent) : QLabel(parent) {
    // Plain text keeps names with angle brackets from being read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(resultStartAlignment());
}

void ResultElidedLabel::setFullText(const QString& text) {
    fullText_ = text;
    // Tooltips detect rich text by themselves, so the text is converted to escaped markup first.
    // An empty text clears the tooltip.
    setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text));
    elide();
    updateGeometry();
}

// A zero minimum width lets a layout squeeze the label below its text, which is when the ellipsis
// appears.
QSize ResultElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

// Measured from the full text: measuring the cut one would keep a shortened label from asking for
// its room back. It also means that elide can set the text during a resize without changing the
// size asked for.
QSize ResultElidedLabel::sizeHint() const { return {fontMetrics().horizontalAdvance(fullText_) + 2, fontMetrics().height()}; }

void ResultElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ResultElidedLabel::elide() { setText(fontMetrics().elidedText(fullText_, Qt::ElideRight, std::max(0, width()))); }

design::IconView* resultIcon(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* icon = new design::IconView(parent);
    icon->setIcon(name, size, color);
    return icon;
}

void styleResultPanelFrame(QFrame* frame, const QColor& fill, const QColor& border, int radius) {
    // The style sheet selects by object name, so the frame needs one. Selecting plain QFrame would
    // also give the border to child frames, and QLabel is a QFrame.
    if (frame->objectName().isEmpty()) frame->setObjectName(QStringLiteral("result_panel"));
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                             .arg(frame->objectName(), fill.name(QColor::HexArgb), border.name(QColor::HexArgb))
                             .arg(radius));
}

QFrame* resultPanelFrame(QWidget* parent, const QColor& fill, const QColor& border, int radius) {
    auto* frame = new QFrame(parent);
    styleResultPanelFrame(frame, fill, border, radius);
    return frame;
}

}  // namespace nuvra::lab
