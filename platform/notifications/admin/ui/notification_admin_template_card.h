/*
 * Declares the template card and the bundle of data and callbacks it is built from. The owner
 * passes everything in at construction and later reaches the collapsible section through
 * section().
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/admin/notification_admin_records.h"
#include "platform/notifications/admin/ui/notification_admin_card.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra {

using NotificationVersionAction = std::function<void(const NotificationTemplateVersionItem&)>;

struct NotificationAdminTemplateCardParams {
    NotificationTemplateItem templateItem;
    // True while an action is running: the card's buttons then appear without a working handler,
    // so a second action cannot start from here.
    bool busy = false;
    QString languageCode;
    std::function<void()> onEdit;
    std::function<void()> onNewVersion;
    NotificationVersionAction onEditVersion;
    NotificationVersionAction onPreview;
    NotificationVersionAction onPublish;
    NotificationVersionAction onRetire;
};

// One template, collapsed at first; expanded it lists its versions with the
// actions each lifecycle status allows.
class NotificationAdminTemplateCard : public NotificationAdminCard {
public:
    explicit NotificationAdminTemplateCard(NotificationAdminTemplateCardParams params, QWidget* parent = nullptr);

    static QString semanticStatus(const QString& lifecycleStatus);
    // Lets the page restore the expanded state on a rebuilt card and listen for changes to it.
    design::NuvraCollapsibleSection* section() const { return section_; }

private:
    QWidget* versionTile(const NotificationTemplateVersionItem& version);

    NotificationAdminTemplateCardParams params_;
    design::NuvraCollapsibleSection* section_;
};

}  // namespace nuvra
