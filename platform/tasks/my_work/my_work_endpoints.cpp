/*
 * Builds the request descriptors for the My Work inbox, its fingerprint, and the open target and
 * actions of a single item.
 */
#include "platform/tasks/my_work/my_work_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::MyWorkEndpoints {
namespace {

// kList already ends in a slash, so provider "A" and item "7" give /api/v1/my-work/A/7/. Encoding
// each part keeps a slash inside an id from adding a path level.
QString itemPath(const QString& provider, const QString& itemId) {
    return QLatin1String(kList) + ApiPath::segment(provider) + QLatin1Char('/') + ApiPath::segment(itemId) + QLatin1Char('/');
}

}  // namespace

EndpointDescriptor list() { return {QLatin1String(kList), HttpMethod::get, true, std::nullopt}; }

EndpointDescriptor fingerprint() { return {QLatin1String(kFingerprint), HttpMethod::get, true, std::nullopt}; }

EndpointDescriptor openTarget(const QString& provider, const QString& itemId) {
    return {itemPath(provider, itemId) + QStringLiteral("open-target/"), HttpMethod::get, true, std::nullopt};
}

EndpointDescriptor action(const QString& provider, const QString& itemId, const QString& actionCode) {
    // An action code "X" on that item ends in actions/X/.
    return {itemPath(provider, itemId) + QStringLiteral("actions/") + ApiPath::segment(actionCode) + QLatin1Char('/'),
            HttpMethod::post, true, std::nullopt};
}

}  // namespace nuvra::MyWorkEndpoints
