#pragma once

#include <QAbstractButton>

namespace nuvra::design {

// An on/off switch: a painted track and thumb. It never moves by itself: a
// click or Space asks for the other position through `toggleRequested`, and
// the owner shows the outcome with setChecked once it is known.
class NuvraSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit NuvraSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where the thumb's centre sits along the track for a state, mirrored in
    // right-to-left layouts.
    static double thumbCenterX(const QRectF& track, bool on, Qt::LayoutDirection direction);

signals:
    void toggleRequested(bool on);

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nuvra::design
