/*
 * Provides the shared visual pieces of the collection visit screens: translated labels, status
 * colours, a painted column header, and small chips and text lines. Translation keys are built
 * from a prefix and a value, so each possible value needs an entry in the laboratory texts. The
 * header paints itself from its stored icon, title, count and accent, while the other widgets are
 * ready-made labels that the caller places in a layout. visitIconLine builds on visitText for
 * single lines and makes its own wrapping label for several.
 */
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"

#include "modules/laboratory/presentation/collection_visits/collection_visits_layout.h"
#include "modules/laboratory/presentation/hubs/lab_card_parts.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace nuvra::lab {

QString cvText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

// The status is lowered before it joins the key, so EN_ROUTE looks up status_en_route.
QString visitStatusLabel(const QString& status) {
    return nuvra::tr(QString(QStringLiteral("status_") + status.toLower()), {}, u"laboratory");
}

QColor visitStatusColor(VisitStatusTone tone, const design::ControlTheme& theme) {
    switch (tone) {
    case VisitStatusTone::info: return theme.info;
    case VisitStatusTone::success: return theme.success;
    case VisitStatusTone::primary: return theme.primary;
    case VisitStatusTone::warning: return theme.warning;
    }
    // Reached only by a value outside the enum; leaving out a default label lets compilers warn
    // when a new tone has no case.
    return theme.warning;
}

namespace CollectionVisitPresentationHelpers {

// Expects QDate's numbering, where Monday is 1 and Sunday is 7.
QString getLocalizedWeekday(int weekday) {
    return nuvra::tr(QString(QStringLiteral("weekday_") + QString::number(weekday)), {}, u"laboratory");
}

QString getLocalizedMonth(int month) {
    return nuvra::tr(QString(QStringLiteral("month_") + QString::number(month)), {}, u"laboratory");
}

// The order of weekday, day, month and year is fixed, and only the names are translated. Tuesday
// the 5th of March uses weekday_2, 5 and month_3. An invalid date yields 0 for its parts and so
// asks for weekday_0 and month_0; check the date first.
QString formatLocalizedDate(const QDate& date) {
    return getLocalizedWeekday(date.dayOfWeek()) + QStringLiteral(", ") + QString::number(date.day()) + QLatin1Char(' ') +
           getLocalizedMonth(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

}  // namespace CollectionVisitPresentationHelpers

CollectionVisitsColumnHeader::CollectionVisitsColumnHeader(QString icon, QString title, int count, QColor accent, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), title_(std::move(title)), count_(count), accent_(std::move(accent)) {
    setObjectName(QStringLiteral("cv_column_header"));
    setFixedHeight(44);
    // The title is painted and not held in a label, so assistive tools would find no text without
    // this. It reads title_ because the parameter has already been moved from.
    setAccessibleName(title_);
}

// An unchanged count returns early and saves a repaint; a new one shows at the next paint, since
// the badge width is worked out there.
void CollectionVisitsColumnHeader::setCount(int count) {
    if (count_ == count) return;
    count_ = count;
    update();
}

void CollectionVisitsColumnHeader::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme.canvas);
    painter.setPen(theme.border);
    // Half a pixel up from the bottom edge, so the one-pixel line falls inside the widget.
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double pad = theme.spacing.md;
    QFont badgeFont = font();
    badgeFont.setPixelSize(11);
    badgeFont.setBold(true);
    const QString number = QString::number(count_);
    // The minimum keeps short counts from looking pinched: a digit 7 wide gives 7 + 14 = 21, which
    // is raised to 24.
    const double badgeWidth = std::max(24.0, QFontMetricsF(badgeFont).horizontalAdvance(number) + 14);
    // Icon and badge swap ends in a right-to-left layout. For a width of 300, a pad of 12 and a
    // badge of 24, the icon starts at 12 and the badge at 264; mirrored, the icon starts at 270
    // and the badge at 12.
    QRectF icon(rtl ? width() - pad - 18 : pad, (height() - 18) / 2.0, 18, 18);
    QRectF badge(rtl ? pad : width() - pad - badgeWidth, (height() - 20) / 2.0, badgeWidth, 20);
    const double titleStart = rtl ? badge.right() + theme.spacing.xs : icon.right() + theme.spacing.xs;
    const double titleEnd = rtl ? icon.left() - theme.spacing.xs : badge.left() - theme.spacing.xs;
    design::paintIcon(painter, icon, icon_, accent_);
    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(theme.textPrimary);
    // In a very narrow header the icon and badge may meet, so the width is held at zero or more.
    const QRectF titleBox(titleStart, 0, std::max(0.0, titleEnd - titleStart), height());
    painter.drawText(titleBox, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                     QFontMetricsF(titleFont).elidedText(title_, Qt::ElideRight, titleBox.width()));
    QColor tint = accent_;
    tint.setAlphaF(0.15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(badge, 10, 10);
    painter.setFont(badgeFont);
    painter.setPen(accent_);
    painter.drawText(badge, Qt::AlignCenter, number);
}

QLabel* visitChip(const QString& text, const QColor& foreground, const QColor& background, QWidget* parent, int weight) {
    auto* chip = design::plainText(new QLabel(text, parent));
    chip->setObjectName(QStringLiteral("cv_chip"));
    // The selector must match the object name set above, or the chip loses its look. HexArgb keeps
    // the alpha of translucent colours.
    chip->setStyleSheet(QStringLiteral("QLabel#cv_chip { color: %1; background: %2; border-radius: 9px; padding: 1px 8px;"
                                       " font-size: 11px; font-weight: %3; }")
                            .arg(foreground.name(QColor::HexArgb), background.name(QColor::HexArgb), QString::number(weight)));
    // Maximum lets the chip shrink but not grow beyond its text, so a layout cannot stretch it
    // into a bar.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return chip;
}

// One line is elided through visitText; more than one wraps in a label of limited height. The
// parent must not be null when lines is above 1, because its direction is read.
QWidget* visitIconLine(const QString& icon, const QString& text, const QColor& iconColor, const QColor& textColor, int weight,
                       QWidget* parent, int lines) {
    auto* line = new QWidget(parent);
    QHBoxLayout* row = labIconRow(line, icon, 14, iconColor, 6, {}, Qt::AlignTop);
    QLabel* label = nullptr;
    if (lines > 1) {
        label = design::plainText(new QLabel(text, line), design::TextWrap::words);
        // AlignAbsolute switches off Qt's own mirroring, so the side picked here from the parent's
        // direction is the side used.
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignTop |
                            (parent->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        // Caps the text at the given number of lines plus 4 pixels of slack: two lines with a
        // spacing of 15 may take 34.
        label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * lines + 4);
        // Ignored makes the layout disregard the label's preferred width, so long text wraps in
        // the space there is and does not widen the row.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else {
        label = visitText(text, textColor, 12, weight, line);
    }
    label->setObjectName(QStringLiteral("cv_line_text"));
    // Applied to both kinds of label; for the single line it sets the same colour, size and weight
    // that visitText was given.
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; font-weight: %2;")
                             .arg(textColor.name(QColor::HexArgb), QString::number(weight)));
    row->addWidget(label, 1);
    return line;
}

// Sets the colour through the palette's WindowText role, which QLabel uses for its text, so the
// label needs no style sheet and callers can still add one.
QLabel* visitText(const QString& text, const QColor& color, int pixelSize, int weight, QWidget* parent) {
    auto* label = new ResultElidedLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setFullText(text);
    return label;
}

}  // namespace nuvra::lab
