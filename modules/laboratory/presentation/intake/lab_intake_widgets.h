#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace nuvra::lab {

// A circular badge with the step number beside the step's title.
QWidget* intakeStepHeading(int step, const QString& titleKey, QWidget* context);
// A label showing outside text as it is.
QLabel* intakePlainLabel(const QString& text, QWidget* parent = nullptr);
// A rounded box with the theme's thin border.
QFrame* intakeBorderedBox(QWidget* context, QWidget* parent = nullptr);
// Fills `section` edge to edge with one bordered box and returns the box's
// padded column, its rows `spacing` apart.
QVBoxLayout* intakeSectionCard(QWidget* section, int spacing);
QFrame* intakeDivider(QWidget* context);
// Bold or sized text on a label without a style sheet.
void intakeEmphasize(QLabel* label, bool bold, double pointScale = 1.0);
void intakeColorText(QLabel* label, const QColor& color);
// The theme has no tertiary role; its information colour stands in.
QColor intakeTertiary(QWidget* context);

}  // namespace nuvra::lab
