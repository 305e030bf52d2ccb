#pragma once

#include <QWidget>

class QLabel;
class QSlider;

namespace nuvra {

// A range split into equal steps, mapped onto the integer positions of a
// slider (0 ... divisions).
struct SliderSteps {
    double minimum;
    double maximum;
    int divisions;

    double step() const { return (maximum - minimum) / divisions; }
    // The position nearest `value`, clamped to the ends.
    int positionOf(double value) const;
    double valueAt(int position) const;
};

// A slider over SliderSteps with a label beside it. The handle stands at
// the stored value clamped to the range; the label shows what it is told.
class StepSlider : public QWidget {
    Q_OBJECT
public:
    StepSlider(SliderSteps steps, QWidget* parent = nullptr);

    // Shows a stored value without reporting a move.
    void showValue(double stored, const QString& label);
    QSlider* slider() const { return slider_; }
    QLabel* valueLabel() const { return label_; }
    const SliderSteps& steps() const { return steps_; }

signals:
    void moved(double value);

private:
    SliderSteps steps_;
    QSlider* slider_;
    QLabel* label_;
};

}  // namespace nuvra
