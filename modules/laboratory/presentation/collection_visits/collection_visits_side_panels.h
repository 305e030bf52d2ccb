#pragma once

#include "modules/laboratory/presentation/collection_visits/collection_visit_rules.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nuvra::lab {

using VisitAction = std::function<void(const CollectionVisitRequestDTO&)>;

// A visit card's fingerprint: the card is built again only when it changes.
QString visitLook(const CollectionVisitRequestDTO& visit);

// What a location card's map link opens.
enum class VisitMapTarget { coordinates, address, nothing };
VisitMapTarget visitMapTarget(const CollectionVisitRequestDTO& visit);
// Opens the web map for the visit (not awaited, failures silent).
void openVisitMap(const CollectionVisitRequestDTO& visit);
// "lat, lng" with four decimals; empty unless both are present.
QString visitCoordinatesText(const CollectionVisitRequestDTO& visit);

// The framed card of one visit, a column of lines; a tap on it runs `onTap`.
class VisitCardFrame : public QWidget {
    Q_OBJECT

public:
    VisitCardFrame(const QString& objectName, std::function<void()> onTap, QWidget* parent);

protected:
    QVBoxLayout* column() const { return column_; }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onTap_;
    QVBoxLayout* column_;
};

// A visit waiting for an appointment; the button schedules, a tap elsewhere opens it.
class UnscheduledVisitCard final : public VisitCardFrame {
    Q_OBJECT

public:
    UnscheduledVisitCard(const CollectionVisitRequestDTO& visit, std::function<void()> onTap, std::function<void()> onSchedule,
                         QWidget* parent = nullptr);
    QWidget* scheduleButton() const { return schedule_; }
    int chipCount() const { return chips_; }

private:
    QWidget* schedule_ = nullptr;
    int chips_ = 0;
};

// One stop of the selected date's route, numbered from 1.
class TodayVisitLocationCard final : public VisitCardFrame {
    Q_OBJECT

public:
    TodayVisitLocationCard(int position, const CollectionVisitRequestDTO& visit, std::function<void()> onTap,
                           QWidget* parent = nullptr);
    QWidget* mapLink() const { return map_; }
    QString timeLabel() const { return time_; }
    bool showsAddress() const { return showsAddress_; }

private:
    QWidget* map_ = nullptr;
    QString time_;
    bool showsAddress_ = false;
};

class CollectionVisitsColumnHeader;

// The column of cards under a panel header, or the centred empty text. Cards
// are kept by visit, so a search keystroke keeps the scroll and the cards
// still shown.
class VisitCardColumn final : public QWidget {
    Q_OBJECT

public:
    VisitCardColumn(const char* emptyKey, QWidget* parent = nullptr);
    // Returns how many cards were built.
    int setCards(const QList<design::KeyedRows::Row>& cards);
    QScrollArea* scrollArea() const { return scroll_; }

private:
    QLabel* empty_;
    QScrollArea* scroll_;
    std::unique_ptr<design::KeyedRows> rows_;
};

// A side panel: its header with the visit count over a column of cards.
class VisitCardsPanel : public QWidget {
    Q_OBJECT

public:
    struct Look {
        const char* objectName;
        const char* icon;
        const char* titleKey;
        QColor design::ControlTheme::*accent;
        const char* emptyKey;
    };

    VisitCardsPanel(const Look& look, int count, QWidget* parent);
    VisitCardColumn* column() const { return column_; }

protected:
    void showCards(int count, const QList<design::KeyedRows::Row>& cards);

private:
    CollectionVisitsColumnHeader* header_;
    VisitCardColumn* column_;
};

class UnscheduledVisitsPanel final : public VisitCardsPanel {
    Q_OBJECT

public:
    UnscheduledVisitsPanel(const CollectionVisits& visits, VisitAction openDetail, VisitAction schedule,
                           QWidget* parent = nullptr);
    void setVisits(const CollectionVisits& visits);
    QList<UnscheduledVisitCard*> cards() const { return findChildren<UnscheduledVisitCard*>(); }

private:
    VisitAction openDetail_;
    VisitAction schedule_;
};

class TodayVisitsPanel final : public VisitCardsPanel {
    Q_OBJECT

public:
    TodayVisitsPanel(const CollectionVisits& visits, VisitAction openDetail, QWidget* parent = nullptr);
    void setVisits(const CollectionVisits& visits);
    QList<TodayVisitLocationCard*> cards() const { return findChildren<TodayVisitLocationCard*>(); }

private:
    VisitAction openDetail_;
};

}  // namespace nuvra::lab
