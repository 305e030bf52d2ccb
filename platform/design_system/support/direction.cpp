/*
 * Picks texts and icon names by layout direction. The widget overload of builtInText() reduces the
 * widget to a direction first, and a null widget counts as left to right.
 */
#include "platform/design_system/support/direction.h"

#include <QWidget>

namespace nuvra::design {

bool isRightToLeft(const QWidget* widget) { return widget && widget->layoutDirection() == Qt::RightToLeft; }

QString builtInText(Qt::LayoutDirection direction, const QString& arabic, const QString& english) {
    return direction == Qt::RightToLeft ? arabic : english;
}

QString builtInText(const QWidget* widget, const QString& arabic, const QString& english) {
    return builtInText(isRightToLeft(widget) ? Qt::RightToLeft : Qt::LeftToRight, arabic, english);
}

QString glyphIconName(DirectionalGlyph glyph, Qt::LayoutDirection direction) {
    const bool rtl = direction == Qt::RightToLeft;
    switch (glyph) {
    case DirectionalGlyph::first: return rtl ? QStringLiteral("last_page") : QStringLiteral("first_page");
    // Previous points back to where reading began, which is the right edge in right-to-left views,
    // so previous and next simply swap names.
    case DirectionalGlyph::previous: return rtl ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left");
    case DirectionalGlyph::next: return rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right");
    case DirectionalGlyph::last: return rtl ? QStringLiteral("first_page") : QStringLiteral("last_page");
    case DirectionalGlyph::breadcrumbSeparator: return rtl ? QStringLiteral("chevron_left") : QStringLiteral("chevron_right");
    case DirectionalGlyph::back: return rtl ? QStringLiteral("arrow_forward_rounded") : QStringLiteral("arrow_back_rounded");
    }
    // Reached only by a value outside the enumerators; leaving out a default lets the compiler
    // warn when a new glyph has no case.
    return {};
}

}  // namespace nuvra::design
