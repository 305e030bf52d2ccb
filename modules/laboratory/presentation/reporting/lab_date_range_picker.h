#pragma once

#include <QCoro/QCoroTask>

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace nuvra::lab {

struct LabDateRangeRequest {
    QDate first;  // the earliest selectable day
    QDate last;   // the latest selectable day
    QDate initialStart;
    QDate initialEnd;
    QString helpText;
};

// Lets the user choose a range of days; none when cancelled.
class LabDateRangePicker {
public:
    virtual ~LabDateRangePicker() = default;
    virtual QCoro::Task<std::optional<std::pair<QDate, QDate>>> pick(QWidget* context, LabDateRangeRequest request) = 0;
};

// Two calendars, start and end, in a modal dialog.
class LabCalendarRangePicker final : public LabDateRangePicker {
public:
    QCoro::Task<std::optional<std::pair<QDate, QDate>>> pick(QWidget* context, LabDateRangeRequest request) override;
};

}  // namespace nuvra::lab
