/*
 * Maps a range of decimal values onto whole slider positions and back, and wraps this in a slider
 * with a label. A user's move comes out as a value through moved, while showValue sets the handle
 * silently.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/step_slider.h"
#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/support/label_style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace nuvra {

// With minimum 0.8 and steps of 0.05, 1.06 lies 5.2 steps up and gives position 5. The number of
// divisions must not be zero, as step() divides by it.
int SliderSteps::positionOf(double value) const {
    // Halves go away from zero.
    const long position = std::lround((value - minimum) / step());
    return int(std::clamp(position, 0L, long(divisions)));
}

double SliderSteps::valueAt(int position) const {
    // Kept to the step's own decimals, so 0.8 + 5 steps of 0.05 is 1.05.
    const double value = minimum + position * step();
    return std::round(value * 1e6) / 1e6;
}

StepSlider::StepSlider(SliderSteps steps, QWidget* parent) : QWidget(parent), steps_(steps) {
    auto* row = design::flushRow(this, 12);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setRange(0, steps_.divisions);
    slider_->setPageStep(1);
    slider_->setTickPosition(QSlider::TicksBelow);
    row->addWidget(slider_, 1);
    label_ = design::makePlainLabel({}, this);
    label_->setObjectName(QStringLiteral("value"));
    label_->setMinimumWidth(64);
    row->addWidget(label_);
    connect(slider_, &QSlider::valueChanged, this, [this](int position) { emit moved(steps_.valueAt(position)); });
}

void StepSlider::showValue(double stored, const QString& label) {
    // Without the blocker, showing a value between two steps would emit moved with the rounded
    // one.
    const QSignalBlocker blocker(slider_);
    slider_->setValue(steps_.positionOf(stored));
    label_->setText(label);
}

}  // namespace nuvra
