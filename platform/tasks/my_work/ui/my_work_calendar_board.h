#pragma once

#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/tasks/my_work/my_work_item_presentation.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// The native tasks of a page on the days they are due, read-only, with the
// tasks without a usable due date listed apart and up to three notes above
// the grid. A move to another period is reported, never loaded here.
class MyWorkCalendarBoard : public QWidget {
public:
    using RangeChanged = std::function<void(const QDateTime& start, const QDateTime& end, const QDateTime& anchor,
                                            design::NuvraCalendarRangeMode)>;

    struct Inputs {
        std::vector<WorkItemModel> items;
        QDateTime anchor;
        design::NuvraCalendarRangeMode rangeMode = design::NuvraCalendarRangeMode::month;
        bool hasNext = false;
        QDateTime now;
        std::optional<QTimeZone> timeZone{};  // none: the system's
    };

    struct Split {
        std::vector<WorkItemModel> scheduled;
        std::vector<WorkItemModel> unscheduled;
    };

    MyWorkCalendarBoard(MyWorkTranslate translate, std::function<void(const WorkItemModel&)> onOpenDetails,
                        RangeChanged onRangeChanged, QWidget* parent = nullptr);

    void setInputs(Inputs inputs);

    // Native tasks that are not voided, with and without a due date that parses.
    static Split split(const std::vector<WorkItemModel>& items);
    // The accent of an item: danger when overdue, else by the priority in any case.
    static QColor priorityColor(const design::ControlTheme& theme, const QString& priority, bool overdue);
    // The keys of the notes shown above the grid, in order.
    static QStringList bannerKeys(const std::vector<WorkItemModel>& items, bool hasNext);

    design::NuvraCalendarBoard* board() const { return board_; }

private:
    QWidget* buildCalendarCard(QWidget* parent, const WorkItemModel& item) const;
    QWidget* buildHeader(const Split& split);

    MyWorkTranslate translate_;
    std::function<void(const WorkItemModel&)> onOpenDetails_;
    RangeChanged onRangeChanged_;
    Inputs inputs_;
    design::NuvraCalendarBoard* board_ = nullptr;
    QPointer<QWidget> header_;
};

}  // namespace nuvra
