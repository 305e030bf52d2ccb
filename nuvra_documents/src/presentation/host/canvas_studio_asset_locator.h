#pragma once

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

// Same scheme and host (case aside) and the same effective port: the
// explicit one, else 80 for http, 443 for https, 0 for anything else.
bool isSameOrigin(const QUrl& a, const QUrl& b);

}  // namespace nuvra::documents
