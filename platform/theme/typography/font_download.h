#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>

class QNetworkAccessManager;

namespace nuvra::theme {

struct FontDownloadLimits {
    qint64 maxBytes = 8 * 1024 * 1024;
    // Inactivity: a server that stops sending fails after this long.
    std::chrono::milliseconds timeout{15000};
};

// The body of one font file, or why there is none.
struct FontDownload {
    QByteArray bytes;
    QString error;  // empty on success
};

// GET without credentials or cookies; redirects must stay on the URL's
// origin; a status outside 200-299, a time-out or a body over the limit
// (stopped as soon as it is known) fails.
QCoro::Task<FontDownload> downloadFontFile(QNetworkAccessManager& manager, QUrl url, FontDownloadLimits limits);

}  // namespace nuvra::theme
