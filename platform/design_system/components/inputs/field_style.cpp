#include "platform/design_system/components/inputs/field_style.h"

namespace nuvra::design {

QString outlinedFieldSheet(const char* selector, const ControlTheme& theme, const QColor& fill, const QColor& border,
                           const QColor& focus, double radius, const QColor& text, int horizontalPadding) {
    // One pixel less padding when focused keeps the text still as the border widens.
    return QStringLiteral(
               "%1{background:%2;border:1px solid %3;border-radius:%4px;color:%5;padding:0 %6px;"
               "font-size:%7px;}"
               "%1:focus{border:2px solid %8;padding:0 %9px;}"
               "%1:disabled{color:%10;}")
        .arg(QString::fromLatin1(selector), fill.name(QColor::HexArgb), border.name(QColor::HexArgb))
        .arg(radius)
        .arg(text.name(QColor::HexArgb))
        .arg(horizontalPadding)
        .arg(theme.type.bodyMedium.pixelSize)
        .arg(focus.name(QColor::HexArgb))
        .arg(horizontalPadding - 1)
        .arg(QColor(text.red(), text.green(), text.blue(), 97).name(QColor::HexArgb));
}

}  // namespace nuvra::design
