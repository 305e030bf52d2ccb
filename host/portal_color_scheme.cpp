#include "host/portal_color_scheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

namespace nuvra::host {

namespace {

// Settings.Read wraps the value in one variant more than SettingChanged
// does; older portals nest it twice.
QVariant unwrapped(const QVariant& value) {
    QVariant inner = value;
    for (int depth = 0; depth < 3 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth) {
        inner = inner.value<QDBusVariant>().variant();
    }
    return inner;
}

const QVariant* onlyArgumentOfReply(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return nullptr;
    return &reply.arguments().constFirst();
}

}  // namespace

std::optional<bool> darkFromColorScheme(const QVariant& value) {
    const QVariant inner = unwrapped(value);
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
    const QVariant* value = onlyArgumentOfReply(reply);
    return value ? darkFromColorScheme(*value) : std::nullopt;
}

std::optional<bool> reduceAnimationsFromEnableAnimations(const QVariant& value) {
    const QVariant inner = unwrapped(value);
    if (inner.metaType() != QMetaType::fromType<bool>()) return std::nullopt;
    return !inner.toBool();
}

std::optional<bool> reduceAnimationsFromPortalReply(const QDBusMessage& reply) {
    const QVariant* value = onlyArgumentOfReply(reply);
    return value ? reduceAnimationsFromEnableAnimations(*value) : std::nullopt;
}

}  // namespace nuvra::host
