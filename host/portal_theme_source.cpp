#include "host/portal_theme_source.h"

#include "host/portal_color_scheme.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace nuvra::host {

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
const QString kAnimationsGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kAnimationsKey = QStringLiteral("enable-animations");
}  // namespace

PortalThemeSource::PortalThemeSource(QDBusConnection bus, std::chrono::milliseconds timeout, QObject* parent)
    : SystemThemeSource(parent), bus_(std::move(bus)), timeout_(timeout) {
    if (bus_.isConnected()) {
        bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    }
}

void PortalThemeSource::request() {
    if (!bus_.isConnected()) {
        return;
    }
    read(kGroup, kKey, [this](const QDBusMessage& reply) {
        if (const auto dark = darkFromPortalReply(reply)) {
            emit darkModeRead(*dark);
        }
    });
    read(kAnimationsGroup, kAnimationsKey, [this](const QDBusMessage& reply) {
        if (const auto reduce = reduceAnimationsFromPortalReply(reply)) {
            emit reduceAnimationsRead(*reduce);
        }
    });
}

void PortalThemeSource::read(const QString& group, const QString& key, std::function<void(const QDBusMessage&)> onReply) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, static_cast<int>(timeout_.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [onReply = std::move(onReply)](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        onReply(done->reply());
    });
}

void PortalThemeSource::onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    if (group == kAnimationsGroup && key == kAnimationsKey) {
        if (const auto reduce = reduceAnimationsFromEnableAnimations(value.variant())) {
            emit reduceAnimationsRead(*reduce);
        }
        return;
    }
    if (group != kGroup || key != kKey) {
        return;
    }
    if (const auto dark = darkFromColorScheme(value.variant())) {
        emit darkModeRead(*dark);
    }
}

}  // namespace nuvra::host
