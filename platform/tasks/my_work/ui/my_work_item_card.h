#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/my_work/ui/my_work_item_actions.h"

#include <QDateTime>
#include <QWidget>

namespace nuvra {

// One item as a card of fixed height: header with the provider avatar,
// code and title, a scrolling body of pills and badges, and the actions at
// the foot. render() redraws it for a newer copy of the item.
class MyWorkItemCard : public QWidget {
public:
    explicit MyWorkItemCard(QWidget* parent = nullptr);

    void render(const WorkItemModel& item, bool busy, const MyWorkTranslate& translate, const MyWorkItemCallbacks& callbacks,
                const QDateTime& now);

    const WorkItemModel& item() const { return item_; }
    design::NuvraCard* card() const { return card_; }
    // The provider avatar's icon: approval, account_tree, science or task_alt.
    static QString providerIcon(const QString& provider);

private:
    WorkItemModel item_;
    design::NuvraCard* card_ = nullptr;
};

}  // namespace nuvra
