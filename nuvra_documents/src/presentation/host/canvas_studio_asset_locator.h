#pragma once

#include "nuvra_documents/src/presentation/url_policy/same_origin.h"

#include <QString>
#include <QUrl>

#include <utility>
#include <vector>

namespace nuvra::documents {

// Where the canvas's entry page lies below the application's base address.
struct CanvasStudioAssetLocator {
    using QueryParameters = std::vector<std::pair<QString, QString>>;

    QString relativePath;

    // The one locator in use.
    static CanvasStudioAssetLocator canvas() { return {QStringLiteral("document-studio/index.html")}; }

    // The page address on `applicationOrigin`, with `queryParameters` and
    // then "bridgeSession"; std::invalid_argument for anything that could
    // lead the page to another origin.
    QUrl resolve(const QUrl& applicationOrigin, const QString& baseHref, const QString& bridgeSession,
                 const QueryParameters& queryParameters = {}) const;
};

}  // namespace nuvra::documents
