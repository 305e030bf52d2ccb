/*
 * Splits a route into path and query: the path alone chooses the page and entity id, and the query
 * can add only the tab.
 */
#include "modules/laboratory/presentation/shell/routes/lab_route_target.h"

#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"

#include <QUrl>
#include <QUrlQuery>

namespace nuvra::lab {

LabRouteTarget labRouteTargetOf(const QString& route) {
    const QUrl parsed(route, QUrl::StrictMode);
    const QString path = parsed.isValid() ? parsed.path() : route;
    const QUrlQuery query = parsed.isValid() ? QUrlQuery(parsed) : QUrlQuery();

    LabRouteTarget target;
    const std::optional<LabNavItem> item = LabNavigationProvider::findItem(path);
    target.pageId = item ? item->id : QStringLiteral("platform.my_work");
    if (item && !item->route.isEmpty() && path.startsWith(item->route + QLatin1Char('/'))) {
        // With the item route "/laboratory/requests", the path "/laboratory/requests/42/edit"
        // gives "42". The slash required above keeps "/laboratory/requests-old" from yielding an
        // id.
        const QString segment = path.mid(item->route.size() + 1).section(QLatin1Char('/'), 0, 0);
        if (!segment.isEmpty()) target.entityId = segment;
    }
    if (query.hasQueryItem(QStringLiteral("tab"))) {
        target.args = QVariantMap{{QStringLiteral("tab"), query.queryItemValue(QStringLiteral("tab"), QUrl::FullyDecoded)}};
    }
    return target;
}

}  // namespace nuvra::lab
