#pragma once

#include "platform/notifications/notification_records.h"

#include <QScrollArea>

#include <vector>

class QVBoxLayout;

namespace nuvra {

class NotificationCard;

// The scrolling column of the inbox's cards. A page holds at most 20
// notifications; a card shown before is kept for the same uuid, so a reload
// updates the cards in place instead of building them again.
class NotificationCardList : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kMaxCards = 20;

    explicit NotificationCardList(QWidget* parent = nullptr);

    void setItems(const std::vector<NotificationItem>& items);
    const std::vector<NotificationCard*>& cards() const { return cards_; }
    // The card shown for that uuid, or null.
    NotificationCard* cardFor(const QString& uuid) const;

signals:
    void openRequested(const nuvra::NotificationItem& item);
    void dismissRequested(const nuvra::NotificationItem& item);

private:
    void restyle();
    NotificationCard* makeCard();

    QWidget* column_;
    QVBoxLayout* layout_;
    std::vector<NotificationCard*> cards_;
};

}  // namespace nuvra
