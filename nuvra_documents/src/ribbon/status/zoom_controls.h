#pragma once

#include <QWidget>

#include <functional>

class QSlider;
class QToolButton;

namespace nuvra::documents {

// The status bar's zoom row: step down, slider, step up and the percentage
// that resets. It shows what it is given and reports what the person does.
class ZoomControls final : public QWidget {
    Q_OBJECT
public:
    struct Labels {
        QString zoomIn, zoomOut, reset;
    };
    struct Callbacks {
        std::function<void(double)> onChanged, onChangeEnd;
        std::function<void(int)> onStep;
        std::function<void()> onReset;
    };

    ZoomControls(const Labels& labels, Callbacks callbacks, QWidget* parent = nullptr);

    void setLabels(const Labels& labels);
    // Percent, already clamped by the caller; inactive controls ignore the person.
    void present(double value, bool enabled);

private:
    Callbacks callbacks_;
    bool enabled_ = false;
    QToolButton* stepDown_;
    QSlider* slider_;
    QToolButton* stepUp_;
    QToolButton* percent_;
};

}  // namespace nuvra::documents
