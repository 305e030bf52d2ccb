#pragma once

#include "modules/laboratory/presentation/collection_visits/collection_visit_rules.h"

#include <QWidget>

#include <functional>

namespace nuvra::lab {

using VisitAction = std::function<void(const CollectionVisitRequestDTO&)>;

// What a location card's map link opens.
enum class VisitMapTarget { coordinates, address, nothing };
VisitMapTarget visitMapTarget(const CollectionVisitRequestDTO& visit);
// Opens the web map for the visit (not awaited, failures silent).
void openVisitMap(const CollectionVisitRequestDTO& visit);
// "lat, lng" with four decimals; empty unless both are present.
QString visitCoordinatesText(const CollectionVisitRequestDTO& visit);

// A visit waiting for an appointment; the button schedules, a tap elsewhere opens it.
class UnscheduledVisitCard final : public QWidget {
    Q_OBJECT

public:
    UnscheduledVisitCard(const CollectionVisitRequestDTO& visit, std::function<void()> onTap, std::function<void()> onSchedule,
                         QWidget* parent = nullptr);
    QWidget* scheduleButton() const { return schedule_; }
    int chipCount() const { return chips_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onTap_;
    QWidget* schedule_ = nullptr;
    int chips_ = 0;
};

// One stop of the selected date's route, numbered from 1.
class TodayVisitLocationCard final : public QWidget {
    Q_OBJECT

public:
    TodayVisitLocationCard(int position, const CollectionVisitRequestDTO& visit, std::function<void()> onTap,
                           QWidget* parent = nullptr);
    QWidget* mapLink() const { return map_; }
    QString timeLabel() const { return time_; }
    bool showsAddress() const { return showsAddress_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onTap_;
    QWidget* map_ = nullptr;
    QString time_;
    bool showsAddress_ = false;
};

class UnscheduledVisitsPanel final : public QWidget {
    Q_OBJECT

public:
    UnscheduledVisitsPanel(const CollectionVisits& visits, VisitAction openDetail, VisitAction schedule,
                           QWidget* parent = nullptr);
    QList<UnscheduledVisitCard*> cards() const { return findChildren<UnscheduledVisitCard*>(); }
};

class TodayVisitsPanel final : public QWidget {
    Q_OBJECT

public:
    TodayVisitsPanel(const CollectionVisits& visits, VisitAction openDetail, QWidget* parent = nullptr);
    QList<TodayVisitLocationCard*> cards() const { return findChildren<TodayVisitLocationCard*>(); }
};

// The column of cards under a panel header, or the centred empty text.
QWidget* visitCardColumn(const QList<QWidget*>& cards, const char* emptyKey, QWidget* parent);

}  // namespace nuvra::lab
