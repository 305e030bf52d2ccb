#pragma once

#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"
#include "platform/tasks/my_work/ui/my_work_item_actions.h"

#include <QDateTime>
#include <QStackedWidget>

#include <exception>
#include <functional>

class QLabel;

namespace nuvra {

class MyWorkCalendarBoard;
class MyWorkCardsGrid;
class MyWorkKanbanBoard;
class MyWorkNoticePanel;
class MyWorkTable;

// What the result view shows, all of it from the page's controller.
struct MyWorkResultState {
    MyWorkPageModel model;
    NuvraWorkbenchViewMode viewMode = NuvraWorkbenchViewMode::automatic;
    bool loading = false;
    bool busy = false;
    bool contextRequired = false;
    bool hasError = false;
    int pageNumber = 1;
    QDateTime calendarAnchor;
    design::NuvraCalendarRangeMode calendarRangeMode = design::NuvraCalendarRangeMode::month;
    bool hasActiveFilters = false;
    bool hasLoaded = false;
    bool canGoBack = false;
    QDateTime now;
};

struct MyWorkResultCallbacks {
    MyWorkItemCallbacks items;
    std::function<void()> onRefresh;
    std::function<void(int)> onPageRequested;
    std::function<void(const QDateTime&, const QDateTime&, const QDateTime&, design::NuvraCalendarRangeMode)>
        onCalendarRangeChanged;
    std::function<void()> onClearFilters;
    std::function<void()> onBack;
};

// The first-load spinner, a notice, or the items in the chosen view with
// the paging row; the views are made once and fed new items, and a thin
// bar runs over the top while a reload keeps the old result in view.
class MyWorkResultView : public QStackedWidget {
public:
    enum class Shown { spinner, notice, items, calendar };

    MyWorkResultView(MyWorkTranslate translate, MyWorkResultCallbacks callbacks, QWidget* parent = nullptr);

    void setState(MyWorkResultState state);

    Shown shown() const;
    // The key of what is shown: "my_work_table", "my_work_cards", "my_work_kanban",
    // "my_work_calendar", the notice's key, or "my_work_spinner".
    QString shownKey() const;
    // The view the given mode shows at the given width.
    static NuvraWorkbenchViewMode effectiveMode(NuvraWorkbenchViewMode mode, double width);

    MyWorkTable* table() const { return table_; }
    MyWorkCardsGrid* cards() const { return cards_; }
    MyWorkKanbanBoard* kanban() const { return kanban_; }
    MyWorkCalendarBoard* calendar() const { return calendar_; }
    MyWorkNoticePanel* notice() const { return notice_; }
    design::NuvraProgressBar* refreshBar() const { return refreshBar_; }
    QWidget* paginationRow() const { return pagination_; }
    design::NuvraButton* previousButton() const { return previous_; }
    design::NuvraButton* nextButton() const { return next_; }
    QLabel* pageLabel() const { return pageLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void showNotice();
    void showItems();
    void updatePagination();
    void placeRefreshBar();
    QString t(const char* key, const QMap<QString, QString>& args = {}) const;

    MyWorkTranslate translate_;
    MyWorkResultCallbacks callbacks_;
    MyWorkResultState state_;
    QWidget* spinnerPage_;
    MyWorkNoticePanel* notice_;
    QWidget* itemsPage_;
    QStackedWidget* views_;
    MyWorkTable* table_;
    MyWorkCardsGrid* cards_;
    MyWorkKanbanBoard* kanban_;
    MyWorkCalendarBoard* calendar_;
    QWidget* pagination_;
    design::NuvraButton* previous_;
    design::NuvraButton* next_;
    QLabel* pageLabel_;
    design::NuvraProgressBar* refreshBar_;
    NuvraWorkbenchViewMode shownMode_ = NuvraWorkbenchViewMode::automatic;
};

}  // namespace nuvra
