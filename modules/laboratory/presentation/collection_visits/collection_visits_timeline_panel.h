#pragma once

#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"

#include <QWidget>

#include <map>
#include <memory>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra::lab {

class CollectionVisitsHubController;

// One scheduled visit on the timeline, coloured by its status.
class TimelineAppointmentCard final : public QWidget {
    Q_OBJECT

public:
    TimelineAppointmentCard(const CollectionVisitRequestDTO& visit, std::function<void()> onTap, QWidget* parent = nullptr);
    QString timeLabel() const { return time_; }
    QColor statusColor() const { return color_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onTap_;
    QString time_;
    QColor color_;
};

// The selected date hour by hour: early section, rows 08:00 to 18:00, late
// section. Cards are kept by visit, so a search keystroke keeps the scroll
// and the cards still shown.
class DayHourlyTimeline final : public QWidget {
    Q_OBJECT

public:
    DayHourlyTimeline(const CollectionVisitsHubController& hub, VisitAction openDetail, QWidget* parent = nullptr);
    ~DayHourlyTimeline() override;
    bool hasEarlySection() const { return early_; }
    bool hasLateSection() const { return late_; }
    void setVisits(const CollectionVisitsHubController& hub);
    QScrollArea* scrollArea() const { return scroll_; }

private:
    struct Cards;
    void fill(Cards& cards, const CollectionVisits& visits);

    VisitAction openDetail_;
    QScrollArea* scroll_ = nullptr;
    std::unique_ptr<Cards> earlySection_, lateSection_;
    std::map<int, std::unique_ptr<Cards>> hours_;
    bool early_ = false;
    bool late_ = false;
};

// The week of the selected date, Sunday leading: seven columns from 700
// wide, a strip of days over the selected day's cards below.
class WeekCalendarView final : public QWidget {
    Q_OBJECT

public:
    WeekCalendarView(CollectionVisitsHubController& hub, VisitAction openDetail, QWidget* parent = nullptr);
    bool showsMatrix() const;
    QWidget* matrix() const { return matrix_; }
    QWidget* strip() const { return strip_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildMatrix(CollectionVisitsHubController& hub, const VisitAction& openDetail);
    QWidget* buildStrip(CollectionVisitsHubController& hub, const VisitAction& openDetail);

    QStackedWidget* stack_;
    QWidget* matrix_;
    QWidget* strip_;
};

// The panel: its header (the selected date's count) over the day or week view.
class CollectionVisitsTimelinePanel final : public QWidget {
    Q_OBJECT

public:
    CollectionVisitsTimelinePanel(CollectionVisitsHubController& hub, VisitAction openDetail, QWidget* parent = nullptr);
    DayHourlyTimeline* day() const { return day_; }
    WeekCalendarView* week() const { return week_; }
    // The day view changed in place; false when the panel must be made again.
    bool refresh(const CollectionVisitsHubController& hub);

private:
    CollectionVisitsColumnHeader* header_ = nullptr;
    DayHourlyTimeline* day_ = nullptr;
    WeekCalendarView* week_ = nullptr;
};

}  // namespace nuvra::lab
