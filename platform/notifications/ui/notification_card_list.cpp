/*
 * Keeps a column of cards in step with a list of items. setItems matches items to existing cards
 * by uuid, reuses or creates a card for each, puts them in the order of the items and drops the
 * rest. Signals of the cards are passed on as the list's own, so an owner connects once, however
 * often the cards change.
 */
#include "platform/notifications/ui/notification_card_list.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/notifications/ui/notification_card.h"

#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {

NotificationCardList::NotificationCardList(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("notification_list"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column_ = new QWidget;
    column_->setAutoFillBackground(false);
    layout_ = design::flushColumn(column_);
    // Stays behind the cards and takes the spare height, so a short list sits at the top. setItems
    // inserts in front of it.
    layout_->addStretch(1);
    setWidget(column_);
    viewport()->setAutoFillBackground(false);
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NotificationCardList::restyle() { layout_->setSpacing(int(design::controlThemeFor(this).spacing.sm)); }

NotificationCard* NotificationCardList::makeCard() {
    auto* card = new NotificationCard(column_);
    connect(card, &NotificationCard::openRequested, this, &NotificationCardList::openRequested);
    connect(card, &NotificationCard::dismissRequested, this, &NotificationCardList::dismissRequested);
    return card;
}

void NotificationCardList::setItems(const std::vector<NotificationItem>& items) {
    std::vector<NotificationCard*> previous = std::move(cards_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the
    // push_back calls.
    cards_.clear();
    const size_t shown = std::min(items.size(), size_t(kMaxCards));
    for (size_t i = 0; i < shown; ++i) {
        const NotificationItem& item = items[i];
        // Each earlier card serves one item at most, so repeated uuids still get a card each.
        const auto kept = std::find_if(previous.begin(), previous.end(),
                                       [&](NotificationCard* card) { return card != nullptr && card->item().uuid == item.uuid; });
        NotificationCard* card = nullptr;
        if (kept != previous.end()) {
            card = *kept;
            *kept = nullptr;
        } else {
            card = makeCard();
        }
        card->setItem(item);
        // Cards 0 to i-1 are already placed, so index i is the next slot. With A, B, C shown and
        // C, A, D arriving, C moves to 0, A to 1, a new D goes to 2, and B is left over for
        // removal.
        layout_->removeWidget(card);
        layout_->insertWidget(int(i), card);
        card->show();
        cards_.push_back(card);
    }
    // Later: the card may be the one whose signal led here.
    for (NotificationCard* unused : previous) {
        if (unused == nullptr) continue;
        layout_->removeWidget(unused);
        unused->hide();
        unused->deleteLater();
    }
}

// With repeated uuids this returns the topmost card.
NotificationCard* NotificationCardList::cardFor(const QString& uuid) const {
    const auto found =
        std::find_if(cards_.begin(), cards_.end(), [&](NotificationCard* card) { return card->item().uuid == uuid; });
    return found == cards_.end() ? nullptr : *found;
}

}  // namespace nuvra
