#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace nuvra::design {

// The mark of a running recording: a dot scaled by the pulse's value while
// the pulse runs, at its full size otherwise.
class NuvraPulsingDot : public QWidget {
public:
    NuvraPulsingDot(QVariantAnimation* pulse, QColor colour, qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* pulse_;
    QColor colour_;
    qreal radius_;
};

}  // namespace nuvra::design
