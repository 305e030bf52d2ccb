/*
 * Lays out the card of one provider route in the constructor, from the parameters alone. A row
 * takes the code, a descriptive line and a health badge, then ends in either action buttons or a
 * lock, depending on the route's scope. The buttons only call the callbacks supplied by the owner.
 */
#include "platform/notifications/admin/ui/notification_admin_provider_card.h"

#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/notifications/admin/notification_admin_strings.h"
#include "platform/notifications/admin/ui/notification_admin_card_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nuvra {

// Translates a health status into the tone of the badge: DEGRADED and UNKNOWN both become WARNING,
// so only the badge's label tells them apart.
QString NotificationAdminProviderCard::semanticStatus(const QString& healthStatus) {
    return notificationAdminTone(
        healthStatus, {{u"UNHEALTHY", u"ERROR"}, {u"DEGRADED", u"WARNING"}, {u"UNKNOWN", u"WARNING"}, {u"HEALTHY", u"SUCCESS"}});
}

// The base class is initialised before params_, so languageCode is read before params is moved
// from.
NotificationAdminProviderCard::NotificationAdminProviderCard(NotificationAdminProviderCardParams params, QWidget* parent)
    : NotificationAdminCard(params.languageCode, parent), params_(std::move(params)) {
    const NotificationProviderRouteItem& route = params_.route;
    // The uuid makes the name unique to the route, as in provider_card_r2, so a card can be found
    // from the page.
    setObjectName(QStringLiteral("provider_card_") + route.uuid);
    const NotificationAdminText text = this->text();
    auto* row = new NotificationAdminCardRow(QStringLiteral("hub_outlined"), route.routeCode);
    row->addLine(notificationAdminJoined({NotificationAdminLabels::channel(route.channel, text),
                                          NotificationAdminLabels::provider(route.providerAdapter, text), route.scope}));
    auto* badge = new design::NuvraStatusBadge(semanticStatus(route.healthStatus),
                                               NotificationAdminLabels::status(route.healthStatus, text));
    badge->setObjectName(QStringLiteral("provider_health"));
    row->subtitle()->addWidget(badge, 0, Qt::AlignLeading);
    // While the page is busy the buttons stay visible but cannot be pressed.
    const bool enabled = !params_.busy;
    if (route.scope == u"TENANT") {
        row->addGlyphAction(QStringLiteral("btn_edit_provider"), QStringLiteral("edit_outlined"),
                            t(QStringLiteral("editProvider")), params_.onEdit, enabled);
        // One button or the other is made, so the card offers only the change that the route's
        // current state allows.
        if (route.isActive) {
            row->addTextButton(QStringLiteral("btn_disable_provider"), t(QStringLiteral("disable")), params_.onDisable, enabled);
        } else {
            row->addTextButton(QStringLiteral("btn_enable_provider"), t(QStringLiteral("enable")), params_.onEnable, enabled);
        }
    } else {
        // Created without a parent; the row takes it over when it is added to the trailing layout.
        auto* lock = new design::IconView;
        lock->setObjectName(QStringLiteral("provider_lock"));
        lock->setIcon(QStringLiteral("lock_outlined"), 22, design::controlThemeFor(this).textSecondary);
        row->trailing()->addWidget(lock);
    }
    frame(row);
}

}  // namespace nuvra
