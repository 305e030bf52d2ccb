#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/notification_records.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace nuvra {

class NotificationSwitchRow;

// One delivery channel of the settings page: its switch, and while it is on,
// one row per event type with the event's own switch.
class NotificationChannelCard : public QWidget {
    Q_OBJECT
public:
    explicit NotificationChannelCard(const QString& channel, QWidget* parent = nullptr);

    // Draws the card from the settings; rows of events seen before are kept.
    void setState(const AppChannelSetting& channel, const std::vector<AppEventSetting>& events, const QSet<QString>& saving);

    const QString& channel() const { return channel_; }
    NotificationSwitchRow* channelRow() const { return channelRow_; }
    const std::vector<NotificationSwitchRow*>& eventRows() const { return eventRows_; }
    NotificationSwitchRow* eventRow(const QString& code) const;
    QLabel* offNote() const { return offNote_; }
    QLabel* eventsHeading() const { return heading_; }
    QLabel* noEventsNote() const { return noEvents_; }

signals:
    void channelToggleRequested(const QString& channel, bool on);
    void eventToggleRequested(const QString& channel, const QString& event, bool on);

private:
    void restyle();
    NotificationSwitchRow* makeEventRow();

    QString channel_;
    design::NuvraCard* surface_;
    NotificationSwitchRow* channelRow_;
    QLabel* offNote_;
    QWidget* divider_;
    QLabel* heading_;
    QVBoxLayout* eventsColumn_;
    QLabel* noEvents_;
    std::vector<NotificationSwitchRow*> eventRows_;
};

}  // namespace nuvra
