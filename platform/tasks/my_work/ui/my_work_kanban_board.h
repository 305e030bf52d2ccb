#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/my_work/ui/my_work_item_actions.h"

#include <QDateTime>
#include <QWidget>

#include <vector>

namespace nuvra {

class MyWorkBanner;

// The native tasks of a page in five status columns. A drop claims,
// releases or completes through the page; the card stays where it is
// until the page has reloaded its items.
class MyWorkKanbanBoard : public QWidget {
public:
    static constexpr double kColumnWidth = 310;

    MyWorkKanbanBoard(MyWorkTranslate translate, MyWorkItemCallbacks callbacks, QWidget* parent = nullptr);

    void setItems(std::vector<WorkItemModel> items, bool busy, const QDateTime& now);

    // The drop rule: only native tasks, never onto their own status, and
    // only where the back end offers the matching action.
    static bool canMoveToStatus(const WorkItemModel& item, const QString& target);
    // A drop the rule allows becomes the matching page action.
    void handleMoveItem(const WorkItemModel& item, const QString& target) const;
    // The native tasks that are not voided, in the given order.
    static std::vector<WorkItemModel> boardItems(const std::vector<WorkItemModel>& items);
    // The board items of each of the columns, in the order of columnIds();
    // items of any other status are on no column.
    static std::vector<std::vector<WorkItemModel>> columnItems(const std::vector<WorkItemModel>& items);
    // Whether any given item is left off the board for its provider.
    static bool showsNativeOnlyBanner(const std::vector<WorkItemModel>& items);
    static const QStringList& columnIds();

    design::NuvraKanbanBoard* board() const { return board_; }

private:
    QWidget* buildCard(QWidget* parent, const WorkItemModel& item) const;
    QWidget* banner();

    MyWorkTranslate translate_;
    MyWorkItemCallbacks callbacks_;
    design::NuvraKanbanBoard* board_ = nullptr;
    MyWorkBanner* banner_ = nullptr;
    bool busy_ = false;
    QDateTime now_;
};

}  // namespace nuvra
