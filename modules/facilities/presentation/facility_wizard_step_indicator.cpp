/*
 * Draws the progress row of a three-step wizard: numbered circles joined by dividers, with titles.
 * setStep() and a resize across the width threshold change the two inputs, step_ and wide_, and
 * render() then rebuilds the whole view from them. A wide row shows each step's title; a narrow
 * one shows just the current title underneath.
 */
#include "modules/facilities/presentation/facility_wizard_step_indicator.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <array>

namespace nuvra::facilities {

using design::ControlTheme;

namespace {

// At 560 pixels the titles fit beside the circles; at 559 only the current one is shown.
constexpr int kWideFrom = 560;

// index must be 0 to 2, since the array access is unchecked.
QString stepTitle(int index) {
    static const std::array<const char*, 3> keys = {"stepBasicInformation", "stepTypeAndCategory", "stepReview"};
    return facTr(QString::fromLatin1(keys[size_t(index)]));
}

QString css(const QColor& color) { return color.name(QColor::HexArgb); }

// index counts from 0 but the number shown from 1. With current at 1, circle "1" is tinted primary
// as done, "2" is solid primary, and "3" keeps the faint outline colours. The 14 pixel radius is
// half the 28 pixel side, which makes the square round.
QLabel* circle(int index, int current, const ControlTheme& theme) {
    auto* label = new QLabel(QString::number(index + 1));
    label->setObjectName(QStringLiteral("wizardStepCircle"));
    label->setFixedSize(28, 28);
    label->setAlignment(Qt::AlignCenter);
    QColor fill = theme.outline;
    fill.setAlphaF(0.18);
    QColor text = theme.outline;
    if (index == current) {
        fill = theme.primary;
        text = theme.onPrimary;
    } else if (index < current) {
        fill = theme.primary;
        fill.setAlphaF(0.15);
        text = theme.primary;
    }
    label->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:14px;font-weight:bold;").arg(css(fill), css(text)));
    return label;
}

QFrame* divider(bool reached, const ControlTheme& theme) {
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("wizardStepDivider"));
    line->setFixedHeight(2);
    line->setMinimumWidth(12);
    line->setStyleSheet(QStringLiteral("background:%1;").arg(css(reached ? theme.primary : theme.outline)));
    // Exposes the state as a property, so it can be read without parsing the style sheet.
    line->setProperty("reached", reached);
    return line;
}

QLabel* title(const QString& text, bool bold, const QColor& color) {
    auto* label = design::makePlainLabel(text);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(css(color)));
    return label;
}

}  // namespace

FacilityWizardStepIndicator::FacilityWizardStepIndicator(QWidget* parent) : QWidget(parent), root_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("wizardStepIndicator"));
    root_->setContentsMargins(0, 0, 0, 0);
    render();
}

// Steps count from 0, and step must stay within 0 to 2 because render() uses it to look up a
// title.
void FacilityWizardStepIndicator::setStep(int step) {
    step_ = step;
    render();
}

void FacilityWizardStepIndicator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = event->size().width() >= kWideFrom;
    // Rebuilds only when the layout kind changes, not for each pixel of a resize.
    if (wide == wide_) return;
    wide_ = wide;
    render();
}

void FacilityWizardStepIndicator::render() {
    discardView(view_);
    // Read on each render, so a theme change shows up at the next rebuild.
    const ControlTheme theme = design::controlThemeFor(this);
    view_ = new QWidget;
    auto* column = design::flushColumn(view_);
    auto* row = new QHBoxLayout;
    for (int index = 0; index < 3; ++index) {
        row->addWidget(circle(index, step_, theme));
        if (wide_) {
            const bool current = index == step_;
            QLabel* label = title(stepTitle(index), current, current ? theme.onSurface : theme.outline);
            label->setObjectName(QStringLiteral("wizardStepTitle"));
            row->addWidget(label);
        }
        // The divider after a step turns primary once the wizard has passed it.
        if (index < 2) row->addWidget(divider(index < step_, theme), 1);
    }
    column->addLayout(row);
    if (!wide_) {
        QLabel* current = title(stepTitle(step_), true, theme.primary);
        current->setObjectName(QStringLiteral("wizardStepTitle"));
        current->setAlignment(Qt::AlignCenter);
        // Ignoring the width hint keeps a long title from setting the minimum width of a narrow
        // wizard.
        current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(current);
    }
    root_->addWidget(view_);
}

}  // namespace nuvra::facilities
