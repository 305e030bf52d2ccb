#pragma once

#include "platform/notifications/admin/notification_admin_strings.h"

#include <QString>
#include <QWidget>

namespace nuvra {

// What the administration cards share: their texts in the console's
// language and the outlined frame around their content.
class NotificationAdminCard : public QWidget {
protected:
    NotificationAdminCard(QString languageCode, QWidget* parent);

    QString t(const QString& key) const;
    // `t` as a text lookup for the label helpers.
    NotificationAdminText text() const;
    // Fills the card edge to edge with an outlined card around `content`.
    void frame(QWidget* content);

private:
    QString languageCode_;
};

}  // namespace nuvra
