#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace nuvra::reporting {

// One button of a painted card: its name and where it sits, in the view's
// coordinates. Delegates answer clicks (and keys) by name.
struct CardHitArea {
    QString name;
    QRect rect;
};

inline QString hitAreaAt(const QList<CardHitArea>& areas, const QPoint& point) {
    for (const CardHitArea& area : areas) {
        if (area.rect.contains(point)) return area.name;
    }
    return {};
}

inline QRect hitAreaRect(const QList<CardHitArea>& areas, const QString& name) {
    for (const CardHitArea& area : areas) {
        if (area.name == name) return area.rect;
    }
    return {};
}

}  // namespace nuvra::reporting
