#pragma once

#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/tasks/my_work/ui/my_work_item_actions.h"

#include <QDateTime>
#include <QWidget>

#include <optional>
#include <vector>

namespace nuvra {

// The items of a page as rows of the data table "tasks.my_work". Cells and
// the buttons of the actions column are painted; a press on a button calls
// the page. The sort the person picks lives as long as this widget.
class MyWorkTable : public QWidget {
public:
    MyWorkTable(MyWorkTranslate translate, MyWorkItemCallbacks callbacks, QWidget* parent = nullptr);

    void setItems(std::vector<WorkItemModel> items, bool busy, const QDateTime& now);

    design::NuvraDataTable<WorkItemModel>* table() const { return table_; }
    const std::optional<design::NuvraTableSort>& sort() const { return sort_; }
    // The button with this key ("btn_claim_<id>") in viewport coordinates;
    // none when it is not on screen.
    std::optional<QRect> buttonRect(const QString& key) const;
    // The ids of the columns shown, in order.
    QStringList columnIds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    QList<design::NuvraTableColumn<WorkItemModel>> columns() const;

    MyWorkTranslate translate_;
    MyWorkItemCallbacks callbacks_;
    design::NuvraDataTable<WorkItemModel>* table_;
    std::vector<WorkItemModel> items_;
    bool busy_ = false;
    QDateTime now_;
    std::optional<design::NuvraTableSort> sort_;
};

}  // namespace nuvra
