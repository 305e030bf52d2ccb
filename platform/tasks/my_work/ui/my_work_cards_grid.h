#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/my_work/ui/my_work_item_card.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace nuvra {

// The items of a page as cards of 340 units in a responsive grid, in the
// order given. A card stays the same widget for the same item id.
class MyWorkCardsGrid : public QWidget {
public:
    static constexpr int kCardHeight = 340;

    MyWorkCardsGrid(MyWorkTranslate translate, MyWorkItemCallbacks callbacks, QWidget* parent = nullptr);

    void setItems(const std::vector<WorkItemModel>& items, bool busy, const QDateTime& now);

    MyWorkItemCard* cardFor(const QString& id) const { return cards_.value(id); }
    design::NuvraResponsiveCardGrid* grid() const { return grid_; }

private:
    MyWorkTranslate translate_;
    MyWorkItemCallbacks callbacks_;
    design::NuvraResponsiveCardGrid* grid_;
    QHash<QString, QPointer<MyWorkItemCard>> cards_;
};

}  // namespace nuvra
