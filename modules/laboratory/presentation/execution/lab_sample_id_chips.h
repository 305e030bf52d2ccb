#pragma once

#include "platform/design_system/design_forward.h"

#include <QSizeF>
#include <QStringList>
#include <QWidget>

class QPainter;
class QRectF;

namespace nuvra::lab {

// A tooltip listing ids one per line (the "+N" chip's hidden ids), escaped so an
// id is never read as markup.
QString labHiddenIdsTooltip(const QStringList& hiddenIds);

// Sample ids as wrapping chips, at most `maxShown` of them and a "+N" chip
// for the rest; a tap copies the id. An empty list shows "—".
class LabSampleIdChips : public QWidget {
    Q_OBJECT

public:
    LabSampleIdChips(QStringList ids, int maxShown, QWidget* parent = nullptr);

    // The shown chips in order, the "+N" chip last when there is one.
    QList<QWidget*> chips() const { return chips_; }
    void copy(const QString& id);

private:
    QList<QWidget*> chips_;
};

// The same chips drawn into a table cell (no tap there).
QSizeF labSampleIdChipsSize(const QStringList& ids, int maxShown, const QFont& font);
void paintLabSampleIdChips(QPainter& painter, const QRectF& box, const QStringList& ids, int maxShown,
                           const design::ControlTheme& theme);

}  // namespace nuvra::lab
