/*
 * Hands web addresses and local files to the desktop after checking them; a refusal returns false
 * without reaching QDesktopServices.
 */
#include "platform/common/ui/desktop_external_opener.h"

#include "platform/common/url_safety.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>

namespace nuvra {

namespace {
Q_LOGGING_CATEGORY(lcOpener, "nuvra.opener")
}

bool DesktopExternalOpener::openUrl(const QUrl& url) {
    if (!isHttpUrl(url)) {
        // The log gets the scheme alone, not the whole URL.
        qCWarning(lcOpener) << "Refused to open a non-http URL with scheme" << url.scheme();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool DesktopExternalOpener::openFile(const QString& path) {
    const QFileInfo info(path);
    // isFile() is false for folders as well as for missing paths.
    if (path.isEmpty() || !info.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

}  // namespace nuvra
