#pragma once

#include "modules/work_groups/presentation/screens/work_groups_group_actions.h"

#include <QScrollArea>

#include <vector>

namespace nuvra {

// The groups as a scrolling grid of cards, at most 380 by 210 each.
class WorkGroupsCardsView : public QScrollArea {
    Q_OBJECT
public:
    explicit WorkGroupsCardsView(GroupActionHandler onAction, QWidget* parent = nullptr);

    void setGroups(const std::vector<WorkGroupDTO>& groups);
    int cardCount() const;

private:
    QWidget* card(const WorkGroupDTO& group, QWidget* parent) const;

    GroupActionHandler onAction_;
    QWidget* grid_;
};

}  // namespace nuvra
