/*
 * Small builders the sign-in screen draws on: labels, icons, a divider line, translated texts and
 * the brand image. They are free functions that keep no state between calls. Widgets are made
 * under the parent passed in, which then owns them by Qt's parent rule, so a caller that passes
 * none has to place or delete the result itself. Colours reach style sheets as text through
 * colorCss.
 */
#include "modules/identity/sign_in_screen/auth_view_helpers.h"

#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/remembered_height_label.h"
#include "platform/localization/localization_extension.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::auth_view {

QString iconOr(const QString& name, const QString& fallback) { return design::isKnownIcon(name) ? name : fallback; }

QLabel* plainLabel(const QString& text, const QString& objectName, QWidget* parent) {
    auto* label = new design::RememberedHeightLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    return label;
}

QLabel* iconLabel(const QString& icon, int size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(design::iconPixmap(icon, size, color));
    label->setFixedSize(size, size);
    return label;
}

QString translated(const QString& key) { return nuvra::tr(QStringView(key)); }
QString translated(const char* key) { return nuvra::tr(key); }

// HexArgb gives #AARRGGBB, so a half-transparent red becomes #80ff0000 and keeps its alpha in a
// style sheet.
QString colorCss(const QColor& color) { return color.name(QColor::HexArgb); }

QFrame* divider(const QColor& color, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(colorCss(color)));
    return line;
}

QPixmap brandMark(const design::ControlTheme& theme) {
    QPixmap image(QStringLiteral(":/assets/icons/quillon_mark.png"));
    if (image.isNull()) image.load(QStringLiteral("assets/icons/quillon_mark.png"));
    const qreal ratio = 2.0;
    // 76 by 76 real pixels at ratio 2; the painter below still works in 38 by 38 units, and the
    // mark stays sharp on dense displays.
    QPixmap out(QSize(38, 38) * ratio);
    out.setDevicePixelRatio(ratio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, 38, 38), 9, 9);
    // Set before the branch, so the corners of a square picture are rounded too.
    p.setClipPath(clip);
    if (!image.isNull()) {
        p.drawPixmap(QRectF(0, 0, 38, 38), image, image.rect());
    } else {
        // No packaged mark: the initial on the brand colour.
        QLinearGradient gradient(0, 0, 38, 38);
        gradient.setColorAt(0, theme.primary);
        gradient.setColorAt(1, theme.secondary.isValid() ? theme.secondary : theme.primary.darker(130));
        p.fillPath(clip, gradient);
        QFont font = design::themeFont(theme, theme.type.titleLarge, 700);
        p.setFont(font);
        p.setPen(theme.onPrimary);
        p.drawText(QRectF(0, 0, 38, 38), Qt::AlignCenter, QStringLiteral("Q"));
    }
    return out;
}

}  // namespace nuvra::auth_view
