#include "host/portal_color_scheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

namespace nuvra::host {

std::optional<bool> darkFromColorScheme(const QVariant& value) {
    QVariant inner = value;
    // Settings.Read wraps the value in one variant more than SettingChanged
    // does; older portals nest it twice.
    for (int depth = 0; depth < 3 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        inner = inner.value<QDBusVariant>().variant();
    }
    if (inner.metaType() != QMetaType::fromType<uint>()) {
        return std::nullopt;
    }
    switch (inner.toUInt()) {
    case 0:
    case 2: return false;
    case 1: return true;
    default: return std::nullopt;
    }
}

std::optional<bool> darkFromPortalReply(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    return darkFromColorScheme(reply.arguments().constFirst());
}

}  // namespace nuvra::host
