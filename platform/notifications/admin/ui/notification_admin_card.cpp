/*
 * Looks texts up in the language stored at construction and wraps a derived card's finished
 * content in an outlined design card that fills the widget.
 */
#include "platform/notifications/admin/ui/notification_admin_card.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra {

NotificationAdminCard::NotificationAdminCard(QString languageCode, QWidget* parent)
    : QWidget(parent), languageCode_(std::move(languageCode)) {}

QString NotificationAdminCard::t(const QString& key) const { return NotificationAdminStrings::get(languageCode_, key); }

// The lookup captures `this`, so it must not be used after the card is gone.
NotificationAdminText NotificationAdminCard::text() const {
    return [this](const QString& key) { return t(key); };
}

// Zero padding lets the content reach the outline. Installs this widget's layout, so call it once
// per card.
void NotificationAdminCard::frame(QWidget* content) {
    design::NuvraCardParams cardParams;
    cardParams.padding = QMargins();
    cardParams.style.variant = design::NuvraCardVariant::outlined;
    auto* card = new design::NuvraCard(content, cardParams);
    auto* column = design::flushColumn(this);
    column->addWidget(card);
}

}  // namespace nuvra
