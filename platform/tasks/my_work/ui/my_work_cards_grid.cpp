/*
 * Lays work items out as fixed-height cards in a responsive grid, keeping the card widgets between
 * updates. setItems gives the grid a builder that looks each card up in cards_ by item id and
 * renders it afresh.
 */
#include "platform/tasks/my_work/ui/my_work_cards_grid.h"

#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/my_work/ui/my_work_item_card.h"

#include <QVBoxLayout>

namespace nuvra {

MyWorkCardsGrid::MyWorkCardsGrid(MyWorkTranslate translate, MyWorkItemCallbacks callbacks, QWidget* parent)
    : QWidget(parent),
      translate_(std::move(translate)),
      callbacks_(std::move(callbacks)),
      grid_(new design::NuvraResponsiveCardGrid(design::NuvraResponsiveCardGridParams<WorkItemModel>{}, this)) {
    setObjectName(QStringLiteral("my_work_cards"));
    auto* layout = design::flushColumn(this);
    layout->addWidget(grid_);
}

void MyWorkCardsGrid::setItems(const std::vector<WorkItemModel>& items, bool busy, const QDateTime& now) {
    // Cards move into the grid's new boxes; those of items no longer shown
    // stay in the old boxes and go with them.
    QHash<QString, QPointer<MyWorkItemCard>> kept;
    design::NuvraResponsiveCardGridParams<WorkItemModel> params;
    params.items = items;
    params.itemHeight = kCardHeight;
    params.itemBuilder = [this, &kept, busy, now](QWidget* parent, const WorkItemModel& item) -> QWidget* {
        MyWorkItemCard* card = cards_.value(item.id);
        // The QPointer is null both for an id not seen before and for a card already deleted, so
        // either case gets a new card.
        if (card == nullptr) card = new MyWorkItemCard;
        card->setParent(parent);
        // setParent() hides a widget, so a reused card must be shown again.
        card->setVisible(true);
        card->render(item, busy, translate_, callbacks_, now);
        kept.insert(item.id, card);
        return card;
    };
    grid_->setParams(std::move(params));
    // The builder looks cards up in the old cards_, so the swap comes last.
    cards_ = std::move(kept);
}

}  // namespace nuvra
