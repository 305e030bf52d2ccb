#pragma once

#include <QString>

class QUrl;

namespace nuvra {

// An absolute http or https URL with a host: the only kind handed to the browser.
bool isHttpUrl(const QUrl& url);
bool isHttpUrl(const QString& text);

// Where images may come from: http(s) URLs, or data:image/... URLs.
bool isAllowedImageUrl(const QUrl& url);
bool isAllowedImageUrl(const QString& text);

// localhost, 127.0.0.0/8 and ::1 (plain http is accepted only there).
bool isLoopbackHost(const QString& host);

}  // namespace nuvra
