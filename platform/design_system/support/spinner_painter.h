#pragma once

#include <QColor>
#include <QRectF>

#include <functional>

class QObject;
class QPainter;
class QVariantAnimation;

namespace nuvra::design {

// A circular progress arc at `phase` (0..1 of a turn).
void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& color, double strokeWidth, double phase);

// A looping 900 ms animation owned by `owner` that reports the spinner's
// phase (0..1); start and stop it with the busy state.
QVariantAnimation* makeSpinnerAnimation(QObject* owner, std::function<void(double)> onPhase);

}  // namespace nuvra::design
