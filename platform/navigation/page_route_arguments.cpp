/*
 * Stores route arguments in two dynamic properties of a host object, a flag and a value, which a
 * lookup from any descendant finds by climbing the parent chain.
 */
#include "platform/navigation/page_route_arguments.h"

#include <QObject>
#include <QVariant>

namespace nuvra::PageRouteArguments {

namespace {
constexpr char kProperty[] = "nuvraPageRouteArguments";
constexpr char kMarked[] = "nuvraPageRouteArgumentsSet";
}  // namespace

void set(QObject* host, const std::optional<QVariantMap>& arguments) {
    if (!host) return;
    host->setProperty(kMarked, true);
    // An invalid QVariant removes the property while the flag stays true, so of() stops at this
    // host and returns none.
    host->setProperty(kProperty, arguments ? QVariant(*arguments) : QVariant());
}

std::optional<QVariantMap> of(const QObject* object) {
    for (const QObject* at = object; at; at = at->parent()) {
        if (!at->property(kMarked).toBool()) continue;
        const QVariant held = at->property(kProperty);
        if (!held.isValid()) return std::nullopt;
        return held.toMap();
    }
    return std::nullopt;
}

}  // namespace nuvra::PageRouteArguments
