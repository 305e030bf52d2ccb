#pragma once

#include "platform/tasks/my_work/my_work_config.h"

#include <QWidget>

#include <memory>

class QEvent;
class QLabel;
class QStackedWidget;

namespace nuvra {

namespace design {
class NuvraEmptyState;
}
class MyWorkCardsGrid;
class MyWorkController;
class MyWorkSavedViewsMenu;
class MyWorkTable;
struct MyWorkControllerOptions;
struct WorkItemModel;

// The My Work inbox page: its title and the current page of work items,
// as the table in the table view and as cards otherwise, or an empty state
// while there are none.
class MyWorkPage : public QWidget {
    Q_OBJECT
public:
    explicit MyWorkPage(MyWorkConfig config, QWidget* parent = nullptr);
    MyWorkPage(MyWorkConfig config, MyWorkControllerOptions options, QWidget* parent = nullptr);
    ~MyWorkPage() override;

    const MyWorkConfig& config() const { return config_; }
    MyWorkController* controller() const { return controller_.get(); }
    MyWorkCardsGrid* cards() const { return cards_; }
    MyWorkTable* table() const { return table_; }
    MyWorkSavedViewsMenu* savedViewsMenu() const { return savedViews_; }
    bool isBusy() const { return busy_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void render();
    void runAction(const WorkItemModel& item, const QString& action);

    MyWorkConfig config_;
    std::unique_ptr<MyWorkController> controller_;
    QLabel* title_;
    QStackedWidget* stack_;
    design::NuvraEmptyState* empty_;
    MyWorkCardsGrid* cards_;
    MyWorkTable* table_;
    MyWorkSavedViewsMenu* savedViews_;
    bool busy_ = false;
};

}  // namespace nuvra
