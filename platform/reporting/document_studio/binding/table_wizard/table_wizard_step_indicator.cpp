/*
 * Builds a fixed row of numbered circles with captions, joined by lines, and colours it for a
 * given step. The constructor creates the widgets without any step's state, so render() has to run
 * before the row shows progress and again on each step change. Both work by zero-based index,
 * which ties a number, its caption and the line after it together.
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_indicator.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_step_caption.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace nuvra::reporting {

TableWizardStepIndicator::TableWizardStepIndicator(const PlatformDocumentStudioLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("table_step_indicator"));
    auto* row = design::paddedRow(this, QMargins(0, 4, 0, 4));
    const char* keys[] = {"table_step_source", "table_step_columns", "table_step_sort", "table_step_behavior"};
    for (int i = 0; i < 4; ++i) {
        // A line goes before each step but the first, so line i joins steps i and i + 1. The
        // stretch gives spare width to the lines rather than the captions.
        if (i > 0) {
            auto* line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            line->setFixedHeight(2);
            line->setMinimumWidth(16);
            lines_.append(line);
            row->addWidget(line, 1);
        }
        auto* number = new QLabel(QString::number(i + 1));
        number->setObjectName(QStringLiteral("table_step_marker_%1").arg(i));
        number->setAlignment(Qt::AlignCenter);
        // The 12px radius in render() is half this size; change both together or the marker stops
        // being a circle.
        number->setFixedSize(24, 24);
        numbers_.append(number);
        auto* label = new TableWizardStepCaption(texts.text(QString::fromLatin1(keys[i])));
        label->setObjectName(QStringLiteral("table_step_label_%1").arg(i));
        labels_.append(label);
        row->addWidget(number);
        row->addWidget(label);
    }
}

void TableWizardStepIndicator::render(int currentStep) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QString primary = theme.primary.name();
    const QString neutral = theme.border.name();
    for (int i = 0; i < numbers_.size(); ++i) {
        const bool reached = i <= currentStep;
        numbers_[i]->setStyleSheet(
            QStringLiteral("QLabel { border-radius: 12px; background: %1; color: %2; }")
                .arg(reached ? primary : neutral, reached ? theme.onPrimary.name() : theme.textPrimary.name()));
        QFont font = labels_[i]->font();
        // Bold glyphs are wider, and the caption measures itself from this font, so the weight has
        // to be set on the widget's font.
        font.setBold(i == currentStep);
        labels_[i]->setFont(font);
        labels_[i]->setStyleSheet(
            QStringLiteral("color: %1;").arg(i == currentStep ? theme.textPrimary.name() : theme.textSecondary.name()));
    }
    for (int i = 0; i < lines_.size(); ++i) {
        lines_[i]->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(i < currentStep ? primary : neutral));
    }
}

}  // namespace nuvra::reporting
