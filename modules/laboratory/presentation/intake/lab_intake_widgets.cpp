/*
 * Small building blocks that give the intake screens one look. Functions that take a context
 * widget use it to find the theme, and the colours are written into style sheet strings at that
 * moment, so a later theme change does not reach widgets already built. Step headings and dividers
 * come back without a parent, so the caller owns them until they are placed in a layout.
 */
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"

#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

QWidget* intakeStepHeading(int step, const QString& titleKey, QWidget* context) {
    const design::ControlTheme theme = design::controlThemeFor(context);
    auto* row = new QWidget;
    auto* layout = design::flushRow(row, 10);
    auto* badge = new QLabel(QString::number(step));
    badge->setObjectName(QStringLiteral("intakeStepBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(26, 26);
    // The radius is half of the fixed 26 pixel side, which turns the square label into a circle.
    badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 13px; font-weight: bold; }")
                             .arg(theme.primary.name(), theme.onPrimary.name()));
    auto* title = intakePlainLabel(intakeText(titleKey));
    title->setObjectName(QStringLiteral("intakeStepTitle"));
    intakeEmphasize(title, true, 1.1);
    layout->addWidget(badge);
    layout->addWidget(title, 1);
    return row;
}

QLabel* intakePlainLabel(const QString& text, QWidget* parent) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    return label;
}

QFrame* intakeBorderedBox(QWidget* context, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(context);
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("intakeBox"));
    // The selector matches the object name set above. A bare QFrame rule would also put the border
    // on labels inside the box, since QLabel is a QFrame.
    box->setStyleSheet(QStringLiteral("QFrame#intakeBox { border: 1px solid %1; border-radius: 8px; background: %2; }")
                           .arg(theme.outlineVariant.name(), theme.cardBackground.name()));
    return box;
}

QVBoxLayout* intakeSectionCard(QWidget* section, int spacing) {
    auto* outer = design::flushColumn(section);
    // The box is made without a parent; adding it to the section's layout hands it over.
    QFrame* card = intakeBorderedBox(section);
    outer->addWidget(card);
    auto* column = design::paddedColumn(card, QMargins(14, 12, 14, 12), spacing);
    return column;
}

QFrame* intakeDivider(QWidget* context) {
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(1);
    // The frame's own line is switched off, so what shows is the background across the fixed
    // height of 1 pixel.
    divider->setStyleSheet(
        QStringLiteral("QFrame { border: none; background: %1; }").arg(design::controlThemeFor(context).outlineVariant.name()));
    return divider;
}

void intakeEmphasize(QLabel* label, bool bold, double pointScale) {
    QFont font = label->font();
    font.setBold(bold);
    // A font sized in pixels reports a point size of -1 and keeps its size here. The scale applies
    // to the current size, so repeated calls add up: 10 points at 1.1 gives 11, then 12.1.
    if (pointScale != 1.0 && font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * pointScale);
    label->setFont(font);
}

void intakeColorText(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QColor intakeTertiary(QWidget* context) { return design::controlThemeFor(context).info; }

}  // namespace nuvra::lab
